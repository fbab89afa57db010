/*
 * Boards and unboards several drivers on several vehicles at once. show() asks for the drivers and
 * starts the fleet read; the fleet is narrowed to the boarding models, on a worker when large, and
 * frotaFiltrada() puts it in the window. The chosen client then decides which drivers and plates
 * are listed. Replacing or emptying a vehicle's list is sent directly, while adding or removing
 * drivers first asks for the vehicle's present list and keeps the batch in m_lotes until
 * getMotoristasEmbarcadosOk() merges the two. `geracao` and `aberta` keep a fleet that arrives
 * late out of the window.
 */
#include "ui/drivers/frmembarquemultiplosmotoristas.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <algorithm>
#include <memory>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "core/leitorfrota.h"
#include "ui/drivers/colunabotao.h"
#include "ui/drivers/colunaquebrada.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/drivers/filtromotoristas.h"
#include "ui/drivers/modeloplacas.h"
#include "ui_frmembarquemultiplosmotoristas.h"
#include "ui/main/sobrassessao.h"

namespace {
constexpr uint64_t kBitJanela = 1ull << 14;
// The command code a request for a vehicle's boarded list carries: pedirEmbarcados() checks it
// before keeping a batch, and comandoRecusado() uses it to know that a batch has to go.
constexpr uint16_t kEmbarcados = 222;
constexpr uint32_t kClienteDeTodos = 1;  // its drivers serve every client
// Vehicles of other models do not reach `veiculos`. The set is const because the worker reads it
// as well as the GUI thread.
const QSet<uint8_t> kModelos = {1, 8, 13, 22, 18, 15};
// The limit itself counts as big: 999 vehicles are narrowed in place, 1000 go to a worker.
constexpr int kNoTrabalhador = 1000;  // fleets from here on are narrowed on a worker
// A column of the table, not a field of the driver row, although mCliente is 7 too: the table
// shows the client's name here and keeps the client's id in hidden column 8.
constexpr int kColunaCliente = 7;     // the driver table's column of the client's name

// Keeps only the boarding terminals' vehicles, in order; touches only the records.
// The others go to the GUI thread, where they were read, to be freed (this may run on a worker).
void soModelosDeEmbarque(QVector<dadosVeiculo>& frota)
{
    leitorFrota::descartar(leitorFrota::separar(
        frota, [](const dadosVeiculo& v) { return kModelos.contains(v.getVeiEquipModelo()); }));
}

// Columns of the driver rows the window reads.
enum linhaMotorista { mId = 0, mNome = 1, mCarteira = 2, mAdmissao = 3, mTipo = 4, mFilial = 6, mCliente = 7,
                      mLogin = 8, mInvalidacao = 10 };

// The order is fixed by comandoAceitoEmbarqueMotoristaMultiplo(), which matches its verdicts 0, 1
// and 2 to these positions and prints the last in red. The macro only marks the texts for
// translation; tr() translates them when they are shown, under the context named here.
const char* const kMensagens[] = {
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas", "- Comando enviado com sucesso."),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas",
                      "- Existem motoristas que não puderam ser removidos pois foram embarcados por outro usuário "
                      "(Consulte o relatório)."),
    QT_TRANSLATE_NOOP("frmEmbarqueMultiplosMotoristas",
                      "- Falha no embarque para o(s) veículo(s) marcado(s) em vermelho - Existe o mesmo login já "
                      "embarcado por outro usuário (Consulte o relatório)."),
};

void preencherCombo(QComboBox* c, const QStringList& itens)
{
    c->clear();
    c->addItems(itens);
}
}  // namespace

frmEmbarqueMultiplosMotoristas::frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::frmEmbarqueMultiplosMotoristas>()), conf(conf),
      leitor(new leitorFrota(this, conf)), placas(new modeloPlacas(this))
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(leitor, &leitorFrota::pronto, this, &frmEmbarqueMultiplosMotoristas::aplicarVeiculos);
    comboPlacas = comboVeiculos::de(ui->cbPlaca, conf);
    connect(comboPlacas, &comboVeiculos::carregado, this, &frmEmbarqueMultiplosMotoristas::placasProntas);

    QTableWidget* m = ui->tbwMotoristas;
    m->setColumnCount(9);
    // The widths the window opens with: room for the drivers to come. Filled, each column is
    // as wide as its texts (preencherMotoristas); the client's name takes what is left.
    const int larguraM[] = {100, 110, 150, 140, 150, 170, 170, 100, 100};
    for (int i = 0; i < 9; ++i)
        m->setColumnWidth(i, larguraM[i]);
    // Both hidden columns are read by code: selecionados() takes the driver ids from column 0 and
    // on_tbwMotoristas_clicked() takes the client's id from column 8.
    m->hideColumn(0);
    m->hideColumn(8);
    colunaClientes = new colunaQuebrada(m, kColunaCliente);
    // Row numbers say nothing here (nor in the plates): their room goes to the columns.
    m->verticalHeader()->hide();
    m->setSelectionBehavior(QAbstractItemView::SelectRows);
    m->setSelectionMode(QAbstractItemView::SingleSelection);
    m->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QTableView* p = ui->tbwPlaca;
    // The model goes in before the widths and the hiding, because a view without a model has no
    // columns to apply them to.
    p->setModel(placas);
    larguraInicialPlacas();
    p->hideColumn(modeloPlacas::cId);
    p->verticalHeader()->hide();
    auto* relatorio = new colunaBotao(p, modeloPlacas::cRelatorio,
                                      QIcon(QStringLiteral(":/main/imagens/relatorio_motorista.png")));
    // The row is turned into a vehicle id at the moment of the click, so the report asked for is
    // that of the plate then shown on the row.
    connect(relatorio, &colunaBotao::clicado, this,
            [this](int linha) { emit recuperaRelatorioMotoristasEmbarcados(placas->id(linha)); });
    p->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a plain click adds a row to the selection or takes it out, so several plates
    // can be chosen without a modifier key.
    p->setSelectionMode(QAbstractItemView::MultiSelection);
    p->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The headers have to be in place before the width below is added up, since sectionSizeHint()
    // measures their texts.
    cabecalhoMotoristas();
    cabecalhoVeiculos();
    // The plates keep their columns' room whatever the drivers' table asks.
    int larguraPlacas = 2 * p->frameWidth() + p->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < modeloPlacas::kColunas; ++c)
        if (!p->isColumnHidden(c))
            larguraPlacas += std::max(p->columnWidth(c), p->horizontalHeader()->sectionSizeHint(c));
    p->setMinimumWidth(larguraPlacas);
    ui->label_alert->clear();
    ui->label_alert->hide();  // an empty strip says nothing: it shows with a message
}

// The plates' columns as the window opens: what a session's texts widened them to goes with it.
void frmEmbarqueMultiplosMotoristas::larguraInicialPlacas()
{
    // The loop reads one width for each of kColunas, so a column added to modeloPlacas needs an
    // entry here too.
    const int larguras[] = {80, 80, 100, 100};
    for (int i = 0; i < modeloPlacas::kColunas; ++i)
        ui->tbwPlaca->setColumnWidth(i, larguras[i]);
}

// The headers are set with the columns, so an empty table already shows them.
void frmEmbarqueMultiplosMotoristas::cabecalhoMotoristas()
{
    ui->tbwMotoristas->setHorizontalHeaderLabels({tr("idMotorista"), tr("Nome"), tr("Login"), tr("Tipo de carteira"),
                                                  tr("Data de admissão"), tr("Tipo de motorista"), tr("Filial"),
                                                  tr("Cliente"), tr("idCliente")});
}

void frmEmbarqueMultiplosMotoristas::cabecalhoVeiculos()
{
    placas->setCabecalhos({tr("idVeiculo"), tr("Placa"), tr("Modelo"), tr("Relatorio")});
}

frmEmbarqueMultiplosMotoristas::~frmEmbarqueMultiplosMotoristas()
{
    // The records leave through descartar(), as they do wherever this window gives up `veiculos`,
    // instead of being freed with the member.
    leitorFrota::descartar(std::move(veiculos));
}

// ---- opening and emptying

void frmEmbarqueMultiplosMotoristas::show()
{
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    // Held in a local until abrir() agrees: when it returns false, `clientes` and the rest of the
    // window's data stay as they were.
    QList<dadosCliente> lidos = conf->getClientes();
    // Opened as wide as its clients' names ask, within the screen.
    if (!isVisible()) {
        // Done before the window opens and only while it is hidden, so calling show() on an open
        // window does not change the width under the user.
        QStringList nomes;
        for (const dadosCliente& c : qAsConst(lidos))
            nomes << c.getClinome();
        colunaClientes->prever(nomes);
    }
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    clientes = std::move(lidos);
    leitorFrota::descartar(std::move(veiculos));
    // A moved-from vector has no guaranteed content; clearing it makes sure that limpar() below
    // fills the plate combo from an empty fleet.
    veiculos.clear();
    // Makes a narrowing still running for the previous opening out of date, so its result is
    // thrown away when it finishes.
    ++geracao;
    filtrando = false;
    // Comes after `clientes` is assigned, because limpar() builds the client combo from it.
    limpar();
    // The vehicle controls stay disabled until frotaFiltrada() has a fleet to offer; the drivers'
    // side does not wait for it.
    habilitarVeiculos(false);
    // Set ahead of ler(): aplicarVeiculos() discards a fleet that arrives while this is false.
    aberta = true;
    leitor->ler();
    for (QWidget* w : {static_cast<QWidget*>(ui->groupBox_3), static_cast<QWidget*>(ui->tbwPlaca),
                       static_cast<QWidget*>(ui->btnEmbarcarAdicionando),
                       static_cast<QWidget*>(ui->btnEmbarcarSubistituindo),
                       static_cast<QWidget*>(ui->btnDesembarcarMotoristaSel),
                       static_cast<QWidget*>(ui->btnDesembarcarTodos)})
        w->setVisible(true);
    emit getMotoristas(this);
}

void frmEmbarqueMultiplosMotoristas::getMotoristasOk(uint16_t nrTicket, const QList<QStringList>& infoMotoristas)
{
    // The requester is tested first, so carregada() is asked only about tickets of this window.
    if (conf->getComando(nrTicket).solicitante != this || !esperaAbertura::de(this, conf)->carregada(nrTicket))
        return;
    motoristas.clear();
    // Drivers with something in the mInvalidacao field are left out. A row with fewer than 11
    // fields reads as empty there and is kept.
    for (const QStringList& m : infoMotoristas)
        if (m.value(mInvalidacao).isEmpty())
            motoristas << m;
    preencherMotoristas(motoristas);
}

bool frmEmbarqueMultiplosMotoristas::carregando() const
{
    // The three stages a fleet passes through: the read, the narrowing on the worker and the
    // filling of the plate combo.
    return leitor->lendo() || filtrando || comboPlacas->carregando();
}

void frmEmbarqueMultiplosMotoristas::habilitarVeiculos(bool habilitar)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->cbPlaca), static_cast<QWidget*>(ui->tbwPlaca),
                       static_cast<QWidget*>(ui->btnEmbarcarAdicionando),
                       static_cast<QWidget*>(ui->btnEmbarcarSubistituindo),
                       static_cast<QWidget*>(ui->btnDesembarcarMotoristaSel),
                       static_cast<QWidget*>(ui->btnDesembarcarTodos)})
        w->setEnabled(habilitar);
}

// A big fleet is narrowed to the boarding terminals on a worker; the window takes it in one step.
void frmEmbarqueMultiplosMotoristas::aplicarVeiculos()
{
    QVector<dadosVeiculo> frota = leitor->tomar();
    if (!aberta) {
        leitorFrota::descartar(std::move(frota));
        return;
    }
    // Each fleet gets its own number. If this one is 7 and the window closes while the worker
    // runs, the counter goes to 8 and the finished handler sees 7 != 8 and discards the records.
    const quint64 esta = ++geracao;
    if (frota.size() < kNoTrabalhador) {
        soModelosDeEmbarque(frota);
        frotaFiltrada(std::move(frota));
        return;
    }
    filtrando = true;
    // Shared by the worker and the finished handler, so the records outlive whichever ends first.
    // No lock is needed: this thread does not touch them again until the worker has finished.
    auto lote = std::make_shared<QVector<dadosVeiculo>>(std::move(frota));
    QThread* linha = QThread::create([lote] { soModelosDeEmbarque(*lote); });
    // With `this` as context the handler runs on the window's thread, where widgets may be
    // touched, and is not called once the window is destroyed. Both connections are made before
    // start(), so the end of a quick run cannot be missed.
    connect(linha, &QThread::finished, this, [this, lote, esta] {
        if (esta != geracao || !aberta) {
            leitorFrota::descartar(std::move(*lote));
            return;
        }
        filtrando = false;
        frotaFiltrada(std::move(*lote));
    });
    connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    linha->start();
}

// The client chosen while the fleet was read narrows it as a choice made now would.
void frmEmbarqueMultiplosMotoristas::frotaFiltrada(QVector<dadosVeiculo> frota)
{
    // Reached directly for a small fleet and from the worker's end for a big one, in both cases on
    // the GUI thread. From here on `veiculos` holds the narrowed fleet that the client and plate
    // choices search.
    leitorFrota::descartar(std::move(veiculos));
    veiculos = std::move(frota);
    habilitarVeiculos(true);
    // Raised before the combo is filled because placasProntas() consumes it: veiculosCarregados()
    // is announced once for a new fleet, and later refills of the combo, such as those of a client
    // choice, do not repeat it.
    avisarCarga = true;
    if (ui->cbCliente->currentIndex() > 0)
        on_cbCliente_activated(ui->cbCliente->currentIndex());
    else
        preencherPlacas(veiculos, {ui->tbwPlaca, ui->btnEmbarcarAdicionando, ui->btnEmbarcarSubistituindo,
                                   ui->btnDesembarcarMotoristaSel, ui->btnDesembarcarTodos});
}

void frmEmbarqueMultiplosMotoristas::placasProntas()
{
    if (!avisarCarga)
        return;
    avisarCarga = false;
    emit veiculosCarregados();
}

void frmEmbarqueMultiplosMotoristas::limpar()
{
    ui->tbwMotoristas->clearContents();
    ui->tbwMotoristas->setRowCount(0);
    placas->trocar({});
    ui->edtNome->clear();
    ui->edtFilial->clear();
    preencherCombo(ui->cbTempoContratacao, filtroMotoristas::temposContratacao());
    preencherCombo(ui->cbCarteira, {tr("Selecione..."), QStringLiteral("A"), QStringLiteral("AB"), QStringLiteral("AC"),
                                    QStringLiteral("AD"), QStringLiteral("AE"), QStringLiteral("B"), QStringLiteral("C"),
                                    QStringLiteral("D"), QStringLiteral("E")});
    preencherCombo(ui->cbTipoMotorista, {tr("Selecione..."), tr("Agregado"), tr("Terceiro"), tr("Funcionario")});
    // Filled from whatever `veiculos` holds, so callers that want an empty combo clear the fleet
    // first, as show() and esvaziarSessao() do.
    preencherPlacas(veiculos);
    ui->label_alert->clear();
    ui->label_alert->hide();
    ui->cbCliente->clear();
    ui->cbCliente->addItem(tr("Selecione..."));
    // The client's id travels as the entry's data: clienteEscolhido() reads it back and
    // selecionarCliente() searches by it, so the trimming affects only the text shown.
    for (const dadosCliente& c : qAsConst(clientes))
        ui->cbCliente->addItem(c.getClinome().trimmed(), c.getClioid());
    resetarMarcas();
}

// ---- clients, filters and tables

uint32_t frmEmbarqueMultiplosMotoristas::clienteEscolhido() const
{
    // The prompt entry carries no data, and an empty QVariant converts to 0, so 0 stands for no
    // client chosen.
    return ui->cbCliente->currentData().toUInt();
}

// A client's drivers and those of the client that serves everyone.
QList<QStringList> frmEmbarqueMultiplosMotoristas::motoristasDoCliente(uint32_t clioid) const
{
    QList<QStringList> r;
    for (const QStringList& m : motoristas) {
        // For client 5 this keeps the rows of clients 5 and 1. A client field that is not a number
        // converts to 0 and matches neither.
        const uint32_t c = m.value(mCliente).toUInt();
        if (c == clioid || c == kClienteDeTodos)
            r << m;
    }
    return r;
}

QVector<dadosVeiculo> frmEmbarqueMultiplosMotoristas::veiculosDoCliente(uint32_t clioid) const
{
    // An exact match, with no client shared by everyone as there is for drivers. Called with the 0
    // of no choice, it finds just the vehicles whose client id is 0, which is how the plate table
    // is emptied when the client is deselected.
    QVector<dadosVeiculo> r;
    for (const dadosVeiculo& v : veiculos)
        if (v.getVeiclioid() == clioid)
            r << v;
    return r;
}

QList<QStringList> frmEmbarqueMultiplosMotoristas::filtrar(QList<QStringList> linhas) const
{
    // The fields are read at each call, so text typed but not yet searched also takes effect when
    // another client is chosen.
    return filtroMotoristas::ler(ui->edtNome, ui->cbCarteira, ui->cbTipoMotorista, ui->edtFilial,
                                 ui->cbTempoContratacao)
        .aplicar(linhas);
}

void frmEmbarqueMultiplosMotoristas::preencherMotoristas(const QList<QStringList>& linhas)
{
    // Indexed once by id so that each driver row finds its client's name without walking the
    // client list; an id that is not there gives an empty name.
    QHash<uint32_t, QString> nomes;
    for (const dadosCliente& c : qAsConst(clientes))
        nomes.insert(c.getClioid(), c.getClinome());
    QTableWidget* t = ui->tbwMotoristas;
    t->clearContents();
    // Each column from its header up to its texts (textosInteiros widens it as they come):
    // room no text needs goes to the client's name, which takes what is left and wraps a name
    // longer than that, so every column shows whole without scrolling sideways.
    cabecalhoMotoristas();
    // Widths left by an earlier, longer list are taken back to the header's size before the new
    // texts come in. Column 0 is hidden and the client's column takes the remainder, so the loop
    // covers 1 to 6.
    for (int c = 1; c < kColunaCliente; ++c)
        t->setColumnWidth(c, t->horizontalHeader()->sectionSizeHint(c));
    t->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList& m = linhas[i];
        // In the table's order, which is not that of the driver row: the login, field 8 of the
        // row, goes to column 2.
        const QString textos[] = {m.value(mId), m.value(mNome), m.value(mLogin), m.value(mCarteira),
                                  m.value(mAdmissao), m.value(mTipo), m.value(mFilial),
                                  nomes.value(m.value(mCliente).toUInt()), m.value(mCliente)};
        for (int c = 0; c < 9; ++c)
            t->setItem(i, c, new QTableWidgetItem(textos[c]));
    }
    cabecalhoMotoristas();
}

// Thousands of entries are made on a worker and put in one step; `dependentes` wait for them.
void frmEmbarqueMultiplosMotoristas::preencherPlacas(const QVector<dadosVeiculo>& lista,
                                                     const QList<QWidget*>& dependentes)
{
    comboPlacas->mostrar(tr("Selecione..."), lista, dependentes);
}

void frmEmbarqueMultiplosMotoristas::preencherVeiculos(const QVector<dadosVeiculo>& lista)
{
    placas->trocar(modeloPlacas::linhas(lista));
    cabecalhoVeiculos();
}

void frmEmbarqueMultiplosMotoristas::mostrarMotoristasDoCliente()
{
    const uint32_t c = clienteEscolhido();
    // Starts from the whole driver list each time, so a new search or client replaces the last
    // result and does not narrow it further.
    preencherMotoristas(filtrar(ui->cbCliente->currentIndex() > 0 ? motoristasDoCliente(c) : motoristas));
}

void frmEmbarqueMultiplosMotoristas::on_cbCliente_activated(int index)
{
    const bool comCliente = index != 0;
    mostrarMotoristasDoCliente();
    preencherPlacas(comCliente ? veiculosDoCliente(clienteEscolhido()) : veiculos);
    // Without a client a click on a driver is used to choose one, so one row at a time is enough;
    // with a client, several drivers can be marked for the same send.
    ui->tbwMotoristas->setSelectionMode(comCliente ? QAbstractItemView::MultiSelection
                                                   : QAbstractItemView::SingleSelection);
    preencherVeiculos(veiculosDoCliente(clienteEscolhido()));
}

void frmEmbarqueMultiplosMotoristas::on_btnPesquisar_clicked()
{
    mostrarMotoristasDoCliente();
}

void frmEmbarqueMultiplosMotoristas::on_btnLimpar_clicked()
{
    ui->edtNome->clear();
    ui->edtFilial->clear();
    for (QComboBox* c : {ui->cbCarteira, ui->cbTempoContratacao, ui->cbTipoMotorista})
        c->setCurrentIndex(0);
    // The chosen client stays: only the filter fields are emptied, and the table goes back to that
    // client's drivers, unfiltered.
    preencherMotoristas(ui->cbCliente->currentIndex() > 0 ? motoristasDoCliente(clienteEscolhido()) : motoristas);
    resetarMarcas();
}

void frmEmbarqueMultiplosMotoristas::selecionarCliente(uint32_t clioid)
{
    // findData() gives -1 for a client that is not in the combo, and then nothing changes.
    const int i = ui->cbCliente->findData(clioid);
    if (i < 0)
        return;
    ui->cbCliente->setCurrentIndex(i);
    // setCurrentIndex() does not emit activated(), which comes from the user's own choice, so the
    // handler is called by hand to refresh the tables.
    on_cbCliente_activated(i);
}

// Without a client, a driver's row chooses its client.
void frmEmbarqueMultiplosMotoristas::on_tbwMotoristas_clicked(const QModelIndex& index)
{
    if (ui->cbCliente->currentIndex() != 0)
        return;
    // The null test covers a row whose client cell was not set.
    if (QTableWidgetItem* it = ui->tbwMotoristas->item(index.row(), 8))
        selecionarCliente(it->text().toUInt());
}

void frmEmbarqueMultiplosMotoristas::on_cbPlaca_activated(int index)
{
    if (index == 0) {
        preencherVeiculos(veiculosDoCliente(clienteEscolhido()));
        return;
    }
    // Read before any refill: preencherPlacas() changes the combo's entries, and `index` would no
    // longer point to the chosen plate.
    const uint32_t id = ui->cbPlaca->itemData(index).toUInt();
    // With no client yet, the plate serves to choose one: the table then lists the plates of the
    // vehicle's client. With a client already chosen, the same action narrows the table to the one
    // vehicle.
    if (ui->cbCliente->currentIndex() == 0) {
        dadosVeiculo v;
        for (const dadosVeiculo& x : qAsConst(veiculos))
            if (x.getVeioid() == id)
                v = x;
        preencherPlacas(veiculosDoCliente(v.getVeiclioid()));
        selecionarCliente(v.getVeiclioid());
        return;
    }
    for (const dadosVeiculo& v : qAsConst(veiculos))
        if (v.getVeioid() == id)
            preencherVeiculos({v});
}

// ---- the four actions

QList<uint32_t> frmEmbarqueMultiplosMotoristas::selecionados(QAbstractItemView* tabela) const
{
    // Works for both tables because each keeps its id in column 0; a hidden column still answers
    // selectedRows() and gives one index per selected row.
    QList<uint32_t> ids;
    for (const QModelIndex& i : tabela->selectionModel()->selectedRows(0))
        ids << i.data().toString().toUInt();
    return ids;
}

bool frmEmbarqueMultiplosMotoristas::confirmar(const QString& texto)
{
    return conf->getApresentador().perguntar(this, windowTitle(), texto);
}

bool frmEmbarqueMultiplosMotoristas::mesmoEnvio(QList<uint32_t> v, QList<uint32_t> m, int modo) const
{
    // Nothing has been remembered since the window was built or last closed, so there is no send
    // to repeat.
    if (ultimosVeiculosEnviados.isEmpty() && ultimosMotoristasEnviados.isEmpty())
        return false;
    QList<uint32_t> uv = ultimosVeiculosEnviados, um = ultimosMotoristasEnviados;
    // The lists are copies, sorted so that the order of selection does not matter: vehicles 7, 3
    // equal 3, 7. The mode has to match too, so adding and then replacing with the same choice are
    // two different sends. Just the last send is compared.
    for (QList<uint32_t>* l : {&uv, &um, &v, &m})
        std::sort(l->begin(), l->end());
    return uv == v && um == m && ultimoModoEnviado == modo;
}

void frmEmbarqueMultiplosMotoristas::registrarEnvio(int modo, const QList<uint32_t>& v, const QList<uint32_t>& m)
{
    ultimoModoEnviado = modo;
    ultimosVeiculosEnviados = v;
    ultimosMotoristasEnviados = m;
}

// Each vehicle's list is read first; the batch is kept under that request's own ticket.
void frmEmbarqueMultiplosMotoristas::pedirEmbarcados(const QList<uint32_t>& veiculosLote, const lote& l)
{
    for (uint32_t v : veiculosLote) {
        // The signal returns nothing, so the ticket the request will take is read ahead. Looking
        // it up afterwards confirms that this window's request really went out under it; otherwise
        // the batch would wait under a ticket that belongs to something else.
        const uint16_t ticket = conf->proximoTicket();
        emit getMotoristasEmbarcados(this, v);
        const stComando c = conf->getComando(ticket);
        if (c.solicitante == this && c.comando == kEmbarcados)
            m_lotes.insert(ticket, l);
    }
}

// A boarding goes when drivers and vehicles are chosen, the user confirms and it is not the
// same send as the last one; it is then remembered as the last send.
bool frmEmbarqueMultiplosMotoristas::embarqueAutorizado(int modo, const QList<uint32_t>& v, const QList<uint32_t>& m)
{
    if (v.isEmpty() || m.isEmpty()) {
        conf->getApresentador().aviso(this, windowTitle(), tr("Selecione pelo menos um motorista e um veículo para embarcar!"));
        return false;
    }
    if (!confirmar(tr("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?")))
        return false;
    if (mesmoEnvio(v, m, modo)) {
        conf->getApresentador().critico(this, windowTitle(), tr("Embarque já enviado.") + QLatin1Char('\n')
                                                                 + tr("Acompanhe a execução através do relatório de comandos!"));
        return false;
    }
    registrarEnvio(modo, v, m);
    // The status line builds on its own text, so the verdicts of the previous send have to go
    // before this one's arrive.
    resetarMarcas();
    return true;
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarAdicionando_clicked()
{
    const QList<uint32_t> v = selecionados(ui->tbwPlaca), m = selecionados(ui->tbwMotoristas);
    // Mode 0 is adding and mode 1 replacing. Adding needs each vehicle's present list, so nothing
    // is associated until those answers come.
    if (embarqueAutorizado(0, v, m))
        pedirEmbarcados(v, {true, m});
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarSubistituindo_clicked()
{
    const QList<uint32_t> v = selecionados(ui->tbwPlaca), m = selecionados(ui->tbwMotoristas);
    if (!embarqueAutorizado(1, v, m))
        return;
    // No list is read first: the chosen drivers are sent as the vehicle's whole list, in place of
    // what it had.
    for (uint32_t veiculo : v)
        emit associarMotoristasVeiculo(this, veiculo, m);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarMotoristaSel_clicked()
{
    const QList<uint32_t> v = selecionados(ui->tbwPlaca), m = selecionados(ui->tbwMotoristas);
    if (v.isEmpty() || m.isEmpty()) {
        conf->getApresentador().aviso(this, windowTitle(),
                                      tr("Selecione pelo menos um motorista e um veículo para desembarcar!"));
        return;
    }
    if (!confirmar(tr("Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veículo(s) selecionado(s) ?")))
        return;
    resetarMarcas();
    // Removal goes through the same read and merge as adding, with the flag reversed. It is
    // neither compared with the last send nor remembered as one.
    pedirEmbarcados(v, {false, m});
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarTodos_clicked()
{
    const QList<uint32_t> v = selecionados(ui->tbwPlaca);
    if (v.isEmpty()) {
        conf->getApresentador().aviso(this, windowTitle(), tr("Selecione pelo menos um veículo para desembarcar!"));
        return;
    }
    if (!confirmar(tr("Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veículo(s) selecionado(s) ?")))
        return;
    resetarMarcas();
    for (uint32_t veiculo : v)
        emit desassociarMotoristasVeiculo(this, veiculo);
}

// A vehicle's list as the service holds it, changed by its own batch and sent back whole.
void frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> ids,
                                                               const QStringList&, QList<uint32_t>,
                                                               const QStringList&, const QStringList&, const char,
                                                               const QString)
{
    const auto it = m_lotes.find(nrTicket);
    if (it == m_lotes.end() || conf->getComando(nrTicket).solicitante != this)
        return;
    // Copied out because erase() invalidates the iterator. Erasing before the visibility test also
    // means that a batch answered after closing does not linger.
    const lote l = it.value();
    m_lotes.erase(it);
    if (!isVisible())
        return;  // the embark asked for went with the window
    const uint32_t veiculo = conf->getComando(nrTicket).dados.toUInt();
    // With 3 and 7 on board, adding 7 and 9 sends 3, 7, 9, while removing 7 and 9 sends 3. Drivers
    // already there are not doubled, and removing one who is not there changes nothing.
    for (uint32_t m : l.motoristas) {
        if (l.adicionar && !ids.contains(m))
            ids << m;
        else if (!l.adicionar)
            ids.removeOne(m);
    }
    emit associarMotoristasVeiculo(this, veiculo, ids);
}

void frmEmbarqueMultiplosMotoristas::comandoRecusado(uint16_t comando, uint16_t nrTicket, const QString&)
{
    // With its list refused there is nothing to merge, so the batch is dropped and that vehicle is
    // sent nothing. Tickets that are not in m_lotes are ignored by remove().
    if (comando == kEmbarcados)
        m_lotes.remove(nrTicket);
}

// The status line gathers the verdicts of a send; a refused vehicle is marked in salmon.
void frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t nrTicket, uint32_t tipo)
{
    // The text on the label is the only record of earlier verdicts: which messages it already
    // contains is worked out again at each answer. After a 0 and then a 2, the first and third
    // messages are both shown.
    const QString atual = ui->label_alert->text();
    bool mostrar[3];
    for (int i = 0; i < 3; ++i)
        mostrar[i] = atual.contains(tr(kMensagens[i]));
    if (mostrar[1])
        mostrar[0] = true;
    if (tipo == 0 || tipo == 1)
        mostrar[0] = true;
    if (tipo == 1)
        mostrar[1] = true;
    if (tipo == 2) {
        mostrar[2] = true;
        const stComando c = conf->getComando(nrTicket);
        // Leaves before the text is rebuilt, so a refusal meant for another requester does not
        // show here.
        if (c.solicitante != this)
            return;
        const uint32_t veiculo = c.dados.toUInt();
        const int r = placas->linhaDe(veiculo);
        // The plate may no longer be listed, for example after another client was chosen; then the
        // message alone reports the refusal. A listed one is also deselected, so the next send
        // leaves it out unless it is picked again.
        if (r >= 0) {
            placas->marcar(veiculo);
            ui->tbwPlaca->selectionModel()->select(placas->index(r, 0),
                                                   QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        }
    }
    // Rebuilt whole in a fixed order, so each message appears at most once however many vehicles
    // answer.
    QString texto;
    for (int i = 0; i < 3; ++i) {
        if (!mostrar[i])
            continue;
        texto += i == 2 ? QStringLiteral("<font color=\"red\">") + tr(kMensagens[i]) + QStringLiteral("</font>")
                        : tr(kMensagens[i]);
        texto += QStringLiteral("<br/>");
    }
    ui->label_alert->setText(texto);
    ui->label_alert->setVisible(!texto.isEmpty());
}

void frmEmbarqueMultiplosMotoristas::resetarMarcas()
{
    placas->limparMarcas();
    // Emptying the text also forgets the verdicts, because they are read back from it.
    ui->label_alert->clear();
    ui->label_alert->hide();
}

// A closed window forgets its last send, so reopening it accepts the same send again; a fleet
// still being read or narrowed for it is dropped.
void frmEmbarqueMultiplosMotoristas::on_frmEmbarqueMultiplosMotoristas_finished(int)
{
    aberta = false;
    // Makes a worker still running out of date. Batches in m_lotes need nothing here:
    // getMotoristasEmbarcadosOk() drops them while the window is not visible.
    ++geracao;
    filtrando = false;
    avisarCarga = false;
    comboPlacas->cancelar();
    ultimosVeiculosEnviados.clear();
    ultimosMotoristasEnviados.clear();
    // Neither 0 nor 1, so it equals no mode that a boarding uses.
    ultimoModoEnviado = 999;
}

// What limpar() would fill again from the session's clients and vehicles goes first.
void frmEmbarqueMultiplosMotoristas::esvaziarSessao()
{
    clientes.clear();
    leitorFrota::descartar(std::move(veiculos));
    veiculos.clear();
    // A narrowing still under way belongs to the session that ended, and its result must not come
    // back into `veiculos`.
    ++geracao;
    limpar();
    larguraInicialPlacas();
    sobrasSessao::esvaziar({ui->cbCliente, ui->cbPlaca, ui->cbTempoContratacao, ui->cbCarteira, ui->cbTipoMotorista});
}
