/*
 * Edits TD50 macro layouts as trees of keypad screens, saves, deletes and locks them, and embarks
 * them on vehicles. show() asks for the list; getLayoutTd50Ok fills it and chooses a row, whose
 * keys are then asked for; getDetalheLayoutTd50Ok fills the roots, and the chosen root is drawn by
 * carregarMacro and carregarMenus. Edits of keys and roots go straight into the store held by
 * conf, under lttdoid and mttdoidatual, with id 0 for a layout not yet saved. lstmttd holds the
 * path of screens walked with the Ir buttons, and travado switches off whatever would edit a
 * locked layout. Screen fields reach the store through salvarMacro, so it has to run before
 * another screen overwrites the widgets.
 */
#include "ui/macros/frmcadlayoutmacrotd50.h"

#include <QFont>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegExpValidator>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/acoesdoescolhido.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/focoinicial.h"
#include "ui/common/linhaescolhida.h"
#include "ui/common/referenciaguardada.h"
#include "ui/common/retiradaconfirmada.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/comboveiculos.h"
#include "ui_frmcadlayoutmacrotd50.h"

namespace {
// Without this bit in perm_visualizacao, show() refuses to open the window.
constexpr uint64_t kBitJanela = 0x2000;
// Needs a 64-bit one: shifting a plain int by 32 places is undefined. The bit decides whether the
// lock button is shown.
constexpr uint64_t kBitBloqueio = 1ull << 32;
// A vehicle with this serial accessory gets a layout only when a driver is boarded.
constexpr uint16_t kAcessorioMotorista = 224;
// The place number of the entry that describes a screen itself (shortcut, next macro, send flag).
// Keys use 0 to 9, so the two kinds share one list without clashing.
constexpr uint8_t kTela = 255;
constexpr uint16_t kMacrosTd50 = 363;
constexpr uint16_t kSalvar = 136;  // the layout saved (inserted or updated)
// Passed to escolherMacro in place of a key number. It must stay above 10, the test there for a
// root, and is not an index into the buttons.
constexpr int kRaizOculta = 11;
// Vehicle classes whose terminals take no TD50 layout.
const uint32_t kClassesExcluidas[] = {107, 108, 140, 161, 172, 173, 390, 391, 398, 399, 400, 401};

bool excluida(uint32_t classe)
{
    return std::find(std::begin(kClassesExcluidas), std::end(kClassesExcluidas), classe) != std::end(kClassesExcluidas);
}
}  // namespace

// Builds the window once. The keypad's layout is moved into a widget of its own before the waits
// are registered, since they take widgets, and limpar() comes last because it works on the
// finished screen.
frmCadLayoutMacroTd50::frmCadLayoutMacroTd50(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadLayoutMacroTd50>()), conf(conf),
      iconeBloquear(QStringLiteral(":/main/imagens/234.png")), iconeDesbloquear(QStringLiteral(":/main/imagens/227.png"))
{
    ui->setupUi(this);
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Layout de Macro TD50"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_macro.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The index is the key's place in the layout, so carregarMenus can go from a stored position
    // straight to its button.
    botoesF = {ui->btnF0, ui->btnF1, ui->btnF2, ui->btnF3, ui->btnF4, ui->btnF5, ui->btnF6, ui->btnF7, ui->btnF8, ui->btnF9};
    // Places 7 to 9 have no Ir button. The null entries keep both arrays on the same index; code
    // that reaches them by a stored position has to test for null first.
    botoesIr = {ui->btnIr0, ui->btnIr1, ui->btnIr2, ui->btnIr3, ui->btnIr4, ui->btnIr5, ui->btnIr6, nullptr, nullptr, nullptr};
    for (int i = 0; i < 10; ++i)
        connect(botoesF[size_t(i)], &QPushButton::clicked, this, [this, i] { selecionaMacro(i); });
    for (int i = 0; i < 7; ++i)
        connect(botoesIr[size_t(i)], &QPushButton::clicked, this, [this, i] { irParaMacro(i); });
    ui->btnLimparMacro->setEnabled(false);
    ui->btnBack->setEnabled(false);
    ui->label_2->setText(tr("Recurso disponível para classes Mirabeck."));
    ui->label_2->setStyleSheet(QStringLiteral("color: black; background-color: yellow;"));
    // The macro's name comes after the window is up: an empty label a line high, so its text
    // does not grow the window and make it paint all over again.
    ui->lblNomeMacroAtual->setText(QStringLiteral("X"));
    ui->lblNomeMacroAtual->setMinimumHeight(ui->lblNomeMacroAtual->minimumSizeHint().height());
    ui->lblNomeMacroAtual->clear();
    // The chosen layout's keys load with each choice: its screen, its roots and its keypad (in a
    // part of its own to be one) wait under the sign, and its name with them; nothing is added,
    // saved, locked or embarked over a keypad that is not the chosen layout's.
    QWidget* teclado = new QWidget(this);
    teclado->setObjectName(QStringLiteral("teclado"));
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    // The cell is read while the layout is still in the grid; once removed it has no position to
    // ask for, and the new widget has to take the same place.
    ui->gridLayout->getItemPosition(ui->gridLayout->indexOf(ui->gpboxactions), &linha, &coluna, &linhas, &colunas);
    ui->gridLayout->removeItem(ui->gpboxactions);
    // setLayout() refuses a layout that is still the child of another layout, so it is let go
    // first.
    ui->gpboxactions->setParent(nullptr);
    teclado->setLayout(ui->gpboxactions);
    ui->gridLayout->addWidget(teclado, linha, coluna, linhas, colunas);
    m_espera = esperaAbertura::de(this, conf);
    // A new layout acts on none of them: "Adicionar" stays usable after a layout failed to load.
    m_teclas = m_espera->escolha(ui->lstwLayoutMacroTd50, {ui->groupBox, ui->groupBox_2, teclado},
                                 {ui->ledtNome, ui->btnSalvar, ui->btnExcluir, ui->btnEmbarcar, ui->btnDesembarcar,
                                  ui->btnbloquearedicao});
    acoesDoEscolhido::ligar(ui->lstwLayoutMacroTd50, {ui->btnSalvar, ui->btnExcluir, ui->btnbloquearedicao});
    m_espera->registro({ui->lstwLayoutMacroTd50});
    // Bounds what is typed to 0 to 255. An empty field is still possible and is read as 0, which
    // means no shortcut.
    ui->ledtAtalho->setValidator(new QIntValidator(0, 255, this));
    // Limits typing to unaccented letters, digits, spaces and a few signs. setText() is not held
    // to it, so a stored name with accents still shows whole.
    ui->ledtNome->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
    limpar();
}

frmCadLayoutMacroTd50::~frmCadLayoutMacroTd50() = default;

// Tells whether this window sent the command behind the ticket. The answer slots test it first, so
// that an answer meant for another window changes nothing here.
bool frmCadLayoutMacroTd50::meu(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

// Callers ask before they touch the store or send anything, so a "no" needs nothing undone.
bool frmCadLayoutMacroTd50::perguntar(const QString& texto)
{
    return conf->getApresentador().escolher(this, windowTitle(), texto, tr("&Sim"), tr("&Não"));
}

// ---- Opening, the list and whole layouts

void frmCadLayoutMacroTd50::show()
{
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!m_espera->abrir())
        return;
    const bool admin = conf->getLoginAdministrador();
    // An administrator's login gets neither the vehicle chooser nor the two embark buttons.
    ui->cmbVeiculos->setVisible(!admin);
    ui->btnEmbarcar->setVisible(!admin);
    ui->btnDesembarcar->setVisible(!admin);
    ui->btnbloquearedicao->setVisible((conf->perm_visualizacao & kBitBloqueio) != 0);
    // Cleared before the request goes out, so the rows of the last opening cannot be acted on
    // while the new list is awaited.
    limpar();
    // An opening chooses the first layout: a save's note left by a reload that never came goes.
    linhaEscolhida::guardar(ui->lstwLayoutMacroTd50);
    emit getLayoutTd50(this);
}

// The whole window as a login leaves it: no layout of that login stays to act on.
void frmCadLayoutMacroTd50::limpar()
{
    SLOG(LOG_ES, " %s\n", "limpar()");
    {
        // Clearing the list would otherwise run its currentItemChanged handler in the middle of
        // the reset.
        const QSignalBlocker b(ui->lstwLayoutMacroTd50);
        ui->lstwLayoutMacroTd50->clear();
    }
    lttdoid = mttdoidatual = 0;
    // Must come before limparTela(), whose limparBotoes() enables the keys F0 to F6 according to
    // this flag.
    travado = false;
    limparTela(true);
    // getLayoutTd50Ok gives most of these back once a list is in; delete and save also follow the
    // lock, in carregarMacro.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->btnAdicionar, ui->btnExcluir, ui->btnSalvar, ui->btnEmbarcar,
                                                     ui->btnDesembarcar, ui->btnbloquearedicao, ui->groupBox_2})
        w->setEnabled(false);
}

// The screen emptied; the layout list, the layout, the displayed macro and the lock stay.
// Nothing of a closed window's fleet is shown: opening it again reads the fleet anew.
void frmCadLayoutMacroTd50::hideEvent(QHideEvent* e)
{
    comboVeiculos::de(ui->cmbVeiculos, conf)->cancelar();
    QDialog::hideEvent(e);
}

// Empties the fields, keys and roots but leaves lttdoid, mttdoidatual and travado alone. The
// callers that change layout set those themselves.
void frmCadLayoutMacroTd50::limparTela(bool frotaDeNovo)
{
    limparBotoes();
    lstmttd.clear();
    ui->ledtNome->clear();
    ui->ledtAtalho->clear();
    // Emptied first so that preencherProximaMacro finds no current choice to remember and starts
    // at "Nenhuma".
    ui->cmbProximaMacro->clear();
    preencherProximaMacro();
    // Read again at each clearing, as a fleet change shows; off until the read is over.
    comboVeiculos* carga = comboVeiculos::de(ui->cmbVeiculos, conf);
    // A read already under way is left to finish unless frotaDeNovo asks for a fresh one. One
    // opening clears the screen several times and would otherwise keep restarting it.
    if (frotaDeNovo || !carga->carregando())
        carga->carregar(tr("Selecione..."), [](const dadosVeiculo& v) {
            // The model must be one of the four and the class not on the excluded list: model 8
            // with class 140 is left out, model 8 with class 150 is offered.
            const uint8_t m = v.getVeiEquipModelo();
            return (m == 1 || m == 8 || m == 13 || m == 22) && !excluida(v.getVeiEquipClasseNova());
        });
    // No layout's keys are in: no macro's text either, until a layout loads or one is added.
    ui->txtMacroFinal->setFont(QFont(QStringLiteral("Courier"), 10));
    ui->txtMacroFinal->clear();
    ui->lblNomeMacroAtual->clear();
    {
        const QSignalBlocker b(ui->lstwRaizes);
        ui->lstwRaizes->clear();
    }
    ui->btnCancelar->setEnabled(false);
    atalhos.clear();
}

// The list's answer. It rebuilds the rows from the store and ends by choosing one, which in turn
// starts the load of that layout's keys.
void frmCadLayoutMacroTd50::getLayoutTd50Ok(uint16_t ticket)
{
    if (!meu(ticket) || !m_espera->carregada(ticket))
        return;
    SLOG(LOG_ES, " %s\n", "getLayoutTd50Ok()");
    limparTela();
    {
        // Unblocked, the clear would reach the handler with no current row, which sets lttdoid to
        // 0, and the roots below are read with lttdoid.
        const QSignalBlocker b(ui->lstwLayoutMacroTd50);
        ui->lstwLayoutMacroTd50->clear();
    }
    for (const QStringList& l : conf->getLayoutTd50()) {
        auto* item = new QListWidgetItem(l.value(1));
        // The id travels with the row as its user data, and the handlers read it back with
        // toUInt(). Names are for display and are not used to find a stored layout here.
        item->setData(Qt::UserRole, l.value(0));
        ui->lstwLayoutMacroTd50->addItem(item);
    }
    ui->btnAdicionar->setEnabled(true);
    ui->btnEmbarcar->setEnabled(true);
    ui->btnDesembarcar->setEnabled(true);
    ui->btnbloquearedicao->setEnabled(true);
    ui->groupBox_2->setEnabled(!travado);
    preencherLstwRaizes(conf->getLayoutTd50(lttdoid).getMenus());
    // Has to follow the filling of the rows, as it picks one of them and so runs the
    // currentItemChanged handler.
    linhaEscolhida::escolher(ui->lstwLayoutMacroTd50);  // the layout worked on, or the first
}

// A stored row empties the keypad and asks for its keys; the new entry, id 0, has nothing to ask
// for and ends the wait at once; no row at all clears what is left.
void frmCadLayoutMacroTd50::on_lstwLayoutMacroTd50_currentItemChanged(QListWidgetItem* atual, QListWidgetItem*)
{
    if (atual) {
        // A stored layout is named whole ("Operação" is not "peração"); only the new entry's
        // mark is left out ("*novo" gives "novo").
        lttdoid = atual->data(Qt::UserRole).toUInt();
        const QString texto = atual->text();
        // For the new entry, a mark ending in a colon and a space is skipped whole: in "x: novo"
        // the colon is at 1, so the name starts at 3. With no colon just the first character goes.
        const int doisPontos = texto.indexOf(QLatin1Char(':'));
        ui->ledtNome->setText(lttdoid != 0 ? texto : texto.mid(doisPontos < 0 ? 1 : doisPontos + 2));
        if (lttdoid != 0) {
            esvaziarTeclas();
            // The request reads lttdoid when it runs, not when it is handed over, so one that runs
            // later asks for the layout chosen by then.
            m_espera->escolher(m_teclas, [this] { emit getDetalheLayoutTd50(this, lttdoid); });
        }
        else
            m_espera->livre(m_teclas);
    } else {
        // The last layout went (deleted, or the new one cancelled): nothing of it stays.
        lttdoid = 0;
        esvaziarTeclas();
        ui->ledtNome->clear();
        ui->btnSalvar->setEnabled(false);
        ui->btnExcluir->setEnabled(false);
        m_espera->livre(m_teclas);
    }
    // Cancelling belongs to a layout just added. on_btnAdicionar_clicked enables the button after
    // it has chosen its new row, since that choice passes through here.
    ui->btnCancelar->setEnabled(false);
    // Forgets the last embark, so that a layout chosen again can be sent to the same vehicle.
    ultimoEmbarqueVeiculo = ultimoEmbarqueLayout = -1;
}

// Nothing of the layout chosen before shows while another loads, nor after that load failed:
// its keys, its screen, its roots and its lock. The fleet's chooser stays.
void frmCadLayoutMacroTd50::esvaziarTeclas()
{
    // Cleared ahead of limparBotoes(), which reads it to enable the keys.
    travado = false;
    // With 0 here salvarMacro() returns at once, so the emptied fields are not written into the
    // store as if they were a screen.
    mttdoidatual = 0;
    lstmttd.clear();
    atalhos.clear();
    limparBotoes();
    ui->ledtAtalho->clear();
    ui->cmbProximaMacro->clear();
    ui->chkEnviarTela->setChecked(false);
    ui->lblNomeMacroAtual->clear();
    ui->txtMacroFinal->clear();
    {
        const QSignalBlocker b(ui->lstwRaizes);
        ui->lstwRaizes->clear();
    }
    ui->btnbloquearedicao->setText(tr("Bloquear"));
    ui->btnbloquearedicao->setIcon(iconeBloquear);
}

void frmCadLayoutMacroTd50::getDetalheLayoutTd50Ok(uint16_t ticket)
{
    // Only the layout chosen last, while its load still waits.
    if (!meu(ticket) || !m_espera->carregada(m_teclas, ticket))
        return;
    SLOG(LOG_ES, " %s\n", "getDetalheLayoutTd50Ok()");
    // Comes before the name and the screen are set, because it clears both.
    limparTela();
    // The layout's screen starts at the initial macro; its main root, when listed, shows its own.
    ui->txtMacroFinal->setPlainText(conf->getMacroTd50Inicial().getMttdmacro());
    // The id is taken from the command that asked, so the data shown belongs to the layout that
    // was answered.
    lttdoid = conf->getComando(ticket).dados.toUInt();
    const dadosLayoutTd50 layout = conf->getLayoutTd50(lttdoid);
    ui->ledtNome->setText(layout.getLttdnome());
    travado = layout.getLttdtravado() != 0;
    // The first entry's screen becomes the current one. A layout with no entries leaves
    // mttdoidatual as it was.
    if (!layout.getMenus().isEmpty())
        mttdoidatual = layout.getMenus().first().getLttmmttdoid();
    // preencherProximaMacro offers macros out of this list, so it must be filled first.
    macros = conf->getMacroTd50();
    preencherProximaMacro();
    carregarMenus(layout, mttdoidatual);
    // Done last: choosing the first root fires the row handler, which reads lock and keys from the
    // store and draws the root's own screen over the initial one.
    preencherLstwRaizes(layout.getMenus());
}

void frmCadLayoutMacroTd50::on_btnAdicionar_clicked()
{
    limparTela();
    auto* item = new QListWidgetItem(tr("*novo"));
    item->setData(Qt::UserRole, 0);
    ui->lstwLayoutMacroTd50->addItem(item);
    // Runs the currentItemChanged handler, which sets lttdoid to 0 and the name to "novo". The
    // lines below rely on both.
    ui->lstwLayoutMacroTd50->setCurrentItem(item);
    // The handler does not reset the lock for a new entry, so the one of the layout shown before
    // is dropped here.
    travado = false;
    macros = conf->getMacroTd50();
    const dadosMacroTd50 inicial = conf->getMacroTd50Inicial();
    mttdoidatual = inicial.getMttdoid();
    // Id 0 serves each new layout in turn, so entries left by an earlier one go before this one
    // starts.
    conf->remLayoutTd50Menus(0);
    conf->insLayoutTd50(0, ui->ledtNome->text(), 0);  // the new layout lives in the store under id 0
    {
        const QSignalBlocker b(ui->lstwRaizes);
        ui->lstwRaizes->addItem(tr("Principal"));
    }
    carregarMacro(inicial);
    // After the row was chosen, as that choice turns the button off.
    ui->btnCancelar->setEnabled(true);
    carregarMenus(conf->getLayoutTd50(0), mttdoidatual);
    focoInicial::dar(ui->ledtNome);  // the placeholder name, typed over
}

// Saves in a fixed order: name and lock into the store, then the displayed screen's fields, then
// the signal, which carries just the id. An invalid shortcut stops it before anything is sent.
void frmCadLayoutMacroTd50::on_btnSalvar_clicked()
{
    SLOG(LOG_ES, " %s\n", "on_btnSalvar_clicked()");
    if (!ui->lstwLayoutMacroTd50->currentItem())
        return;
    // A layout is its macros' screens: without their list, what would go is not what it holds.
    if (referenciaGuardada::recusar(conf, this, {kMacrosTd50}))
        return;
    // Trims the ends and joins runs of spaces, so "  a   b " becomes "a b" and a name of spaces
    // alone counts as empty.
    const QString nome = ui->ledtNome->text().simplified();
    if (nome.isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
        ui->ledtNome->setFocus();
        return;
    }
    conf->insLayoutTd50(lttdoid, nome, travado ? 1 : 0);
    if (!guardaPropriedadesMacroAtual())
        return;
    // Kept for answers that do not say what was saved: respostaNaoLida gets no ticket, and a new
    // layout may come back without an id.
    m_salvo = {lttdoid, nome};
    // Chosen again once the list is read after it, unless the operator chooses another first.
    linhaEscolhida::guardar(ui->lstwLayoutMacroTd50, lttdoid != 0 ? QVariant(lttdoid) : QVariant(),
                            lttdoid != 0 ? QString() : nome);
    emit insLayoutTd50(this, lttdoid);
}

// The displayed screen's shortcut, next macro and send flag, before the layout is sent.
bool frmCadLayoutMacroTd50::guardaPropriedadesMacroAtual()
{
    SLOG(LOG_ES, " %s\n", "guardaPropriedadesMacroAtual()");
    if (lttdoid == 0)
        return true;
    // An empty field gives 0, no shortcut.
    const uint32_t atalho = ui->ledtAtalho->text().simplified().toUInt();
    if (atalho > 255) {
        conf->getApresentador().critico(nullptr, tr("Erro"), tr("Atalho inválido. Escolha entre 0 e 255."));
        ui->ledtAtalho->setFocus();
        return false;
    }
    const uint32_t proxima = proximaEscolhida();
    const uint8_t enviar = ui->chkEnviarTela->isChecked() ? 1 : 0;
    const dadosLayoutTd50Menu tela = conf->getLayoutTd50Menu(lttdoid, mttdoidatual, kTela);
    // Type 0 is a screen reached by a key and type 2 a hidden root. Other types, the main root's 1
    // among them, are left as stored.
    switch (tela.getTipo()) {
    case 0:
        if (!tela.getLttmnome().isEmpty())
            conf->insLayoutTd50Menu(lttdoid, mttdoidatual, tela.getLttmnome(), uint8_t(tela.getLttmmttdoidprox()), 0, 0,
                                    0, 0, 0);
        conf->insLayoutTd50Menu(lttdoid, tela.getLttmmttdoid(), QString(), kTela, 0, uint16_t(atalho), 0, proxima,
                                enviar);
        break;
    case 2:
        // Name and type 2 are written back unchanged, because macroDaRaiz finds a root by exactly
        // those.
        conf->insLayoutTd50Menu(lttdoid, tela.getLttmmttdoid(), tela.getLttmnome(), kTela, 0, uint16_t(atalho), 2,
                                proxima, enviar);
        break;
    default:
        break;
    }
    return true;
}

// On time or confirmed late alike: the list read again, the saved layout chosen in it.
void frmCadLayoutMacroTd50::insLayoutTd50Ok(uint16_t ticket, uint32_t id)
{
    if (!meu(ticket) || !isVisible())
        return;  // closed meanwhile: a late answer changes nothing
    SLOG(LOG_ES, " %s\n", "insLayoutTd50Ok()");
    // An answer with id 0 falls back on the id the save was sent with. If that is 0 too, the
    // layout was new and recarregarSalvo looks for it by name.
    recarregarSalvo(id != 0 ? id : conf->getComando(ticket).dados.toUInt());
}

// Whether the service kept the layout is unknown: the list is read again, as after a save.
void frmCadLayoutMacroTd50::respostaNaoLida(uint16_t comando)
{
    if (comando != kSalvar || !isVisible())
        return;
    recarregarSalvo(m_salvo.id);
}

// A new layout's id is the service's: known by its name when the answer gave none. The
// operator's choice made since the save stays.
void frmCadLayoutMacroTd50::recarregarSalvo(uint32_t id)
{
    linhaEscolhida::guardar(ui->lstwLayoutMacroTd50, id != 0 ? QVariant(id) : QVariant(),
                            id != 0 ? QString() : m_salvo.nome);
    limparTela();
    emit getLayoutTd50(this);
}

// Serves both delete and cancel; the buttons differ in the question alone. The row's id decides
// what happens: 0 goes away at once, a stored layout waits for the service.
void frmCadLayoutMacroTd50::excluirOuCancelar(const QString& pergunta)
{
    QListWidgetItem* item = ui->lstwLayoutMacroTd50->currentItem();
    if (!item || !perguntar(pergunta))
        return;
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    if (id == 0) {
        // Sent while the row still exists. Deleting the item takes it out of the list and moves
        // the choice to a neighbour, whose handler changes lttdoid.
        emit delLayoutTd50(this, id);
        delete item;  // never saved: nothing of it on the service
        return;
    }
    // The row leaves once the service accepts the delete: refused, the list stays as it was.
    retiradaConfirmada::enviar(this, conf, 137, ui->lstwLayoutMacroTd50, id, [this, id] { emit delLayoutTd50(this, id); });
}

void frmCadLayoutMacroTd50::on_btnExcluir_clicked()
{
    SLOG(LOG_ES, " %s\n", "on_btnExcluir_clicked()");
    excluirOuCancelar(tr("Tem certeza que deseja excluir este layout?"));
}

void frmCadLayoutMacroTd50::on_btnCancelar_clicked()
{
    SLOG(LOG_ES, " %s\n", "on_btnCancelar_clicked()");
    excluirOuCancelar(tr("Tem certeza que deseja cancelar este layout?"));
}

// The service first: its acceptance writes the new state into the store and redraws; a
// refused lock leaves the layout as it was.
void frmCadLayoutMacroTd50::on_btnbloquearedicao_clicked()
{
    SLOG(LOG_ES, " %s\n", "on_btnbloquearedicao_clicked()");
    const QListWidgetItem* item = ui->lstwLayoutMacroTd50->currentItem();
    if (!item)
        return;
    // The three values go in with one arg() call, which replaces in a single pass, so a layout
    // name that contains "%3" is shown as it is.
    const QString texto = tr("Deseja %1 o layout \"%2\"?\nEsta ação %3 qualquer alteração no layout")
                              .arg(travado ? tr("DESBLOQUEAR") : tr("BLOQUEAR"), ui->ledtNome->text(),
                                   travado ? tr("PERMITIRÁ") : tr("IMPEDIRÁ"));
    if (!perguntar(texto))
        return;
    const uint8_t estado = travado ? 0 : 1;
    // Remembers what was asked for, since another layout may be chosen before the answer arrives.
    // blockLayoutTd50Ok writes this, not the state on screen.
    m_travaPedida = {lttdoid, ui->ledtNome->text().simplified(), estado};
    emit blockLayoutTD50(this, item->data(Qt::UserRole).toUInt(), estado);
}

void frmCadLayoutMacroTd50::blockLayoutTd50Ok(uint16_t ticket)
{
    if (!meu(ticket))
        return;
    SLOG(LOG_ES, " %s\n", "blockLayoutTd50Ok()");
    conf->insLayoutTd50(m_travaPedida.layout, m_travaPedida.nome, m_travaPedida.estado);
    // Runs the row handler again to redraw. It reads the lock back from the store, so the line
    // above must come first: estado 1 stored makes travado true, and the button then reads
    // "Desbloquear".
    on_lstwRaizes_currentRowChanged(ui->lstwRaizes->currentRow());
}

uint32_t frmCadLayoutMacroTd50::veiculoEscolhido() const { return ui->cmbVeiculos->currentData().toUInt(); }

// First half of an embark: checks the choice and asks who is boarded. The question to the operator
// and the embark itself follow in getMotoristasEmbarcadosOk.
void frmCadLayoutMacroTd50::on_btnEmbarcar_clicked()
{
    SLOG(LOG_ES, " %s\n", "on_btnEmbarcar_clicked()");
    const int veiculo = ui->cmbVeiculos->currentIndex(), layout = ui->lstwLayoutMacroTd50->currentRow();
    // Refuses the same pair of rows twice in a row. Choosing a layout in the list resets the pair.
    if (veiculo == ultimoEmbarqueVeiculo && layout == ultimoEmbarqueLayout) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("É preciso alterar o layout para embarcar neste veículo novamente!"));
        return;
    }
    // Row 0 of the vehicles is the "Selecione..." entry, so a real vehicle starts at 1; layouts
    // start at 0.
    if (veiculo < 1 || layout < 0) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return;
    }
    emit getMotoristasEmbarcados(this, veiculoEscolhido());
}

// A vehicle whose display needs a driver gets the layout only with one boarded.
void frmCadLayoutMacroTd50::getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t> ids, const QStringList&,
                                                      QList<uint32_t>, const QStringList&, const QStringList&,
                                                      const char, const QString)
{
    if (!meu(ticket) || !isVisible())
        return;  // the embark asked for went with the window
    // It asks before embarking: once the answer's read is over.
    if (apresentadorAdiado::adiarSeLendo(this, [this, ticket, ids] {
            // The retry passes just the ticket and the ids; the remaining arguments are not used
            // by this method and may go empty.
            getMotoristasEmbarcadosOk(ticket, ids, {}, {}, {}, {}, 0, QString());
        }))
        return;
    const uint32_t veioid = veiculoEscolhido();
    // The vehicle was changed while the answer was on its way. The drivers listed are not those of
    // the vehicle now chosen, so the embark is dropped.
    if (conf->getComando(ticket).dados.toUInt() != veioid) {
        SLOG(LOG_TESTE, " %s\n", "Recebido motoristas embarcados de um veículo diferente do selecionado.");
        return;
    }
    if (conf->temAcessorioSerial(veioid, kAcessorioMotorista) && ids.isEmpty()) {
        conf->getApresentador().informacao(this, tr("Atenção"),
                                           tr("Para Embarque de Layout de Macros é necessário embarcar motorista."));
        return;
    }
    const QListWidgetItem* layout = ui->lstwLayoutMacroTd50->currentItem();
    if (!layout)
        return;
    const QString texto = tr("Tem certeza que deseja embarcar") + QStringLiteral(" \"") + layout->text()
                          + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ') + ui->cmbVeiculos->currentText()
                          + QLatin1Char('?');
    if (!perguntar(texto))
        return;
    emit embarcarLayoutTd50(this, veioid, layout->data(Qt::UserRole).toUInt());
    // Noted when the embark is sent, without waiting for its result, and by row numbers, not ids.
    ultimoEmbarqueVeiculo = ui->cmbVeiculos->currentIndex();
    ultimoEmbarqueLayout = ui->lstwLayoutMacroTd50->currentRow();
}

void frmCadLayoutMacroTd50::on_btnDesembarcar_clicked()
{
    SLOG(LOG_ES, " %s\n", "on_btnDesembarcar_clicked()");
    if (ui->cmbVeiculos->currentIndex() < 1) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    if (perguntar(tr("Tem certeza que deseja desembarcar a macro do veículo ") + ui->cmbVeiculos->currentText()))
        emit desembarcarLayoutTd50(this, veiculoEscolhido());
}

// ---- One screen of the layout

void frmCadLayoutMacroTd50::limparBotoes()
{
    // The "&" makes the digit the key's mnemonic, so "F&3" shows as F3 and answers to Alt+3. The
    // Ir buttons stay off until carregarMenus finds a key with an entry.
    for (int i = 0; i < 7; ++i) {
        botoesF[size_t(i)]->setText(QStringLiteral("F&%1").arg(i));
        botoesF[size_t(i)]->setEnabled(!travado);
        botoesIr[size_t(i)]->setEnabled(false);
    }
    ui->btnF7->setText(tr("SRV"));
    ui->btnF8->setText(tr("MSG"));
    ui->btnF9->setText(tr("TXT"));
    // These three are not editable here; carregarMenus may change their label but does not enable
    // them.
    for (QPushButton* b : {ui->btnF7, ui->btnF8, ui->btnF9})
        b->setEnabled(false);
}

// Puts the first named type 1 entry on top and the named type 2 entries below it in stored order.
// Entries "A" (2), "P" (1), "B" (2), "Q" (1) give the rows P, A, B.
void frmCadLayoutMacroTd50::preencherLstwRaizes(const QList<dadosLayoutTd50Menu>& menus)
{
    SLOG(LOG_ES, " %s\n", "preencherLstwRaizes()");
    SLOG(LOG_ES, " campos count=%d\n", menus.size());
    // Choosing the first row below runs the row handler, which would otherwise save fields still
    // showing the previous screen under the current ids.
    naoGuardar = true;
    {
        const QSignalBlocker b(ui->lstwRaizes);
        ui->lstwRaizes->clear();
    }
    for (const dadosLayoutTd50Menu& m : menus)
        if (m.getTipo() == 1 && !m.getLttmnome().isEmpty()) {
            ui->lstwRaizes->addItem(m.getLttmnome().simplified());
            break;
        }
    for (const dadosLayoutTd50Menu& m : menus)
        if (m.getTipo() == 2 && !m.getLttmnome().isEmpty())
            ui->lstwRaizes->addItem(m.getLttmnome());
    ui->lstwRaizes->setCurrentRow(0);
    // Lowered here as well because an empty list causes no row change, and the flag would then
    // swallow the next real save.
    naoGuardar = false;
}

// Finds a root's macro by its exact name. There is no early exit, so with equal names the last one
// wins, which is why escolherMacro refuses a name already listed. No match gives 0.
uint32_t frmCadLayoutMacroTd50::macroDaRaiz(const QString& nome)
{
    uint32_t macro = 0;
    for (const dadosLayoutTd50Menu& m : conf->getLayoutTd50(lttdoid).getMenus())
        if ((m.getTipo() == 1 || m.getTipo() == 2) && m.getLttmnome() == nome)
            macro = m.getLttmmttdoid();
    return macro;
}

// Leaves one root for another: the old screen is saved while mttdoidatual still names it, then
// lock, macro and keys of the new one are read from the store.
void frmCadLayoutMacroTd50::on_lstwRaizes_currentRowChanged(int linha)
{
    SLOG(LOG_ES, " on_lstwRaizes_currentRowChanged(%d)\n", linha);
    // The first row cannot be removed.
    ui->btnRemoverRaiz->setEnabled(linha > 0);
    if (linha < 0)
        return;
    if (!naoGuardar)
        salvarMacro();
    limparBotoes();
    travado = conf->getLayoutTd50(lttdoid).getLttdtravado() != 0;
    mttdoidatual = macroDaRaiz(ui->lstwRaizes->item(linha)->text());
    carregarMacro(conf->getMacroTd50(mttdoidatual));
    salvarMacro();
    // The skip holds for one change of row; the next one saves again.
    naoGuardar = false;
}

// Draws one screen of the layout from the store. Fields not yet saved are overwritten, so callers
// that want them kept run salvarMacro first.
void frmCadLayoutMacroTd50::carregarMacro(const dadosMacroTd50& macro)
{
    SLOG(LOG_ES, " > carregarMacro() mttdoidatual=%d\n", mttdoidatual);
    limparBotoes();
    // True for a screen below the initial one. Send flag, next macro, Back and clear apply to such
    // a screen, while adding a layout is possible only from the initial one or with no macro.
    const bool filha = macro.getMttdoid() != 0 && macro.getMttdinicial() != 1;
    ui->btnLimparMacro->setEnabled(filha);
    ui->btnBack->setEnabled(filha);
    ui->chkEnviarTela->setEnabled(filha);
    if (!filha)
        ui->chkEnviarTela->setChecked(false);
    ui->btnAdicionar->setEnabled(!filha);
    ui->cmbProximaMacro->setEnabled(filha);
    ui->btnbloquearedicao->setText(travado ? tr("Desbloquear") : tr("Bloquear"));
    ui->btnbloquearedicao->setIcon(travado ? iconeDesbloquear : iconeBloquear);
    // The lock button is left out on purpose of this list: switched off with the others, it could
    // not unlock the layout again.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->groupBox_2, ui->groupBox, ui->btnExcluir, ui->btnSalvar,
                                                     ui->ledtNome, ui->btnEsc, ui->ledtAtalho, ui->lblAtalho,
                                                     ui->lblProximaMacro})
        w->setEnabled(!travado);
    // Set before the lines below, as the screen entry, the next macros and the keys are all looked
    // up by it.
    mttdoidatual = macro.getMttdoid();
    ui->txtMacroFinal->setFont(QFont(QStringLiteral("Courier"), 10));
    ui->txtMacroFinal->setPlainText(macro.getMttdmacro());
    ui->lblNomeMacroAtual->setText(macro.getMttdnome());
    const dadosLayoutTd50Menu tela = conf->getLayoutTd50Menu(lttdoid, mttdoidatual, kTela);
    ui->chkEnviarTela->setChecked(tela.getEnviar() == 1);
    ui->ledtAtalho->clear();
    // A root is opened from the list and not through a key, so there is no key to clear and no
    // screen to go back to.
    if (tela.getTipo() == 1 || tela.getTipo() == 2) {
        ui->btnLimparMacro->setEnabled(false);
        ui->btnBack->setEnabled(false);
    }
    if (tela.getAtalho() != 0)
        ui->ledtAtalho->setText(QString::number(tela.getAtalho()));
    preencherProximaMacro();
    carregarMenus(conf->getLayoutTd50(lttdoid), mttdoidatual);
    // preencherProximaMacro may have kept the choice of the screen shown before. It is reset, then
    // replaced by this screen's own next macro; one no longer among the candidates is not found
    // and leaves "Nenhuma".
    ui->cmbProximaMacro->setCurrentIndex(0);
    if (const int i = ui->cmbProximaMacro->findData(tela.getProx_default()); i > 0)
        ui->cmbProximaMacro->setCurrentIndex(i);
}

// Keys at places 7 to 9 (sent by the service) show their label and stay without Ir.
void frmCadLayoutMacroTd50::carregarMenus(const dadosLayoutTd50& layout, uint32_t mttdoid)
{
    const QList<dadosLayoutTd50Menu> menus = layout.getMenus();
    if (!menus.isEmpty()) {
        mttdoidatual = mttdoid;
        limparBotoes();
        atalhos.clear();
        // Collected from every screen, not just this one, as a shortcut must be unique in the
        // layout. Zeros are skipped and repeats are kept once.
        for (const dadosLayoutTd50Menu& m : menus)
            if (m.getAtalho() != 0 && !atalhos.contains(m.getAtalho()))
                atalhos << m.getAtalho();
        for (const dadosLayoutTd50Menu& m : menus) {
            // Keeps the keys of this screen. Screen entries sit at place 255 and drop out here,
            // which also keeps the index below within the ten buttons.
            if (m.getTipo() != 0 || m.getLttmmttdoid() != mttdoid || m.getLttmpos() >= 10)
                continue;
            botoesF[m.getLttmpos()]->setText(m.getLttmnome());
            if (QPushButton* ir = botoesIr[m.getLttmpos()])
                ir->setEnabled(!travado);
            // A screen that has keys of its own cannot be cleared; the screens below it have to go
            // first.
            ui->btnLimparMacro->setEnabled(false);
        }
    }
    SLOG(LOG_ES, " %s\n", "saindo");
}

// Lists where the displayed screen can lead: its filled keys, then the layout's hidden roots. With
// F1 to macro 12, F4 to 15 and a root on 30 it gives three entries, the keys holding their target
// in prox and the root its macro in mttdoid.
QList<dadosLayoutTd50Menu> frmCadLayoutMacroTd50::listarDestinos()
{
    destinos.clear();
    for (int p = 0; p < 10; ++p) {
        const dadosLayoutTd50Menu m = conf->getLayoutTd50Menu(lttdoid, mttdoidatual, uint8_t(p));
        if (m.getLttmmttdoidprox() != 0)
            destinos << m;
    }
    for (const dadosLayoutTd50Menu& m : conf->getLayoutTd50(lttdoid).getMenus())
        if (m.getTipo() == 2)
            destinos << m;
    return destinos;
}

// Rebuilds the chooser with "Nenhuma" and the macros listarDestinos can reach, in the order of the
// macros list.
void frmCadLayoutMacroTd50::preencherProximaMacro()
{
    const QList<dadosLayoutTd50Menu> candidatos = listarDestinos();
    // Read before the clear that would lose it. It is chosen again at the end if it is still
    // offered.
    const QVariant lembrada =
        ui->cmbProximaMacro->currentIndex() > 0 ? ui->cmbProximaMacro->currentData() : QVariant();
    ui->cmbProximaMacro->clear();
    ui->cmbProximaMacro->addItem(tr("Nenhuma"));
    for (const QStringList& m : qAsConst(macros)) {
        const uint32_t id = m.value(0).toUInt();
        const bool candidato = std::any_of(candidatos.begin(), candidatos.end(), [id](const dadosLayoutTd50Menu& c) {
            // A key counts by the macro it leads to, a hidden root by its own macro, so both
            // fields have to be compared.
            return c.getLttmmttdoidprox() == id || (c.getTipo() == 2 && c.getLttmmttdoid() == id);
        });
        if (candidato)
            ui->cmbProximaMacro->addItem(m.value(1), id);
    }
    ui->cmbProximaMacro->setCurrentIndex(0);
    if (lembrada.isValid())
        if (const int i = ui->cmbProximaMacro->findData(lembrada); i >= 1)
            ui->cmbProximaMacro->setCurrentIndex(i);
}

uint16_t frmCadLayoutMacroTd50::atalhoDigitado() const
{
    return uint16_t(ui->ledtAtalho->text().simplified().toUInt());
}

// "Nenhuma" carries no data, so it gives 0, as does an empty chooser.
uint32_t frmCadLayoutMacroTd50::proximaEscolhida() const { return ui->cmbProximaMacro->currentData().toUInt(); }

// The displayed screen's shortcut, next macro and send flag into its screen entry.
void frmCadLayoutMacroTd50::salvarMacro()
{
    SLOG(LOG_ES, " %s\n", "salvarMacro()");
    // No screen is displayed, so there is no entry to write to.
    if (mttdoidatual == 0)
        return;
    const dadosLayoutTd50Menu tela = conf->getLayoutTd50Menu(lttdoid, mttdoidatual, kTela);
    const uint8_t enviar = ui->chkEnviarTela->isChecked() ? 1 : 0;
    if (conf->getMacroTd50(mttdoidatual).getMttdinicial() == 1)
        ui->chkEnviarTela->setChecked(false);
    // Name and type are passed back as read, so a hidden root stays one and can still be found by
    // its name.
    conf->insLayoutTd50Menu(lttdoid, tela.getLttmmttdoid(), tela.getLttmnome(), kTela, 0, atalhoDigitado(),
                            tela.getTipo(), proximaEscolhida(), enviar);
}

// Opens the chooser for one key. The key's present entry goes along, so its macro can be
// preselected and its old target removed on a change.
void frmCadLayoutMacroTd50::selecionaMacro(int posicao)
{
    SLOG(LOG_ES, " %s\n", "selecionaMacro()");
    const QListWidgetItem* item = ui->lstwLayoutMacroTd50->currentItem();
    if (!item)
        return;
    lttdoid = item->data(Qt::UserRole).toUInt();
    dadosLayoutTd50Menu tecla;
    if (mttdoidatual != 0) {
        tecla = conf->getLayoutTd50Menu(lttdoid, mttdoidatual, uint8_t(posicao));
        if (!tecla.getLttmnome().simplified().isEmpty())
            botoesF[size_t(posicao)]->setText(tecla.getLttmnome());
    }
    escolherMacro(posicao, tecla, listarDestinos(), lttdoid);
    // Redrawn whatever the chooser ended with, so labels and buttons match the store again even
    // after a cancel.
    carregarMacro(conf->getMacroTd50(mttdoidatual));
}

// The chooser of a key's macro (or of a new hidden root) with its title.
void frmCadLayoutMacroTd50::escolherMacro(int posicao, const dadosLayoutTd50Menu& atual,
                                          const QList<dadosLayoutTd50Menu>& candidatos, uint32_t layout)
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("dlgEscolherMacroTd50"));
    d.setWindowTitle(tr("Macro TD50"));
    auto* lista = new QListWidget(&d);
    auto* titulo = new QLineEdit(&d);
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &d);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &d);
    auto* coluna = new QVBoxLayout(&d);
    coluna->addWidget(lista);
    auto* linhaTitulo = new QHBoxLayout();
    linhaTitulo->addWidget(new QLabel(tr("Título: "), &d));
    linhaTitulo->addWidget(titulo);
    coluna->addLayout(linhaTitulo);
    auto* botoes = new QHBoxLayout();
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    coluna->addLayout(botoes);
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);

    // For a root, posicao must not be used as an index: botoesF has ten entries.
    const bool raiz = posicao > 10;
    if (raiz) {
        titulo->setText(tr("Oculta"));
    } else {
        // Starts from the label on the key without its mnemonic sign, "F&3" giving "F3", cut to
        // the three characters a key may show.
        titulo->setText(botoesF[size_t(posicao)]->text().remove(QLatin1Char('&')).left(3));
        titulo->setMaxLength(3);
    }
    // The macro this key leads to now; 0 for an empty key or a new root.
    const uint32_t anterior = atual.getLttmmttdoidprox();
    for (const QStringList& m : qAsConst(macros)) {
        const uint32_t id = m.value(0).toUInt();
        // Leaves out macros that another key of this screen already leads to, but keeps the key's
        // own. With keys to 12 and 15 and a root on 30, the key on 12 is offered 12 and not 15 or
        // 30.
        const bool alvoDeOutra = id != anterior && std::any_of(candidatos.begin(), candidatos.end(), [id](const dadosLayoutTd50Menu& c) {
                                     return c.getLttmmttdoidprox() == id;
                                 });
        const bool raizOculta = std::any_of(candidatos.begin(), candidatos.end(), [id](const dadosLayoutTd50Menu& c) {
            return c.getTipo() == 2 && c.getLttmmttdoid() == id;
        });
        // The screen last entered with Ir is not offered as a target, unless this key already
        // leads there.
        const bool entrada = id == ultimaEntrada && id != anterior;
        const bool sequencia = !m.value(5).isEmpty() && m.value(5).toInt() != 0;
        if (alvoDeOutra || raizOculta || entrada || sequencia)
            continue;
        auto* item = new QListWidgetItem(m.value(1), lista);
        item->setData(Qt::UserRole, id);
        if (id == anterior)
            lista->setCurrentItem(item);
    }
    if (d.exec() != QDialog::Accepted)
        return;

    apresentador& a = conf->getApresentador();
    const QString nome = titulo->text().simplified();
    // A key's target that is also the screen's next macro must stay reachable, so the next macro
    // has to be changed first.
    if (ui->cmbProximaMacro->currentIndex() != 0 && proximaEscolhida() == anterior) {
        a.critico(nullptr, tr("Erro"), tr("Não é possível alterar uma macro que esta sendo usada como próxima macro!"));
        return;
    }
    if (nome.isEmpty()) {
        a.critico(nullptr, tr("Erro"), tr("Digite o nome da função. (Até três caracteres)"));
        return;
    }
    if (!lista->currentItem()) {
        a.critico(nullptr, tr("Erro"), tr("Escolha uma macro."));
        return;
    }
    const uint32_t escolhida = lista->currentItem()->data(Qt::UserRole).toUInt();
    if (raiz) {
        // Root names must be unique, as macroDaRaiz knows a root by its name alone.
        if (!ui->lstwRaizes->findItems(nome, Qt::MatchExactly).isEmpty()) {
            a.critico(nullptr, tr("Erro"), tr("Nome da função existente."));
            return;
        }
        conf->insLayoutTd50Menu(layout, escolhida, nome, kTela, 0, 0, 2, 0, 1);
        ui->lstwRaizes->addItem(nome);
        return;
    }
    botoesF[size_t(posicao)]->setText(nome);
    botoesIr[size_t(posicao)]->setEnabled(true);
    // The old target is taken out before the new link is written. Keeping the same macro, to
    // change the title alone, skips this.
    if (anterior != 0 && anterior != escolhida)
        conf->remLayoutTd50MacroMenu(layout, anterior, posicao, 0);
    // A link takes two entries. On screen 10, F3 to macro 12 gives the key (10, place 3, leading
    // to 12) and the screen of 12 at place 255, passed with no shortcut, no next macro and the
    // send flag on.
    conf->insLayoutTd50Menu(layout, mttdoidatual, nome, uint8_t(posicao), escolhida, 0, 0, 0, 0);
    conf->insLayoutTd50Menu(layout, escolhida, QString(), kTela, 0, 0, 0, 0, 1);
}

void frmCadLayoutMacroTd50::irParaMacro(int posicao)
{
    SLOG(LOG_ES, " %s\n", "irParaMacro()");
    if (!ui->lstwLayoutMacroTd50->currentItem() || mttdoidatual == 0)
        return;
    // The target's screen is about to overwrite the fields, so they are stored while mttdoidatual
    // still names this one.
    salvarMacro();
    const dadosLayoutTd50Menu tecla = conf->getLayoutTd50Menu(lttdoid, mttdoidatual, uint8_t(posicao));
    SLOG(LOG_ES, " lttmlttdoid=%d lttmmttdoid=%d lttmmttdoidprox=%d lttmnome=%s lttmpos=%d\n", tecla.getLttmlttdoid(),
         tecla.getLttmmttdoid(), tecla.getLttmmttdoidprox(), SL1(tecla.getLttmnome()), tecla.getLttmpos());
    if (tecla.getLttmlttdoid() == 0)
        return;
    // One step of the path: the screen being left and the key used. Back returns to the screen;
    // clearing needs the key as well.
    lstmttd.append(qMakePair(conf->getMacroTd50(mttdoidatual), uint8_t(posicao)));
    const dadosMacroTd50 alvo = conf->getMacroTd50(tecla.getLttmmttdoidprox());
    // Lets escolherMacro leave this macro out of the choices while its own screen is displayed.
    ultimaEntrada = alvo.getMttdoid();
    carregarMacro(alvo);
}

void frmCadLayoutMacroTd50::on_btnBack_clicked()
{
    SLOG(LOG_ES, " >btnBack_clicked() lstmttd.count()=%d\n", lstmttd.size());
    // takeLast() must not be called on an empty list.
    if (lstmttd.isEmpty())
        return;
    carregarMacro(lstmttd.takeLast().first);
}

// Drops the path and returns to the initial screen; a name typed but not saved gives way to the
// stored one.
void frmCadLayoutMacroTd50::on_btnEsc_clicked()
{
    lstmttd.clear();
    ui->ledtNome->setText(conf->getLayoutTd50(lttdoid).getLttdnome());
    carregarMacro(conf->getMacroTd50Inicial());
}

// Removes the displayed macro from the key that led to it, then shows the screen holding that key.
// Without a path there is no such key, so nothing happens.
void frmCadLayoutMacroTd50::on_btnLimparMacro_clicked()
{
    if (lstmttd.isEmpty())
        return;
    const int k = lstmttd.last().second;
    const QString tecla = botoesF[size_t(k)]->text();
    if (!perguntar(tr("Deseja mesmo excluir este a macro associado ao botão ") + tecla + QLatin1Char('?')))
        return;
    // Takes the child, the key and the parent: if F2 of screen 10 led to 12, the call gets 12, 2
    // and 10. The path is shortened only on success, so a failure leaves the operator on the same
    // screen.
    if (conf->remLayoutTd50MacroMenu(lttdoid, mttdoidatual, k, lstmttd.last().first.getMttdoid()))
        carregarMacro(lstmttd.takeLast().first);
    else
        conf->getApresentador().critico(nullptr, tr("Erro"), tr("Não foi possível limpar a macro associada ao botão ") + tecla);
}

void frmCadLayoutMacroTd50::on_btnAdicionarRaiz_clicked()
{
    SLOG(LOG_ES, " %s\n", "on_btnAdicionarMacroOculta_clicked()");
    const QListWidgetItem* item = ui->lstwLayoutMacroTd50->currentItem();
    if (!item)
        return;
    lttdoid = item->data(Qt::UserRole).toUInt();
    // The empty entry gives a previous target of 0, so no macro is preselected and none is
    // removed.
    escolherMacro(kRaizOculta, dadosLayoutTd50Menu(), listarDestinos(), lttdoid);
}

void frmCadLayoutMacroTd50::on_btnRemoverRaiz_clicked()
{
    const int linha = ui->lstwRaizes->currentRow();
    if (linha <= 0 || linha >= ui->lstwRaizes->count())
        return;
    if (!perguntar(tr("Tem certeza que deseja remover a raiz selecionada?")))
        return;
    // Done while the row still exists, since its text is what leads to the macro.
    conf->remLayoutTd50MacroMenu(lttdoid, macroDaRaiz(ui->lstwRaizes->item(linha)->text()), 0, 0);
    // Removing the row changes the current one, and its handler would have salvarMacro write the
    // displayed screen, perhaps the one just removed, back into the store.
    naoGuardar = true;
    // takeItem() hands the item over to the caller, who has to delete it.
    delete ui->lstwRaizes->takeItem(linha);
}

// Another screen's shortcut may not be used again; the screen's own stored one may stay.
void frmCadLayoutMacroTd50::on_ledtAtalho_editingFinished()
{
    if (ui->ledtAtalho->text().isEmpty())
        return;
    const uint16_t atalho = atalhoDigitado();
    const uint16_t proprio = conf->getLayoutTd50Menu(lttdoid, mttdoidatual, kTela).getAtalho();
    // The list includes this screen's own shortcut, hence the second test. With 5 and 9 in use and
    // 5 stored here, 5 may stay, 9 is refused and 7 is accepted.
    if (atalhos.contains(atalho) && atalho != proprio) {
        conf->getApresentador().critico(this, windowTitle(), tr("Atalho existente neste layout."));
        ui->ledtAtalho->clear();
    }
}
