/*
 * Lets the user move vehicles from an offered list to a chosen one and then asks the owner, by
 * signal, to board or unboard something on them. A read delivers the fleet in slices; each slice
 * is filtered by model, class and accessory and passed to the item builder, and the list is
 * swapped in once when all are done. Filtering by text or ignition starts from the records already
 * offered and builds a new list the same way. m_escolhidos mirrors the ids in the chosen list, so
 * both must change together. The work buttons stay off from the start of a build until
 * aplicarItens().
 */
#include "ui/drivers/frmselecionarveiculos.h"

#include <QBuffer>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTimer>

#include "base/descartefatiado.h"
#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadoscliente.h"
#include "ui/common/esperapedido.h"
#include "ui/drivers/itenslista.h"
#include "ui/drivers/montadoritens.h"
#include "ui_frmselecionarveiculos.h"

namespace {

const QList<uint8_t> kModelosFamilia1 = {1, 8, 13, 18, 15, 22};
const QList<uint8_t> kClassesAvd = {172, 173, 100, 101, 134, 135, 140, 141, 142, 143, 144, 145};

// Accessory bit of the filter and the code it asks for on either serial port.
struct acessorio {
    uint16_t bit;
    uint8_t codigo;
};
// A filter of 5 has bits 1 and 4, so code 238 or code 224 on either port is enough; the vehicle
// need not have both.
constexpr acessorio kAcessorios[] = {{1, 238}, {2, 235}, {4, 224}};

// The item is made without a parent list, so it can be built away from the widgets; whoever
// receives it owns it until a list takes it.
QListWidgetItem* itemVeiculo(const dadosVeiculo& v)
{
    auto* item = new QListWidgetItem(v.getVeiplaca() + QStringLiteral(" - ") + v.getVeimodelo_marca()
                                     + QStringLiteral(" - ") + v.getVeigrupo());
    item->setData(Qt::UserRole, v.getVeioid());
    return item;
}

uint32_t idItem(const QListWidgetItem* item) { return item->data(Qt::UserRole).toUInt(); }

// An empty filter accepts every field, so callers need not test whether the user typed anything.
bool contem(const QString& campo, const QString& filtro)
{
    return filtro.isEmpty() || campo.contains(filtro, Qt::CaseInsensitive);
}

}  // namespace

// Only wires the parts together and reads nothing. The two constructors that delegate here start
// the read themselves, once their criteria are stored.
frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& sufixoTitulo)
    : QDialog(parent), ui(std::make_unique<Ui::dlgSelecionarVeiculos>()), conf(conf),
      leitor(new leitorFrota(this, conf)), montador(new montadorItens(this)), m_sufixoTitulo(sufixoTitulo)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(leitor, &leitorFrota::avancou, this, &frmSelecionarVeiculos::oferecerLidos);
    connect(leitor, &leitorFrota::pronto, this, &frmSelecionarVeiculos::aplicarVeiculos);
    connect(montador, &montadorItens::pronta, this, &frmSelecionarVeiculos::aplicarItens);
    setWindowTitle(tr("Embarque de ") + sufixoTitulo);
    setModal(true);
}

frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& sufixoTitulo,
                                             int32_t familia, uint16_t filtroAcessorio)
    : frmSelecionarVeiculos(parent, conf, sufixoTitulo)
{
    // Both criteria must be in place before the read starts, since each slice is judged by them as
    // it arrives and is not judged again later.
    m_familia = familia;
    m_filtroAcessorio = filtroAcessorio;
    reiniciarSelecao();
}

frmSelecionarVeiculos::frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& sufixoTitulo,
                                             QList<uint32_t> modelosPermitidos)
    : frmSelecionarVeiculos(parent, conf, sufixoTitulo)
{
    m_modelosPermitidos = std::move(modelosPermitidos);
    reiniciarSelecao();
}

frmSelecionarVeiculos::~frmSelecionarVeiculos()
{
    SLOG(LOG_ES, " %s\n", "> Destruindo objeto");
}

// QWidget::show() is not virtual, so this preparation runs only when the call is made through this
// class and not through a base pointer.
void frmSelecionarVeiculos::show()
{
    // The store changes only between turns of the event loop: lists filled in this very turn
    // (by the constructor just before) and untouched since are already the store's, and the
    // fleet is not read twice.
    if (m_listaDestaVolta)
        limparFiltros();
    else
        reiniciarSelecao();
    QDialog::show();
}

void frmSelecionarVeiculos::habilitarBotoes(bool habilitar)
{
    ui->btnEmbarcar->setEnabled(habilitar);
    ui->btnDesembarcar->setEnabled(habilitar);
}

void frmSelecionarVeiculos::limparFiltros()
{
    ui->cmbIgnicao->setCurrentIndex(0);
    for (QLineEdit* e : {ui->ledtCliente, ui->ledtFrota, ui->ledtGrupo, ui->ledtModelo, ui->ledtPlaca})
        e->clear();
}

void frmSelecionarVeiculos::reiniciarSelecao()
{
    limparFiltros();
    ui->lstwVeiculosSelecionados->clear();
    // The id list is emptied together with its widget; an id left behind would make
    // on_btnSelecionar_clicked() discard that vehicle as already chosen.
    m_escolhidos.clear();
    carregarVeiculos();
    m_listaDestaVolta = true;
    // The zero timer fires on a later turn of the event loop and ends the validity of the flag.
    // The buttons that alter the lists lower it at once, so a show() in the same turn then starts
    // afresh.
    QTimer::singleShot(0, this, [this] { m_listaDestaVolta = false; });
}

// A second constructor without models and an unknown family offer nothing.
bool frmSelecionarVeiculos::oferecido(const dadosVeiculo& v) const
{
    const uint8_t modelo = v.getVeiEquipModelo();
    const uint8_t classe = v.getVeiEquipClasse();
    // A negative family means that the list of models decides, and the class must also be in
    // kClassesAvd. From zero up, the family has its own rule: in family 1, model 13 passes with
    // class 106 but not with class 107.
    if (m_familia < 0)
        return m_modelosPermitidos.contains(modelo) && kClassesAvd.contains(classe);
    switch (m_familia) {
    case 0:
        return modelo == 0 && classe != 24;
    case 1:
        return kModelosFamilia1.contains(modelo) && classe != 107 && classe != 108;
    default:
        return false;
    }
}

bool frmSelecionarVeiculos::carregando() const
{
    return leitor->lendo() || montador->montando();
}

// Each call is undone by aplicarItens(), so a build must follow it, even one with no items.
void frmSelecionarVeiculos::ocupar()
{
    for (QPushButton* b : {ui->btnFiltrar, ui->btnLimpar, ui->btnSelecionar, ui->btnDeselecionar})
        b->setEnabled(false);
    ui->lstwVeiculos->setCursor(Qt::BusyCursor);
}

// The list waits for the whole fleet and is filled in one step; meanwhile what works on it is
// off. Its items are made on the worker while the rest of the fleet is read.
void frmSelecionarVeiculos::carregarVeiculos()
{
    // The previous build is cancelled before anything is cleared, so that its items cannot land in
    // the list of the new read.
    montador->cancelar();
    ui->lstwVeiculos->clear();
    // A fleet's records, a slice per turn.
    descarteFatiado::liberar(std::move(m_oferecidos));
    for (QVector<dadosVeiculo>& lote : m_lotesOferecidos)
        descarteFatiado::liberar(std::move(lote));
    m_lotesOferecidos.clear();
    ocupar();
    // The builder has to be open for batches before the reader starts, because every slice read is
    // appended to it.
    montador->iniciarLotes();
    leitor->ler(false);
}

void frmSelecionarVeiculos::oferecerLidos()
{
    QVector<dadosVeiculo> lidos = leitor->tomarLidos();
    QVector<dadosVeiculo> lote;
    lote.reserve(lidos.size());
    for (dadosVeiculo& v : lidos) {
        // The family and accessory steps apply only with a family set; a picker made from a list
        // of models skips both the log lines and the accessory test.
        if (m_familia >= 0) {
            SLOG(LOG_ES, "VEICULO PLACA  %s", SL1(v.getVeiplaca()));
            SLOG(LOG_ES, "VEICULO MODELO %d", v.getVeiEquipModelo());
            SLOG(LOG_ES, "VEICULO MEQUIP %d", m_familia);
        }
        if (!oferecido(v))
            continue;
        if (m_familia >= 0 && m_filtroAcessorio != 0) {
            bool tem = false;
            for (const acessorio& a : kAcessorios)
                if ((m_filtroAcessorio & a.bit) && (v.getVeiserial0() == a.codigo || v.getVeiserial1() == a.codigo))
                    tem = true;
            if (!tem)
                continue;
        }
        // The record is moved out of the slice, so v must not be used after this line.
        lote.append(std::move(v));
    }
    m_lotesOferecidos << lote;  // shared with the worker; one array only when a filter needs it
    // The lambda's copy shares its data with the one just stored. A slice in which nothing passed
    // still adds an empty batch, which is harmless to the joined list.
    montador->acrescentar(lote.size(), [lote] {
        QList<QListWidgetItem*> itens;
        itens.reserve(lote.size());
        for (const dadosVeiculo& v : lote)
            itens << itemVeiculo(v);
        return itens;
    });
}

// Every slice came with an avancou() before this. The items are in the list's order once the
// worker has sorted them; the offered vehicles stay by id, an order the filter does not need.
void frmSelecionarVeiculos::aplicarVeiculos()
{
    // Tells the builder that no more batches will come; the list is filled later, when pronta runs
    // aplicarItens().
    montador->concluir();
}

// The worker gets its own (shared) copy of the offered vehicles: the window may read again meanwhile.
void frmSelecionarVeiculos::preencher(QVector<int> indices)
{
    ocupar();
    const int quantos = indices.size();
    // The positions refer to the vehicles captured beside them, not to the member, so they stay
    // valid if m_oferecidos is released before the items are made.
    montador->montar(quantos, [veiculos = m_oferecidos, indices = std::move(indices)] {
        QList<QListWidgetItem*> itens;
        itens.reserve(indices.size());
        for (int i : indices)
            itens << itemVeiculo(veiculos[i]);
        return itens;
    });
}

// Both a full read and a filter end here. The items go in before the buttons return and before
// veiculosCarregados(), so a listener sees the complete list.
void frmSelecionarVeiculos::aplicarItens()
{
    montadorItens::trocar(ui->lstwVeiculos, montador->tomar());
    ui->lstwVeiculos->unsetCursor();
    for (QPushButton* b : {ui->btnFiltrar, ui->btnLimpar, ui->btnSelecionar, ui->btnDeselecionar})
        b->setEnabled(true);
    emit veiculosCarregados();
}

// Works on the offered list; the ignition and the client names are read once for the whole
// fleet, not per vehicle.
void frmSelecionarVeiculos::on_btnFiltrar_clicked()
{
    m_listaDestaVolta = false;
    const QString placa = ui->ledtPlaca->text().simplified();
    const QString cliente = ui->ledtCliente->text().simplified();
    const QString frota = ui->ledtFrota->text().simplified();
    const QString grupo = ui->ledtGrupo->text().simplified();
    const QString modelo = ui->ledtModelo->text().simplified();
    const int ignicao = ui->cmbIgnicao->currentIndex();
    QHash<uint32_t, uint8_t> ignicoes;
    // Index 0 sets no condition on the ignition, so the states are fetched only for the other two
    // choices.
    if (ignicao == 1 || ignicao == 2)
        ignicoes = conf->getIgnicoes();
    QHash<uint32_t, QString> clientes;
    if (!cliente.isEmpty())
        for (const dadosCliente& c : conf->getClientes())
            clientes.insert(c.getClioid(), c.getClinome());

    // The first filter after a read joins the batches into one array; later filters find no
    // batches and reuse it. Emptying the batch list is what prevents the same vehicles from being
    // added twice.
    for (const QVector<dadosVeiculo>& lote : qAsConst(m_lotesOferecidos))
        m_oferecidos += lote;
    m_lotesOferecidos.clear();
    QVector<int> passam;
    for (int i = 0; i < m_oferecidos.size(); ++i) {
        const dadosVeiculo& v = m_oferecidos.at(i);
        if (!contem(v.getVeiplaca(), placa))
            continue;
        // A vehicle with no known state counts as 0: it is dropped under choice 1 and kept under
        // choice 2. A state of 1 does the reverse.
        const uint8_t ign = ignicoes.value(v.getVeioid(), 0);
        if ((ignicao == 1 && ign == 0) || (ignicao == 2 && ign == 1))
            continue;
        // A client id without a name looks up as an empty text, which cannot contain the filter,
        // so such a vehicle is left out.
        if (!cliente.isEmpty() && !contem(clientes.value(v.getVeiclioid()), cliente))
            continue;
        if (!contem(v.getVeifrota(), frota) || !contem(v.getVeigrupo(), grupo)
            || !contem(v.getVeimodelo_marca(), modelo))
            continue;
        // Positions are kept instead of copies of the records, and m_oferecidos stays whole, so
        // the next filter can widen the result again.
        passam << i;
    }
    preencher(std::move(passam));
}

void frmSelecionarVeiculos::on_btnLimpar_clicked()
{
    m_listaDestaVolta = false;
    ui->cmbIgnicao->setCurrentIndex(0);
    for (QLineEdit* e : {ui->ledtCliente, ui->ledtFrota, ui->ledtGrupo, ui->ledtModelo, ui->ledtPlaca})
        e->clear();
    // Reads the fleet anew but leaves the chosen vehicles alone, unlike reiniciarSelecao(). The
    // fresh list can therefore offer a vehicle that is already chosen.
    carregarVeiculos();
}

void frmSelecionarVeiculos::on_btnSelecionar_clicked()
{
    m_listaDestaVolta = false;
    // The items leave the offered list here and belong to this method until they are deleted or
    // added to the other list.
    const QList<QListWidgetItem*> itens = itensLista::tirar(ui->lstwVeiculos, ui->lstwVeiculos->selectedItems());
    QList<QListWidgetItem*> novos;
    for (QListWidgetItem* it : itens) {
        const uint32_t id = idItem(it);
        // A filter or a new read can offer a chosen vehicle again. If 7 is already chosen and the
        // user picks 7 and 9, the item of 7 is deleted and only 9 moves across.
        if (m_escolhidos.contains(id)) {
            delete it;
            continue;
        }
        m_escolhidos << id;
        novos << it;
    }
    itensLista::adicionar(ui->lstwVeiculosSelecionados, novos);
}

void frmSelecionarVeiculos::on_btnDeselecionar_clicked()
{
    m_listaDestaVolta = false;
    const QList<QListWidgetItem*> itens =
        itensLista::tirar(ui->lstwVeiculosSelecionados, ui->lstwVeiculosSelecionados->selectedItems());
    // The ids on show are gathered once into a set, so returning many vehicles does not search the
    // whole list for each of them.
    QSet<uint32_t> oferecidos;
    for (int i = 0; i < ui->lstwVeiculos->count(); ++i)
        oferecidos.insert(idItem(ui->lstwVeiculos->item(i)));
    QList<QListWidgetItem*> devolvidos;
    for (QListWidgetItem* it : itens) {
        const uint32_t id = idItem(it);
        m_escolhidos.removeAll(id);
        // The vehicle may be back in the offered list already, after a filter or a new read; its
        // item is then deleted to avoid a second row. Otherwise the item returns even if it does
        // not match the filter last applied.
        if (oferecidos.contains(id)) {
            delete it;
            continue;
        }
        oferecidos.insert(id);
        devolvidos << it;
    }
    itensLista::adicionar(ui->lstwVeiculos, devolvidos);
}

// The picture of the settings path, inline as a 13 x 13 PNG.
QString frmSelecionarVeiculos::perguntaEmbarque() const
{
    const QImage figura = QImage(QStringLiteral(":/main/imagens/configurar.png"))
                              .scaled(13, 13, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    // The buffer writes straight into png, so the bytes are complete once save() returns and can
    // be encoded as base64 for the image tag.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    figura.save(&buffer, "PNG");
    return tr("O comando para embarque expira após o prazo configurado no sistema (caminho: ")
        + QStringLiteral("<img src='data:image/png;base64,") + QString::fromLatin1(png.toBase64())
        + QStringLiteral("' alt='icone'/>")
        + tr(" Configurar sistema > Comandos). <br>Caso não seja executado pelo veículo dentro deste "
             "prazo, o reenvio é necessário.<br><br>Tem certeza que deseja embarcar %1 para os "
             "veículos selecionados?")
              .arg(m_sufixoTitulo);
}

// The window that sends for the picker waits on a request: as its own actions, the picker's
// are off meanwhile (a click would send nothing).
bool frmSelecionarVeiculos::donoOcupado() const
{
    return esperaPedido::ocupada(parentWidget());
}

void frmSelecionarVeiculos::on_btnEmbarcar_clicked()
{
    if (donoOcupado())
        return;
    apresentador& caixas = conf->getApresentador();
    if (ui->lstwVeiculosSelecionados->count() == 0) {
        caixas.informacao(this, windowTitle(), tr("Pelo menos um veículo deve ser selecionado para a embarque!"));
        return;
    }
    // The owner is asked again after the answer, because the event loop keeps running while the
    // question is open and a request may have started meanwhile. The test comes second, so a "No"
    // ends the method without it.
    if (caixas.mensagem(QMessageBox::Question, this, windowTitle(), perguntaEmbarque(),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::Yes || donoOcupado())
        return;
    // Both buttons go off before the signal, so the slots connected to it already find them
    // disabled and a second click cannot repeat the request.
    habilitarBotoes(false);
    emit embarcar();
}

void frmSelecionarVeiculos::on_btnDesembarcar_clicked()
{
    if (donoOcupado())
        return;
    apresentador& caixas = conf->getApresentador();
    if (ui->lstwVeiculosSelecionados->count() == 0) {
        caixas.informacao(this, windowTitle(),
                          tr("Pelo menos um veículo deve ser selecionado para a desembarque!"));
        return;
    }
    // The same two checks of the owner surround this question, one before it opens and one after a
    // "Yes".
    if (caixas.mensagem(QMessageBox::Question, this, windowTitle(),
                        tr("Tem certeza que deseja desembarcar %1 para os veículos selecionados?").arg(m_sufixoTitulo),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes
        && !donoOcupado())
        emit desembarcar();
}

void frmSelecionarVeiculos::ocultarFiltroIgnicao()
{
    QGridLayout* grade = ui->gridFiltro;
    for (QWidget* w : {static_cast<QWidget*>(ui->labelIgnicao), static_cast<QWidget*>(ui->cmbIgnicao)}) {
        w->hide();
        // Leaving the grid does not delete the widgets: the hidden combo box still exists and is
        // still read by the filter, where its index 0 means no condition.
        grade->removeWidget(w);
    }
    grade->removeWidget(ui->labelModelo);
    grade->removeWidget(ui->ledtModelo);
    // The model label and field take columns 2 and 3 of the first row; they are removed from the
    // layout first so that each has a single place in it.
    grade->addWidget(ui->labelModelo, 0, 2);
    grade->addWidget(ui->ledtModelo, 0, 3);
    ui->btnCancelar->setText(tr("Fechar"));
}

void frmSelecionarVeiculos::configurarValidadores(int tamanhoMaximo, const QString& padrao)
{
    for (QLineEdit* e : {ui->ledtPlaca, ui->ledtModelo, ui->ledtGrupo, ui->ledtFrota, ui->ledtCliente}) {
        // Each field gets its own validator, owned by the dialog, and the pattern must match the
        // whole text and not just a part of it. The length limit also cuts a longer text already
        // in the field.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), this));
        e->setMaxLength(tamanhoMaximo);
    }
}
