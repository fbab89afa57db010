/*
 * Loads one driver's macros and absences for a period, shows them in two tables and opens the
 * editors that change them. carregar() sends both requests through cliConf; the answers may come
 * in either order, each fills its own table, and recebida() ends the wait at the second. Cells
 * carry a row number in Qt::UserRole, which linhasMacro turns back into the macro to edit or
 * delete. An accepted editor leads to carregar() again, so the tables are rebuilt from new
 * answers, not patched in place.
 */
#include "ui/drivingtime/frmmanutencaoponto.h"

#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <algorithm>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/drivingtime/frmcadausencia.h"
#include "ui/drivingtime/frmupdatesponto.h"
#include "ui/drivingtime/tabelaausencias.h"
#include "ui_frmmanutencaoponto.h"
#include "ui/common/relogiooperador.h"

namespace {
constexpr int kTipoInicio = 4;
constexpr int kTipoFimJornada = 7;
constexpr int kTipoPausa = 9;       // ends its journey when the next macro is over 7 hours later
// In seconds, as secsTo() gives them: 7 * 3600 = 25200. The comparison is strict, so a gap of
// exactly seven hours does not cut.
constexpr qint64 kIntervaloJornada = 25200;

// Makes the cell read-only and stores its row number, or -1 for a grey row. The click handlers and
// editarMacro() rely on that number, so a cell added to the macro table must pass through here.
QTableWidgetItem* fixo(QTableWidgetItem* item, const QVariant& dado)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setData(Qt::UserRole, dado);
    return item;
}
}  // namespace

frmManutencaoPonto::ItemDataHora::ItemDataHora(const QDateTime& dataHora, int linha)
    : QTableWidgetItem(dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))), m_dataHora(dataHora)
{
    setData(Qt::UserRole, linha);
}

// Compares the date-times, since the shown text starts with the day: as text, "01/02/2024" would
// come before "02/01/2024". Against a cell of another type it falls back to Qt's own comparison.
bool frmManutencaoPonto::ItemDataHora::operator<(const QTableWidgetItem& outro) const
{
    if (const auto* o = dynamic_cast<const ItemDataHora*>(&outro))
        return m_dataHora < o->m_dataHora;
    return QTableWidgetItem::operator<(outro);
}

frmManutencaoPonto::frmManutencaoPonto(QWidget* parent, int32_t idMotorista, const QDateTime& inicio,
                                       const QDateTime& fim, const QString& nomeMotorista, cliConf* conf)
    : QDialog(parent),
      nomeMotorista(nomeMotorista),
      idMotorista(idMotorista),
      inicio(inicio),
      fim(fim),
      ui(std::make_unique<Ui::dlgManutencaoPonto>()),
      conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnFecharAusencia, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(ui->btnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
    ui->tabWidget->setCurrentWidget(ui->tabMntPonto);
    // The period is built first and the name put before it, giving "<name> de <start> até <end>".
    ui->lbTitulo->setText(periodo().prepend(nomeMotorista + tr(" de ")));
    ui->lbTituloAusencia->setText(ui->lbTitulo->text());
    QTableWidget* t = ui->lstMascros;
    t->setColumnCount(4);
    t->setHorizontalHeaderLabels({tr("Data e Hora"), tr("Tipo de Evento"), tr("Placa"), tr("Justificativa")});
    QFont negrito = t->horizontalHeader()->font();
    negrito.setBold(true);
    t->horizontalHeader()->setFont(negrito);
    t->horizontalHeader()->setStyleSheet(tabelaAusencias::estiloCabecalho());
    t->horizontalHeader()->setMinimumSectionSize(150);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setDragEnabled(false);
    // Sorting must stay off: a grey row has meaning only by its place between two macros, and a
    // sorting table could move a row while its cells are still being set.
    t->setSortingEnabled(false);
    tabelaAusencias::preparar(ui->lstAusencia);
    ui->lstAusencia->horizontalHeader()->setFont(negrito);
    connect(this, &frmManutencaoPonto::buscaMacroAjusteTempoDirecao, conf, &cliConf::buscaMacroAjusteTempoDirecao);
    connect(this, &frmManutencaoPonto::getAusencias, conf, &cliConf::getAusencias);
    // cliConf answers by signal to whoever is connected, so both slots must check the ticket's
    // requester before using a list.
    connect(conf, &cliConf::getMacrosAjusteOk, this, &frmManutencaoPonto::getMacrosAjusteOk);
    connect(conf, &cliConf::getAusenciaOk, this, &frmManutencaoPonto::getAusenciaOk);
    // Opened with exec(): modal from its first show, which is the opening's.
    setWindowModality(Qt::ApplicationModal);
    m_abertura = esperaAbertura::de(this, conf);
    // Comes last: it uses m_abertura and emits requests that need the connections made above.
    carregar();
}

frmManutencaoPonto::~frmManutencaoPonto() = default;

QString frmManutencaoPonto::periodo() const
{
    const QLocale local;  // the operator's language, not the machine's
    return local.toString(inicio, QLocale::ShortFormat) + tr(" até ") + local.toString(fim, QLocale::ShortFormat);
}

// Shown at once, loading until both the macros and the absences are in; an editor that
// closed accepted loads them again the same way.
void frmManutencaoPonto::carregar()
{
    // Off until the macros are in, because the editor is handed datasMacros and macros, which
    // still hold the previous load. getMacrosAjusteOk() turns it on again, also for an empty list.
    ui->btnAdicionar->setEnabled(false);
    if (!m_abertura->abrir())
        return;  // the load already out brings both
    // Both flags go down before the requests leave, so an answer of this load cannot be paired
    // with a flag left up by the last one.
    m_macrosProntas = m_ausenciasProntas = false;
    emit getAusencias(this, idMotorista, inicio.date(), fim.date());
    emit buscaMacroAjusteTempoDirecao(this, idMotorista, inicio, fim);
    justificativas.clear();
    for (const stJustificativa& j : conf->getJustificativas())
        justificativas.insert(j.id, j);
    ui->btnAdicionar->setFocus();
}

// Both lists of this load are in: the window is usable.
void frmManutencaoPonto::recebida(bool& pronta)
{
    pronta = true;
    if (m_macrosProntas && m_ausenciasProntas)
        m_abertura->carregada();
}

void frmManutencaoPonto::linhaSeparadora(int linha)
{
    ui->lstMascros->insertRow(linha);
    for (int c = 0; c < 4; ++c) {
        // The -1 keeps the edit and delete buttons off when a grey row is clicked.
        QTableWidgetItem* item = fixo(new QTableWidgetItem(), -1);
        item->setBackground(QBrush(Qt::gray, Qt::SolidPattern));
        ui->lstMascros->setItem(linha, c, item);
    }
}

void frmManutencaoPonto::linhaMacro(int linha, const stMacroAjustes& m, bool inicioViagem)
{
    QTableWidget* t = ui->lstMascros;
    t->insertRow(linha);
    t->setItem(linha, 0, fixo(new ItemDataHora(m.data_macro, linha), linha));
    t->setItem(linha, 1, fixo(new QTableWidgetItem(inicioViagem ? tr("Inicio de Viagem") : m.tipo), linha));
    t->setItem(linha, 2, fixo(new QTableWidgetItem(m.placa), linha));
    // Id 0 means no justification. For an id not in the map, value() gives a default entry without
    // inserting it.
    const QString justificativa = m.justificativa ? justificativas.value(m.justificativa).nome : QString();
    t->setItem(linha, 3, fixo(new QTableWidgetItem(justificativa), linha));
}

void frmManutencaoPonto::getMacrosAjusteOk(uint16_t ticket, QList<stMacroAjustes> lista)
{
    if (conf->getComando(ticket).solicitante != this || !m_abertura->aceita(ticket))
        return;
    recebida(m_macrosProntas);
    // The rows these buttons would act on are being replaced; a click on a row turns them on
    // again.
    for (QPushButton* b : {ui->btnEditar, ui->btnExcluir, ui->btnEditarAusencia, ui->btnExcluirAusencia})
        b->setEnabled(false);
    linhasMacro.clear();
    datasMacros.clear();
    ui->lstMascros->clearContents();
    ui->lstMascros->setRowCount(0);
    if (lista.isEmpty()) {
        macros.clear();
        conf->getApresentador().critico(nullptr, tr("Perí­odo: ") + periodo(),
                                        tr("O motorista \"%1\" não possui macros no período informado")
                                            .arg(conf->getNomeMotorista(uint32_t(idMotorista))));
        ui->btnAdicionar->setEnabled(true);
        return;
    }
    // The cuts below compare each macro with the one before it, so the list must be in order
    // before the loop starts.
    std::sort(lista.begin(), lista.end());
    macros = lista;
    // Type 0 stands for "no macro before in this journey", at the top of the list and after a cut
    // made by a long pause.
    int linha = 0, tipoAnterior = 0;
    QDateTime anterior;
    for (const stMacroAjustes& m : qAsConst(macros)) {
        datasMacros << m.data_macro;
        // The cut is decided on reaching the next macro. A type 9 at 10:00:00 followed by one at
        // 17:00:01 is 25201 seconds apart and gets a grey row; at 17:00:00 it does not.
        if (tipoAnterior == kTipoPausa && anterior.secsTo(m.data_macro) > kIntervaloJornada) {
            linhaSeparadora(linha++);
            tipoAnterior = 0;
        }
        // Only the first macro of a journey is renamed, and only if it is of type 4 without
        // justification; a later type 4 in the same journey keeps its own text.
        const bool inicioViagem = m.justificativa == 0 && (tipoAnterior == 0 || tipoAnterior == kTipoFimJornada) &&
                                  m.tipo_tempo_direcao == kTipoInicio;
        linhaMacro(linha, m, inicioViagem);
        // The store gives no id for this vehicle, so the plate that came with the macro is kept
        // for the editor.
        if (conf->getVeiculo(uint32_t(m.veiculo)).getVeioid() == 0)
            placasAusentes.insert(QString::number(m.veiculo), m.placa);
        anterior = m.data_macro;
        tipoAnterior = m.tipo_tempo_direcao;
        // Keys are table rows, not positions in macros, because grey rows take numbers too. Types
        // 4, 7, 4 fill rows 0 and 1, a grey row 2, then row 3, leaving keys 0, 1 and 3.
        linhasMacro.insert(linha++, m);
        if (m.tipo_tempo_direcao == kTipoFimJornada)
            linhaSeparadora(linha++);
    }
    ui->btnAdicionar->setEnabled(true);
}

void frmManutencaoPonto::getAusenciaOk(uint16_t ticket, QList<stAusencia> ausencias)
{
    if (conf->getComando(ticket).solicitante != this || !m_abertura->aceita(ticket))
        return;
    recebida(m_ausenciasProntas);
    // Fills linhasAusencia along with the table; editing and deleting an absence look the selected
    // row up there.
    tabelaAusencias::preencher(ui->lstAusencia, ausencias, &linhasAusencia);
}

void frmManutencaoPonto::on_lstMascros_itemClicked(QTableWidgetItem* item)
{
    const bool macro = item && item->data(Qt::UserRole).toInt() != -1;
    ui->btnEditar->setEnabled(macro);
    ui->btnExcluir->setEnabled(macro);
}

void frmManutencaoPonto::on_lstAusencia_itemClicked(QTableWidgetItem* item)
{
    const bool ausencia = item && item->data(Qt::UserRole).toInt() != -1;
    ui->btnEditarAusencia->setEnabled(ausencia);
    ui->btnExcluirAusencia->setEnabled(ausencia);
}

// The editor sends as it closes; the list is read again behind it. A save that fails brings
// the editor back as the operator left it.
void frmManutencaoPonto::abrirEditorMacro(int modo, const stMacroAjustes& m, const QString& titulo)
{
    // The editor gets pointers to this window's own plate, date and macro containers, not copies,
    // so they must outlive it.
    auto* editor = new frmUpdatesPonto(this, modo, idMotorista, conf, m.data_macro, m.idMacro, m.origem, m.tipo,
                                       m.veiculo, inicio, fim, &placasAusentes, &datasMacros, &macros);
    editor->setWindowTitle(titulo);
    // Deletion (mode 3) runs the editor directly and frees it afterwards; adding and editing hand
    // it to edicaoDevolvida, with the reload as callback.
    if (modo == 3) {
        if (editor->exec() == QDialog::Accepted)
            carregar();
        editor->deleteLater();
        return;
    }
    edicaoDevolvida::executar(editor, [this] { carregar(); });
}

void frmManutencaoPonto::on_btnAdicionar_clicked()
{
    ui->btnAdicionar->setFocus();
    // Only the date-time is set; the editor receives the other fields with the defaults of
    // stMacroAjustes.
    stMacroAjustes novo;
    novo.data_macro = relogioOperador::agora();
    abrirEditorMacro(1, novo, tr("Adicionar Ponto"));
}

// A grey row reached by keyboard names no macro: as with nothing selected.
void frmManutencaoPonto::editarMacro(int modo)
{
    const QList<QTableWidgetItem*> selecionados = ui->lstMascros->selectedItems();
    // All four cells of a row hold the same number, so the first selected one is enough.
    const int linha = selecionados.isEmpty() ? -1 : selecionados.first()->data(Qt::UserRole).toInt();
    if (linha < 0 || !linhasMacro.contains(linha)) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Favor selecione uma justificativa"));
        return;
    }
    (modo == 2 ? ui->btnEditar : ui->btnExcluir)->setFocus();
    abrirEditorMacro(modo, linhasMacro.value(linha), modo == 2 ? tr("Editar Ponto") : tr("Excluir Ponto"));
}

void frmManutencaoPonto::on_btnEditar_clicked() { editarMacro(2); }
void frmManutencaoPonto::on_btnExcluir_clicked() { editarMacro(3); }

void frmManutencaoPonto::on_btnAdicionarAusencia_clicked()
{
    ui->btnAdicionarAusencia->setFocus();
    edicaoDevolvida::executar(new frmCadAusencia(this, conf, 0, QString(), 1, idMotorista, inicio.date(), fim.date()),
                              [this] { carregar(); });
}

void frmManutencaoPonto::on_btnEditarAusencia_clicked()
{
    // Mode 2 edits and mode 3, below, deletes; a cancelled editor leaves the tables as they are,
    // without a new request.
    if (tabelaAusencias::editarSelecionada(this, conf, ui->lstAusencia, linhasAusencia, 2, idMotorista) ==
        QDialog::Accepted)
        carregar();
}

void frmManutencaoPonto::on_btnExcluirAusencia_clicked()
{
    if (tabelaAusencias::editarSelecionada(this, conf, ui->lstAusencia, linhasAusencia, 3, idMotorista) ==
        QDialog::Accepted)
        carregar();
}

