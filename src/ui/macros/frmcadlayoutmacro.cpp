/*
 * Edits TMCD macro layouts: a list of layouts, a name and a keyboard of macro places spread over
 * tabs, each place a button that opens its own editor. Opening the window requests the list,
 * choosing a stored layout requests its packed macros, and saving packs all places again and
 * reloads the list. Answers carry a ticket and are dropped unless it belongs to this window and to
 * the load being waited for. limpar() is the common reset: it also disables the tabs and vehicle
 * controls and starts a fleet read, which aplicarVeiculos finishes.
 */
#include "ui/macros/frmcadlayoutmacro.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegExpValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/common/acoesdoescolhido.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/linhaescolhida.h"
#include "ui/common/focoinicial.h"
#include "ui/common/listascompletas.h"
#include "ui/common/retiradaconfirmada.h"
#include "base/sdebug.h"
#include "core/stcomando.h"
#include "platform/apresentador.h"
#include "ui/macros/frmmacro.h"
#include "ui/macros/textomacrotmcd.h"

namespace {
constexpr uint64_t kBitJanela = 0x200;
// Each list row keeps its layout's id under this role. Id 0 marks a row added here and not saved
// yet.
constexpr int kIdLayout = Qt::UserRole;
// The macros a cleared layout starts with, at F1 M1 to F1 M4.
const char* const kPadroes[] = {
    QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Inicio de viagem"),
    QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Fim de viagem"),
    QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Pernoite"),
    QT_TRANSLATE_NOOP("frmCadLayoutMacro", "Reinicio de viagem"),
};

// Indices count from 0 and labels from 1, so index 0 reads "M1".
QString rotuloVazio(int indiceM) { return QStringLiteral("M") + QString::number(indiceM + 1); }

QPushButton* botao(const QString& texto, const char* icone, const char* nome, QWidget* pai)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)), texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}
}  // namespace

// ---- sButtonMacro

sButtonMacro::sButtonMacro(const QString& text, QWidget* parent, int indiceF, int indiceM)
    : QPushButton(text, parent), indiceF(indiceF), indiceM(indiceM)
{
}

void sButtonMacro::esvaziar()
{
    // An empty macro is what marks a place as free. The label goes back to its default for display
    // only; saving ignores it while the macro is empty.
    macro.clear();
    setText(rotuloVazio(indiceM));
}

void sButtonMacro::mousePressEvent(QMouseEvent* event)
{
    // The base class runs first so the button looks pressed. The editor is modal and the matching
    // mouse release may never arrive here, which is why setDown(false) follows it.
    QPushButton::mousePressEvent(event);
    frmMacro editor(macro, text(), indiceF + 1, indiceM + 1, nullptr, conf ? &conf->getApresentador() : nullptr);
    const int r = editor.exec();
    setDown(false);
    // Accepting takes both name and macro. Leaving the editor otherwise changes nothing, except
    // when both are empty there: then the place is emptied too.
    if (r == QDialog::Accepted) {
        setText(editor.getNome());
        macro = editor.getMacro();
    } else if (editor.getNome().isEmpty() && editor.getMacro().isEmpty()) {
        esvaziar();
    }
}

// ---- the window

frmCadLayoutMacro::frmCadLayoutMacro(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    m_abertura = esperaAbertura::de(this, conf);
    leitor = new leitorFrota(this, conf);
    // Each limpar() starts a read, and its end arrives through this signal, which fills the
    // vehicle selector.
    connect(leitor, &leitorFrota::pronto, this, &frmCadLayoutMacro::aplicarVeiculos);
    setWindowTitle(tr("Cadastro de Layout de Macro TMCD"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_macro.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // Creates the widgets that the validator, the connections and the final limpar() use, so it
    // must stay ahead of them.
    montarTela();
    configurarValidador();
    // The close button goes through reject(), as Escape does, so these ways out end in the same
    // slot.
    connect(this, &QDialog::rejected, this, &frmCadLayoutMacro::btnFechar_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnAdicionar_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnEmbarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnDesembarcar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutMacro::btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutMacro::btnExcluir_clicked);
    connect(lstwLayoutMacro, &QListWidget::currentItemChanged, this, &frmCadLayoutMacro::layoutMacroSelecionada);
    m_detalhe = new listasCompletas(this, conf);
    // Slot number 0 stands for the layout's detail; layoutMacroSelecionada uses the same number
    // when it asks for it or declares that none is needed.
    m_detalhe->declarar(0, listasCompletas::daEscolha);
    m_detalhe->proteger({btnSalvar});
    // The chosen layout's name and macros (the frame that holds both) load with each choice;
    // meanwhile it is not saved, deleted or embarked.
    m_escolha = m_abertura->escolha(lstwLayoutMacro, {tabMacros->parentWidget()}, {btnSalvar, btnExcluir, btnEmbarcar});
    acoesDoEscolhido::ligar(lstwLayoutMacro, {btnSalvar, btnExcluir});
    limpar();
}

void frmCadLayoutMacro::montarTela()
{
    auto* cima = new QHBoxLayout;
    cima->addWidget(montarLista(), 1);
    cima->addWidget(montarBotoes());
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cima, 1);
    tudo->addWidget(montarLugares(), 1);
    setMinimumSize(480, 500);  // all nine tabs and the buttons readable on a fresh install
}

QWidget* frmCadLayoutMacro::montarLista()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    lblLayoutMacro = new QLabel(tr("Lista de Layouts de Macro TMCD:"), w);
    lblLayoutMacro->setObjectName(QStringLiteral("lblLayoutMacro"));
    lstwLayoutMacro = new QListWidget(w);
    lstwLayoutMacro->setObjectName(QStringLiteral("lstwLayoutMacro"));
    l->addWidget(lblLayoutMacro);
    l->addWidget(lstwLayoutMacro);
    return w;
}

QWidget* frmCadLayoutMacro::montarBotoes()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    btnAdicionar = botao(tr("&Adicionar"), "adicionar.png", "btnAdicionar", w);
    btnExcluir = botao(tr("E&xcluir"), "excluir.png", "btnExcluir", w);
    btnSalvar = botao(tr("&Salvar"), "salvar.png", "btnSalvar", w);
    btnFechar = botao(tr("&Fechar"), "fechar.png", "btnFechar", w);
    cboVeiculos = new QComboBox(w);
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    btnEmbarcar = botao(tr("E&mbarcar"), "embarcar.png", "btnEmbarcar", w);
    btnDesembarcar = botao(tr("&Desembarcar"), "desembarcar.png", "btnDesembarcar", w);
    for (QWidget* b : {btnAdicionar, btnExcluir, btnSalvar, btnFechar})
        l->addWidget(b);
    l->addStretch();
    // The element type is spelled out because a combo box and push buttons have no common type the
    // compiler could deduce from the braces.
    for (QWidget* b : std::initializer_list<QWidget*>{cboVeiculos, btnEmbarcar, btnDesembarcar})
        l->addWidget(b);
    return w;
}

// Nine tabs F1 to F9 of four macro buttons each.
QWidget* frmCadLayoutMacro::montarLugares()
{
    auto* fra = new QFrame(this);
    fra->setObjectName(QStringLiteral("fraLayoutMacro"));
    auto* l = new QVBoxLayout(fra);
    auto* linhaNome = new QHBoxLayout;
    ledtNomeLayout = new QLineEdit(fra);
    ledtNomeLayout->setObjectName(QStringLiteral("ledtNomeLayout"));
    linhaNome->addWidget(new QLabel(tr("Nome:"), fra));
    linhaNome->addWidget(ledtNomeLayout);
    l->addLayout(linhaNome);
    tabMacros = new QTabWidget(fra);
    tabMacros->setObjectName(QStringLiteral("tabMacros"));
    for (int f = 0; f < macroTMCD::kFuncoes; ++f) {
        auto* aba = new QFrame(tabMacros);
        aba->setObjectName(QStringLiteral("fraMacro%1").arg(f));
        auto* grade = new QGridLayout(aba);
        for (int m = 0; m < macroTMCD::kMacros; ++m) {
            auto* b = new sButtonMacro(rotuloVazio(m), aba, f, m);
            b->setObjectName(QStringLiteral("btnMacroF%1M%2").arg(f + 1).arg(m + 1));
            b->conf = conf;
            grade->addWidget(b, m, 0);
            // The buttons are stored tab by tab, so a place has the index f * 4 + m, both from 0:
            // F2 M3 is 1 * 4 + 2 = 6. Loading a layout indexes this list with macroTMCD::lugar, so
            // the order must match it.
            botoes << b;
        }
        tabMacros->addTab(aba, QStringLiteral("F%1").arg(f + 1));
    }
    l->addWidget(tabMacros);
    return fra;
}

void frmCadLayoutMacro::configurarValidador()
{
    // Accepts unaccented letters, digits, whitespace and a few signs. The pattern also matches an
    // empty text, so saving checks for that itself. It limits typing only: a name set by the code
    // is shown as it is.
    ledtNomeLayout->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
}

// Requests are emitted with this window as their solicitante, so an answer belongs here when the
// command behind its ticket names it.
bool frmCadLayoutMacro::meu(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

bool frmCadLayoutMacro::perguntar(const QString& texto)
{
    return conf->getApresentador().escolher(this, windowTitle(), texto, tr("&Sim"), tr("&Não"));
}

void frmCadLayoutMacro::esvaziarLugares()
{
    for (sButtonMacro* b : qAsConst(botoes))
        b->esvaziar();
}

// The defaults at F1 M1 to F1 M4, a fresh vehicle selector; the list stays.
void frmCadLayoutMacro::limpar()
{
    // Every place is emptied first, since the defaults below cover only F1 and macros of the
    // previous layout would otherwise remain on the other tabs.
    esvaziarLugares();
    for (int m = 0; m < macroTMCD::kMacros; ++m) {
        // The table holds only marked source texts; the translation happens here, at each reset,
        // and so follows the current language. The same text becomes both the name and the content
        // of the macro.
        const QString nome = tr(kPadroes[m]);
        botoes.at(m)->setText(nome);
        botoes.at(m)->macro = macroTMCD::codificar(1, m + 1, nome, nome);
    }
    ledtNomeLayout->clear();
    comboVeiculos::de(cboVeiculos, conf)->cancelar();  // entries still made for an older read
    cboVeiculos->clear();
    cboVeiculos->addItem(tr("Selecione..."));
    // Stays disabled until aplicarVeiculos has a fleet to offer, so no vehicle can be picked from
    // an emptied selector.
    for (QWidget* w : std::initializer_list<QWidget*>{cboVeiculos, btnEmbarcar, btnDesembarcar})
        w->setEnabled(false);
    // The tabs open again once a stored layout's detail has arrived or an unsaved row is chosen.
    tabMacros->setEnabled(false);
    leitor->ler(false);
}

// The TMCD terminals (code 238 on either serial port) outside class 24, in the store's order,
// each id as text.
void frmCadLayoutMacro::aplicarVeiculos()
{
    QVector<dadosVeiculo> escolhidos;
    // The matching vehicles are copied out before the rest is given away, as the moved vector must
    // not be read afterwards.
    QVector<dadosVeiculo> frota = leitor->tomar();
    for (const dadosVeiculo& v : qAsConst(frota))
        if ((v.getVeiserial0() == 238 || v.getVeiserial1() == 238) && v.getVeiEquipClasse() != 24)
            escolhidos << v;
    leitorFrota::descartar(std::move(frota));  // the rest is freed off the event loop
    // Enabled before mostrar is called, because that call is given the two buttons to hold back
    // until the entries exist; enabling them after it could undo the wait.
    for (QWidget* w : std::initializer_list<QWidget*>{cboVeiculos, btnEmbarcar, btnDesembarcar})
        w->setEnabled(true);
    // Thousands of entries are made on a worker; the chooser and its buttons wait for them.
    comboVeiculos::de(cboVeiculos, conf)
        ->mostrar(tr("Selecione..."), std::move(escolhidos), {btnEmbarcar, btnDesembarcar}, true);
}

void frmCadLayoutMacro::esvaziarSessao()
{
    limpar();
    // Keeps the emptying of the list from reaching layoutMacroSelecionada as a change of choice.
    const QSignalBlocker b(lstwLayoutMacro);
    lstwLayoutMacro->clear();
    close();
}

// Disabled until the list answer comes; the previous list goes first, so nothing of an
// earlier login or opening can be acted on meanwhile.
void frmCadLayoutMacro::show()
{
    // The permission is checked before anything is reset. The message has no parent because the
    // window is not on screen at this point.
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!m_abertura->abrir())
        return;
    // Administrator logins do not see the vehicle selector or the two buttons that act on it; they
    // can still edit layouts.
    const bool admin = conf->getLoginAdministrador();
    for (QWidget* w : std::initializer_list<QWidget*>{cboVeiculos, btnEmbarcar, btnDesembarcar})
        w->setVisible(!admin);
    {
        const QSignalBlocker b(lstwLayoutMacro);
        lstwLayoutMacro->clear();
    }
    linhaEscolhida::esquecer(lstwLayoutMacro);  // an opening chooses none
    limpar();
    // Sent last, after the old list and choice are gone, so the answer fills a window that is
    // already reset.
    emit getLayoutMacro(this);
}

void frmCadLayoutMacro::getLayoutMacroOk(uint16_t ticket, const QList<uint32_t>& acemoid,
                                         const QStringList& acemnomes, const QStringList& acemlogins)
{
    // Ownership is tested first, so a ticket of another window never reaches the loading state.
    if (!meu(ticket) || !m_abertura->carregada(ticket))
        return;
    limpar();
    {
        // Filling the list must not look like the operator choosing rows, or a detail could be
        // requested for one of them midway.
        const QSignalBlocker b(lstwLayoutMacro);
        lstwLayoutMacro->clear();
        // The ids decide how many rows there are; a missing login or name gives an empty part in
        // the text.
        for (int i = 0; i < acemoid.size(); ++i) {
            auto* item = new QListWidgetItem(acemlogins.value(i) + QStringLiteral(": ") + acemnomes.value(i));
            item->setData(kIdLayout, acemoid.at(i));
            lstwLayoutMacro->addItem(item);
        }
        // Leaves no row current. The signal blocker ends with this block, so a choice made after
        // it can trigger the loading of its detail.
        lstwLayoutMacro->setCurrentRow(-1);
    }
    // After a save, the layout saved (or the one the operator chose since); an opening, none.
    linhaEscolhida::escolher(lstwLayoutMacro, false);
}

void frmCadLayoutMacro::layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current)
        return;
    const QString texto = current->text();
    // Takes what follows the colon and one space: in "op1: Rota 1" the colon is at 3, so the name
    // starts at 5. "*novo" has no colon, so -1 + 2 = 1 skips just the asterisk and leaves "novo".
    ledtNomeLayout->setText(texto.mid(texto.indexOf(QLatin1Char(':')) + 2));
    const uint32_t id = current->data(kIdLayout).toUInt();
    // The new choice is announced before any request, so that a detail still on its way for an
    // earlier row can be told apart from this one's.
    m_detalhe->escolher();
    if (id != 0) {
        esvaziarLugares();  // the layout chosen before's keys, until this one's come
        m_abertura->escolher(m_escolha, [&] {
            m_detalhe->pedir(0, [&] { emit getDetalhesLayoutMacro(this, id, ledtNomeLayout->text()); });
        });
    } else {
        // An unsaved row has nothing to load, so the wait is lifted and the tabs are opened at
        // once.
        m_detalhe->semPedido(0);
        m_abertura->livre(m_escolha);
        tabMacros->setEnabled(true);
    }
}

// Exactly the layout's own macros: a place the stored layout leaves empty stays empty (the
// defaults are for new layouts only). A macro that names no place is left out. Only the text
// of the layout chosen last is shown: another's would be saved under its id.
void frmCadLayoutMacro::getLayoutMacroDetalheOk(uint16_t ticket, const QString& configuracao)
{
    const stComando pedido = conf->getComando(ticket);
    // The tests run from left to right: only a ticket of this window reaches the two trackers, and
    // only one the first accepts reaches the second.
    if (pedido.solicitante != this || !m_detalhe->chegou(ticket) || !m_abertura->carregada(m_escolha, ticket))
        return;
    // limpar() writes the four default macros, so the places must be emptied after it; in the
    // other order a stored layout would gain defaults it does not have.
    limpar();
    esvaziarLugares();
    // The name comes from the data of the request this answers, as its second element, because the
    // answer carries only the macros. If it is absent the field is left empty.
    ledtNomeLayout->setText(pedido.dados.toList().value(1).toString());
    for (const QString& m : macroTMCD::desempacotar(configuracao)) {
        // A negative index means that the macro names no place. When two macros name the same
        // place, the later one replaces the earlier.
        const int i = macroTMCD::lugar(m);
        if (i < 0) {
            SLOG(LOG_ES, " macro fora do teclado: %s\n", SL1(m.left(4)));
            continue;
        }
        botoes.at(i)->macro = m;
        botoes.at(i)->setText(macroTMCD::nomeDaMacro(m));
    }
    tabMacros->setEnabled(true);
}

void frmCadLayoutMacro::btnAdicionar_clicked()
{
    // Must precede setCurrentItem: choosing the new row opens the tabs, and a reset after that
    // would disable them again and clear the name.
    limpar();
    auto* item = new QListWidgetItem(tr("*novo"));
    item->setData(kIdLayout, 0u);
    lstwLayoutMacro->addItem(item);
    lstwLayoutMacro->setCurrentItem(item);
    focoInicial::dar(ledtNomeLayout);  // the placeholder name, typed over
}

void frmCadLayoutMacro::btnSalvar_clicked()
{
    const QListWidgetItem* item = lstwLayoutMacro->currentItem();
    if (!item)
        return;
    // Outer spaces go and inner runs shrink to one, so "  Rota   1 " is saved as "Rota 1". A name
    // made only of spaces, which the validator allows, becomes empty and is refused.
    const QString nome = ledtNomeLayout->text().simplified();
    if (nome.isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
        ledtNomeLayout->setFocus();
        return;
    }
    QStringList rotulos;
    QList<QString> macros;
    // All macros are collected in button order, but labels only from filled places. Free places
    // repeat "M1" to "M4" on every tab and would otherwise be reported as duplicates.
    for (const sButtonMacro* b : qAsConst(botoes)) {
        macros << b->macro;
        if (!b->macro.isEmpty())
            rotulos << b->text().trimmed().toUpper();
    }
    // Labels were trimmed and put in upper case, so "Pernoite" and "pernoite " count as the same
    // name. The first repeated one stops the save.
    for (const QString& r : qAsConst(rotulos))
        if (rotulos.count(r) > 1) {
            conf->getApresentador().critico(this, tr("Erro"),
                                            tr("Macro com nome repetido: ") + QLatin1Char('"') + r + QStringLiteral("\"."));
            return;
        }
    // The current row is remembered before the request, since the list is rebuilt after the save
    // and its items are replaced.
    linhaEscolhida::guardar(lstwLayoutMacro);
    emit insLayoutMacro(this, item->data(kIdLayout).toUInt(), nome, macroTMCD::empacotar(macros));
}

void frmCadLayoutMacro::insLayoutMacroOk(uint16_t ticket, uint32_t id)
{
    if (!meu(ticket))
        return;
    // The list again: the window waits for it as when it opens; closed meanwhile, a late
    // answer changes nothing. The layout saved is chosen in it, a new one by the id it got.
    if (!isVisible())
        return;
    // With an id of 0 the choice remembered by btnSalvar_clicked stands.
    if (id != 0)
        linhaEscolhida::guardar(lstwLayoutMacro, id);
    limpar();
    // Declared before the request, as show() does with abrir(), because getLayoutMacroOk takes
    // only a list the window is waiting for.
    m_abertura->recarregar();
    emit getLayoutMacro(this);
}

void frmCadLayoutMacro::btnExcluir_clicked()
{
    QListWidgetItem* item = lstwLayoutMacro->currentItem();
    if (!item || !perguntar(tr("Tem certeza que deseja excluir este layout?")))
        return;
    // The id is copied here and captured by value, so the request does not depend on the row still
    // existing when it is sent.
    const uint32_t id = item->data(kIdLayout).toUInt();
    if (id == 0) {
        emit excluirLayoutMacro(this, id);
        // Deleting an item also takes it out of its list. Another row may become current as a
        // result, which runs layoutMacroSelecionada.
        delete item;  // never saved: nothing of it on the service
        return;
    }
    // The row leaves once the service accepts the delete: refused, the list stays as it was.
    retiradaConfirmada::enviar(this, conf, 98, lstwLayoutMacro, id, [this, id] { emit excluirLayoutMacro(this, id); });
}

void frmCadLayoutMacro::btnEmbarcar_clicked()
{
    const QListWidgetItem* item = lstwLayoutMacro->currentItem();
    // Index 0 is the "Selecione..." entry and -1 means no entry, so real vehicles start at 1.
    if (cboVeiculos->currentIndex() <= 0 || !item) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja embarcar") + QStringLiteral(" \"") + item->text()
                             + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ') + cboVeiculos->currentText()
                             + QLatin1Char('?');
    // The vehicle id is stored in the selector as text, hence the conversion; the layout id comes
    // from the list row.
    if (perguntar(pergunta))
        emit embarcarLayoutMacro(this, cboVeiculos->currentData().toUInt(), item->data(kIdLayout).toUInt());
}

void frmCadLayoutMacro::btnDesembarcar_clicked()
{
    // Only a vehicle is needed here: the removal names no layout, so the list may be without a
    // choice.
    if (cboVeiculos->currentIndex() <= 0) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    if (perguntar(tr("Tem certeza que deseja desembarcar a macro do veículo ") + cboVeiculos->currentText()
                  + QLatin1Char('?')))
        emit desembarcarLayoutMacro(this, cboVeiculos->currentData().toUInt());
}
