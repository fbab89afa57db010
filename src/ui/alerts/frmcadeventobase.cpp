/*
 * Runs an alert registration dialog whose type, texts, limits and offered catalogues come from a
 * policy row, with requests sent by building a signal name and calling it on the form itself.
 * Opening asks for the alerts and their vehicle links; once both are in, the list is rebuilt, its
 * first alert chosen and that alert's vehicles read. The form is either viewing or composing, and
 * a list reload that arrives while composing is put off. Long work runs in slices between event
 * loop turns, and generation numbers discard the slices that a newer choice or reload has
 * overtaken.
 */
#include "ui/alerts/frmcadeventobase.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QValidator>
#include <QScrollArea>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/familiaalerta.h"
#include "core/leitorlistacentral.h"
#include "base/sdebug.h"
#include "base/turnolaco.h"
#include "platform/apresentador.h"
#include "store/dadosatuador.h"
#include "store/dadosevento.h"
#include "ui/common/combomedido.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaresposta.h"
#include "ui/alerts/leitorveiculosalerta.h"
#include "ui/common/listascompletas.h"
#include "ui/common/referenciaguardada.h"
#include "ui/alerts/modelolistaveiculos.h"
#include "ui/alerts/sframeeventoitem.h"
#include "ui/main/slinhahorizontal.h"

namespace {

constexpr int kBytesAcao = 4096;  // the service gives an action string back in this buffer
// Message kinds passed to getMensagensTeclado when catalogoCondicao decides whether to offer the
// first and the second entry of letter 'M'.
constexpr int kMensagensTD40 = 0, kMensagensTMCD = 1;
// The lists of the condition letters that depend on one.
constexpr uint16_t kPontos = 41, kListaTD40 = 79, kListaTMCD = 113, kAreas = 410;
// This is 10 ms in nanoseconds. It is tested after a text is made, so each turn makes at least one
// text and may overrun by the time of its last one.
constexpr qint64 kTurnoListaNs = 10 * 1000 * 1000;  // the alert list's texts made per turn

// The button is a child of pai and is deleted with it.
QPushButton* botao(const QString& texto, const char* icone, QWidget* pai)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)),
                              texto, pai);
    return b;
}

}  // namespace

// The policy's tipo must be one that familiasAlerta knows, because the result of the lookup is
// dereferenced here. The family then supplies the signal suffix and the command numbers used
// further down.
frmCadEventoBase::frmCadEventoBase(QWidget* parent, cliConf* conf, const politicaAlerta& politica)
    : QDialog(parent),
      politica(politica),
      familia(*familiasAlerta::porTipo(politica.tipo)),
      conf(conf),
      tipo(QLatin1String(politica.nomeClasse))
{
    // No interval is set, so each start() fires on the next pass of the event loop, after the
    // input and paint events already waiting have had their chance to run.
    m_fatiaLista = new QTimer(this);
    m_fatiaLista->setSingleShot(true);
    connect(m_fatiaLista, &QTimer::timeout, this, [this] { montarTextosLista(false); });
    m_leitorVeiculos = new leitorVeiculosAlerta(this, conf, politica.tipo);
    m_leitorAreas = new leitorListaCentral(this, conf, listaCentral::nomesAreas);
    m_leitorPontos = new leitorListaCentral(this, conf, listaCentral::pontosEmbarcados);
    // Both readers report to the same slot, which goes on only when neither is still reading. The
    // order in which they finish therefore does not matter.
    for (leitorListaCentral* l : {m_leitorAreas, m_leitorPontos})
        connect(l, &leitorListaCentral::pronto, this, &frmCadEventoBase::areasLidas);
    connect(m_leitorVeiculos, &leitorVeiculosAlerta::pronto, this, &frmCadEventoBase::veiculosLidos);
    m_abertura = esperaAbertura::de(this, conf);
    // Only a policy with espera gets a wait. abrirEspera, fecharEspera and soltarEspera test
    // m_aguardo themselves, so their callers need not ask about the policy, except where it
    // decides what is requested.
    if (politica.espera) {
        m_espera = std::make_unique<EmbarqueAguarde>();
        m_aguardo = new esperaResposta(this, conf, m_espera.get());
    }
    SLOG(LOG_ES, "> Criando objeto");
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(QCoreApplication::translate(politica.nomeClasse, politica.titulo));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_evento.png")));
    // The widgets must exist before the connections and the proteger call below, which use their
    // pointers.
    montarJanela();
    // The remembered size starts small; the lists and rows need room to be read.
    setMinimumSize(480, 360);

    // The button goes through reject(), as the Escape key and the window's own close button do in
    // a QDialog, so the cleanup in fechar has a single entry point: the rejected signal.
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &frmCadEventoBase::fechar);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadEventoBase::adicionar);
    connect(btnEditar, &QPushButton::clicked, this, &frmCadEventoBase::editar);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadEventoBase::salvar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadEventoBase::excluir);
    connect(btnFora2Dentro, &QPushButton::clicked, this, &frmCadEventoBase::veiFora2dentro);
    connect(btnDentro2Fora, &QPushButton::clicked, this, &frmCadEventoBase::veiDentro2fora);
    connect(btnAtualizar, &QPushButton::clicked, this, &frmCadEventoBase::associarEvento_veiculos);
    connect(conf, &cliConf::carregaEventos, this, &frmCadEventoBase::carregaEventos);
    connect(conf, &cliConf::getEventosEntidadeOk, this, &frmCadEventoBase::eventosRecebidos);
    connect(lstEventos, &QListWidget::currentItemChanged, this, &frmCadEventoBase::eventoSelecionado);
    // The vehicles sent are the family's links of this opening, read for the chosen alert.
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(kAssociacoes);
    m_listas->declarar(kVeiculos, listasCompletas::daEscolha);
    // One kind of answer, the links, is tracked under two entries. kAssociacoes belongs to an
    // opening and holds back the three vehicle buttons; kRecarga belongs to later re-reads and is
    // left out of proteger, so a save does not lock vehicle lists that are still good.
    m_listas->declarar(kRecarga);
    m_listas->declarar(kEventos);
    m_listas->proteger({btnFora2Dentro, btnDentro2Fora, btnAtualizar}, {kAssociacoes, kVeiculos});
    // Losing a re-read leaves the lists on screen, which are still valid. Losing any other entry
    // empties them, so that nobody moves or sends vehicles from a picture that was never
    // completed.
    connect(m_listas, &listasCompletas::perdida, this, [this](int l) {
        if (l != kRecarga)
            esvaziarVeiculos();
    });
    // Comes last because it enables, hides and renames widgets built above. The form is not
    // visible yet, so no list reload starts from here.
    entrarEstado(estado::vista);
}

frmCadEventoBase::~frmCadEventoBase() = default;

// Each dimension is the larger of the two: a layout hint of 1000 x 500 gives 1000 x 640.
QSize frmCadEventoBase::sizeHint() const { return QDialog::sizeHint().expandedTo(QSize(940, 640)); }

// ---- window

QScrollArea* frmCadEventoBase::novoPainel(QVBoxLayout** linhas)
{
    // The layout handed back through linhas sits in the frame inside the scroll area. Its parent
    // widget is that frame, which novaLinha relies on to give new rows their parent.
    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    auto* quadro = new QFrame(area);
    *linhas = new QVBoxLayout(quadro);
    (*linhas)->setAlignment(Qt::AlignTop);
    area->setWidget(quadro);
    return area;
}

// Stacks three bands: the alert list with its buttons, the two vehicle lists, and the condition
// and action panels. The last two are never meant to be seen together; entrarEstado shows one and
// hides the other.
void frmCadEventoBase::montarJanela()
{
    auto* principal = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    auto* colunaLista = new QVBoxLayout;
    colunaLista->addWidget(new QLabel(tr("Lista de alertas:"), this));
    lstEventos = new QListWidget(this);
    lstEventos->setObjectName(QStringLiteral("lstEventos"));
    // A rule is a sentence or more: each shows whole, on as many lines as it takes, never cut
    // nor scrolled sideways. Laid out a batch of rows per turn: thousands of wrapped rules in
    // one go would hold the window.
    lstEventos->setWordWrap(true);
    lstEventos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstEventos->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstEventos->setLayoutMode(QListView::Batched);
    colunaLista->addWidget(lstEventos);
    topo->addLayout(colunaLista, 1);
    auto* colunaBotoes = new QVBoxLayout;
    btnAdicionar = botao(tr("&Adicionar"), "adicionar.png", this);
    btnEditar = botao(tr("&Editar"), "editar.png", this);
    btnExcluir = botao(tr("E&xcluir"), "excluir.png", this);
    btnSalvar = botao(tr("&Salvar"), "salvar.png", this);
    btnFechar = botao(tr("&Fechar"), "fechar.png", this);
    for (QPushButton* b : {btnAdicionar, btnEditar, btnExcluir, btnSalvar, btnFechar})
        colunaBotoes->addWidget(b);
    colunaBotoes->addStretch();
    topo->addLayout(colunaBotoes);
    principal->addLayout(topo, 2);
    principal->addWidget(new sLinhaHorizontal(this));

    frameVeiculos = new QFrame(this);
    auto* veiculos = new QHBoxLayout(frameVeiculos);
    veiculos->setContentsMargins(0, 0, 0, 0);
    // Builds one labelled column and returns its label, view and model through the pointers. The
    // model is a child of its view and goes with it. Uniform item sizes let the view measure one
    // row instead of the whole fleet, and MultiSelection makes a click toggle a row without
    // clearing the others.
    const auto lista = [&](const QString& rotulo, QLabel** l, QListView** v, modeloListaVeiculos** m) {
        auto* coluna = new QVBoxLayout;
        *l = new QLabel(rotulo, frameVeiculos);
        *v = new QListView(frameVeiculos);
        *m = new modeloListaVeiculos(*v);
        (*v)->setModel(*m);
        (*v)->setSelectionMode(QAbstractItemView::MultiSelection);
        (*v)->setUniformItemSizes(true);
        coluna->addWidget(*l);
        coluna->addWidget(*v);
        veiculos->addLayout(coluna, 1);
    };
    lista(tr("Veí­culos sem o alerta:"), &lblVeiculosFora, &lstVeiculosFora, &veiculosFora);
    auto* meio = new QVBoxLayout;
    btnFora2Dentro = new QPushButton(tr("&>>"), frameVeiculos);
    btnDentro2Fora = new QPushButton(tr("&<<"), frameVeiculos);
    btnAtualizar = new QPushButton(tr("A&tualizar"), frameVeiculos);
    btnFora2Dentro->setObjectName(QStringLiteral("btnFora2Dentro"));
    btnDentro2Fora->setObjectName(QStringLiteral("btnDentro2Fora"));
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    meio->addStretch();
    for (QPushButton* b : {btnFora2Dentro, btnDentro2Fora, btnAtualizar})
        meio->addWidget(b);
    meio->addStretch();
    veiculos->addLayout(meio);
    lista(QCoreApplication::translate(politica.nomeClasse, politica.rotuloDentro), &lblVeiculosDentro,
          &lstVeiculosDentro, &veiculosDentro);
    principal->addWidget(frameVeiculos, 3);
    principal->addWidget(new sLinhaHorizontal(this));

    lblAlertas = new QLabel(tr("Alertas:"), this);
    scrollEventos = novoPainel(&m_linhasEvento);
    lblAcoes = new QLabel(tr("Ações:"), this);
    scrollAcoes = novoPainel(&m_linhasAcao);
    // The labels get stretch 0 and keep their own height; the two panels get 2 each and share the
    // remaining room equally.
    for (QWidget* w : {static_cast<QWidget*>(lblAlertas), static_cast<QWidget*>(scrollEventos),
                       static_cast<QWidget*>(lblAcoes), static_cast<QWidget*>(scrollAcoes)})
        principal->addWidget(w, w == lblAlertas || w == lblAcoes ? 0 : 2);
}

// estado::novo and estado::edicao look the same on screen. While composing, the alert list is
// disabled, so the current item stays the alert being written and eveoidAtual still names it when
// salvar runs.
void frmCadEventoBase::entrarEstado(estado e)
{
    m_estado = e;
    const bool vista = e == estado::vista;
    lstEventos->setEnabled(vista);
    btnAdicionar->setEnabled(vista);
    btnEditar->setEnabled(vista);
    btnSalvar->setEnabled(!vista);
    // One button has two roles. excluir tells them apart by the asterisk at the start of the
    // current item's text, not by this label.
    btnExcluir->setText(vista ? tr("E&xcluir") : tr("&Cancelar"));
    for (QWidget* w : {static_cast<QWidget*>(lblAlertas), static_cast<QWidget*>(scrollEventos),
                       static_cast<QWidget*>(lblAcoes), static_cast<QWidget*>(scrollAcoes)})
        w->setVisible(!vista);
    frameVeiculos->setVisible(vista);
    // Takes up a reload that carregaEventos or aplicarLista put off. A hidden form leaves the flag
    // standing.
    if (vista && m_listaVelha && isVisible())
        recarregarLista();
}

void frmCadEventoBase::mensagem(const QString& texto, bool critica)
{
    apresentador& a = conf->getApresentador();
    if (critica)
        a.critico(this, windowTitle(), texto);
    else
        a.informacao(this, windowTitle(), texto);
}

// ---- opening and the family's answers

void frmCadEventoBase::show()
{
    SLOG(LOG_ES, "show()");
    // Only this bit matters: a value of 6 passes, since 6 & 2 is 2, while 5 is refused, since 5 &
    // 2 is 0. On refusal the form is not opened and nothing is requested.
    if (!(conf->perm_visualizacao & 0x2)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (politica.esconderVeiculosAdministrador) {
        // entrarEstado shows and hides the frame itself, so the administrator's view is made by
        // hiding the frame's children. The search stops at direct children: going deeper would
        // force the visibility of the views' inner parts, such as their scroll bars.
        const bool administrador = conf->getLoginAdministrador();
        for (QWidget* w : frameVeiculos->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            w->setVisible(!administrador);
    }
    if (m_abertura->abrir()) {
        m_listas->abrir();
        pedirListas(momento::abrir);
    }
}

// An opening asks for the catalogues, the alerts and the links; a save asks for the alerts and
// links only. An association asks for these two when the policy has a wait, whose end depends on
// their arrival. A deletion asks for nothing and relies on the store's carregaEventos signal.
void frmCadEventoBase::pedirListas(momento m)
{
    if (m == momento::excluir || (m == momento::associar && !politica.espera))
        return;
    if (m == momento::abrir)
        pedirCatalogos();
    pedirEventos();
    pedirAssociacoes(m == momento::abrir);
}

void frmCadEventoBase::pedirEventos()
{
    // The entry is restarted before the request, so that an answer to an earlier one no longer
    // counts as this list having arrived.
    m_listas->recomecar(kEventos);
    m_listas->pedir(kEventos, [this] { pedir("getEventosEntidade"); });
}

// The links are stored anew: a read of the old ones under way is dropped with them. At an
// opening nothing is moved or sent until they are in and the chosen alert's lists read again;
// after a save or an association the lists shown are still what the service holds (it has just
// been sent them), and the answer only reads them again.
void frmCadEventoBase::pedirAssociacoes(bool abertura)
{
    if (m_leitorVeiculos->lendo()) {
        m_leitorVeiculos->cancelar();
        m_listas->recomecar(kVeiculos);
    }
    const int lista = abertura ? kAssociacoes : kRecarga;
    // Remembers which of the two entries the latest request used, since mostrarListas has to wait
    // on that one.
    m_associacoes = lista;
    m_listas->recomecar(lista);
    m_listas->pedir(lista, [this] { pedir("getAssociacaoEventoVeiculo"); });
}

void frmCadEventoBase::pedirCatalogo(const QString& naoCarregado, const std::function<void()>& emitir)
{
    m_abertura->catalogo(naoCarregado, emitir);
}

void frmCadEventoBase::pedir(const char* base)
{
    // For a suffix X, "getEventosEntidade" becomes getEventosEntidadeX. The concrete class must
    // declare a signal or slot of that name with these parameter types, spelled alike: the match
    // is made by text at run time, and a mismatch gives a warning and no request, not a build
    // error. The direct connection finishes the call before returning.
    const QByteArray nome = QByteArray(base) + familia.sufixo;
    QMetaObject::invokeMethod(this, nome.constData(), Qt::DirectConnection,
                              Q_ARG(QObject*, this));
}

// An answer asked for before the last one is dropped: the last one reloads. The answer of an
// earlier opening, or one that comes after the form closed, is only stored.
void frmCadEventoBase::associacaoRecebida(uint16_t ticket)
{
    SLOG(LOG_ES, "getAssociacaoEventoVeiculo%sOk( )", familia.sufixo);
    // Called before the opening is checked, so the tracker is told of each answer, including one
    // that is then refused. The refused one still ends a wait that may be open.
    const bool atual = m_listas->chegou(ticket);
    if (!m_abertura->aceita(ticket)) {
        fecharEspera();
        return;
    }
    if (atual)
        mostrarListas();
}

void frmCadEventoBase::eventosRecebidos(uint16_t ticket)
{
    // The order of the operands matters: chegou has to run for each answer, and && would skip it
    // for a refused one if aceita came first.
    if (m_listas->chegou(ticket) && m_abertura->aceita(ticket))
        mostrarListas();
}

// The alerts and their links asked last are both in, in whatever order they came: the list
// shows what they brought.
void frmCadEventoBase::mostrarListas()
{
    // Both answers lead here. The first finds the other entry still pending and returns; the
    // second goes on, whichever of the two it is.
    if (!m_listas->completas({kEventos, m_associacoes}))
        return;
    recarregarLista([this] {
        // The lists an association asked come after its answer: the wait ends here, and one
        // that ran out is told as confirmed late.
        fecharEspera();
        esvaziarVeiculos();
        if (lstEventos->count() > 0) {
            {
                // With signals blocked the choice starts no vehicle read, and the explicit call
                // below starts exactly one. It is also needed when row 0 was already current, a
                // case in which the view would emit nothing.
                const QSignalBlocker bloqueio(lstEventos);
                lstEventos->setCurrentRow(0);
            }
            eventoSelecionado(lstEventos->currentItem(), nullptr);
        }
        // Also returns the form to viewing: an alert begun while these lists were on their way
        // loses its rows here.
        limpar();
        m_abertura->carregada();
        fecharEspera();
    });
}

// An association is a change on the service: past its bound it may still be carried out.
void frmCadEventoBase::abrirEspera()
{
    if (m_aguardo)
        m_aguardo->iniciar(true, esperaResposta::tipo::alteracao);
}

void frmCadEventoBase::fecharEspera()
{
    if (m_aguardo)
        m_aguardo->terminar();
}

void frmCadEventoBase::soltarEspera()
{
    if (m_aguardo)
        m_aguardo->descartar();
}

void frmCadEventoBase::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString&)
{
    // The ticket leads back to the object that made the request, so a refusal meant for another
    // form does not end this one's wait.
    if (!m_aguardo || !m_aguardo->ativa() || conf->getComando(nrTicket).solicitante != this)
        return;
    // These are the three requests a wait stands on: the association itself and the two lists read
    // after it. A refusal of any other command leaves the wait running.
    if (nrComando == familia.associar || nrComando == familia.lista || nrComando == familia.associacoes)
        fecharEspera();
}

void frmCadEventoBase::carregaEventos()
{
    // A hidden form reloads when it is next shown; an alert being composed keeps its entry.
    if (!isVisible() || m_estado != estado::vista) {
        // Only a mark is left, so several notices received while composing cost a single reload
        // when entrarEstado returns to viewing.
        m_listaVelha = true;
        return;
    }
    recarregarLista();
}

// The texts of a long list take many ms: they are made a few ms per turn and the list is put
// in place in one step (a short one within the call). Whatever waits on the list runs then.
void frmCadEventoBase::recarregarLista(const std::function<void()>& depois)
{
    SLOG(LOG_ES, "carregaEventos()");
    m_listaVelha = false;
    if (depois)
        m_depoisLista << depois;
    // A build under way is thrown away, but the steps queued for it stay in m_depoisLista and run
    // after the newer list. The new generation number stops a loop that is still on the stack,
    // which stopping the timer cannot do.
    m_fatiaLista->stop();
    ++m_geracaoLista;
    m_eventosLidos = conf->getEventos(politica.tipo);
    m_textosLista.clear();
    m_textosLista.reserve(m_eventosLidos.size());
    // Read once for the whole list; it applies to the alerts that carry no time zone of their own.
    m_fusoLista = QString::fromLatin1(conf->getTimeZone().id());
    montarTextosLista(true);
}

void frmCadEventoBase::montarTextosLista(bool primeiroTurno)
{
    auto turno = turnoLaco::emNs(kTurnoListaNs);
    // Row 0 is not an alert, so text i belongs to row i + 1. With 4 rows read, texts are made for
    // rows 1, 2 and 3, and 3 + 1 < 4 ends the loop. The number of texts already made is also the
    // place where the next turn resumes. With no rows, or only row 0, the list is applied empty at
    // once.
    while (m_textosLista.size() + 1 < m_eventosLidos.size()) {
        // Held by value, because the description call below may let a newer read replace
        // m_eventosLidos while this row is still in use.
        const QStringList e = m_eventosLidos.at(m_textosLista.size() + 1);
        const int esta = m_geracaoLista;
        // Column 3 opens the text, column 1 gives the condition and column 2 the action: "name:
        // condition _>>_ action". The condition is described in the time zone of column 4, or in
        // the list's default when that column is empty.
        const QString texto = e.value(3) + QStringLiteral(": ")
                              + conf->descricaoEventoAcaoFuso(e.value(1), false,
                                                              e.value(4).isEmpty() ? m_fusoLista : e.value(4), false)
                              + QStringLiteral(" _>>_ ") + conf->descricaoParametrosComando(e.value(2), true, false);
        if (esta != m_geracaoLista)
            return;  // a store error's box let a newer read start, which goes on by itself
        m_textosLista << texto;
        // The last text made, the list is put in place now, whatever the turn has left.
        if (m_textosLista.size() + 1 < m_eventosLidos.size() && turno.esgotado()) {
            // The timer calls back with false, which tells aplicarLista that the user may have
            // acted since the reload was asked for.
            m_fatiaLista->start();
            return;
        }
    }
    aplicarLista(primeiroTurno);
}

bool frmCadEventoBase::carregandoLista() const { return m_fatiaLista->isActive(); }

void frmCadEventoBase::aplicarLista(bool primeiroTurno)
{
    // Both lists are taken out of the members first, because a step run at the end may start
    // another reload that fills them again.
    const QList<QStringList> eventos = std::exchange(m_eventosLidos, {});
    const QStringList textos = std::exchange(m_textosLista, {});
    // An alert begun while the list was being made keeps its entry; the list follows later.
    if (!primeiroTurno && m_estado != estado::vista && m_depoisLista.isEmpty()) {
        m_listaVelha = true;
        return;
    }
    // The chosen alert stays chosen, and its vehicle lists keep what the user moved.
    const QString atual = lstEventos->currentItem()
                              ? lstEventos->currentItem()->data(Qt::UserRole).toString()
                              : QString();
    {
        // Without the blocker, clear() and setCurrentItem() would report a changed choice, and the
        // vehicles would be read again over the moves not yet sent. If the chosen alert is gone,
        // its vehicle lists are emptied explicitly.
        const QSignalBlocker bloqueio(lstEventos);
        lstEventos->setUpdatesEnabled(false);
        lstEventos->clear();
        QListWidgetItem* manter = nullptr;
        for (int i = 1; i < eventos.size(); ++i) {
            auto* item = new QListWidgetItem(textos.value(i - 1));
            item->setData(Qt::UserRole, eventos.at(i).value(0));
            lstEventos->addItem(item);
            // An alert never sent has no id, so atual is empty for it and nothing is matched.
            if (!atual.isEmpty() && eventos.at(i).value(0) == atual)
                manter = item;
        }
        if (manter)
            lstEventos->setCurrentItem(manter);
        else
            esvaziarVeiculos();
        lstEventos->setUpdatesEnabled(true);
    }
    // The queue is emptied before the steps run: a step that queues another one for a new reload
    // does not have it run in this pass.
    for (const std::function<void()>& passo : std::exchange(m_depoisLista, {}))
        passo();
}

void frmCadEventoBase::eventoSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current)
        return;
    SLOG(LOG_ES, "eventoSelecionado()");
    // The fleet is read in slices between turns; both lists are shown together, and nothing is
    // moved or saved before they are there.
    esvaziarVeiculos();
    // Must follow esvaziarVeiculos, which ends by enabling the buttons; in the other order they
    // would stay usable during the read.
    veiculosProntos(false);
    m_parteVeiculos = m_listas->pedirLocal(kVeiculos);
    m_leitorVeiculos->ler(current->data(Qt::UserRole).toUInt());
}

// A turn after the read: the lists are put in place in one step.
void frmCadEventoBase::veiculosLidos()
{
    // The step carries the current reading number. If another alert is chosen before the timer
    // fires, the number has moved on and these lists are never shown under the wrong alert.
    depois(m_leituraVeiculos, [this] {
        veiculosFora->definir(m_leitorVeiculos->tomarFora());
        veiculosDentro->definir(m_leitorVeiculos->tomarDentro());
        veiculosProntos(true);
        // Reported only after the models are filled. The exchange leaves -1 behind, so the same
        // part is not concluded twice.
        m_listas->concluir(std::exchange(m_parteVeiculos, -1));
    });
}

// A timer, not a posted call: the timers due meanwhile run first.
void frmCadEventoBase::depois(int leitura, const std::function<void()>& passo)
{
    // Each call has its own timer, so steps do not replace one another. It is released with
    // deleteLater because it is the sender of the signal being handled. A step queued under
    // reading 7 is skipped if esvaziarVeiculos has since made it 8.
    auto* seguinte = new QTimer(this);
    seguinte->setSingleShot(true);
    connect(seguinte, &QTimer::timeout, this, [this, seguinte, leitura, passo] {
        seguinte->deleteLater();
        if (leitura == m_leituraVeiculos)
            passo();
    });
    seguinte->start(0);
}

// No alert's lists are shown: nothing is moved or sent until a choice's are read.
void frmCadEventoBase::esvaziarVeiculos()
{
    m_listas->escolher();
    m_parteVeiculos = -1;
    ++m_leituraVeiculos;
    m_leitorVeiculos->cancelar();
    veiculosFora->limpar();
    veiculosDentro->limpar();
    // True means only that no read is under way. With both lists empty there is nothing to select
    // and move, and associarEvento_veiculos still requires the kVeiculos entry to be complete.
    veiculosProntos(true);
}

void frmCadEventoBase::veiculosProntos(bool prontos)
{
    // The slots test this flag as well, so a call that does not come through a disabled button is
    // held back too.
    m_carregandoVeiculos = !prontos;
    for (QPushButton* b : {btnFora2Dentro, btnDentro2Fora, btnAtualizar})
        b->setEnabled(prontos);
}

uint32_t frmCadEventoBase::eveoidAtual() const
{
    // Gives 0 when nothing is chosen, and also for a new alert, whose item carries no id.
    const QListWidgetItem* item = lstEventos->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

// ---- the areas the condition rows offer

void frmCadEventoBase::comAreas(std::function<void()> passo)
{
    // Steps queue up behind one pair of reads: the first caller starts them, and later callers
    // only add their step.
    m_aposAreas << std::move(passo);
    if (m_aposAreas.size() > 1)
        return;  // the reads under way serve it too
    // A short list may be finished inside ler(), before the other reader has even started, and
    // areasLidas would then find nobody reading. The flag holds it back until both have been
    // started; the explicit call below then covers the case where both are already done.
    m_iniciandoAreas = true;
    m_leitorAreas->ler();
    m_leitorPontos->ler();
    m_iniciandoAreas = false;
    areasLidas();  // two short lists are in at once
}

// Once both reads are in: the areas as the whole read gives them, the embarked points that went
// to a device.
void frmCadEventoBase::areasLidas()
{
    if (m_iniciandoAreas || m_leitorAreas->lendo() || m_leitorPontos->lendo() || m_aposAreas.isEmpty())
        return;
    auto lista = std::make_shared<listaCombo>();
    const QList<QStringList> linhas = m_leitorAreas->tomar();
    lista->entradas.reserve(linhas.size());
    for (const QStringList& l : linhas)
        lista->entradas.append({l.value(1), l.value(0)});
    m_areasLidas = std::move(lista);
    auto pontos = std::make_shared<listaCombo>();
    // A point is offered only when its column 2 is not zero, with the name first and the id
    // second. {"12", "North", "0"} is left out, while {"13", "South", "4"} becomes the entry
    // {"South", "13"}.
    for (const QStringList& l : m_leitorPontos->tomar())
        if (l.value(2).toInt() != 0)
            pontos->entradas.append({l.value(1), l.value(0)});
    m_pontosLidos = std::move(pontos);
    // With the queue emptied first, lendoAreas() is false while the steps run. m_areasFrescas is
    // true only during this loop, so each later click on add or edit reads the lists again.
    const QList<std::function<void()>> passos = std::exchange(m_aposAreas, {});
    m_areasFrescas = true;
    for (const auto& p : passos)
        p();
    m_areasFrescas = false;
}

// Clearing the queue matters as much as stopping the readers: otherwise an add or edit waiting for
// the areas could open its rows after the form was closed or cleared.
void frmCadEventoBase::pararAreas()
{
    m_leitorAreas->parar();
    m_leitorPontos->parar();
    m_aposAreas.clear();
}

bool frmCadEventoBase::lendoAreas() const { return !m_aposAreas.isEmpty(); }

std::shared_ptr<const listaCombo> frmCadEventoBase::areasDoCatalogo()
{
    // Within a step queued by comAreas the areas just read are shared; outside one they are read
    // from the store on the spot.
    if (m_areasFrescas && m_areasLidas)
        return m_areasLidas;
    return sFrameEventoItemAbstract::lerAreas(conf);
}

// ---- composing

void frmCadEventoBase::adicionar()
{
    // The first click queues this same method and returns; it runs again, with the areas in hand,
    // from areasLidas. A second click during the read finds lendoAreas() true and adds nothing, so
    // only one new alert is opened.
    if (!m_areasFrescas) {
        if (!lendoAreas())
            comAreas([this] { adicionar(); });
        return;
    }
    // Set before the first row is made, because adicionarItemEvento hands it to the row.
    fuso = QString::fromLatin1(conf->getTimeZone().id());
    adicionarItemEvento();
    adicionarItemAcao();
    // The asterisk is the mark by which excluir recognises an entry it should cancel instead of
    // deleting on the service.
    auto* item = new QListWidgetItem(tr("*novo"));
    lstEventos->addItem(item);
    // Choosing the new item must not start a vehicle read, as there is no id to read for.
    const QSignalBlocker bloqueio(lstEventos);
    lstEventos->setCurrentItem(item);
    entrarEstado(estado::novo);
}

void frmCadEventoBase::editar()
{
    QListWidgetItem* item = lstEventos->currentItem();
    if (editando || !item)
        return;
    if (!m_areasFrescas) {
        if (!lendoAreas())
            comAreas([this] { editar(); });
        return;
    }
    SLOG(LOG_ES, "editar()");
    const dadosEvento evento = conf->getEvento(item->data(Qt::UserRole).toUInt());
    editando = true;
    // The alert's own time zone wins, so its stored times are shown and written back in the zone
    // they were made in; an alert without one uses the configured zone.
    fuso = evento.getEvetimezone().isEmpty() ? QString::fromLatin1(conf->getTimeZone().id())
                                             : evento.getEvetimezone();
    const QStringList condicoes = textoAlerta::itens(evento.getEveevento());
    const QStringList acoes = politica.gramatica == textoAlerta::gramatica::avd
                                  ? textoAlerta::itensAcaoAvd(evento.getEveacao())
                                  : textoAlerta::itens(evento.getEveacao());
    // Every row of the alert offers the same catalogues: read once (the central areas among
    // them are a whole table).
    m_catalogoCondicao = std::make_unique<QList<QStringList>>(catalogoCondicao());
    m_catalogoAcao = std::make_unique<QList<QStringList>>(catalogoAcao());
    // An alert with no condition, or with no action, still gets one blank row. removerLinha keeps
    // the last row for the same reason: new rows are added from a button that sits on a row.
    if (condicoes.isEmpty())
        adicionarItemEvento();
    for (const QString& c : condicoes)
        adicionarItemEvento(c);
    if (acoes.isEmpty())
        adicionarItemAcao();
    for (const QString& a : acoes)
        adicionarItemAcao(a);
    // The copies serve only this loading. A row the user adds later goes through comAreas and
    // reads the catalogue again.
    m_catalogoCondicao.reset();
    m_catalogoAcao.reset();
    item->setText(QStringLiteral("*") + item->text());
    entrarEstado(estado::edicao);
}

sFrameEventoItemAbstract* frmCadEventoBase::criarLinha(QWidget* pai, int tipoLinha)
{
    return new sFrameEventoItem(pai, conf, tipoLinha, 3);
}

sFrameEventoItemAbstract* frmCadEventoBase::novaLinha(QVBoxLayout* painel, int tipoLinha,
                                                      QList<QStringList> catalogo,
                                                      const QVector<int>& excluidas,
                                                      const QVector<int>& permitidas)
{
    sFrameEventoItemAbstract* linha = criarLinha(painel->parentWidget(), tipoLinha);
    // m_areas is set by catalogoCondicao, which has already run by now, either as an argument of
    // this call or in editar. It is null when the policy's letters did not call for the areas.
    if (linha->linhaDeCondicao(tipoLinha)) {
        linha->usarAreas(m_areas);
        if (m_areasFrescas)
            linha->usarPontosEmbarcados(m_pontosLidos);
    }
    // catalogo is this row's own copy, so the cached one stays whole for the next row. With
    // permitidas {10}, the codes -1, 0, 10 and 11 leave -1, 0 and 10. An empty permitidas means no
    // restriction.
    if (!permitidas.isEmpty()) {
        // The fixed entries ("Nenhuma", "Todos os sensores") stay.
        catalogo.erase(std::remove_if(catalogo.begin(), catalogo.end(),
                                      [&](const QStringList& l) {
                                          const int c = l.value(0).toInt();
                                          return c > 0 && !permitidas.contains(c);
                                      }),
                       catalogo.end());
    }
    linha->adicionarItens(catalogo, excluidas);
    painel->addWidget(linha);
    return linha;
}

QList<sFrameEventoItemAbstract*> frmCadEventoBase::linhas(QVBoxLayout* painel)
{
    // The layout is the only record of the rows. Its order is the order on screen and the one in
    // which they are handed over to be written.
    QList<sFrameEventoItemAbstract*> r;
    for (int i = 0; i < painel->count(); ++i) {
        if (auto* l = qobject_cast<sFrameEventoItemAbstract*>(painel->itemAt(i)->widget()))
            r << l;
    }
    return r;
}

QList<sFrameEventoItemAbstract*> frmCadEventoBase::linhasEvento() const { return linhas(m_linhasEvento); }
QList<sFrameEventoItemAbstract*> frmCadEventoBase::linhasAcao() const { return linhas(m_linhasAcao); }

QList<QStringList> frmCadEventoBase::catalogoCondicao()
{
    QList<QStringList> itens;
    // Cleared first, so the rows never receive the areas of an earlier pass when this one does not
    // read them.
    m_areas.reset();
    for (const char* l = politica.letrasCondicao; *l; ++l) {
        const uint8_t letra = static_cast<uint8_t>(*l);
        // A fixed catalogue takes each letter's entries as they are, without asking whether the
        // lists behind them hold anything.
        if (politica.catalogoFixo) {
            itens += conf->getAtuadores(letra, politica.mascara);
            continue;
        }
        // A list not loaded takes nothing out: a stored condition of it still loads and keeps
        // its reference, and a new one is refused on save (referenciaGuardada).
        if (letra == 'r') {
            // The rows offer the areas read here: the table is read once.
            m_areas = areasDoCatalogo();
            // The condition is dropped only when the list is known to be loaded and is empty. An
            // empty result alone does not prove that there are no areas.
            if (m_areas->entradas.isEmpty() && referenciaGuardada::carregada(conf, kAreas))
                continue;
        }
        if (letra == 'p' && !conf->existePontosReferenciaEmb() && referenciaGuardada::carregada(conf, kPontos))
            continue;
        const QList<QStringList> entradas = conf->getAtuadores(letra, politica.mascara);
        if (letra != 'M') {
            itens += entradas;
            continue;
        }
        // The two entries of letter 'M' are told apart by position, and each depends on its own
        // list. Fewer than 2 rows counts as no message: with sizes 1 and 3 and both lists loaded,
        // only the second entry is offered.
        const auto oferecer = [&](int tipo, uint16_t lista) {
            return conf->getMensagensTeclado(tipo).size() >= 2 || !referenciaGuardada::carregada(conf, lista);
        };
        if (oferecer(kMensagensTD40, kListaTD40) && entradas.size() > 0)
            itens << entradas.at(0);
        if (oferecer(kMensagensTMCD, kListaTMCD) && entradas.size() > 1)
            itens << entradas.at(1);
    }
    return itens;
}

QList<QStringList> frmCadEventoBase::catalogoAcao()
{
    // Code -1 comes first, so a new action row starts on it, and valoresCompletos skips rows that
    // hold it. Code 0 is added only for a policy that asks for it, in one of two spellings that
    // differ in a capital letter and so are separate translation texts.
    QList<QStringList> itens{{QStringLiteral("-1"), tr("Nenhuma")}};
    if (politica.todosSensores == politicaAlerta::todos::traduzido)
        itens << QStringList{QStringLiteral("0"), tr("Todos os sensores")};
    else if (politica.todosSensores == politicaAlerta::todos::literal)
        itens << QStringList{QStringLiteral("0"), tr("Todos os Sensores")};
    for (const char* l = politica.letrasAcao; *l; ++l)
        itens += conf->getAtuadores(static_cast<uint8_t>(*l), politica.mascara);
    return itens;
}

void frmCadEventoBase::adicionarItemEvento(const QString& eveevento)
{
    // Rows loaded by editar use its cached catalogue, and those made by adicionar run while the
    // areas are fresh. The add button on a row has neither, so its request waits here for the
    // areas and then comes back.
    if (!m_catalogoCondicao && !m_areasFrescas) {
        comAreas([this, eveevento] { adicionarItemEvento(eveevento); });
        return;
    }
    SLOG(LOG_ES, "adicionarItemEvento()");
    if (eveevento.isEmpty()) {
        // Only blank rows are limited; the stored conditions are all shown. A policy with a
        // maximum counts rows, so a maximum of 5 admits a fifth when there are 4. Otherwise the
        // length of the text written so far decides.
        const bool cabe = politica.maxCondicoes > 0 ? linhasEvento().size() < politica.maxCondicoes
                                                    : validarTamanhoEvento();
        if (!cabe) {
            mensagem(politica.maxCondicoes > 0
                         ? tr("Limite de %1 alertas atingido.").arg(politica.maxCondicoes)
                         : tr("Identificamos um número elevado de alertas.Remova um ou mais "
                              "alertas antes de salvar as alterações."),
                     false);
            return;
        }
    }
    sFrameEventoItemAbstract* linha = novaLinha(m_linhasEvento, 0,
                                                m_catalogoCondicao ? *m_catalogoCondicao : catalogoCondicao(),
                                                politica.excluidasCondicao,
                                                politica.permitidasCondicao);
    // Sorted before the row is prepared, since prepararLinha selects a new row's entry by
    // position.
    if (politica.ordenarCondicoes)
        linha->cboEvento->model()->sort(0);
    linha->setTimeZone(fuso);
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemEvento(); });
    connect(linha, &sFrameEventoItemAbstract::removerItemEvento, this, &frmCadEventoBase::removerItemEvento);
    prepararLinha(linha, eveevento);
    aplicarCondicaoUnica(linha);
}

void frmCadEventoBase::aplicarCondicaoUnica(sFrameEventoItemAbstract* nova)
{
    const QList<sFrameEventoItemAbstract*> l = linhasEvento();
    if (!politica.condicaoUnica || l.size() < 2)
        return;
    const QString codigo = QString::number(politica.condicaoUnica);
    // The single condition may only stand alone, so with two rows neither may offer it. The first
    // row is treated as well because it still had the entry while it was alone; the rows in
    // between lost it when they were added.
    for (sFrameEventoItemAbstract* linha : {nova, l.first()}) {
        const int i = linha->cboEvento->findData(codigo);
        if (i >= 0)
            linha->cboEvento->removeItem(i);
    }
}

void frmCadEventoBase::devolverCondicaoUnica()
{
    // Reverses aplicarCondicaoUnica when one row remains. The search for the code prevents a
    // second copy if the row never lost it.
    const QList<sFrameEventoItemAbstract*> l = linhasEvento();
    if (!politica.condicaoUnica || l.size() != 1)
        return;
    const QString codigo = QString::number(politica.condicaoUnica);
    QComboBox* itens = l.first()->cboEvento;
    if (itens->findData(codigo) >= 0)
        return;
    const dadosAtuador entrada = conf->getAtuador(static_cast<uint16_t>(politica.condicaoUnica));
    if (entrada.getAtuoid() == 0)
        return;  // the catalogue does not hold it
    itens->addItem(entrada.getAtudescricao(), codigo);
    if (politica.ordenarCondicoes)
        itens->model()->sort(0);
}

void frmCadEventoBase::adicionarItemAcao(const QString& eveacao)
{
    SLOG(LOG_ES, "adicionarItemAcao()");
    // Past the limit the user adds no row; a stored alert shows all of its own.
    if (eveacao.isEmpty() && politica.maxAcoes > 0 && linhasAcao().size() >= politica.maxAcoes)
        return;
    sFrameEventoItemAbstract* linha = novaLinha(m_linhasAcao, 1, m_catalogoAcao ? *m_catalogoAcao : catalogoAcao(), politica.excluidasAcao,
                                                politica.permitidasAcao);
    connect(linha->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemAcao(); });
    connect(linha, &sFrameEventoItemAbstract::removerItemAcao, this, &frmCadEventoBase::removerItemAcao);
    prepararLinha(linha, eveacao);
}

// The row follows its item combo, then starts on its first entry or on the stored item.
void frmCadEventoBase::prepararLinha(sFrameEventoItemAbstract* linha, const QString& item)
{
    // activated is emitted for a choice by the user, not for setCurrentIndex. That is why the
    // blank row calls cboEventoAtivado(0) itself.
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    if (item.isEmpty()) {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0);
    } else {
        linha->carregar(item);
    }
}

void frmCadEventoBase::removerLinha(QVBoxLayout* painel, QWidget* w)
{
    if (linhas(painel).size() < 2)
        return;
    // Leaving the layout makes linhas() stop counting the row at once, which removerItemEvento
    // depends on. The deletion is deferred because the request comes from a signal of the row
    // itself, and hiding it keeps it off the screen until then.
    painel->removeWidget(w);
    w->deleteLater();
    w->hide();
}

void frmCadEventoBase::removerItemEvento(QWidget* w)
{
    SLOG(LOG_ES, "removerItemEvento()");
    // The count is compared because removerLinha leaves a lone row in place, in which case there
    // is nothing to give back.
    const int antes = linhasEvento().size();
    removerLinha(m_linhasEvento, w);
    if (linhasEvento().size() < antes)
        devolverCondicaoUnica();
}

void frmCadEventoBase::removerItemAcao(QWidget* w)
{
    SLOG(LOG_ES, "removerItemAcao()");
    removerLinha(m_linhasAcao, w);
}

QString frmCadEventoBase::montarDescricaoEvento() const
{
    return textoAlerta::condicao(linhasEvento(), politica.gramatica);
}

QPair<bool, QString> frmCadEventoBase::montarDescricaoAcao()
{
    // The first value of the pair is true when something failed, so the caller must stop on true.
    // Each failure has already been shown by then.
    QStringList falhas;
    const QString s = textoAlerta::acao(linhasAcao(), politica.minimos.toList(), &falhas, politica.gramatica);
    for (const QString& f : qAsConst(falhas))
        mensagem(f, true);
    return {!falhas.isEmpty(), s};
}

bool frmCadEventoBase::validarTamanhoEvento() const
{
    return montarDescricaoEvento().size() < textoAlerta::kLimiteCondicao;
}

// A value field a row shows must hold a value its validator accepts whole: the validator lets
// an empty or half-typed text (an intermediate state) stand while one types, not on save.
bool frmCadEventoBase::valoresCompletos()
{
    QList<sFrameEventoItemAbstract*> todas = linhasEvento();
    todas += linhasAcao();
    for (const sFrameEventoItemAbstract* l : qAsConst(todas)) {
        // Rows without an action, or whose choice takes no value, have nothing to check.
        if (l->codigo() == QLatin1String("-1") || !l->valorVisivel())
            continue;
        QString texto = l->textoValor();
        const QString campo = l->cboEvento->currentText();
        if (texto.trimmed().isEmpty()) {
            mensagem(tr("Informe o valor de \"%1\".").arg(campo), true);
            return false;
        }
        // validate() may alter the text and position it is given, so it works on a local copy, and
        // the message reads the field again to quote what was typed. A field without a validator
        // only has to be non-empty.
        int pos = 0;
        const QValidator* v = l->edtValor->validator();
        if (v && v->validate(texto, pos) != QValidator::Acceptable) {
            mensagem(tr("Valor inválido para \"%1\": %2").arg(campo, l->textoValor()), true);
            return false;
        }
    }
    return true;
}

// A row whose reference chooser holds nothing of a list not loaded cannot be written: the
// save is refused, naming the lists.
bool frmCadEventoBase::referenciasConhecidas()
{
    // listaFaltante gives 0 for a row that lacks nothing. recusar returns true when the save is
    // refused, hence the negation.
    QList<uint16_t> faltam;
    QList<sFrameEventoItemAbstract*> todas = linhasEvento();
    todas += linhasAcao();
    for (const sFrameEventoItemAbstract* l : qAsConst(todas))
        if (const uint16_t lista = l->listaFaltante())
            faltam << lista;
    return !referenciaGuardada::recusar(conf, this, faltam);
}

bool frmCadEventoBase::condicoesValidas()
{
    // A policy with a maximum of conditions is checked by row counts and not by text length; the
    // maximum of actions is tested only in this branch. The test is needed even though adding is
    // limited, because a stored alert may show more rows than the limit.
    if (politica.maxCondicoes > 0) {
        if (linhasEvento().size() > politica.maxCondicoes) {
            mensagem(tr("Quantidade de alertas superior a %1.").arg(politica.maxCondicoes), true);
            return false;
        }
        if (politica.maxAcoes > 0 && linhasAcao().size() > politica.maxAcoes) {
            mensagem(tr("Quantidade de ações superior a %1.").arg(politica.maxAcoes), true);
            return false;
        }
        return true;
    }
    if (validarTamanhoEvento())
        return true;
    mensagem(tr("Identificamos um número elevado de alertas.Remova um ou mais alertas e tente "
                "salvar novamente"),
             true);
    return false;
}

void frmCadEventoBase::salvar()
{
    SLOG(LOG_ES, "salvar()");
    if (!condicoesValidas())
        return;
    if (linhasEvento().isEmpty()) {
        mensagem(tr("Não há nenhum alerta!"), true);
        return;
    }
    // Comes before the texts are made, because a row without its reference cannot be written. Each
    // refusal in this method returns before limpar, so the user's rows stay as they were.
    if (!referenciasConhecidas())
        return;
    const QString evento = montarDescricaoEvento();
    if (linhasAcao().isEmpty()) {
        mensagem(tr("Não há nenhuma ação!"), true);
        return;
    }
    const QPair<bool, QString> acao = montarDescricaoAcao();
    if (acao.first)
        return;
    // The service gives the action string back in a buffer of 4,096 bytes: a longer one would
    // come back cut.
    if (acao.second.toLatin1().size() >= kBytesAcao) {
        mensagem(tr("Identificamos um número elevado de ações.Remova uma ou mais ações e tente "
                    "salvar novamente"),
                 true);
        return;
    }
    if (!valoresCompletos())
        return;
    // editando and the current item decide between update and insert, so the request has to go out
    // before limpar resets the flag.
    const QByteArray sufixo(familia.sufixo);
    if (editando)
        QMetaObject::invokeMethod(this, ("atualizarEvento" + sufixo).constData(), Qt::DirectConnection,
                                  Q_ARG(QObject*, this), Q_ARG(uint32_t, eveoidAtual()),
                                  Q_ARG(QString, evento), Q_ARG(QString, acao.second));
    else
        QMetaObject::invokeMethod(this, ("inserirEvento" + sufixo).constData(), Qt::DirectConnection,
                                  Q_ARG(QObject*, this), Q_ARG(QString, evento),
                                  Q_ARG(QString, acao.second));
    // Returning to viewing before the lists are asked lets a store notice reload the list straight
    // away; while composing it would only be marked as old.
    limpar();
    pedirListas(momento::salvar);
}

void frmCadEventoBase::excluir()
{
    SLOG(LOG_ES, "excluir()");
    QListWidgetItem* item = lstEventos->currentItem();
    if (!item)
        return;
    // adicionar and editar mark the item with an asterisk, so this is true only for a stored alert
    // that is not being edited. Cancelling an edit rebuilds the list to restore the item's text,
    // while a new alert's item is simply taken out.
    const bool noServico = !item->text().startsWith(QLatin1Char('*'));
    if (noServico) {
        const auto resposta = conf->getApresentador().mensagem(
            QMessageBox::Question, this, windowTitle(), tr("Tem certeza que deseja excluir este alerta?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (resposta != QMessageBox::Yes)
            return;
        QMetaObject::invokeMethod(this, (QByteArray("excluirEvento") + familia.sufixo).constData(),
                                  Qt::DirectConnection, Q_ARG(QObject*, this),
                                  Q_ARG(uint32_t, item->data(Qt::UserRole).toUInt()));
    }
    // A stored alert leaves the list once the service accepts (the store's reload drops it);
    // refused, it stays. One never sent only leaves the list.
    if (editando)
        recarregarLista();
    else if (!noServico)
        delete lstEventos->takeItem(lstEventos->row(item));
    limpar();
    pedirListas(momento::excluir);
}

void frmCadEventoBase::fechar()
{
    limpar();
}

void frmCadEventoBase::limpar()
{
    SLOG(LOG_ES, "limpar()");
    pararAreas();
    soltarEspera();  // emptied: no answer to tell
    editando = false;
    // Unlike removerLinha, the rows are deleted at once: the callers are the form's own buttons
    // and answers, not a signal of the row being deleted.
    for (QVBoxLayout* painel : {m_linhasEvento, m_linhasAcao}) {
        const QList<sFrameEventoItemAbstract*> l = linhas(painel);
        for (int i = l.size() - 1; i >= 0; --i) {
            painel->removeWidget(l[i]);
            delete l[i];
        }
    }
    // Left to the end because it may reload the list at once, and by now the rows are gone and
    // editando is false.
    entrarEstado(estado::vista);
}

void frmCadEventoBase::esvaziarSessao()
{
    // Ends a list build in all its forms: the timer for the next slice, the generation for a loop
    // still running, and the queued steps, which would otherwise choose an alert in an emptied
    // form.
    m_fatiaLista->stop();
    ++m_geracaoLista;
    m_eventosLidos.clear();
    m_textosLista.clear();
    m_depoisLista.clear();
    limpar();
    {
        // With signals blocked, clearing the list tells nobody, so the vehicle lists are emptied
        // separately below.
        const QSignalBlocker bloqueio(lstEventos);
        lstEventos->clear();
    }
    esvaziarVeiculos();
    close();
}

// ---- vehicles

void frmCadEventoBase::veiFora2dentro()
{
    SLOG(LOG_ES, "veiFora2dentro()");
    if (m_carregandoVeiculos)
        return;
    const QModelIndexList escolhidos = lstVeiculosFora->selectionModel()->selectedIndexes();
    if (escolhidos.isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Selecione ao menos um veículo."));
        return;
    }
    if (!lstEventos->currentItem()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Selecione um alerta."));
        return;
    }
    // The move is made only on screen, in the two models; nothing reaches the service until
    // associarEvento_veiculos sends the result.
    veiculosDentro->acrescentar(veiculosFora->retirar(escolhidos));
}

void frmCadEventoBase::veiDentro2fora()
{
    SLOG(LOG_ES, "veiDentro2fora()");
    if (m_carregandoVeiculos)
        return;
    // With nothing selected, an empty set is moved and no message is shown, unlike the opposite
    // direction.
    veiculosFora->acrescentar(veiculosDentro->retirar(lstVeiculosDentro->selectionModel()->selectedIndexes()));
}

void frmCadEventoBase::associarEvento_veiculos()
{
    SLOG(LOG_ES, "associarEvento_veiculos()");
    // What is sent is the whole content of the right-hand list, not the changes. Both the links
    // and this alert's vehicles must therefore be completely read, or a partial list would go out
    // as the full one.
    if (!lstEventos->currentItem() || m_carregandoVeiculos || !m_listas->completas({kAssociacoes, kVeiculos}))
        return;
    QMetaObject::invokeMethod(this, (QByteArray("associarEventoVeiculos") + familia.sufixo).constData(),
                              Qt::DirectConnection, Q_ARG(QObject*, this),
                              Q_ARG(uint32_t, eveoidAtual()),
                              Q_ARG(QList<uint32_t>, veiculosDentro->ids()));
    // Asked after the association has been emitted, so the lists that come back are requested
    // behind the change. When the policy has a wait, mostrarListas ends it once they are in.
    pedirListas(momento::associar);
    if (politica.espera)
        abrirEspera();
}
