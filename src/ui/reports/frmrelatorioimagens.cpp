/*
 * Runs the image report's dialog: asks for a period, keeps the answered records, filters them and
 * fetches, shows or saves the picture of the selected one. Requests leave as signals that carry
 * this dialog as requester, and the answers come back to the ...Ok slots, which drop tickets of
 * other requesters. The three lists share the same record pointers: listaCompleta holds the whole
 * answer, listaFiltrada is what preencherTabela() draws, and listaAtual must match the table row
 * by row, since a row number is used as its index. A search therefore empties listaAtual before
 * the answer is appended, and a filter replaces it before a row is selected. Records are freed
 * only by liberarSoltos(), once no list holds them.
 */
#include "ui/reports/frmrelatorioimagens.h"

#include <QDateTime>
#include <QDir>
#include <QSet>

#include "base/relogioparede.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/arquivoescolhido.h"
#include "ui/common/sucessounico.h"
#include "ui/reports/frmrelatorio.h"
#include "ui/reports/sinformacoesimagens.h"
#include "ui_frmrelatorioimagens.h"
#include "ui/common/relogiooperador.h"

namespace {

// A record keeps its date as text in this form: salvar() reads it back with the same pattern and
// getUltimaImagemOk() compares it letter by letter, so parser() has to write the same pattern.
const QString kFormatoTela = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kFormatoPedido = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Camera c (1 to 5) is kept by a mask with its bit c - 1 set.
QList<SInformacoesImagens*> filtrarCameras(const QList<SInformacoesImagens*>& lista, int mascara)
{
    // A mask of 5 (binary 101) keeps cameras 1 and 3; a mask of 0 keeps nothing. The range is
    // tested before the shift, because a camera value of 0 would shift by -1.
    QList<SInformacoesImagens*> r;
    for (SInformacoesImagens* i : lista)
        if (i->getCameras() >= 1 && i->getCameras() <= 5 && (mascara & (1 << (i->getCameras() - 1))))
            r << i;
    return r;
}

QList<SInformacoesImagens*> filtrarImagem(const QList<SInformacoesImagens*>& lista, bool comImagem)
{
    QList<SInformacoesImagens*> r;
    for (SInformacoesImagens* i : lista)
        if (i->getImagemok() == comImagem)
            r << i;
    return r;
}

}  // namespace

frmRelatorioImagens::frmRelatorioImagens(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRelatorioImagens>()), conf(conf)
{
    // Has to come first: it creates the widgets used below and connects the on_<widget>_<signal>
    // slots by their names. The slots without such a name are connected by hand at the end.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    habilitarFiltros(false);
    QTableWidget* t = ui->tblwArquivos;
    t->setColumnCount(3);
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Data")));
    t->setHorizontalHeaderItem(1, new QTableWidgetItem(QIcon(QStringLiteral(":/main/imagens/salvar.png")), QString()));
    t->setHorizontalHeaderItem(2, new QTableWidgetItem(tr("Sensores ativados")));
    t->setColumnWidth(0, 155);
    t->setColumnWidth(1, 25);
    t->setColumnWidth(2, 200);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->spbQtde->setRange(1, 60);
    // Closing the window empties listaAtual, so a picture answered later finds no record to land
    // in. The other two lists keep their pointers until the next show().
    connect(this, &QDialog::rejected, this, &frmRelatorioImagens::limparLista);
    // The dialog's own signal lets the code report a row as clicked even when the table's current
    // cell did not change.
    connect(this, &frmRelatorioImagens::signalCellClicked, this, &frmRelatorioImagens::tblwArquivos_clicked);
}

frmRelatorioImagens::~frmRelatorioImagens() = default;

bool frmRelatorioImagens::meu(uint16_t nrTicket) const
{
    // Each request passes this dialog as solicitante, so the command kept under the ticket tells
    // whose answer it is.
    return conf->getComando(nrTicket).solicitante == this;
}

void frmRelatorioImagens::setInformacoes(uint32_t v)
{
    // Must be called before a search: the search and picture requests go out with this id.
    veioid = v;
    veiculo = conf->getVeiculo(v);
    setWindowTitle(tr("Relatório de imagens - ") + veiculo.getVeiplaca());
}

// The rows and the filter of an earlier opening, perhaps of another vehicle, are not offered
// again: "Filtrar" would bring them back under this vehicle's title.
void frmRelatorioImagens::show()
{
    // QWidget::show() is not virtual, so this clearing runs only when the call is made on this
    // class; a call through a base pointer would open the window with the old rows.
    ui->tblwArquivos->setRowCount(0);
    limparLista();
    listaCompleta.clear();
    listaFiltrada.clear();
    filtroAplicado = false;
    // Comes after the three lists are emptied, so that every record counts as unreachable and is
    // freed.
    liberarSoltos();
    habilitarFiltros(false);
    limparImagemEDetalhe();
    const QDateTime agora = relogioOperador::agora();  // the period goes as the fields show it
    // Both ends start equal, which on_btnBuscar_clicked() refuses, so the operator has to choose a
    // period before searching.
    ui->dtedtInicio->setDateTime(agora);
    ui->dtedtFim->setDateTime(agora);
    QDialog::show();
}

// At logoff: nothing of the session stays behind.
void frmRelatorioImagens::limpar()
{
    // show() does the clearing; close() then hides the window again and, through rejected, runs
    // limparLista(). The vehicle is forgotten last.
    show();
    close();
    veioid = 0;
    veiculo = dadosVeiculo();
}

void frmRelatorioImagens::limparLista() { listaAtual.clear(); }

void frmRelatorioImagens::habilitarFiltros(bool habilitar)
{
    // The casts give the braced list a single element type, which check boxes and push buttons
    // mixed would not have.
    for (QWidget* w : {static_cast<QWidget*>(ui->chkCam1), static_cast<QWidget*>(ui->chkCam2),
                       static_cast<QWidget*>(ui->chkCam3), static_cast<QWidget*>(ui->chkCam4),
                       static_cast<QWidget*>(ui->chkCam5), static_cast<QWidget*>(ui->chkComImagem),
                       static_cast<QWidget*>(ui->chkSemImagem), static_cast<QWidget*>(ui->btnFiltrar),
                       static_cast<QWidget*>(ui->btnLimparFiltro)})
        w->setEnabled(habilitar);
}

void frmRelatorioImagens::limparImagemEDetalhe()
{
    ui->tedtInformacao->clear();
    ui->lblImagem->clear();
    // The three buttons act on the selected row, so they stay off until a row is shown again.
    ui->btnAnterior->setEnabled(false);
    ui->btnPosterior->setEnabled(false);
    ui->btnSalvarRecuperar->setEnabled(false);
}

// Records no list can reach any more go.
void frmRelatorioImagens::liberarSoltos()
{
    QSet<SInformacoesImagens*> vivos;
    // The lists usually share records, so the union is taken: a record filtered out of listaAtual
    // must survive while listaCompleta still holds it.
    for (const auto* l : {&listaAtual, &listaCompleta, &listaFiltrada})
        for (SInformacoesImagens* r : *l)
            vivos.insert(r);
    for (QObject* o : children())
        if (auto* r = dynamic_cast<SInformacoesImagens*>(o); r && !vivos.contains(r))
            delete r;
}

// ---- search

void frmRelatorioImagens::on_btnBuscar_clicked()
{
    apresentador& a = conf->getApresentador();
    const QDateTime inicio = ui->dtedtInicio->dateTime();
    const QDateTime fim = ui->dtedtFim->dateTime();
    // Equal ends are refused too, not only reversed ones.
    if (fim <= inicio) {
        a.informacao(this, tr("Erro de preenchimento"), tr("A data final não pode ser menor ou igual a inicial.\nTente novamente!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja efetuar esta busca\nData Inicio: ") + inicio.toString(kFormatoTela)
                             + tr("\nData Final: ") + fim.toString(kFormatoTela) + tr("\nQuantidade: ")
                             + ui->spbQtde->text();
    if (!a.escolher(this, tr("Busca de Imagens"), pergunta, tr("&Sim"), tr("&Não")))
        return;
    // parser() appends to listaAtual, so it must be empty before the answer comes. The old records
    // themselves stay until liberarSoltos() runs after that answer.
    listaAtual.clear();
    listaFiltrada.clear();
    pontosPedidos.clear();
    filtroAplicado = false;
    // The filters work on listaCompleta, which still holds the previous answer; they are enabled
    // again when new rows are in.
    habilitarFiltros(false);
    ui->tblwArquivos->setRowCount(0);
    limparImagemEDetalhe();
    emit getListaPosImagem(this, veioid, inicio.toString(kFormatoPedido), fim.toString(kFormatoPedido),
                           uint32_t(ui->spbQtde->value()));
}

void frmRelatorioImagens::getListaPosImagemOk(uint16_t nrTicket, const QString& xml)
{
    if (!meu(nrTicket))
        return;
    parser(xml);
    // Only after parser() has replaced listaCompleta are the previous search's records out of
    // reach, so the freeing comes second.
    liberarSoltos();
}

void frmRelatorioImagens::selecionarPrimeira()
{
    // setCurrentCell() reports a change only if the current cell really moves; the signal after it
    // makes sure the detail is built in either case. listaAtual must already match the table here.
    ui->tblwArquivos->setCurrentCell(0, 0);
    emit signalCellClicked(0, 0);
}

// ---- rows

void frmRelatorioImagens::on_tblwArquivos_currentCellChanged(int currentRow, int currentColumn, int, int)
{
    // Emptying the table reports row -1, which has no record to show.
    if (currentRow >= 0)
        tblwArquivos_clicked(currentRow, currentColumn);
}

void frmRelatorioImagens::botaoSalvar(bool salvar)
{
    if (salvar) {
        ui->btnSalvarRecuperar->setIcon(QIcon(QStringLiteral(":/main/imagens/salvar.png")));
        ui->btnSalvarRecuperar->setText(tr("&Salvar"));
    } else {
        ui->btnSalvarRecuperar->setIcon(QIcon());
        ui->btnSalvarRecuperar->setText(tr("Requisitar Imagem"));
    }
}

void frmRelatorioImagens::tblwArquivos_clicked(int row, int)
{
    // With 3 rows, row 0 allows only the next one, row 1 both directions and row 2 only the
    // previous one. The two step slots rely on this and do not check the range themselves.
    ui->btnPosterior->setEnabled(row < ui->tblwArquivos->rowCount() - 1);
    ui->btnAnterior->setEnabled(row > 0);
    // The table may still have rows when listaAtual is already empty, as after closing the window.
    if (row < 0 || row >= listaAtual.size())
        return;
    const SInformacoesImagens* r = listaAtual.at(row);
    const uint32_t ponto = r->getPontoReferencia();
    // Without the point's name the detail cannot be written: the row is noted and
    // getPontoReferenciaOk() builds the detail when the name arrives.
    if (!conf->nomesPontosReferencia.contains(ponto)) {
        // Selecting the first row also reports it clicked: the name is asked for once.
        linhaPendente = uint16_t(row);
        if (!pontosPedidos.contains(ponto)) {
            pontosPedidos.insert(ponto);
            emit getPontoReferencia(this, ponto);
        }
        return;
    }
    montarHtml(r->getEntradas(), r->getSaidas(), r->getInformacoes(),
               textoReferencia(r, conf->nomesPontosReferencia.value(ponto)));
    // getImagemok() says that the service holds the picture, getCarregada() that it is already in
    // the record; a loaded one is shown without a new request.
    if (r->getImagemok()) {
        if (r->getCarregada())
            ui->lblImagem->setPixmap(r->getImagem());
        else
            emit getUltimaImagem(this, veioid, r->getImagemref());
        botaoSalvar(true);
    } else {
        ui->lblImagem->clear();
        ui->lblImagem->setText(tr("\tImagem não disponível no servidor!\n\tPara ter acesso à imagem, "
                                  "clique no botão \"Requisitar Imagem\"!"));
        botaoSalvar(false);
    }
}

void frmRelatorioImagens::on_btnAnterior_clicked()
{
    // Moving the current cell is enough: on_tblwArquivos_currentCellChanged() shows the new row.
    ui->tblwArquivos->setCurrentCell(ui->tblwArquivos->currentRow() - 1, 0);
}

void frmRelatorioImagens::on_btnPosterior_clicked()
{
    ui->tblwArquivos->setCurrentCell(ui->tblwArquivos->currentRow() + 1, 0);
}

// ---- pictures

// A picture lands in the records of its date; it is shown only when the selected row is one
// of them, so a late answer never replaces the picture of another row.
void frmRelatorioImagens::getUltimaImagemOk(uint16_t nrTicket, const QString& data, const QPixmap& imagem)
{
    if (!meu(nrTicket)) {
        SLOG(LOG_ES, "solicitante != Relatorio de imagens");
        return;
    }
    SLOG(LOG_ES, "continuando");
    // The match is on the date's text, so records with the same date all receive the picture, and
    // a date written in another form matches none.
    for (SInformacoesImagens* r : listaAtual)
        if (r->getData() == data) {
            r->setImagem(imagem);
            r->setCarregada(true);
        }
    const int linha = ui->tblwArquivos->currentRow();
    if (linha >= 0 && linha < listaAtual.size() && listaAtual.at(linha)->getData() == data) {
        ui->lblImagem->setPixmap(imagem);
        // A picture that had to be requested arrives while the button still offers the request;
        // from now on it can be saved.
        botaoSalvar(true);
    }
}

void frmRelatorioImagens::on_btnSalvarRecuperar_clicked()
{
    const int linha = ui->tblwArquivos->currentRow();
    if (linha < 0 || linha >= listaAtual.size())
        return;
    const SInformacoesImagens* r = listaAtual.at(linha);
    if (r->getCarregada()) {
        salvar(r);
        return;
    }
    if (!conf->getApresentador().escolher(this, tr("Busca de Imagens"), tr("Tem certeza que deseja requisitar esta imagem?"),
                                          tr("&Sim"), tr("&Não")))
        return;
    // The fixed values are, in the signal's order, nrImagens 1, delay 1, resolucao 1, nrcamera 5
    // and envioImediato 1.
    emit requisitarImagem(this, veioid, r->getImagemref(), 1, 1, 1, 5, 1);
}

// The record's own picture, under a name in the home folder that the plate cannot break.
void frmRelatorioImagens::salvar(const SInformacoesImagens* r)
{
    apresentador& a = conf->getApresentador();
    // Written again without slashes and colons, which file names cannot carry on every platform.
    const QString data = relogioParede::ler(r->getData(), kFormatoTela).toString(QStringLiteral("yyyyMMdd hhmmss"));
    const QString proposto = QDir::home().filePath(limparNomeArquivo(veiculo.getVeiplaca()) + QLatin1Char('-') + data
                                                   + QStringLiteral(".png"));
    const QString nome = a.salvarArquivo(this, tr("Salvar Imagem"), proposto, tr("Imagem PNG (*.png)"));
    // A null name means the operator gave up, which needs no notice.
    if (nome.isNull())
        return;
    // The destination is tested first, so nothing is written when it fails; a failed save ends in
    // the same notice.
    if (!arquivoEscolhido::destinoGravavel(nome) || !r->getImagem().save(nome, "PNG"))
        a.aviso(this, windowTitle(), tr("Não pode salvar em ") + nome + QLatin1Char('.'));
}

void frmRelatorioImagens::requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem)
{
    if (!meu(nrTicket) || !isVisible())
        return;
    QString texto;
    switch (resposta) {
    case 0:
        texto = tr("A imagem foi pedida, mas ainda não está disponível no servidor.");
        break;
    case 1:
        // The picture is ready: it is fetched by the id in the answer, and getUltimaImagemOk()
        // shows it, so no message is needed.
        emit getUltimaImagem(this, veioid, idImagem);
        return;
    case 2:
        // Only that it was done: after the bound, the late confirmation says so.
        if (sucessoUnico::ditoPelaEspera(nrTicket))
            return;
        texto = tr("Imagem requisitada!");
        break;
    default:
        texto = tr("Resposta desconhecida. Tente novamente!");
        break;
    }
    conf->getApresentador().informacao(this, tr("Resposta da requisição"), texto);
}

// ---- filters

void frmRelatorioImagens::cameraClicada(int camera, bool marcada)
{
    // The fifth box stands for all four: with 1, 2 and 3 checked, a click on 4 clears them and
    // checks chkCam5; with chkCam5 checked, a click on 1 leaves only 1. setChecked() does not emit
    // clicked, so these changes do not call the slots again.
    QCheckBox* cams[] = {ui->chkCam1, ui->chkCam2, ui->chkCam3, ui->chkCam4};
    bool todas = marcada;
    for (int i = 0; i < 4; ++i)
        if (i != camera - 1)
            todas = todas && cams[i]->isChecked();
    if (todas) {
        for (QCheckBox* c : cams)
            c->setChecked(false);
        ui->chkCam5->setChecked(true);
    } else if (ui->chkCam5->isChecked()) {
        ui->chkCam5->setChecked(false);
    }
}

void frmRelatorioImagens::on_chkCam1_clicked(bool marcada) { cameraClicada(1, marcada); }
void frmRelatorioImagens::on_chkCam2_clicked(bool marcada) { cameraClicada(2, marcada); }
void frmRelatorioImagens::on_chkCam3_clicked(bool marcada) { cameraClicada(3, marcada); }
void frmRelatorioImagens::on_chkCam4_clicked(bool marcada) { cameraClicada(4, marcada); }

void frmRelatorioImagens::on_chkCam5_clicked(bool marcada)
{
    if (!marcada)
        return;
    for (QCheckBox* c : {ui->chkCam1, ui->chkCam2, ui->chkCam3, ui->chkCam4})
        c->setChecked(false);
}

// The picture filter wins over the cameras, which it disables while checked.
void frmRelatorioImagens::imagemClicada(bool comImagem, bool marcada)
{
    // The two picture boxes exclude each other. The camera boxes are only disabled and keep their
    // marks, which on_btnFiltrar_clicked() ignores while a picture box is checked.
    QCheckBox* esta = comImagem ? ui->chkComImagem : ui->chkSemImagem;
    QCheckBox* outra = comImagem ? ui->chkSemImagem : ui->chkComImagem;
    if (marcada && outra->isChecked())
        outra->setChecked(false);
    for (QCheckBox* c : {ui->chkCam1, ui->chkCam2, ui->chkCam3, ui->chkCam4, ui->chkCam5})
        c->setEnabled(!esta->isChecked());
}

void frmRelatorioImagens::on_chkComImagem_clicked(bool marcada) { imagemClicada(true, marcada); }
void frmRelatorioImagens::on_chkSemImagem_clicked(bool marcada) { imagemClicada(false, marcada); }

void frmRelatorioImagens::mostrarDesde(const QList<SInformacoesImagens*>& lista)
{
    // Both lists are set before the table is drawn, because selecting the first row below already
    // looks its record up in listaAtual.
    listaAtual = lista;
    listaFiltrada = listaAtual;
    preencherTabela();
    if (!listaFiltrada.isEmpty()) {
        ui->tblwArquivos->setCurrentCell(0, 0);
        filtroAplicado = false;
        ui->btnSalvarRecuperar->setEnabled(true);
        emit signalCellClicked(0, 0);
    }
}

void frmRelatorioImagens::on_btnFiltrar_clicked()
{
    // Each filter starts again from the whole answer, so a second one does not narrow the result
    // of the first.
    mostrarDesde(listaCompleta);
    if (ui->chkComImagem->isChecked()) {
        listaFiltrada = filtrarImagem(listaAtual, true);
    } else if (ui->chkSemImagem->isChecked()) {
        listaFiltrada = filtrarImagem(listaAtual, false);
    } else {
        // Cameras 1 and 3 checked give 1 | 4 = 5; chkCam5 alone gives 16, which keeps the records
        // whose camera value is 5. With no box checked the mask is 0 and the table ends up empty.
        int mascara = 0;
        if (ui->chkCam5->isChecked())
            mascara = 16;
        else
            mascara = (ui->chkCam1->isChecked() ? 1 : 0) | (ui->chkCam2->isChecked() ? 2 : 0)
                      | (ui->chkCam3->isChecked() ? 4 : 0) | (ui->chkCam4->isChecked() ? 8 : 0);
        listaFiltrada = filtrarCameras(listaAtual, mascara);
    }
    preencherTabela();
    // The rows now follow the filtered list, so listaAtual has to follow before
    // selecionarPrimeira() uses row 0.
    listaAtual = listaFiltrada;
    // Set for an empty result as well, so that on_btnLimparFiltro_clicked() can still bring the
    // rows back.
    filtroAplicado = true;
    if (!listaFiltrada.isEmpty()) {
        selecionarPrimeira();
        return;
    }
    ui->lblImagem->clear();
    ui->btnSalvarRecuperar->setIcon(QIcon(QStringLiteral(":/main/imagens/salvar.png")));
    ui->btnSalvarRecuperar->setText(tr("&Salvar"));
    limparImagemEDetalhe();
}

void frmRelatorioImagens::on_btnLimparFiltro_clicked()
{
    if (!filtroAplicado)
        return;
    mostrarDesde(listaCompleta);
    for (QCheckBox* c : {ui->chkCam1, ui->chkCam2, ui->chkCam3, ui->chkCam4, ui->chkCam5, ui->chkComImagem,
                         ui->chkSemImagem})
        c->setChecked(false);
    // Unchecking the picture boxes by code does not run imagemClicada(), so the camera boxes it
    // disabled are enabled here.
    for (QCheckBox* c : {ui->chkCam1, ui->chkCam2, ui->chkCam3, ui->chkCam4, ui->chkCam5})
        c->setEnabled(true);
}
