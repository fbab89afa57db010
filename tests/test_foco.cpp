// The keyboard in the windows the main window opens, as an operator meets it: each window is
// opened through its menu entry or shortcut against the simulator and, once loaded, takes keys
// as the window system hands them in. A letter lands in a field or moves a list's row; Space and
// Enter press no button (Enter only the one the window made its default) and close, add or
// open nothing. Under a wait's sign Space and Enter do nothing, and the keyboard comes back
// where it was once the wait ends, after a no-answer box too.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <qpa/qwindowsysteminterface.h>

#include "apresentadorgravador.h"
#include "carregamento.h"
#include "gatilhosprincipal.h"
#include "core/cliconf.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "limitecurto.h"
#include "modal.h"
#include "ocioso.h"
#include "simservidor.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/common/esperapedido.h"
#include "ui/common/focoinicial.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/veucarregamento.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmmain.h"

namespace {

using entrega = QWindowSystemInterface::AsynchronousDelivery;

// A key as the window system hands it in to the window that has the keyboard.
void tecla(int codigo, const QString& texto = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWindow* janela = QGuiApplication::focusWindow();
    QVERIFY(janela);
    QWindowSystemInterface::handleKeyEvent<entrega>(janela, QEvent::KeyPress, codigo, mods, texto);
    QWindowSystemInterface::handleKeyEvent<entrega>(janela, QEvent::KeyRelease, codigo, mods, texto);
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

// What the operator sees of a window's fields and lists.
struct estado {
    QMap<QString, QString> campos;  // a field's text
    QMap<QString, int> linhas;      // a list's rows
    QMap<QString, int> atual;       // a list's current row
    QStringList novos;              // rows of a new, unsaved entry

    static QString chave(const QWidget* w, const QWidget* janela)
    {
        QStringList r;
        for (const QWidget* p = w; p && p != janela; p = p->parentWidget())
            r.prepend(QString::fromLatin1(p->metaObject()->className()) + QLatin1Char(':') + p->objectName());
        return r.join(QLatin1Char('/'));
    }

    static estado de(QWidget* janela)
    {
        estado e;
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (w->window() != janela)
                continue;
            QString k = chave(w, janela);
            for (int n = 2; e.campos.contains(k) || e.atual.contains(k); ++n)
                k = chave(w, janela) + QLatin1Char('#') + QString::number(n);
            if (auto* l = qobject_cast<QLineEdit*>(w))
                e.campos.insert(k, l->text());
            else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
                e.campos.insert(k, t->toPlainText());
            else if (auto* t = qobject_cast<QTextEdit*>(w))
                e.campos.insert(k, t->toPlainText());
            else if (auto* c = qobject_cast<QComboBox*>(w))
                e.atual.insert(k, c->currentIndex());
            else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
                bool deCombo = false;
                for (QObject* o = v->parent(); o && o != janela; o = o->parent())
                    deCombo = deCombo || qobject_cast<QComboBox*>(o);
                if (deCombo)
                    continue;
                const int n = v->model()->rowCount(v->rootIndex());
                e.linhas.insert(k, n);
                e.atual.insert(k, v->currentIndex().row());
                for (int i = 0; i < n; ++i)
                    if (v->model()->index(i, 0, v->rootIndex()).data().toString().startsWith(QLatin1Char('*')))
                        e.novos << k;
            }
        }
        return e;
    }
};

// The lists of `janela` an operator can move in by a letter: the letter of a row other than
// the current one.
QStringList letrasDasListas(QWidget* janela)
{
    QStringList r{QStringLiteral("q"), QStringLiteral("7")};  // a text and a number field take these
    for (QComboBox* c : janela->findChildren<QComboBox*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->window() != janela || c->isEditable())
            continue;
        const QString atual = c->currentText().left(1).toLower();
        for (int i = 0; i < c->count(); ++i) {
            const QString l = c->itemText(i).left(1).toLower();
            if (!l.isEmpty() && l.at(0).unicode() < 128 && l.at(0).isLetterOrNumber() && l != atual && !r.contains(l)) {
                r << l;
                break;
            }
        }
    }
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        if (!v->model() || !v->isVisible() || !v->isEnabled() || v->window() != janela)
            continue;
        const QString atual = v->currentIndex().sibling(v->currentIndex().row(), 0).data().toString().left(1).toLower();
        for (int i = 0; i < v->model()->rowCount(v->rootIndex()); ++i) {
            const QString l = v->model()->index(i, 0, v->rootIndex()).data().toString().left(1).toLower();
            if (!l.isEmpty() && l.at(0).unicode() < 128 && l.at(0).isLetterOrNumber() && l != atual && !r.contains(l)) {
                r << l;
                break;
            }
        }
    }
    return r;
}

QString nomeBotao(const QAbstractButton* b)
{
    return b->objectName().isEmpty() ? b->text() : b->objectName();
}

// Counts every click of a button and every window shown, and closes a modal dialog a key opened.
class vigia : public QObject
{
public:
    vigia() { qApp->installEventFilter(this); }
    ~vigia() override { qApp->removeEventFilter(this); }
    void observar(QWidget* janela)
    {
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::clicked, this, [this, b] { clicados << nomeBotao(b); });
    }
    void esquecer()
    {
        clicados.clear();
        mostradas.clear();
    }
    QStringList clicados;
    QStringList mostradas;
    QPointer<QWidget> recebeu;  // the first to receive the last key

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && o->isWidgetType() && !recebeu)
            recebeu = static_cast<QWidget*>(o);
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!janelasTeste::ehJanela(w) || qobject_cast<QMenu*>(w))
            return false;
        mostradas << janelasTeste::nome(w);
        if (w->isModal())
            janelasTeste::fecharNaVez(w);
        return false;
    }
};

// The buttons a dialog made its default itself, read as it shows (Qt picks one of its own only
// after that), by the dialog's name.
class padroesAoMostrar : public QObject
{
public:
    explicit padroesAoMostrar(QMap<QString, QStringList>* padroes) : m_padroes(padroes) { qApp->installEventFilter(this); }
    ~padroesAoMostrar() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* d = qobject_cast<QDialog*>(o);
        if (e->type() != QEvent::Show || !d || !d->isWindow())
            return false;
        QStringList r;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->window() == d && b->isDefault())
                r << nomeBotao(b);
        (*m_padroes)[janelasTeste::nome(d)] = r;
        return false;
    }

private:
    QMap<QString, QStringList>* m_padroes;
};

// Clicks the first row of the first list of `janela` that has rows, as the operator chooses
// one; false when it has none.
bool clicarPrimeira(QWidget* janela)
{
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        if (v->window() != janela || !v->isVisible() || !v->isEnabled() || !v->model()
            || v->model()->rowCount(v->rootIndex()) == 0 || qobject_cast<QComboBox*>(v->parentWidget()))
            continue;
        bool deCombo = false;
        for (QObject* p = v->parent(); p && p != janela; p = p->parent())
            deCombo = deCombo || qobject_cast<QComboBox*>(p);
        if (deCombo)
            continue;
        const QModelIndex i = v->model()->index(0, 0, v->rootIndex());
        v->scrollTo(i);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(i).center());
        return true;
    }
    // No list: its first choice still on its first entry ("Selecione..."), moved down a row.
    for (QComboBox* c : janela->findChildren<QComboBox*>())
        if (c->window() == janela && c->isVisible() && c->isEnabled() && c->count() > 1 && c->currentIndex() == 0) {
            c->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(c, Qt::Key_Down);
            return true;
        }
    return false;
}

// The tab page `w` sits on made current by a click on its tab, as the operator reaches it; false
// when it is on no tab page, or its tab is off.
bool clicarAba(QWidget* w)
{
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        auto* abas = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
        if (!abas)
            continue;
        const int i = abas->indexOf(p);
        if (i < 0 || i == abas->currentIndex())
            continue;
        if (!abas->isTabEnabled(i))
            return false;
        QTabBar* barra = abas->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(i).center());
        return true;
    }
    return false;
}

// While alive, a modal dialog that shows is closed as its loop starts.
class modaisFechados : public QObject
{
public:
    explicit modaisFechados(bool* visto) : m_visto(visto) { qApp->installEventFilter(this); }
    ~modaisFechados() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (QWidget* w = janelasTeste::modalMostrado(o, e)) {
            *m_visto = true;
            janelasTeste::fecharNaVez(w);
        }
        return false;
    }

private:
    bool* m_visto;
};


// The modal windows the program opens, each as its operator opens it: the main window's entry or
// shortcut, then the controls clicked in turn, each in the window the one before opened (`^`
// first chooses the first row of the window's first list, or the second entry of its first
// choice; `a+b`: a, then b, in the same window). Found in the code by what runs a loop
// of its own or is made modal (exec(), setModal, setWindowModality) under src/ui. `nota`: why
// its keys cannot be checked here; the row is skipped saying so.
struct modal {
    const char* nome;
    const char* abertura;
    QList<const char*> passos;
    const char* classe;
    const char* nota;
};

// clang-format off
const modal kModais[] = {
    {"Grupos de Áreas AVD",               "actGrupoAreasAvd",             {},                                  "frmCadGrupoAreasAVD", nullptr},
    {"Vínculo de motoristas a grupos",    "actVinculoMotoristasGrupo",    {},                                  "frmassociarmotoristasgrupos", nullptr},
    {"Ajuste de ponto (filtro)",          "actManutencaoPonto",           {},                                  "frmFiltroAjusteTempoDirecao", nullptr},
    {"Ajuste de ponto",                   "actManutencaoPonto",           {"^btnOK"},                          "frmManutencaoPonto", nullptr},
    {"Ajuste de ponto, macro",            "actManutencaoPonto",           {"^btnOK", "btnAdicionar"},          "frmUpdatesPonto", nullptr},
    {"Ajuste de ponto, ausência",         "actManutencaoPonto",           {"^btnOK", "btnAdicionarAusencia"},  "frmCadAusencia", nullptr},
    {"Ausências (filtro)",                "actJustificativasAusencia",    {},                                  "frmFiltroCadAusencia", nullptr},
    {"Ausências",                         "actJustificativasAusencia",    {"^btnOK"},                          "frmListaAusencia", nullptr},
    {"Ausências, editor",                 "actJustificativasAusencia",    {"^btnOK", "btnAdicionar"},          "frmCadAusencia", nullptr},
    {"Ícone do veículo",                  "actConfigurarIconeVeiculo",    {},                                  "frmConfigurarIconeVeiculo", nullptr},
    {"Texto livre TD50 (Ctrl+Shift+T)",   "atalhoTextoLivreTd50",         {},                                  "frmTextoLivreTD50", nullptr},
    {"Requisitar imagem (Ctrl+Shift+R)",  "atalhoRequisitarImagem",       {},                                  "dialogoComando", nullptr},
    {"Gravar imagem (Ctrl+Shift+G)",      "atalhoGravarImagem",           {},                                  "dialogoComando", nullptr},
    {"Grupo de Motoristas, editor",       "actGrupoMotoristas",           {"btnAdicionar"},                    "frmCadGrupoEdit", nullptr},
    {"Grupo de Motoristas, editar",       "actGrupoMotoristas",           {"^btnEditar"},                      "frmCadGrupoEdit", nullptr},
    {"Motorista, editor",                 "actMotorista",                 {"btnAdicionar"},                    "frmMotorista", nullptr},
    {"Motorista, editar",                 "actMotorista",                 {"^btnEditar"},                      "frmMotorista", nullptr},
    {"Tabela de Feriados, editor",        "actCadastroFeriados",          {"btnAdicionar"},                    "frmCadFeriados", nullptr},
    {"Justificativa, editor",             "actJustificativas",            {"btnAdicionar"},                    "frmCadJustificativaPopUp", nullptr},
    {"Frase, editor",                     "actFrasesPersonalizadas",      {"btnAdicionar"},                    "frmCadFrasePopUp", nullptr},
    {"Regra de tempo de direção, editor", "actRegras",                    {"btnAdicionar"},                    "frmCadTDParametros", nullptr},
    {"Rotina agendada, editor",           "actAgendamentoMensal",         {"btnAdicionar"},                    "frmEditarRotinaTD", nullptr},
    {"Macro TD50, editor",                "actMacrosTd50",                {"btnAdicionar"},                    "frmMacroTd50", nullptr},
    {"Layout TMCD, macro de uma tecla",   "actLayoutMacroTmcd",           {"^btnMacroF1M1"},                   "frmMacro", nullptr},
    {"Layout TD50, macro de uma tecla",   "actLayoutMacroTd50",           {"^btnAdicionarRaiz"},               "QDialog", nullptr},
    {"Sequência de macro, envio",         "actSequenciaMacroTd50",        {"btnAdicionar"},                    "frmUploadSequenciaMacroTd50", nullptr},
    {"Sequência de macro, veículos",      "actSequenciaMacroTd50",        {"^btnSelecionarVeiculos"},          "frmSelecionarVeiculos", nullptr},
    {"Ação embarcada AVD, editor",        "actAcaoEmbarcadaAvd",          {"btnAdicionar"},                    "frmCadAcaoEmbarcadaDetalheMTC600", nullptr},
    {"Ação embarcada AVD, busca",         "actAcaoEmbarcadaAvd",          {"btnAdicionar", "tbtnItemArea"}, "frmBuscar", nullptr},
    {"Layout de ações AVD, nome",         "actLayoutAcaoEmbarcadaAvd",    {"btnAdicionar"},                    "QDialog", nullptr},
    {"Login, editor",                     "actLogins",                    {"btnAdicionar"},                    "frmCadLoginDetalhe", nullptr},
    {"Login, editar",                     "actLogins",                    {"^btnEditar"},                      "frmCadLoginDetalhe", nullptr},
    {"Tempo de envio de posições", "menuFuncoes/Tempo de envio de posições", {}, "dialogoComando", nullptr},
    {"Intervalo de Posições Satelital", "menuFuncoes/Intervalo de Posições Satelital", {}, "dialogoComando", nullptr},
    {"Ajuste de Odômetro", "menuFuncoes/Ajuste de Odômetro", {}, "dialogoComando", nullptr},
    {"Ajuste de Horímetro", "menuFuncoes/Ajuste de Horímetro", {}, "dialogoComando", nullptr},
    {"Ajuste de Fuso Horário", "menuFuncoes/Ajuste de Fuso Horário", {}, "dialogoComando", nullptr},
    {"Disparo de áudio AVD", "menuFuncoes/Disparo de áudio AVD", {}, "dialogoComando", nullptr},
    {"Texto Livre Teclado", "menuFuncoes/Texto Livre Teclado", {}, "dialogoComando", nullptr},
    {"Texto Livre TAVMDT", "menuFuncoes/Texto Livre TAVMDT", {}, "frmTextoLivreTD50", nullptr},
    {"Posições no mapa", "menuFuncoes/Posições no mapa", {}, "dialogoComando", nullptr},
    {"Criar ponto de referência", "menuFuncoes/Criar ponto de referência", {}, "frmPontoReferencia", nullptr},
    {"Velocidade máxima",                 "menuFuncoes/Velocidade máxima", {},                                 "dialogoComando", nullptr},
    {"Inserir nota 1",                    "menuFuncoes/Inserir nota 1",   {},                                  "dialogoComando", nullptr},
    {"Setar Senha de Coação",             "menuFuncoes/Setar Senha de Coação", {},                             "frmSetarSenhaCoacao", nullptr},
    {"Início de operação",                "menuFuncoes/Início de operação", {},                                "dialogoInicioOperacao", nullptr},
    {"Layout de teclado atual", "menuFuncoes/Layout de teclado atual", {}, "dialogoLayoutEmbarcado", "the simulated fleet carries no keyboard layout: it says so in a box"},
    {"Layout de teclado atual TMS3", "menuFuncoes/Layout de teclado atual TMS3", {}, "frmLayoutAtualTMS3", "the simulated fleet carries no keyboard layout: it says so in a box"},
    {"Layout TD50", "menuFuncoes/Layout TD50", {}, "frmLayoutEmbarcado", nullptr},
    {"De ação embarcada AVD", "menuFuncoes/De ação embarcada AVD", {}, "QDialog", nullptr},
    {"Veículos em teste de pânico", "menuFuncoes/Veículos em teste de pânico", {}, "frmRelatorioTexto", nullptr},
    {"Motoristas embarcados", "menuFuncoes/Motoristas embarcados", {}, "frmRelatorioMotoristasEmbarcados", nullptr},
    {"Cancelar comando", "menuFuncoes/Cancelar comando", {}, "frmCancelarComando", nullptr},
    {"Grupo de pontos, envio",            "actGrupoPontosEmbarcados",     {"^btnEnviar"},                      "frmSelecionarVeiculos", nullptr},
    {"Layout de pontos, itens",           "actLayoutPontos",              {"^btnEditar+btnAdicionarItem"},     "frmSelecaoListWidget", "Editar leaves Adicionar item off here: the path to it is not found yet"},
    {"Layout de pontos, cópia",           "actLayoutPontos",              {"^btnEditar+btnCopiar"},            "frmSelecaoListWidget", "Editar leaves Copiar off here: the path to it is not found yet"},
    {"Rota embarcável, embarque",         "actRotaEmbarcavel",            {"^btnEmbarcar"},                    "frmEmbarqueRota", "the first simulated route is not ready to embark: Embarcar stays off"},
    {"Rota embarcável, mapa",             "actRotaEmbarcavel",            {"^btnAbrirMapa"},                   "frmCadRotaEmbarcadaMapa", "a web page: no web view offscreen"},
    {"Veículo, ponto de uma ocorrência",  "atalhoMostrarVeiculo",         {"^btnCriarPontoReferencia"},        "QDialog", "the vehicle the shortcut opens has no occurrence to choose"},
    {"Rotograma, novo layout",            "actRotogramaFalado",           {"btnNovoLayout"},                   "InputDialog", nullptr},
    {"Rotograma, novo grupo",             "actRotogramaFalado",           {"^btnAdicionarGrupo"},              "InputDialog", nullptr},
    {"Rotograma, grupo",                  "actRotogramaFalado",           {"^btnEditarGrupo"},                 "frmEditarGrupoRotograma", nullptr},
    {"Rotograma, ações do grupo",         "actRotogramaFalado",           {"^btnEditarAcoes"},                 "frmItensAnaliseRotograma", nullptr},
    {"Rotograma, embarque",               "actRotogramaFalado",           {"^btnEmbarcarLayout"},              "frmSelecionarVeiculos", nullptr},
    {"Rotograma, setas de área",          "actRotogramaFalado",           {"^btnVelocidadeAreaGrupo"},         "frmItensAnaliseRotogramaVelocidadeArea", "a web page: no web view offscreen"},
    {"Áreas online, importação",          "actDesenharAreaOnline",        {"btnImportarArea"},                 "frmImpAreaModelo", nullptr},
    {"Áreas online, cópia",               "actDesenharAreaOnline",        {"^btnCopiar"},                      "QDialog", nullptr},
    {"Áreas online, editor",              "actDesenharAreaOnline",        {"btnAdicionar"},                    "frmCadAreaOnlineWebFrame", "a web page: no web view offscreen"},
    {"Relatórios, Acessos por login", "menuRelatorios/Acessos por login", {}, "QDialog", nullptr},
    {"Relatórios, Alterações de rotograma", "menuRelatorios/Alterações de rotograma", {}, "QDialog", nullptr},
    {"Relatórios, Consolidado da frota", "menuRelatorios/Consolidado da frota", {}, "QDialog", nullptr},
    {"Relatórios, Embarque de rotograma", "menuRelatorios/Embarque de rotograma", {}, "QDialog", nullptr},
    {"Relatórios, Mensagens de teclado", "menuRelatorios/Mensagens de teclado", {}, "QDialog", nullptr},
    {"Relatórios, Motoristas por nome", "menuRelatorios/Motoristas por nome", {}, "QDialog", nullptr},
    {"Relatórios, Ocorrências antigas", "menuRelatorios/Ocorrências antigas", {}, "QDialog", nullptr},
    {"Relatórios, Relatório de comandos enviados", "menuRelatorios/Relatório de comandos enviados", {}, "QDialog", nullptr},
    {"Relatórios, Relatório de eventos", "menuRelatorios/Relatório de eventos", {}, "QDialog", nullptr},
    {"Relatórios, Relatório de excesso de velocidade", "menuRelatorios/Relatório de excesso de velocidade", {}, "QDialog", nullptr},
    {"Relatórios, Relatório de posições", "menuRelatorios/Relatório de posições", {}, "QDialog", nullptr},
    {"Relatórios, Relatório de velocidade", "menuRelatorios/Relatório de velocidade", {}, "QDialog", nullptr},
};
// clang-format on

}  // namespace

class TestFoco : public QObject
{
    Q_OBJECT

    using abertura = gatilhosPrincipal::abertura;

    std::unique_ptr<janelaSim> m_j;
    QList<abertura> m_aberturas;
    bool m_modalNaAbertura = false;
    // The buttons each window made its default itself, before any opening.
    QMap<QString, QStringList> m_padroes;
    std::unique_ptr<padroesAoMostrar> m_padroesAoMostrar;
    QString m_semAbertura;  // why the last opening opened nothing

    bool ocioso() { return esperarOcioso(*m_j->sim, m_j->janela.get()); }

    QList<QWidget*> visiveis() { return janelasTeste::visiveis(m_j->janela.get()); }

    void fecharJanelas()
    {
        for (QWidget* w : visiveis())
            w->close();
        QCoreApplication::processEvents();
    }

    // Every window the main window opens from its menus and shortcuts, by what it wired to them;
    // the ones that open a page or a box of their own (about, manual, globe, chat) and the modal
    // dialogs that run their own loop are left out.
    void montarAberturas()
    {
        frmMain& j = *m_j->janela;
        m_aberturas << gatilhosPrincipal::aberturas(j, false);
        // The report windows a login lists under "Relatórios", each entry.
        QList<QAction*> acoes = j.findChild<QMenu*>(QStringLiteral("menuRelatorios"))->actions();
        while (!acoes.isEmpty()) {
            QAction* a = acoes.takeFirst();
            if (a->menu())
                acoes += a->menu()->actions();
            else if (!a->isSeparator())
                m_aberturas << abertura{QStringLiteral("menuRelatorios/") + a->text().remove(QLatin1Char('&')),
                                        [a] { a->trigger(); }};
        }
    }

    // Loaded, with no sign of a wait left over it.
    static bool semEspera(const QWidget* janela)
    {
        if (carregando(janela) || escolhaCarregando(janela))
            return false;
        if (const esperaPedido* e = esperaPedido::da(janela); e && e->ativa())
            return false;
        for (const veuCarregamento* v : janela->findChildren<veuCarregamento*>(QString(), Qt::FindDirectChildrenOnly))
            if (v->isVisible())
                return false;
        return true;
    }

    // What the operator clicks or presses to open `nome`: a row of the openings, or an entry or
    // shortcut of the main window that runs its window's loop itself.
    std::function<void()> disparo(const QString& nome)
    {
        for (const abertura& a : qAsConst(m_aberturas))
            if (a.nome == nome)
                return a.abrir;
        if (nome.startsWith(QLatin1String("menuFuncoes/"))) {
            const QString entrada = nome.mid(12);
            return [this, entrada] {
                if (!noMenuDeFuncoes(entrada))
                    m_semAbertura = QStringLiteral("no vehicle's function menu has \"%1\"").arg(entrada);
            };
        }
        QObject* o = m_j->janela->findChild<QObject*>(nome);
        if (auto* a = qobject_cast<QAction*>(o))
            return [a] { a->trigger(); };
        if (auto* t = qobject_cast<QShortcut*>(o))
            return [t] { emit t->activated(); };
        return {};
    }

    // A right click on the first vehicle whose function menu has `entrada`, and the entry chosen
    // with the keyboard, as the grid's own menu takes it.
    bool noMenuDeFuncoes(const QString& entrada)
    {
        auto* grade = m_j->janela->findChild<tabelaMonitor*>();
        bool achou = false;
        for (int r = 0; r < grade->model()->rowCount() && !achou; ++r) {
            grade->selectRow(r);
            QTimer vez;
            vez.setInterval(5);
            connect(&vez, &QTimer::timeout, this, [&vez, &achou, entrada] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                vez.stop();
                // The entry's menus from the top down, and the entry.
                QList<QAction*> caminho;
                std::function<bool(QMenu*)> procurar = [&](QMenu* m) {
                    for (QAction* a : m->actions()) {
                        if (!a->isVisible() || !a->isEnabled())
                            continue;
                        caminho << a;
                        if (a->menu() ? procurar(a->menu()) : a->text().remove(QLatin1Char('&')) == entrada)
                            return true;
                        caminho.removeLast();
                    }
                    return false;
                };
                if (!procurar(menu)) {
                    menu->close();
                    return;
                }
                achou = true;
                QMenu* m = menu;
                for (QAction* a : qAsConst(caminho)) {
                    m->setActiveAction(a);
                    QTest::keyClick(m, a->menu() ? Qt::Key_Right : Qt::Key_Return);
                    m = a->menu();
                }
            });
            vez.start();
            const QRect linha = grade->visualRect(grade->currentIndex());
            QContextMenuEvent ev(QContextMenuEvent::Keyboard, linha.center(), grade->viewport()->mapToGlobal(linha.center()));
            QApplication::sendEvent(grade->viewport(), &ev);
        }
        return achou;
    }

    QPointer<QWidget> abrir(const abertura& a)
    {
        fecharJanelas();
        ocioso();
        const QList<QWidget*> antes = visiveis();
        // A modal dialog runs a loop of its own inside the opening: closed, the row is skipped.
        m_modalNaAbertura = false;
        modaisFechados fechar(&m_modalNaAbertura);
        a.abrir();
        if (m_modalNaAbertura)
            return nullptr;
        QPointer<QWidget> janela;
        ocioso();  // some show only once their answers are in
        for (QWidget* w : visiveis())
            if (!antes.contains(w))
                janela = w;
        if (!janela)
            return nullptr;
        const auto livre = [&janela] { return !janela || semEspera(janela); };
        (void)QTest::qWaitFor(livre, kEspera);
        ocioso();
        if (!QTest::qWaitFor(livre, kEspera))
            return nullptr;
        (void)QTest::qWaitFor([&] { return janela && QGuiApplication::focusWindow() == janela->windowHandle(); }, kEspera);
        return janela;
    }

private slots:
    void initTestCase()
    {
        simConfig cfg;
        cfg.veiculos = 12;
        m_j = std::make_unique<janelaSim>(cfg);
        QVERIFY(m_j->entrar());
        m_j->janela->findChild<tabelaMonitor*>()->selectRow(0);  // the vehicle the shortcuts open
        m_padroesAoMostrar = std::make_unique<padroesAoMostrar>(&m_padroes);
        montarAberturas();
        QVERIFY(m_aberturas.size() > 40);
        for (QWidget* w : m_j->janela->findChildren<QWidget*>())
            if (janelasTeste::ehJanela(w))
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->isDefault())
                        m_padroes[janelasTeste::nome(w)] << nomeBotao(b);
    }

    void cleanup()
    {
        fecharJanelas();
        ocioso();
        m_j->caixas->caixas.clear();
        m_j->caixas->respostas.clear();
    }

    // Every window the main window opens, loaded: a letter lands in a field or moves a list's
    // row; Space presses no button and adds, opens or closes nothing; Enter presses no button
    // but the one the window made its default itself.
    void teclasAoAbrir_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < m_aberturas.size(); ++i)
            QTest::newRow(qPrintable(m_aberturas.at(i).nome)) << i;
    }
    void teclasAoAbrir()
    {
        QFETCH(int, indice);
        QPointer<QWidget> janela = abrir(m_aberturas.at(indice));
        if (!janela)
            QSKIP("opens no window of its own, or a modal dialog with a loop of its own (keyed in teclasNosModais)");
        verificarTeclas(janela);
    }

    // Every modal window, opened as the operator opens it (the entry, then each button in the
    // window the one before opened), loaded: its keys as teclasAoAbrir's, checked inside its own
    // loop; then the windows opened are closed, the newest first.
    void teclasNosModais_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(std::size(kModais)); ++i)
            QTest::newRow(kModais[i].nome) << i;
    }
    void teclasNosModais()
    {
        QFETCH(int, indice);
        const modal& m = kModais[indice];
        if (m.nota)
            QSKIP(m.nota);
        const std::function<void()> abrirJanela = disparo(QString::fromUtf8(m.abertura));
        QVERIFY2(abrirJanela, m.abertura);
        fecharJanelas();
        QVERIFY(ocioso());
        const QList<QWidget*> antes = visiveis();
        QList<QPointer<QWidget>> cadeia;
        QStringList achados;
        bool feito = false, escolhido = false;
        int parte = 0;
        const int caixasAntes = m_j->caixas->caixas.size();
        m_semAbertura.clear();
        QElapsedTimer focando;
        const auto fechar = [&cadeia] {
            for (int i = cadeia.size() - 1; i >= 0; --i)
                if (QWidget* w = cadeia.at(i)) {
                    if (auto* d = qobject_cast<QDialog*>(w))
                        d->reject();
                    else
                        w->close();
                }
        };
        QTimer vez;
        vez.setInterval(5);
        connect(&vez, &QTimer::timeout, this, [&] {
            // The window on top: one opened since, not yet walked.
            QWidget* topo = QApplication::activeModalWidget();
            if (!topo || antes.contains(topo) || cadeia.contains(topo)) {
                topo = nullptr;
                for (QWidget* w : visiveis())
                    if (!antes.contains(w) && !cadeia.contains(w))
                        topo = w;
            }
            if (!topo && !cadeia.isEmpty() && escolhido)
                topo = cadeia.last();  // a row chosen in it: loaded before its button is clicked
            if (!topo && !m_semAbertura.isEmpty()) {
                vez.stop();
                achados << m_semAbertura;
                feito = true;
                return;
            }
            if (!topo && m_j->caixas->caixas.size() > caixasAntes) {
                vez.stop();  // a box in its place: told, and opened nothing
                const caixaGravada& c = m_j->caixas->caixas.at(caixasAntes);
                achados << QStringLiteral("told \"%1\": %2").arg(c.titulo, c.texto);
                fechar();
                feito = true;
                return;
            }
            if (!topo || !topo->isVisible() || !semEspera(topo))
                return;
            if (!escolhido || cadeia.isEmpty() || topo != cadeia.last()) {
                if (QGuiApplication::focusWindow() != topo->windowHandle()) {
                    if (!focando.isValid())
                        focando.start();
                    if (focando.elapsed() < kEspera)
                        return;
                }
                focando.invalidate();
                cadeia << topo;
            }
            const int k = cadeia.size() - 1;
            if (k == m.passos.size()) {
                vez.stop();
                if (!topo->inherits(m.classe))
                    achados << QStringLiteral("opened %1").arg(janelasTeste::nome(topo));
                else if (ocioso())
                    verificarTeclas(topo);
                else
                    achados << QStringLiteral("the service did not go idle");
                fechar();
                feito = true;
                return;
            }
            QString passo = QString::fromUtf8(m.passos.at(k));
            if (passo.startsWith(QLatin1Char('^')) && !escolhido) {
                escolhido = true;
                if (!clicarPrimeira(topo)) {
                    vez.stop();
                    achados << QStringLiteral("%1 has no row to choose").arg(janelasTeste::nome(topo));
                    fechar();
                    feito = true;
                }
                return;  // what the row loads, loaded first
            }
            passo.remove(QLatin1Char('^'));
            // Controls of the same window, clicked in turn, are joined by '+'.
            const QStringList partes = passo.split(QLatin1Char('+'));
            passo = partes.value(parte);
            QAbstractButton* b = nullptr;
            for (QAbstractButton* c : topo->findChildren<QAbstractButton*>(passo))
                if (c->window() == topo && (c->isVisible() || !b))
                    b = c;
            if (b && !b->isVisible() && clicarAba(b)) {
                escolhido = true;  // on its tab next turn
                return;
            }
            if (!b || !b->isEnabled() || !b->isVisible()) {
                vez.stop();
                achados << QStringLiteral("%1: no %2 on").arg(janelasTeste::nome(topo), passo);
                fechar();
                feito = true;
                return;
            }
            // The next part in this window, what it loads loaded first; the last opens the next one.
            escolhido = ++parte < partes.size();
            if (!escolhido)
                parte = 0;
            // Clicked once this turn is over: the window it opens runs its own loop.
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
        });
        vez.start();
        QTimer::singleShot(0, this, [abrirJanela] { abrirJanela(); });
        if (!QTest::qWaitFor([&feito] { return feito; }, 2 * kEspera)) {
            vez.stop();
            QStringList abertas;
            for (QWidget* w : visiveis())
                if (!antes.contains(w))
                    abertas << janelasTeste::nome(w);
            achados << QStringLiteral("never loaded; open: %1; boxes: %2")
                           .arg(abertas.join(QStringLiteral(", ")))
                           .arg(m_j->caixas->caixas.size());
            for (QWidget* w : visiveis())
                if (!antes.contains(w) && !cadeia.contains(w))
                    cadeia << w;
            fechar();
        }
        QVERIFY(QTest::qWaitFor([&cadeia] {
            for (const QPointer<QWidget>& w : cadeia)
                if (w && w->isVisible())
                    return false;
            return true;
        }, kEspera));
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join(QStringLiteral("; "))));
    }

    // Ctrl+0, Adicionar, a name typed, Salvar (its mnemonic) with the save's answer held: under
    // the sign Space and Enter close nothing and send nothing more; the answer gives the keyboard
    // back to the name, where a letter lands. Past the bound, the real "não confirmou" box
    // answered, it comes back there too.
    void teclasSobOSinal_data()
    {
        QTest::addColumn<bool>("esgotada");
        QTest::newRow("answered") << false;
        QTest::newRow("past the bound") << true;
    }
    void teclasSobOSinal()
    {
        QFETCH(bool, esgotada);
        int i = 0;
        while (i < m_aberturas.size() && m_aberturas.at(i).nome != QLatin1String("actGrupoComandos"))
            ++i;
        QVERIFY(i < m_aberturas.size());
        QPointer<QWidget> janela = abrir(m_aberturas.at(i));
        QVERIFY(qobject_cast<frmCadGrupoComando*>(janela.data()));
        auto* adicionar = janela->findChild<QPushButton*>(QStringLiteral("btnAdicionar"));
        auto* nome = janela->findChild<QLineEdit*>(QStringLiteral("edtNome"));
        QTest::mouseClick(adicionar, Qt::LeftButton);
        QVERIFY(ocioso());
        for (const char c : QByteArray("Frota"))
            tecla(QChar::fromLatin1(c).toUpper().unicode(), QString(QChar::fromLatin1(c)));
        QCOMPARE(nome->text(), QStringLiteral("Frota"));

        m_j->sim->roteiroSilenciar(127);
        m_j->sim->limparRecebidos();
        tecla(Qt::Key_S, QStringLiteral("s"), Qt::AltModifier);  // &Salvar
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 127; }));
        esperaPedido* e = esperaPedido::da(janela);
        QVERIFY(e);
        QTRY_VERIFY(e->comSinal());
        {
            vigia v;
            v.observar(janela);
            for (const int k : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Enter)}) {
                tecla(k, k == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
                QVERIFY2(janela->isVisible() && e->ativa(), qPrintable(QStringLiteral("key %1 ended the wait").arg(k)));
            }
            QVERIFY2(v.clicados.isEmpty() && v.mostradas.isEmpty(), qPrintable(v.clicados.join(' ')));
        }
        QVERIFY(ocioso());
        QCOMPARE(m_j->pedidos(), QList<int>{127});

        std::unique_ptr<limiteCurto<esperaPedido>> curto;
        bool fechou = false;
        if (esgotada) {
            m_j->caixas->deVerdade = true;
            noModal<QMessageBox>([&](QMessageBox* caixa) { fechou = clicarOk(caixa); });
            curto = std::make_unique<limiteCurto<esperaPedido>>(e, 40, esperaResposta::kLimiteMs);
            QTRY_VERIFY(fechou);
            m_j->caixas->deVerdade = false;
            QVERIFY(!e->ativa());
            janela->activateWindow();  // no window manager here gives it back as the box goes
            QTRY_COMPARE(QGuiApplication::focusWindow(), janela->windowHandle());
        } else {
            m_j->sim->roteiroLimpar(127);
            QList<simQuadro> r = m_j->sim->recebidos();
            for (int k = r.size() - 1; k >= 0; --k)
                if (r.at(k).codigo == 127) {
                    m_j->sim->responderEmbutido(r.at(k));
                    break;
                }
            QTRY_VERIFY(!e->ativa());
            QTRY_VERIFY(carregada(janela));
        }
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        const QString antes = nome->text();
        tecla(Qt::Key_Z, QStringLiteral("z"));
        QVERIFY2(nome->text() == antes + QLatin1Char('z'),
                 qPrintable(QStringLiteral("name \"%1\", keyboard on %2")
                                .arg(nome->text(), QApplication::focusWidget() ? estado::chave(QApplication::focusWidget(), janela) : QStringLiteral("nothing"))));
        m_j->sim->roteiroLimpar(127);
    }

    // The Logins window, whose keyboard went to "Fechar" as its first login loaded, in each
    // language the program ships.
    void loginsNosIdiomas_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const char* l : {"pt_BR", "en_GB", "es_AR"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void loginsNosIdiomas()
    {
        QFETCH(QString, idioma);
        QTranslator traducao;
        QVERIFY(traducao.load(QStringLiteral("nelvi_") + idioma, QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&traducao);
        const auto tirar = qScopeGuard([&traducao] { QCoreApplication::removeTranslator(&traducao); });
        m_j.reset();
        m_aberturas.clear();
        simConfig cfg;
        cfg.veiculos = 12;
        m_j = std::make_unique<janelaSim>(cfg);
        QVERIFY(m_j->entrar());
        montarAberturas();
        int i = 0;
        while (i < m_aberturas.size() && m_aberturas.at(i).nome != QLatin1String("actLogins"))
            ++i;
        QVERIFY(i < m_aberturas.size());
        QPointer<QWidget> janela = abrir(m_aberturas.at(i));
        QVERIFY(janela);
        QVERIFY(idioma == QLatin1String("pt_BR") || janela->windowTitle() != QLatin1String("Cadastro de Logins"));
        verificarTeclas(janela);
    }

private:
    void verificarTeclas(QPointer<QWidget> janela)
    {
        QCOMPARE(QGuiApplication::focusWindow(), janela->windowHandle());
        const QString nome = janelasTeste::nome(janela);
        const auto ondeEsta = [&janela] {
            QWidget* f = QApplication::focusWidget();
            return QStringLiteral("keyboard on %1").arg(f && janela ? estado::chave(f, janela) : QStringLiteral("nothing"));
        };
        vigia v;
        v.observar(janela);

        const estado antes = estado::de(janela);
        const QStringList letras = letrasDasListas(janela);
        const bool temAlvo = focoInicial::primeiroAlvo(janela) != nullptr;
        bool pegou = false;
        QPointer<QWidget> primeira;  // what took the first key
        for (const QString& l : qAsConst(letras)) {
            v.recebeu.clear();
            tecla(l.at(0).toUpper().unicode(), l);  // Qt's key codes of ASCII letters and digits
            if (!primeira)
                primeira = v.recebeu;
            // A list whose only row is current, or a choice with one entry, has nowhere to move:
            // it took the key all the same.
            QWidget* r = v.recebeu;
            if (r && qobject_cast<QAbstractItemView*>(r->parentWidget()))
                r = r->parentWidget();  // its viewport
            if (r && r->window() == janela && focoInicial::alvo(r) && r->isEnabled()) {
                pegou = true;
                break;
            }
            QVERIFY(ocioso());
            QVERIFY2(janela && janela->isVisible(), "a letter closed it");
            const estado depois = estado::de(janela);
            if (depois.campos != antes.campos || depois.atual != antes.atual) {
                pegou = true;
                break;
            }
        }
        QVERIFY2(pegou || !temAlvo, qPrintable(QStringLiteral("the letter went nowhere, ") + ondeEsta()));
        // Never on a button or a tab bar: an arrow there changes the page, Space presses.
        QVERIFY2(!qobject_cast<QAbstractButton*>(primeira.data()) && !qobject_cast<QTabBar*>(primeira.data()),
                 qPrintable(QStringLiteral("the keys went to %1").arg(primeira ? estado::chave(primeira, janela) : QString())));
        QVERIFY2(v.clicados.isEmpty() && v.mostradas.isEmpty(), qPrintable(ondeEsta()));

        for (const int k : {int(Qt::Key_Space), int(Qt::Key_Return)}) {
            const QString qual = k == Qt::Key_Space ? QStringLiteral("Space") : QStringLiteral("Enter");
            const QString onde = ondeEsta();
            const int novos = estado::de(janela).novos.size();
            v.esquecer();
            tecla(k, k == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
            QVERIFY(ocioso());
            QStringList clicados = v.clicados;
            if (k == Qt::Key_Return)
                for (const QString& b : m_padroes.value(nome))
                    clicados.removeAll(b);
            QVERIFY2(clicados.isEmpty(),
                     qPrintable(qual + QStringLiteral(" pressed ") + clicados.join(' ') + QStringLiteral(", ") + onde));
            if (!v.clicados.isEmpty())
                return;  // the window's own default: it does what it is for
            QVERIFY2(janela && janela->isVisible(), qPrintable(qual + QStringLiteral(" closed it, ") + onde));
            QVERIFY2(estado::de(janela).novos.size() == novos, qPrintable(qual + QStringLiteral(" added an entry, ") + onde));
            QVERIFY2(v.mostradas.isEmpty(), qPrintable(qual + QStringLiteral(" opened ") + v.mostradas.join(' ') + QStringLiteral(", ") + onde));
        }
    }

};

QTEST_MAIN(TestFoco)
#include "test_foco.moc"
