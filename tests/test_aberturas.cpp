// Every window that asks the service for a list when it opens, found by opening everything the
// main window opens (each row of its table of openings, and each window it made through the
// window's own opening slot) against a simulator whose answers come late: a window whose own
// request went out and that is on screen by the time the answers are in waits on a list. Each
// of them, with its answers late, refused, never sent, cut by a lost connection or by a
// logoff, closed while it waits and opened twice, must show at once with its loading sign and
// a usable "Fechar", say a refusal once naming itself, stay bounded, never come back after it
// was closed and never list anything twice.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "apresentadorgravador.h"
#include "carregamento.h"
#include "gatilhosprincipal.h"
#include "depoisdolimite.h"
#include "core/cliconf.h"
#include "core/stcomando.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "modal.h"
#include "net/tcpclient.h"
#include "ocioso.h"
#include "respostalogin.h"
#include "vistaregistro.h"
#include "simcodec.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/focoinicial.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/janelaresposta.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/common/listascompletas.h"
#include "ui/common/saidasjanela.h"
#include "ui/common/veucarregamento.h"
#include "store/dadosveiculo.h"
#include "ui/grid/colunasmonitor.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/frmlogin.h"
#include "ui/main/frmmain.h"
#include "ui/map/smapa.h"
#include "ui/reports/janelaparametros.h"

namespace {

constexpr int kAtraso = 60;        // late answers: after the window's first turn
constexpr int kLimiteCurto = 40;   // the bound, where a test lets it run out
const char kMotivo[] = "Recusado pelo teste";

// How the answers a window waits on come, or do not.
enum modoResposta { tardia, recusada_, silenciosa, fechada, duasVezes, saida, outroPedido, curta };

// The AVL layout on board: an answer short of its values means there is none.
constexpr uint16_t kLayoutAvlAtual = 121;

// Request codes the rules touch: every one but the login (1) and the temporary connections
// (85), which the map and the grid use on their own.
QList<uint16_t> codigos()
{
    QList<uint16_t> r;
    for (uint16_t c = 2; c < 693; ++c)
        if (c != 85)
            r << c;
    return r;
}

QString semMnemonico(QString texto)
{
    return texto.remove(QLatin1Char('&'));
}

// The window's "Fechar" buttons that are on screen, and its "Cancelar" ones that close it
// (the settings dialog's way out).
QList<QAbstractButton*> botoesFechar(QWidget* janela)
{
    QList<QAbstractButton*> r;
    const QList<QAbstractButton*> saidas = saidasJanela::de(janela);
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        const QString texto = semMnemonico(b->text());
        if (b->isVisible()
            && (texto == QLatin1String("Fechar") || (texto == QLatin1String("Cancelar") && saidas.contains(b))))
            r << b;
    }
    return r;
}

bool fecharUtilizavel(QWidget* janela)
{
    for (QAbstractButton* b : botoesFechar(janela))
        if (!b->isEnabled())
            return false;
    return true;
}

// Loading, with the veil that says so.
bool comVeu(QWidget* janela)
{
    return carregando(janela) && esperaAbertura::da(janela)->veu()->isVisible();
}

// The rows of every list of the window, by the list's place in it.
QMap<QString, int> linhasDasListas(QWidget* janela)
{
    // Keyed by name and kind: a combo's list view is made only when first needed, so the
    // views found differ between openings; a combo is counted by its own rows.
    QMap<QString, int> r;
    const auto contar = [&r](const QString& chave, int linhas) {
        QString k = chave;
        for (int n = 2; r.contains(k); ++n)
            k = chave + QLatin1Char('#') + QString::number(n);
        r.insert(k, linhas);
    };
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>()) {
        bool deCombo = false;
        for (QObject* o = v->parent(); o && o != janela && !deCombo; o = o->parent())
            deCombo = qobject_cast<QComboBox*>(o) != nullptr;
        if (!deCombo && v->model())
            contar(QStringLiteral("%1 %2").arg(QLatin1String(v->metaObject()->className()), v->objectName()),
                   v->model()->rowCount());
    }
    for (QComboBox* c : janela->findChildren<QComboBox*>())
        contar(QStringLiteral("QComboBox ") + c->objectName(), c->count());
    return r;
}

QString descreverLinhas(const QMap<QString, int>& agora, const QMap<QString, int>& antes)
{
    QStringList r;
    for (auto it = agora.cbegin(); it != agora.cend(); ++it)
        if (antes.value(it.key(), -1) != it.value())
            r << QStringLiteral("%1: %2, was %3").arg(it.key()).arg(it.value()).arg(antes.value(it.key(), -1));
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        if (!agora.contains(it.key()))
            r << QStringLiteral("%1 gone (had %2)").arg(it.key()).arg(it.value());
    return r.join(QStringLiteral("; "));
}

// Every text the window shows: its lists' cells (every level), its labels and fields.
QStringList textosDaJanela(QWidget* janela)
{
    QStringList r;
    std::function<void(const QAbstractItemModel*, const QModelIndex&)> celulas =
        [&](const QAbstractItemModel* m, const QModelIndex& pai) {
            for (int i = 0; i < m->rowCount(pai); ++i)
                for (int c = 0; c < m->columnCount(pai); ++c) {
                    const QModelIndex x = m->index(i, c, pai);
                    r << x.data().toString();
                    if (c == 0)
                        celulas(m, x);
                }
        };
    for (QAbstractItemView* v : janela->findChildren<QAbstractItemView*>())
        if (v->model())
            celulas(v->model(), QModelIndex());
    for (QLabel* l : janela->findChildren<QLabel*>())
        r << l->text();
    for (QLineEdit* l : janela->findChildren<QLineEdit*>())
        r << l->text();
    return r;
}

// Modal dialogs run a loop of their own, with their own waits: one that shows is closed at once,
// and the row that opened it is not one of the table's.
class fechaModais : public QObject
{
public:
    fechaModais() { qApp->installEventFilter(this); }
    int vistos = 0;
    bool abrindo = false;  // inside an opening call
    int aceitar = 0;  // the next ones shown are accepted (a grid entry's own dialog)
    // While set, one shown outside an opening call is an answer's window (it runs its own
    // loop): closed, its title kept.
    bool respostas = false;
    QStringList mostradas;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        QWidget* w = janelasTeste::modalMostrado(o, e);
        if (!w)
            return false;
        ++vistos;
        if (aceitar > 0) {
            --aceitar;
            QTimer::singleShot(0, w, [w] {
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->accept();
            });
            return false;
        }
        const bool resposta = respostas && !abrindo;
        if (resposta)
            mostradas << w->windowTitle();
        janelasTeste::fecharNaVez(w, [this, resposta] { return abrindo || resposta; });
        return false;
    }
};

// The program's own boxes, shown for real while it lives (not the recording presenter that
// answers at once): each box is answered by Escape once it is up, as an operator would; while
// armed (a click under test), so is every modal dialog, and each is counted. A button's menu
// is dismissed as it shows.
class caixasReais : public QObject
{
public:
    explicit caixasReais(janelaSim& j) : m_j(j)
    {
        m_j.conf->setApresentador(std::make_unique<apresentador>());
        qApp->installEventFilter(this);
    }
    ~caixasReais() override
    {
        qApp->removeEventFilter(this);
        auto gravador = std::make_unique<apresentadorGravador>();
        m_j.caixas = gravador.get();
        m_j.conf->setApresentador(std::move(gravador));
    }
    bool armada = false;
    int perguntas = 0;  // questions and dialogs, what comes before an act (not a box that only tells)

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            QTimer::singleShot(0, menu, &QMenu::close);
            return false;
        }
        const auto* caixa = qobject_cast<QMessageBox*>(w);
        if (!w->isWindow() || !w->isModal() || (!armada && !caixa))
            return false;  // a window the test opens, not one a click did
        if (armada && !(caixa && caixa->buttons().size() <= 1))
            ++perguntas;
        QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
        return false;
    }

private:
    janelaSim& m_j;
};

}  // namespace

class TestAberturas : public QObject
{
    Q_OBJECT

    struct abertura {
        QString nome;
        std::function<void()> abrir;
        // A grid entry: run for the vehicle given; the one it is for, and another one the same
        // entry asks the same kind of answer of (0: none found).
        std::function<void(uint32_t)> noVeiculo;
        uint32_t veioid = 0;
        uint32_t outro = 0;
    };
    // What one opening showed.
    struct vista {
        QPointer<QWidget> janela;
        bool pediu = false;       // the window itself sent a request as it opened
        bool naHora = false;      // on screen within one turn of the loop
        bool comSinal = false;    // with its loading sign
        bool fecharOk = false;    // its "Fechar" usable meanwhile
        bool ficou = false;       // still there once the answers are in, loaded
        bool modal = false;       // a modal dialog showed
        bool caixaDeEspera = false;  // it waits behind its own wait box, not under the veil
        bool resposta = false;    // a window standing in for an answer's own (janelaResposta)
        uint16_t codigo = 0;      // the request the grid sent for it
        QString titulo;           // the title it showed
        // The catalogues it only names things with: what each says when not loaded, its codes.
        QList<QPair<QString, QSet<int>>> catalogos;
        QList<int> codigos;       // the other requests its opening call sent, by code
        QStringList excluidos;    // its texts that call something deleted, once loaded
        QList<caixaGravada> caixas;
    };

    std::unique_ptr<janelaSim> m_j;
    fechaModais m_modais;
    std::vector<std::unique_ptr<sMenuDeFuncoes>> m_menus;  // the grid's, whose entries are openings
    QList<abertura> m_aberturas;
    QMap<QString, vista> m_tardias;  // the late pass, which tells the windows that wait
    QList<QPointer<esperaAbertura>> m_encurtadas;  // the waits a row lets run out
    // The windows the grid's menu (or its double click) opens on a vehicle whose opening empties
    // what they show of a record, by class: the entry, for a vehicle and another.
    QMap<QString, abertura> m_registrosDaGrade;

    frmMain& principal() { return *m_j->janela; }

    QList<QWidget*> visiveis() { return janelasTeste::visiveis(m_j->janela.get()); }

    void fecharJanelas()
    {
        for (QWidget* w : visiveis())
            w->close();
    }

    void todos(const std::function<void(uint16_t)>& regra)
    {
        for (uint16_t c : codigos())
            regra(c);
    }

    void semRegras()
    {
        todos([this](uint16_t c) { m_j->sim->roteiroLimpar(c); });
    }

    bool ocioso() { return esperarOcioso(*m_j->sim, m_j->janela.get()); }
    // Every window that waits opened once, the service silent: those left loading in
    // `esperando`; the openings that did not load returned.
    QStringList abrirTodasEmEspera(QList<QPointer<QWidget>>* esperando)
    {
        todos([this](uint16_t c) { m_j->sim->roteiroSilenciar(c); });
        QStringList fora;
        for (const abertura& a : qAsConst(m_aberturas)) {
            const vista v = m_tardias.value(a.nome);
            if (!espera(v) || esperando->contains(v.janela))
                continue;  // one opening per window
            QList<QWidget*> antes;
            uint16_t primeiro = 0;
            QPointer<QWidget> janela = abrirUmaVolta(a, &antes, &primeiro);
            if (janela && carregando(janela))
                *esperando << janela;
            else
                fora << a.nome;
        }
        return fora;
    }
    // Its opening's load over and the client idle after it: idle alone can come while a window
    // still works on its answers off the network (a worker thread).
    bool assentada(QWidget* janela)
    {
        return QTest::qWaitFor([janela] { return !janela || !carregando(janela); }, kEspera) && ocioso();
    }

    // How the service answers every request of a row: refuses, stays silent (a logoff cuts it
    // short), or answers late; closed while waiting, only after the bound has passed.
    void servirNoModo(int modo)
    {
        todos([this, modo](uint16_t c) {
            if (modo == recusada_)
                m_j->sim->roteiroRecusar(c, QString::fromLatin1(kMotivo));
            else if (modo == silenciosa || modo == saida || modo == outroPedido || modo == curta)
                m_j->sim->roteiroSilenciar(c);  // the last two: the test answers in its turn
            else
                m_j->sim->roteiroAtrasar(c, modo == fechada ? kAtraso + 3 * kLimiteCurto : kAtraso);
        });
    }

    // The window's waits under way run out after the short bound from now on (the row's end
    // gives the program's own back). Called once the row saw what shows while they wait, and
    // with nothing that turns the event loop between it and what must come before the bound
    // (a close, a logoff): the program's bound covers every look and every answer expected.
    void encurtar(QWidget* janela)
    {
        if (esperaAbertura* e = esperaAbertura::da(janela)) {
            e->setLimiteMs(kLimiteCurto);
            m_encurtadas << e;
        }
    }

    void restaurarLimites()
    {
        for (const QPointer<esperaAbertura>& e : qAsConst(m_encurtadas))
            if (e)
                e->setLimiteMs(-1);
        m_encurtadas.clear();
    }

    // Starts the row's opening; the window it showed, if any, after one turn of the loop, and
    // whether the window sent requests of its own.
    QPointer<QWidget> abrirUmaVolta(const abertura& a, QList<QWidget*>* antes, uint16_t* primeiro,
                                    uint16_t* ultimo = nullptr)
    {
        *antes = visiveis();
        *primeiro = m_j->conf->proximoTicket();
        a.abrir();
        m_modais.abrindo = false;
        if (ultimo)
            *ultimo = m_j->conf->proximoTicket();
        QCoreApplication::processEvents();
        return nova(*antes);
    }

    QPointer<QWidget> nova(const QList<QWidget*>& antes)
    {
        for (QWidget* w : visiveis())
            if (!antes.contains(w))
                return w;
        return nullptr;
    }

    // Starts the row's opening and lets the service serve it as ruled: the window, also one
    // that shows only once the answers are in; nullptr when none, or when the link never idled.
    QPointer<QWidget> abrirAteOcioso(const abertura& a)
    {
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(a, &antes, &primeiro);
        if (!ocioso())
            return nullptr;
        return janela ? janela : nova(antes);
    }

    // Whether the window asked anything with the tickets from `primeiro` up to `ultimo` (to
    // the newest when not given).
    bool pediuDesde(uint16_t primeiro, const QWidget* janela, int ultimo = -1)
    {
        const uint16_t fim = ultimo < 0 ? m_j->conf->proximoTicket() : uint16_t(ultimo);
        for (uint16_t t = primeiro; t != fim; ++t)
            if (janela && m_j->conf->getComando(t).solicitante == janela)
                return true;
        return false;
    }

    vista abrirTarde(const abertura& a)
    {
        vista v;
        fecharJanelas();
        ocioso();
        m_j->caixas->caixas.clear();
        todos([this](uint16_t c) { m_j->sim->roteiroAtrasar(c, kAtraso); });
        QList<QWidget*> antes;
        uint16_t primeiro = 0, ultimo = 0;
        const int modais = m_modais.vistos;
        m_modais.abrindo = true;
        v.janela = abrirUmaVolta(a, &antes, &primeiro, &ultimo);
        m_modais.abrindo = false;
        v.naHora = v.janela;
        if (v.janela) {
            v.comSinal = comVeu(v.janela);
            v.fecharOk = fecharUtilizavel(v.janela);
            for (esperaResposta* e : v.janela->findChildren<esperaResposta*>())
                v.caixaDeEspera = v.caixaDeEspera || (e->ativa() && e->caixa() && e->caixa()->isVisible());
            if (const esperaAbertura* e = esperaAbertura::da(v.janela))
                for (const auto& k : e->catalogos()) {
                    QSet<int> codigos;
                    for (uint16_t t : k.second)
                        codigos << m_j->conf->getComando(t).comando;
                    v.catalogos << qMakePair(k.first, codigos);
                }
            for (uint16_t t = primeiro; t != ultimo; ++t) {
                const int c = m_j->conf->getComando(t).comando;
                bool catalogo = false;
                for (const auto& k : qAsConst(v.catalogos))
                    catalogo = catalogo || k.second.contains(c);
                if (!catalogo && !v.codigos.contains(c))
                    v.codigos << c;
            }
        }
        ocioso();
        if (!v.janela)
            v.janela = nova(antes);
        // Some windows still make their rows between turns once the answers are in.
        (void)QTest::qWaitFor([&v] { return !v.janela || !carregando(v.janela); }, kEspera);
        v.pediu = pediuDesde(primeiro, v.janela, ultimo);
        v.ficou = v.janela && v.janela->isVisible() && !carregando(v.janela);
        if (v.janela)
            v.excluidos = textosDaJanela(v.janela).filter(QStringLiteral("[excluído]"));
        v.caixas = m_j->caixas->caixas;
        v.modal = m_modais.vistos != modais && !v.janela;
        semRegras();
        return v;
    }

    // A window that waits on a list: it asked as it opened, or it showed loading (its opening
    // waits on a request of another, as the vehicle window on the grid's picture). A window
    // whose wait is a box of its own, bounded and cancellable, is not one (test_janelas).
    static bool espera(const vista& v)
    {
        return (v.pediu || v.comSinal) && v.janela && !v.modal && !v.caixaDeEspera;
    }

    // The rows of the table: the openings whose window waits on a list.
    void linhas()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < m_aberturas.size(); ++i) {
            const vista& v = m_tardias.value(m_aberturas.at(i).nome);
            if (espera(v))
                QTest::newRow(qPrintable(m_aberturas.at(i).nome)) << i;
        }
    }

    QString descrever(const QList<caixaGravada>& caixas)
    {
        QStringList r;
        for (const caixaGravada& c : caixas)
            r << c.titulo + QStringLiteral(": ") + c.texto;
        return r.join(QStringLiteral(" | "));
    }

    // A login through the dialog; the boxes said meanwhile are kept unless `esquecer`.
    void entrar(bool esquecer = true)
    {
        m_j->caixas->respostas << QMessageBox::Ok;
        responderLogin();
        principal().logar();
        QVERIFY(QTest::qWaitFor([this] { return principal().getEstadoLogin() == 1; }, kEspera));
        ocioso();
        principal().findChild<tabelaMonitor*>()->selectRow(0);  // the vehicle the shortcuts open
        if (esquecer)
            m_j->caixas->caixas.clear();
        m_j->caixas->respostas.clear();
    }

    void montarAberturas()
    {
        frmMain& j = principal();
        QSet<QString> porGatilho;
        for (const QStringList& g : frmMain::gatilhos())
            porGatilho << g.at(1);
        // These open a modal dialog with a loop of its own too.
        const QStringList fora{QStringLiteral("abrirJanelaAssociarMotoristas()"), QStringLiteral("abrirManutecaoPonto()"),
                               QStringLiteral("abrirFiltroCadAusencia()")};
        for (const gatilhosPrincipal::abertura& a : gatilhosPrincipal::aberturas(j, true, fora))
            m_aberturas << abertura{a.nome, a.abrir};
        // The windows the main window and its map made, each by its own opening slot.
        QList<QWidget*> janelas;
        for (QObject* dono : QList<QObject*>{&j} + QList<QObject*>{j.findChildren<sMapa*>().value(0)})
            for (QWidget* w : dono->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (janelasTeste::ehJanela(w))
                    janelas << w;
        for (QWidget* w : janelas) {
            const QString classe = QString::fromLatin1(w->metaObject()->className());
            if (porGatilho.contains(classe) || qobject_cast<frmLogin*>(w) || w->inherits("frmProgresso")
                || w->inherits("frmConfig"))
                continue;
            // Its own show() first, else its opening slot, else the plain show().
            const char* slot = "show()";
            if (w->metaObject()->indexOfSlot(slot) == QWidget::staticMetaObject.indexOfSlot(slot))
                for (const char* s : {"exibir()", "mostra_janela()"})
                    if (w->metaObject()->indexOfSlot(s) >= 0) {
                        slot = s;
                        break;
                    }
            const QByteArray nome = QByteArray(slot).chopped(2);
            m_aberturas << abertura{classe, [w, nome] { QMetaObject::invokeMethod(w, nome.constData()); }};
        }
    }

    // Every entry of the grid's vehicle menu, for one vehicle of each kind of the fleet, run as
    // the right click runs it (its dialog accepted, its question answered yes) with the answers
    // late: each window that stands in for an answer's own is an opening of the table (the
    // first entry that shows it).
    void sondarMenusDaGrade()
    {
        QList<abertura> entradas;
        tabelaMonitor* grade = principal().findChild<tabelaMonitor*>();
        // The fleet's vehicles by kind: a menu for the first of each, the second asks "another".
        QMap<QString, QList<uint32_t>> porTipo;
        QMap<uint32_t, QString> tipoDe;
        QStringList tipos;
        for (int r = 0; r < grade->model()->rowCount(); ++r) {
            grade->setCurrentIndex(grade->model()->index(r, colunaMonitor::Placa));
            const uint32_t veioid = grade->getVeioidSelecionado();
            const dadosVeiculo v = m_j->conf->getVeiculo(veioid);
            const QString tipo = QStringLiteral("M%1C%2S%3T%4")
                                     .arg(v.getVeiEquipModelo())
                                     .arg(v.getVeiEquipClasse())
                                     .arg(v.getVeisatelital() != 0)
                                     .arg(v.getVeiserial0());
            if (veioid == 0)
                continue;
            if (!porTipo.contains(tipo))
                tipos << tipo;
            porTipo[tipo] << veioid;
            tipoDe.insert(veioid, tipo);
        }
        // Each entry by its kind and its place in the menu.
        struct entradaMenu {
            QString tipo, caminho;
            QPointer<QAction> acao;
        };
        QList<entradaMenu> achadas;
        const QString fora = QStringLiteral("fora dos menus");
        for (const QString& tipo : qAsConst(tipos)) {
            m_menus.emplace_back(sMenuDeFuncoes::montar(grade, m_j->conf.get(),
                                                        m_j->conf->getVeiculo(porTipo.value(tipo).first())));
            QList<QPair<QString, QAction*>> acoes;
            for (QAction* a : m_menus.back()->actions())
                acoes << qMakePair(QString(), a);
            // The entries the menu makes and wires but places in no menu, walked once.
            if (tipo == tipos.first())
                for (QAction* a : m_menus.back()->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
                    if (a->associatedWidgets().isEmpty())
                        acoes << qMakePair(fora, a);
            while (!acoes.isEmpty()) {
                const auto [caminho, a] = acoes.takeFirst();
                const QString nome = (caminho.isEmpty() ? caminho : caminho + QLatin1Char('/')) + semMnemonico(a->text());
                if (a->menu()) {
                    for (QAction* b : a->menu()->actions())
                        acoes << qMakePair(nome, b);
                    continue;
                }
                if (!a->isSeparator() && a->isEnabled())
                    achadas << entradaMenu{tipo, nome, a};
            }
        }
        for (const entradaMenu& e : qAsConst(achadas)) {
            const uint32_t veioid = porTipo.value(e.tipo).first();
            QPointer<QAction> acao = e.acao;
            const auto noVeiculo = [this, grade, acao](uint32_t veiculo) {
                if (!acao || !selecionar(grade, veiculo))
                    return;
                m_modais.aceitar = 1;
                m_j->caixas->respostas.prepend(QMessageBox::Yes);
                const int antes = m_j->caixas->respostas.size();
                acao->trigger();
                if (acao->data().toInt() > 0)
                    grade->montarJanRelatorio(acao, veiculo);
                if (m_j->caixas->respostas.size() == antes)
                    m_j->caixas->respostas.removeFirst();
                m_modais.aceitar = 0;
            };
            entradas << abertura{QStringLiteral("grade/%1/%2").arg(e.tipo, e.caminho),
                                 [noVeiculo, veioid] { noVeiculo(veioid); }, noVeiculo, veioid, 0};
        }
        fecharJanelas();
        ocioso();
        // The vehicle window, opened by the grid's double click on a vehicle of the first kind.
        if (porTipo.value(tipos.first()).size() > 1) {
            const auto duploClique = [this, grade](uint32_t veiculo) {
                if (selecionar(grade, veiculo))
                    emit grade->doubleClicked(grade->currentIndex());
            };
            const uint32_t um = porTipo.value(tipos.first()).at(0);
            m_registrosDaGrade.insert(QStringLiteral("frmVeiculo"),
                                      abertura{QStringLiteral("grade/duplo clique"), [duploClique, um] { duploClique(um); },
                                               duploClique, um, porTipo.value(tipos.first()).at(1)});
        }
        m_modais.respostas = true;
        todos([this](uint16_t c) { m_j->sim->roteiroAtrasar(c, kAtraso); });
        QSet<QString> vistas;
        for (abertura& a : entradas) {
            QList<QWidget*> antes;
            uint16_t primeiro = 0;
            const QPointer<QWidget> w = abrirUmaVolta(a, &antes, &primeiro);
            if (w && !qobject_cast<janelaResposta*>(w.data()) && esperaAbertura::da(w)
                && !esperaAbertura::da(w)->registro().isEmpty()
                && !m_registrosDaGrade.contains(QString::fromLatin1(w->metaObject()->className()))) {
                abertura r = a;
                for (uint32_t c : porTipo.value(tipoDe.value(a.veioid)))
                    if (c != a.veioid && r.outro == 0)
                        r.outro = c;
                if (r.outro != 0)
                    m_registrosDaGrade.insert(QString::fromLatin1(w->metaObject()->className()), r);
            }
            if (qobject_cast<janelaResposta*>(w.data()) && !vistas.contains(w->objectName())) {
                vistas << w->objectName();
                vista v;
                v.janela = w;
                v.resposta = true;
                v.titulo = w->windowTitle();
                for (uint16_t t = primeiro; t != m_j->conf->proximoTicket(); ++t)
                    if (m_j->conf->getComando(t).solicitante == grade)
                        v.codigo = uint16_t(m_j->conf->getComando(t).comando);
                // Another vehicle whose same entry stands the same window up (its kind first).
                fecharJanelas();
                QList<uint32_t> candidatos = porTipo.value(tipoDe.value(a.veioid));
                for (const QList<uint32_t>& l : qAsConst(porTipo))
                    candidatos += l;
                for (uint32_t c : qAsConst(candidatos)) {
                    if (c == a.veioid)
                        continue;
                    const QPointer<QWidget> x = abrirUmaVolta(abertura{a.nome, [&a, c] { a.noVeiculo(c); }}, &antes, &primeiro);
                    const bool mesma = x && x->objectName() == w->objectName() && qobject_cast<janelaResposta*>(x.data());
                    fecharJanelas();
                    if (mesma) {
                        a.outro = c;
                        break;
                    }
                }
                m_aberturas << a;
                m_tardias.insert(a.nome, v);
            }
            fecharJanelas();
        }
        ocioso();
        fecharJanelas();
        semRegras();
        m_modais.respostas = false;
        m_j->caixas->caixas.clear();
        // The grid's menu was walked: its answers' windows are found.
        QVERIFY2(vistas.size() > 5, qPrintable(QStringList(vistas.values()).join(QLatin1Char(' '))));
    }

    // The notes the main window keeps for its pop-up timer, shown now.
    void mostrarNotas() { QMetaObject::invokeMethod(&principal(), "mostrarPopup"); }

    // The vehicle's row selected, the whole fleet shown first ("Ver posição no mapa" filters it).
    bool selecionar(tabelaMonitor* grade, uint32_t veioid)
    {
        QMetaObject::invokeMethod(grade, "removerFiltro");
        for (int r = 0; r < grade->model()->rowCount(); ++r) {
            grade->setCurrentIndex(grade->model()->index(r, colunaMonitor::Placa));
            if (grade->getVeioidSelecionado() == veioid)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        simConfig cfg;
        cfg.veiculos = 20;
        m_j = std::make_unique<janelaSim>(cfg);
        QVERIFY(m_j->entrar());
        montarAberturas();
        QVERIFY(m_aberturas.size() > 40);
        for (const abertura& a : qAsConst(m_aberturas))
            m_tardias.insert(a.nome, abrirTarde(a));
        sondarMenusDaGrade();
        fecharJanelas();
        ocioso();
        acharRelatoriosQuePedem();
        QVERIFY2(m_relatoriosQuePedem.size() >= 2 && !m_relatoriosComEscolha.isEmpty(),
                 "the report windows whose filters ask the service");
    }

    void cleanup()
    {
        mostrarNotas();  // a row's notes are said in that row
        m_modais.respostas = false;
        esperaAbertura::setLimitePadraoMs(esperaResposta::kLimiteMs);
        restaurarLimites();
        for (listasCompletas* l : listasCompletas::todas())
            l->setLimiteMs(esperaResposta::kLimiteMs);
        semRegras();
        fecharJanelas();
        ocioso();
        m_j->caixas->caixas.clear();
        m_j->caixas->respostas.clear();
    }

    // A window or dialog opened for typing, and a layout editor's new entry, take a text typed
    // at once in their first field (a placeholder name typed over).
    void digitadoNoCampo_data()
    {
        QTest::addColumn<QString>("classe");  // the window the walk opens
        QTest::addColumn<QString>("botao");   // then pressed, once loaded; empty: none
        QTest::addColumn<QString>("campo");   // the field that takes the text (of the dialog it opens)
        QTest::addColumn<QString>("texto");
        QTest::newRow("Pesquisar endereço") << "frmLocalizarEndereco" << "" << "edtUf" << "SP";
        QTest::newRow("Logins, Editar") << "frmCadLogin" << "btnEditar" << "ledtNome" << "Ana Souza";
        QTest::newRow("Logins, Adicionar") << "frmCadLogin" << "btnAdicionar" << "ledtLogin" << "ana";
        QTest::newRow("layout TD50, Adicionar") << "frmCadLayoutMacroTd50" << "btnAdicionar" << "ledtNome" << "Frota A";
        QTest::newRow("layout TMCD, Adicionar") << "frmCadLayoutMacro" << "btnAdicionar" << "ledtNomeLayout" << "Frota A";
        QTest::newRow("layout TD40, Adicionar") << "frmCadLayoutTeclado" << "btnAdicionar" << "ledtNome" << "Frota A";
        QTest::newRow("layout AVL, Adicionar") << "frmCadLayoutAvl" << "btnAdicionar" << "ledtNome" << "Frota A";
        QTest::newRow("TMS3, Adicionar") << "frmCadTecladoTMS3" << "Adicionar" << "Nome" << "Frota A";
        QTest::newRow("ação embarcada, Adicionar") << "frmCadAcaoEmbarcada" << "btnAdicionar" << "edtNome" << "Frota A";
        QTest::newRow("grupo de comandos, Adicionar") << "frmCadGrupoComando" << "btnAdicionar" << "edtNome" << "Frota A";
        QTest::newRow("layout de pontos, Adicionar") << "frmLayoutPonto" << "btnAdicionar" << "edtNome" << "Frota A";
    }
    void digitadoNoCampo()
    {
        QFETCH(QString, classe);
        QFETCH(QString, botao);
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        const abertura* a = nullptr;
        for (const abertura& b : qAsConst(m_aberturas))
            if (QWidget* j = m_tardias.value(b.nome).janela; j && j->inherits(qPrintable(classe)) && !a)
                a = &b;
        QVERIFY2(a, "no opening shows it");
        fecharJanelas();
        QVERIFY(ocioso());
        a->abrir();
        QPointer<QWidget> janela = m_tardias.value(a->nome).janela;
        QTRY_VERIFY(janela->isVisible());
        QVERIFY(assentada(janela));
        // Typed where the keyboard is, as a keyboard does.
        QString digitado = QStringLiteral("(not typed)");
        const auto digitar = [&](QWidget* w) {
            QWidget* f = w->focusWidget();
            if (!f)
                return;
            QTest::keyClicks(f, texto);
            if (auto* e = w->findChild<QLineEdit*>(campo))
                digitado = e->text();
        };
        if (botao.isEmpty()) {
            digitar(janela);
        } else {
            if (botao == QLatin1String("btnEditar")) {  // the first login chosen, its lists loaded
                auto* logins = janela->findChild<QListWidget*>(QStringLiteral("lstwLogins"));
                QVERIFY(logins && logins->count() > 0);
                logins->setCurrentRow(0);
                QVERIFY(assentada(janela));
            }
            auto* b = janela->findChild<QPushButton*>(botao);
            QVERIFY(b);
            QTRY_VERIFY(b->isEnabled());
            if (classe == QLatin1String("frmCadLogin")) {
                // Its login editor runs in a loop of its own.
                m_j->caixas->respostas.clear();
                QTimer olhar;
                connect(&olhar, &QTimer::timeout, this, [&] {
                    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (!d || d == janela)
                        return;
                    olhar.stop();
                    digitar(d);
                    d->reject();
                });
                olhar.start(10);
                QTimer::singleShot(0, b, &QPushButton::click);
                QTRY_VERIFY(!olhar.isActive());
            } else {
                b->click();
                digitar(janela);
            }
        }
        QCOMPARE(digitado, texto);
    }

    // Late answers: the window is there at once, loading, with "Fechar" usable; once the
    // answers are in it is loaded and nothing was said.
    void respostaTardia_data() { linhas(); }
    void respostaTardia()
    {
        QFETCH(int, indice);
        const vista v = m_tardias.value(m_aberturas.at(indice).nome);
        QVERIFY2(v.naHora, "not on screen within one turn");
        QVERIFY2(v.comSinal, "no loading sign");
        QVERIFY2(v.fecharOk, "\"Fechar\" disabled while loading");
        QVERIFY2(v.ficou, "not loaded once the answers were in");
        QVERIFY2(v.caixas.isEmpty(), qPrintable(descrever(v.caixas)));
    }

    // Before every answer, under its ticket, a refusal or an acceptance under a code no request
    // goes out with (13; 134, the TD50 macro list that 363 asks under its own code): the window
    // waits on and loads with its own answers, none dropped as unasked; no box names it (the
    // refusal keeps the plain box of a command nobody's). It runs before the rows that leave
    // requests unanswered: the route guide waits on for a step asked there.
    void alheiaAntes_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<char>("tipo");
        for (int i = 0; i < m_aberturas.size(); ++i)
            if (espera(m_tardias.value(m_aberturas.at(i).nome)))
                for (const char tipo : {'N', 'A'})
                    QTest::newRow(qPrintable(m_aberturas.at(i).nome + (tipo == 'N' ? QStringLiteral(", N 13")
                                                                                    : QStringLiteral(", A 134"))))
                        << i << tipo;
    }
    void alheiaAntes()
    {
        QFETCH(int, indice);
        QFETCH(char, tipo);
        using simcodec::construtor;
        const QByteArray corpo = tipo == 'N'
            ? construtor().texto(QString::fromLatin1(kMotivo)).bytes()
            : simcodec::respostaArrays({construtor().u32(31).texto(QStringLiteral("Partida")).texto(QStringLiteral("c"))
                                            .texto(QStringLiteral("m")).bytes()});
        todos([&](uint16_t c) { m_j->sim->roteiroAntes(c, tipo, tipo == 'N' ? 13 : 134, corpo); });
        QList<QSignalSpy*> avisos;
        for (tcpClient* c : principal().findChildren<tcpClient*>())
            avisos << new QSignalSpy(c, &tcpClient::novoEvento);
        const auto liberar = qScopeGuard([&avisos] { qDeleteAll(avisos); });
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(m_aberturas.at(indice), &antes, &primeiro);
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        if (!janela)
            janela = nova(antes);
        QVERIFY(janela);
        QTRY_VERIFY(!carregando(janela));
        QVERIFY(janela->isVisible());
        const esperaAbertura* e = esperaAbertura::da(janela);
        QVERIFY2(!e || !e->falhou(), "its wait failed");
        for (const caixaGravada& c : m_j->caixas->caixas)
            QVERIFY2(c.titulo == QLatin1String("Comando recusado") && c.texto == QLatin1String(kMotivo),
                     qPrintable(descrever(m_j->caixas->caixas)));
        for (const QSignalSpy* s : avisos)
            for (const QList<QVariant>& a : *s)
                QVERIFY2(a.value(1).toList().value(0).toString() != tcpClient::tituloRespostaNaoPedida(),
                         qPrintable(a.value(1).toList().value(1).toString()));
    }

    // Every request refused: one box, naming the window and giving the service's reason; the
    // window is given back.
    void recusada_data() { linhas(); }
    void recusada()
    {
        QFETCH(int, indice);
        const abertura& a = m_aberturas.at(indice);
        todos([this](uint16_t c) { m_j->sim->roteiroRecusar(c, QString::fromLatin1(kMotivo)); });
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(a, &antes, &primeiro);
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        if (!janela)
            janela = nova(antes);
        const QList<caixaGravada> caixas = m_j->caixas->caixas;
        QVERIFY2(caixas.size() == 1, qPrintable(descrever(caixas)));
        QVERIFY(janela);
        const QString titulo = janela->windowTitle();
        QVERIFY2(caixas.first().titulo == titulo || caixas.first().texto.contains(titulo), qPrintable(descrever(caixas)));
        QVERIFY2(caixas.first().texto.contains(QLatin1String(kMotivo)), qPrintable(descrever(caixas)));
        QVERIFY(janela->isVisible());
        QVERIFY(!carregando(janela));
        QVERIFY(fecharUtilizavel(janela));
    }

    // No answer at all: the bound ends the wait with its message, once.
    void semResposta_data() { linhas(); }
    void semResposta()
    {
        QFETCH(int, indice);
        // The lists a send depends on run out just after the opening: still one box.
        esperaAbertura::setLimitePadraoMs(kLimiteCurto);
        for (listasCompletas* l : listasCompletas::todas())
            l->setLimiteMs(5 * kLimiteCurto);
        todos([this](uint16_t c) { m_j->sim->roteiroSilenciar(c); });
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(m_aberturas.at(indice), &antes, &primeiro);
        QVERIFY2(janela, "not on screen within one turn");
        QTRY_VERIFY(!m_j->caixas->caixas.isEmpty());
        QVERIFY(ocioso());
        const QList<caixaGravada> caixas = m_j->caixas->caixas;
        QVERIFY2(caixas.size() == 1 && caixas.first().texto.contains(QStringLiteral("não respondeu")),
                 qPrintable(descrever(caixas)));
        QVERIFY(janela->isVisible());
        QVERIFY(!carregando(janela));
    }

    // ---- answers that cannot be read

private:
    // The program's own boxes on screen, noted as the recording presenter notes them; the
    // operator answers each with Return once it is up.
    class caixasDeVerdade : public apresentadorGravador
    {
    public:
        caixasDeVerdade()
        {
            m_tecla.setInterval(10);
            QObject::connect(&m_tecla, &QTimer::timeout, [this] {
                auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!caixa || !caixa->isVisible())
                    return;
                if (caixa->property("nelviTeclado").toBool()) {
                    naoFecharam << caixa->text();
                    caixa->done(QMessageBox::Cancel);
                    return;
                }
                caixa->setProperty("nelviTeclado", true);
                QTest::keyClick(caixa, Qt::Key_Return);
            });
            m_tecla.start();
        }
        QMessageBox::StandardButton mensagem(QMessageBox::Icon icone, QWidget* pai, const QString& titulo,
                                             const QString& texto, QMessageBox::StandardButtons botoes,
                                             QMessageBox::StandardButton padrao) override
        {
            apresentadorGravador::mensagem(icone, pai, titulo, texto, botoes, padrao);
            const QMessageBox::StandardButton r = apresentador::mensagem(icone, pai, titulo, texto, botoes, padrao);
            ++fechadas;
            return r;
        }
        int fechadas = 0;
        QStringList naoFecharam;  // boxes Return did not close

    private:
        QTimer m_tecla;
    };

    // For the row, the real boxes in place of the recording presenter (given back by `devolver`).
    caixasDeVerdade* usarCaixasDeVerdade()
    {
        auto* reais = new caixasDeVerdade;
        m_j->conf->setApresentador(std::unique_ptr<apresentador>(reais));
        m_j->caixas = reais;
        return reais;
    }
    void devolverGravador()
    {
        auto* gravador = new apresentadorGravador;
        m_j->conf->setApresentador(std::unique_ptr<apresentador>(gravador));
        m_j->caixas = gravador;
    }

    // Where an unreadable answer's window comes from: an opening of the table (the main
    // window's, or a grid entry's window standing in for an answer's own), or a report window.
    enum origemIlegivel { daTabela, deRelatorio };

    // Every window that waits, each once: the openings of the table whose window waits on a list,
    // each window the grid's menu shows for an answer, each report window whose filters ask. Its
    // answers come with their first number 9 bytes wide. Beside them, as the operator met them:
    // the settings (Ctrl+O) with 125's u32 in 16, 255 and 4096 bytes, and the last positions
    // (Ctrl+D) with a row of 15 holding a u32 in 9 bytes. The settings in 4096 bytes and the
    // first report are shown in the real box.
    void linhasIlegiveis()
    {
        QTest::addColumn<int>("origem");
        QTest::addColumn<int>("indice");  // the opening in the table, or the report
        QTest::addColumn<int>("largura");
        QTest::addColumn<int>("deLargura");  // the width of the number widened; 0: any
        QTest::addColumn<bool>("real");
        QSet<QString> respostas;
        for (int i = 0; i < m_aberturas.size(); ++i) {
            const vista& v = m_tardias.value(m_aberturas.at(i).nome);
            if (v.resposta && v.janela && !respostas.contains(v.janela->objectName()))
                respostas << v.janela->objectName();
            else if (!espera(v))
                continue;
            QTest::newRow(qPrintable(m_aberturas.at(i).nome)) << int(daTabela) << i << 9 << 0 << false;
        }
        for (int i : janelasQueEsperam()) {
            const QString classe = QString::fromLatin1(m_tardias.value(m_aberturas.at(i).nome).janela->metaObject()->className());
            if (classe == QLatin1String("frmConfig"))
                for (int largura : {16, 255, 4096})
                    QTest::newRow(qPrintable(QStringLiteral("%1, u32 in %2 bytes").arg(m_aberturas.at(i).nome).arg(largura)))
                        << int(daTabela) << i << largura << 4 << (largura == 4096);
            if (classe == QLatin1String("frmRelatorioPosicoes"))
                QTest::newRow(qPrintable(m_aberturas.at(i).nome + QStringLiteral(", u32 of a row in 9 bytes")))
                    << int(daTabela) << i << 9 << 4 << false;
        }
        for (uint32_t r : qAsConst(m_relatoriosQuePedem))
            QTest::newRow(qPrintable(m_j->conf->getRelatorio(r).value(1)))
                << int(deRelatorio) << int(r) << 9 << 0 << (r == m_relatoriosQuePedem.first());
    }

    // The waits of the window run out after the short bound from now on, and the test waits
    // until that bound has passed (a timer set after it fires after it); then its lists take
    // the program's bound again.
    void deixarPassarOLimite(QWidget* janela)
    {
        encurtar(janela);
        const QList<listasCompletas*> listas = janela->findChildren<listasCompletas*>();
        for (listasCompletas* l : listas)
            l->setLimiteMs(kLimiteCurto);
        bool passou = false;
        QTimer::singleShot(3 * kLimiteCurto, janela, [&passou] { passou = true; });
        QTRY_VERIFY(passou);
        QVERIFY(ocioso());
        QCoreApplication::processEvents();  // what the bound would say comes a turn later
        mostrarNotas();
        for (listasCompletas* l : listas)
            l->setLimiteMs(esperaResposta::kLimiteMs);
    }

    // One box, naming the window and saying its answer could not be read, and no note of an
    // unexpected answer (an information box, which ditas() leaves out); empty when so.
    QString umaIlegivel(const QString& titulo)
    {
        const QList<caixaGravada> c = ditas();
        bool inesperada = false;
        for (const caixaGravada& x : m_j->caixas->caixas)
            inesperada = inesperada || x.titulo == tcpClient::tituloRespostaInesperada()
                         || x.titulo == tcpClient::tituloRespostaIlegivel();
        if (!inesperada && c.size() == 1 && (c.first().titulo == titulo || c.first().texto.contains(titulo))
            && c.first().texto.contains(QStringLiteral("a resposta do servidor não pôde ser lida")))
            return QString();
        return QStringLiteral("not one box naming the window and the unreadable answer: ") + descrever(m_j->caixas->caixas);
    }

private slots:
    // Every answer the window waits on comes in step with a number it cannot read: the wait
    // ends at once (no bound runs out first), with one box naming the window and saying the
    // answer could not be read, no "unexpected answer" box besides; the window stays, failed,
    // its exits usable; and nothing more is said once its bound has passed.
    void respostaIlegivel_data() { linhasIlegiveis(); }
    void respostaIlegivel()
    {
        QFETCH(int, origem);
        QFETCH(int, indice);
        QFETCH(int, largura);
        QFETCH(int, deLargura);
        QFETCH(bool, real);
        caixasDeVerdade* reais = real ? usarCaixasDeVerdade() : nullptr;
        const auto devolver = qScopeGuard([this, real] {
            if (real)
                devolverGravador();
        });
        // An answer's own window runs a loop of its own: closed (the grid's entries).
        m_modais.respostas = origem == daTabela && m_tardias.value(m_aberturas.at(indice).nome).resposta;
        m_modais.mostradas.clear();
        const int alargadas = m_j->sim->alargadas().size();
        todos([&](uint16_t c) { m_j->sim->roteiroAlargar(c, largura, deLargura); });
        std::unique_ptr<janelaParametros> relatorio;
        QPointer<QWidget> janela;
        if (origem == deRelatorio) {
            relatorio = montarRelatorio(uint32_t(indice));
            QVERIFY(relatorio);
            janela = relatorio->dialogo();
        } else {
            QList<QWidget*> antes;
            uint16_t primeiro = 0;
            janela = abrirUmaVolta(m_aberturas.at(indice), &antes, &primeiro);
        }
        const auto ler = qScopeGuard([&relatorio] {
            if (relatorio)
                relatorio->ler();
        });
        QVERIFY2(janela, "not on screen within one turn");
        QVERIFY2(comVeu(janela), "no loading sign");
        const QString titulo = janela->windowTitle();
        QVERIFY(ocioso());
        // Answers of texts alone (a name, notes, a block counted ahead) have no value to widen.
        if (m_j->sim->alargadas().size() == alargadas)
            QSKIP("no answer it waits on carries a number");
        QCoreApplication::processEvents();
        mostrarNotas();
        QTRY_VERIFY(!ditas().isEmpty());
        // At once: the wait had ended before the box said so, and no bound ran out.
        esperaAbertura* e = esperaAbertura::da(janela);
        QVERIFY2(e->falhou() && !e->aguardando(), qPrintable(QStringLiteral("still waiting: ") + descrever(ditas())));
        QVERIFY2(umaIlegivel(titulo).isEmpty(), qPrintable(umaIlegivel(titulo)));
        if (reais) {
            QTRY_COMPARE(reais->fechadas, 1);
            QVERIFY2(reais->naoFecharam.isEmpty(), qPrintable(reais->naoFecharam.join(QLatin1Char('|'))));
        }
        QVERIFY(janela->isVisible() && e->veu()->isVisible());
        QVERIFY(fecharUtilizavel(janela));
        QVERIFY(m_modais.mostradas.isEmpty());
        deixarPassarOLimite(janela);
        QVERIFY2(umaIlegivel(titulo).isEmpty(), qPrintable(umaIlegivel(titulo)));
        QVERIFY(janela->isVisible() && e->falhou());
        if (reais)
            QCOMPARE(reais->fechadas, 1);
    }

private:
    // Every choice that loads lists, of a window that waits or of a report window (reloid), each
    // once.
    void linhasEscolhasIlegiveis()
    {
        QTest::addColumn<int>("origem");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("escolha");
        for (int i : janelasQueEsperam()) {
            const esperaAbertura* e = esperaAbertura::da(m_tardias.value(m_aberturas.at(i).nome).janela);
            for (int c = 0; e && c < e->escolhas(); ++c)
                QTest::newRow(qPrintable(QStringLiteral("%1 #%2").arg(m_aberturas.at(i).nome).arg(c))) << int(daTabela) << i << c;
        }
        for (uint32_t r : qAsConst(m_relatoriosComEscolha))
            QTest::newRow(qPrintable(m_j->conf->getRelatorio(r).value(1))) << int(deRelatorio) << int(r) << 0;
    }

private slots:
    // A choice's load answered in step with a number it cannot read: at once its lists say they
    // were not loaded and its actions stay off, one box names the window and says the answer
    // could not be read, closed by Return in the real box; nothing more is said once the bound
    // has passed; choosing again with the service answering loads it.
    void escolhaIlegivel_data() { linhasEscolhasIlegiveis(); }
    void escolhaIlegivel()
    {
        QFETCH(int, origem);
        QFETCH(int, indice);
        QFETCH(int, escolha);
        const bool gerenciadora = m_j->conf->isGerenciadora();
        std::unique_ptr<janelaParametros> relatorio;
        const auto restaurar = qScopeGuard([&] {
            m_j->conf->setGerenciadora(gerenciadora);
            if (relatorio)
                relatorio->ler();
        });
        QPointer<QWidget> janela;
        if (origem == deRelatorio) {
            // A managing company's login chooses among all its clients and each one of them.
            m_j->conf->setGerenciadora(true);
            relatorio = montarRelatorio(uint32_t(indice));
            QVERIFY(relatorio);
            janela = relatorio->dialogo();
            QVERIFY(ocioso());
            QTRY_VERIFY(!carregando(janela));
        } else {
            janela = abrirParaEscolha(indice, escolha);
        }
        if (!janela)
            QSKIP("the chooser is not offered in this session");
        esperaAbertura* e = esperaAbertura::da(janela);
        caixasDeVerdade* reais = usarCaixasDeVerdade();
        const auto devolver = qScopeGuard([this] { devolverGravador(); });
        const int alargadas = m_j->sim->alargadas().size();
        todos([this](uint16_t c) { m_j->sim->roteiroAlargar(c, 9); });
        if (!escolherDeNovo(e->origem(escolha)))
            QSKIP("nothing to choose in this session");
        if (!e->carregando(escolha))
            QSKIP("the chosen item loads nothing");
        const QString titulo = janela->windowTitle();
        QVERIFY(ocioso());
        if (m_j->sim->alargadas().size() == alargadas)
            QSKIP("the chosen item's answers carry no number");
        QCoreApplication::processEvents();
        mostrarNotas();
        QTRY_VERIFY(!ditas().isEmpty());
        QVERIFY2(e->falhou(escolha) && !e->carregando(escolha), qPrintable(QStringLiteral("still loading: ") + descrever(ditas())));
        QVERIFY2(umaIlegivel(titulo).isEmpty(), qPrintable(umaIlegivel(titulo)));
        QTRY_COMPARE(reais->fechadas, 1);
        QVERIFY2(reais->naoFecharam.isEmpty(), qPrintable(reais->naoFecharam.join(QLatin1Char('|'))));
        QVERIFY2(ligadas(e, escolha).isEmpty(), qPrintable(ligadas(e, escolha).join(QLatin1Char(' '))));
        for (int a = 0; a < e->areas(escolha).size(); ++a)
            QVERIFY(e->veuDe(escolha, a)->isVisible() && e->veuDe(escolha, a)->falhou());
        QVERIFY(fecharUtilizavel(janela));
        deixarPassarOLimite(janela);
        QVERIFY2(umaIlegivel(titulo).isEmpty(), qPrintable(umaIlegivel(titulo)));
        QCOMPARE(reais->fechadas, 1);
        QVERIFY(e->falhou(escolha));
        semRegras();
        restaurarLimites();
        QVERIFY(escolherDeNovo(e->origem(escolha)));
        QVERIFY(ocioso());
        QTRY_VERIFY(!e->carregando(escolha));
        QVERIFY(!e->falhou(escolha));
    }

    // A catalogue the window only names things with, its answer unreadable in step: the window
    // loads all the same, and one box naming it says which catalogue was not loaded and that the
    // answer could not be read.
    void catalogoIlegivel_data() { linhasCatalogos(); }
    void catalogoIlegivel()
    {
        QFETCH(int, indice);
        QFETCH(int, catalogo);
        const abertura& a = m_aberturas.at(indice);
        const QPair<QString, QSet<int>>& k = m_tardias.value(a.nome).catalogos.at(catalogo);
        const int alargadas = m_j->sim->alargadas().size();
        for (int c : k.second)
            m_j->sim->roteiroAlargar(uint16_t(c), 9);
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(a, &antes, &primeiro);
        QVERIFY(ocioso());
        if (!janela)
            janela = nova(antes);
        QVERIFY(janela);
        if (m_j->sim->alargadas().size() == alargadas)
            QSKIP("the catalogue's answer carries no number");
        QTRY_VERIFY(!carregando(janela));
        QCoreApplication::processEvents();
        mostrarNotas();
        QTRY_VERIFY(!ditas().isEmpty());
        QVERIFY2(!esperaAbertura::da(janela)->falhou(), "reported as a failed window");
        QVERIFY2(umaIlegivel(janela->windowTitle()).isEmpty(), qPrintable(umaIlegivel(janela->windowTitle())));
        QVERIFY2(ditas().first().texto.contains(k.first), qPrintable(descrever(ditas())));
    }

    // The same with the box the operator sees: the service silent (stopped, not closed) past
    // the bound, one box, and it closes by its own OK, Enter or Escape, also after the window
    // it covers was made active under it (a click on that window, a tool that reads the
    // windows). Nothing comes after it, and the program takes input again: the window, failed,
    // closes by its own way out.
    void semRespostaCaixaDeVerdade_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("resposta");
        const char* const nomes[] = {"OK", "Enter", "Escape"};
        int n = 0;
        for (int i = 0; i < m_aberturas.size(); ++i)
            if (espera(m_tardias.value(m_aberturas.at(i).nome))) {
                QTest::newRow(qPrintable(m_aberturas.at(i).nome + QStringLiteral(", ") + QLatin1String(nomes[n % 3])))
                    << i << n % 3;
                ++n;
            }
    }
    void semRespostaCaixaDeVerdade()
    {
        QFETCH(int, indice);
        QFETCH(int, resposta);
        todos([this](uint16_t c) { m_j->sim->roteiroSilenciar(c); });
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(m_aberturas.at(indice), &antes, &primeiro);
        QVERIFY2(janela, "not on screen within one turn");
        QVERIFY(carregando(janela));
        QString visto;  // what became of the box
        noModal<QMessageBox>([&](QMessageBox* caixa) {
            int caixas = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                caixas += qobject_cast<QMessageBox*>(w) && w->isVisible() ? 1 : 0;
            // The window under the box made active: once it was, the box must be again.
            bool tomada = false;
            const auto vigia = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                       [&tomada, janela](QWindow* w) { tomada = tomada || (janela && w == janela->windowHandle()); });
            janela->activateWindow();
            const bool devolvida = QTest::qWaitFor([&tomada, caixa] { return tomada && QApplication::activeWindow() == caixa; },
                                                   kEspera);
            disconnect(vigia);
            if (resposta == 0) {
                QAbstractButton* ok = caixa->button(QMessageBox::Ok);
                QTest::mouseClick(caixa->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  ok->mapTo(caixa, ok->rect().center()));
            } else {
                QTest::keyClick(QGuiApplication::focusWindow(), resposta == 1 ? Qt::Key_Return : Qt::Key_Escape);
            }
            const bool fechou = QTest::qWaitFor([caixa] { return !caixa->isVisible(); }, kEspera);
            visto = QStringLiteral("boxes %1, active again %2, closed %3").arg(caixas).arg(devolvida).arg(fechou);
            if (!fechou)
                caixa->done(QMessageBox::Ok);
        });
        encurtar(janela);
        QTRY_VERIFY(!visto.isEmpty());
        QCOMPARE(visto, QStringLiteral("boxes 1, active again 1, closed 1"));
        QVERIFY(depoisDoLimite(kLimiteCurto));
        const QList<caixaGravada> caixas = m_j->caixas->caixas;
        QVERIFY2(caixas.size() == 1 && caixas.first().texto.contains(QStringLiteral("não respondeu")),
                 qPrintable(descrever(caixas)));
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == janela);
        QVERIFY(janela->isVisible() && !carregando(janela));
        const QList<QAbstractButton*> fechar = botoesFechar(janela);
        if (fechar.isEmpty()) {
            janela->activateWindow();
            QTRY_VERIFY(QApplication::activeWindow() == janela);
            QTest::keyClick(janela->windowHandle(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              fechar.first()->mapTo(janela, fechar.first()->rect().center()));
        }
        QTRY_VERIFY2(!janela->isVisible(), "the window took no input after the box");
    }

    // Closed by its "Fechar" (or the title bar) while it waits: it goes at once, says nothing
    // when its bound passes, and the late answers do not bring it back.
    void fechadaEsperando_data() { linhas(); }
    void fechadaEsperando()
    {
        QFETCH(int, indice);
        todos([this](uint16_t c) { m_j->sim->roteiroAtrasar(c, kAtraso + 3 * kLimiteCurto); });
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(m_aberturas.at(indice), &antes, &primeiro);
        QVERIFY2(janela, "not on screen within one turn");
        encurtar(janela);
        const QList<QAbstractButton*> fechar = botoesFechar(janela);
        if (fechar.isEmpty())
            janela->close();
        else
            fechar.first()->click();
        QVERIFY2(!janela->isVisible(), "\"Fechar\" did not close it");
        // The late answers come after the bound: once they are in, the bound has passed too.
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(descrever(m_j->caixas->caixas)));
        QVERIFY2(!janela->isVisible(), "came back by itself");
    }

    // Opened again while the first opening waits: brought forward, no second load, nothing
    // listed twice (the same lists as after one opening).
    void abertaDuasVezes_data() { linhas(); }
    void abertaDuasVezes()
    {
        QFETCH(int, indice);
        const abertura& a = m_aberturas.at(indice);
        todos([this](uint16_t c) { m_j->sim->roteiroAtrasar(c, kAtraso); });
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(a, &antes, &primeiro);
        QVERIFY(ocioso());
        if (!janela)
            janela = nova(antes);
        QVERIFY(janela);
        QVERIFY(assentada(janela));
        const QMap<QString, int> umaVez = linhasDasListas(janela);
        janela->close();
        QVERIFY(ocioso());

        janela = abrirUmaVolta(a, &antes, &primeiro);
        const uint16_t segunda = m_j->conf->proximoTicket();
        a.abrir();
        QCoreApplication::processEvents();
        QVERIFY2(!pediuDesde(segunda, janela), "a second load was sent");
        QVERIFY(ocioso());
        if (!janela)
            janela = nova(antes);
        QVERIFY(janela && janela->isVisible());
        QVERIFY(assentada(janela));
        QVERIFY2(linhasDasListas(janela) == umaVez, qPrintable(descreverLinhas(linhasDasListas(janela), umaVez)));
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(descrever(m_j->caixas->caixas)));
    }

    // ---- catalogues a window only names things with

private:
    // The first opening of each window that waits, once per window (several entries may open
    // the same one).
    QList<int> janelasQueEsperam() const
    {
        QList<int> r;
        QSet<QWidget*> vistas;
        for (int i = 0; i < m_aberturas.size(); ++i) {
            const vista& v = m_tardias.value(m_aberturas.at(i).nome);
            if (espera(v) && !vistas.contains(v.janela)) {
                vistas << v.janela;
                r << i;
            }
        }
        return r;
    }

    // Every catalogue a waiting window declares to its wait, as a row of its own.
    void linhasCatalogos()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("catalogo");
        for (int i : janelasQueEsperam()) {
            const vista& v = m_tardias.value(m_aberturas.at(i).nome);
            for (int k = 0; k < v.catalogos.size(); ++k)
                QTest::newRow(qPrintable(m_aberturas.at(i).nome + QStringLiteral(" / ") + v.catalogos.at(k).first))
                    << i << k;
        }
    }

private slots:
    // A catalogue refused: the window loads all the same (not failed, no veil); one box, naming
    // the window, says which catalogue was not loaded and why, and nothing says the window
    // failed; no name it lacks is called deleted.
    void catalogoRecusado_data() { linhasCatalogos(); }
    void catalogoRecusado()
    {
        QFETCH(int, indice);
        QFETCH(int, catalogo);
        const abertura& a = m_aberturas.at(indice);
        const vista& v = m_tardias.value(a.nome);
        const QPair<QString, QSet<int>>& k = v.catalogos.at(catalogo);
        for (int c : k.second)
            m_j->sim->roteiroRecusar(uint16_t(c), QString::fromLatin1(kMotivo));
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(a, &antes, &primeiro);
        QVERIFY(ocioso());
        if (!janela)
            janela = nova(antes);
        QVERIFY(janela);
        QTRY_VERIFY(!carregando(janela));
        QTRY_VERIFY(!m_j->caixas->caixas.isEmpty());
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        QVERIFY(janela->isVisible());
        QVERIFY2(!esperaAbertura::da(janela)->falhou(), "reported as a failed window");
        QVERIFY(!esperaAbertura::da(janela)->veu()->isVisible());
        const QList<caixaGravada> caixas = m_j->caixas->caixas;
        QVERIFY2(caixas.size() == 1, qPrintable(descrever(caixas)));
        QVERIFY2(caixas.first().titulo == janela->windowTitle(), qPrintable(descrever(caixas)));
        QVERIFY2(caixas.first().texto.contains(k.first) && caixas.first().texto.contains(QLatin1String(kMotivo)),
                 qPrintable(descrever(caixas)));
        QVERIFY2(!caixas.first().texto.contains(QStringLiteral("Não foi possível carregar")), qPrintable(descrever(caixas)));
        const QStringList textos = textosDaJanela(janela);
        for (const QString& t : textos.filter(QStringLiteral("[excluído]")))
            QVERIFY2(v.excluidos.contains(t), qPrintable(t));
        if (k.first == QStringLiteral("Grupos de comandos não carregados"))
            QVERIFY2(textos.filter(QStringLiteral("[excluído]")).isEmpty(),
                     qPrintable(textos.filter(QStringLiteral("[excluído]")).join(QLatin1Char('|'))));
    }

    // ---- choices that load lists

private:
    // Every choice a waiting window declares to its wait, as a row of its own: the window's
    // opening and the choice's number.
    // With `modos`, each choice once per mode (a third column).
    void linhasEscolhas(const QList<QPair<const char*, int>>& modos = {})
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("escolha");
        if (!modos.isEmpty())
            QTest::addColumn<int>("modo");
        for (int i : janelasQueEsperam()) {
            const esperaAbertura* e = esperaAbertura::da(m_tardias.value(m_aberturas.at(i).nome).janela);
            for (int c = 0; e && c < e->escolhas(); ++c) {
                const QString nome = QStringLiteral("%1 #%2").arg(m_aberturas.at(i).nome).arg(c);
                if (modos.isEmpty())
                    QTest::newRow(qPrintable(nome)) << i << c;
                for (const auto& m : modos)
                    QTest::newRow(qPrintable(nome + QLatin1Char(' ') + QLatin1String(m.first))) << i << c << m.second;
            }
        }
    }

private slots:
    // The window opened and loaded, its choice's chooser on screen (else the row is skipped).
    QPointer<QWidget> abrirParaEscolha(int indice, int escolha)
    {
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(m_aberturas.at(indice), &antes, &primeiro);
        if (!ocioso() || !janela)
            return nullptr;
        (void)QTest::qWaitFor([&janela] { return !janela || !carregando(janela); }, kEspera);
        QWidget* origem = esperaAbertura::da(janela)->origem(escolha);
        if (!origem || !origem->isVisible() || !origem->isEnabled())
            return nullptr;
        return janela;
    }

    // Choosing again: nothing chosen, then the last item of the chooser.
    static bool escolherDeNovo(QWidget* origem)
    {
        if (auto* c = qobject_cast<QComboBox*>(origem)) {
            if (c->count() < 2)
                return false;
            c->setCurrentIndex(0);
            c->setCurrentIndex(c->count() - 1);
            emit c->activated(c->count() - 1);
            return true;
        }
        if (auto* l = qobject_cast<QAbstractItemView*>(origem)) {
            if (!l->model() || l->model()->rowCount() == 0)
                return false;
            l->setCurrentIndex(QModelIndex());
            l->setCurrentIndex(l->model()->index(l->model()->rowCount() - 1, 0));
            return true;
        }
        return false;
    }

    static QStringList ligadas(const esperaAbertura* e, int escolha)
    {
        QStringList r;
        for (QWidget* a : e->acoes(escolha))
            if (a && a->isEnabled())
                r << a->objectName();
        return r;
    }

    // A choice's load, as a row per choice and way its answers come: the sign over its lists
    // and its actions off at once, whatever comes.
    // - late: once the answers are in, the sign goes and nothing was said; chosen twice while
    //   it waits, only the last choice's answers count (the lists as after one choice);
    // - refused or silent: one box naming the window and the service's reason (or saying it did
    //   not answer), its lists say in place that they were not loaded and the actions that need
    //   them stay off; choosing again with the service answering frees them;
    // - closed while it waits: nothing said, nothing the late answers bring is shown;
    // - logoff: the window closes, nothing said, the wait is over.
    void escolhaCarga_data()
    {
        linhasEscolhas({{"late", tardia},
                        {"refused", recusada_},
                        {"silent", silenciosa},
                        {"closed while waiting", fechada},
                        {"logoff", saida}});
    }
    void escolhaCarga()
    {
        QFETCH(int, indice);
        QFETCH(int, escolha);
        QFETCH(int, modo);
        QPointer<QWidget> janela = abrirParaEscolha(indice, escolha);
        if (!janela)
            QSKIP("the chooser is not offered in this session");
        QPointer<esperaAbertura> e = esperaAbertura::da(janela);
        QMap<QString, int> umaVez;
        if (modo == tardia) {
            if (!escolherDeNovo(e->origem(escolha)))
                QSKIP("nothing to choose in this session");
            QVERIFY(ocioso());
            QTRY_VERIFY(!e->carregando(escolha));
            QVERIFY(ocioso());  // its rows made and the replaced ones gone
            umaVez = linhasDasListas(janela);
        }
        m_j->caixas->caixas.clear();
        servirNoModo(modo);
        if (!escolherDeNovo(e->origem(escolha)))
            QSKIP("nothing to choose in this session");
        if (!e->carregando(escolha))
            QSKIP("the chosen item loads nothing");
        QVERIFY2(ligadas(e, escolha).isEmpty(), qPrintable(ligadas(e, escolha).join(QLatin1Char(' '))));
        const QString titulo = janela->windowTitle();
        if (modo == silenciosa)
            encurtar(janela);
        switch (modo) {
        case tardia:
            for (int a = 0; a < e->areas(escolha).size(); ++a)
                QVERIFY(e->veuDe(escolha, a)->isVisible() && !e->veuDe(escolha, a)->falhou());
            escolherDeNovo(e->origem(escolha));  // again while it waits
            QVERIFY(ocioso());
            QTRY_VERIFY(!e->carregando(escolha));
            QVERIFY(!e->falhou(escolha));
            QVERIFY(ocioso());
            QCOMPARE(linhasDasListas(janela), umaVez);
            QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(descrever(m_j->caixas->caixas)));
            return;
        case recusada_:
        case silenciosa: {
            QTRY_VERIFY(e->falhou(escolha));
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            const QList<caixaGravada> caixas = m_j->caixas->caixas;
            const QString motivo = modo == recusada_ ? QString::fromLatin1(kMotivo) : QStringLiteral("não respondeu");
            QVERIFY2(caixas.size() == 1 && caixas.first().texto.contains(motivo)
                         && (caixas.first().titulo == titulo || caixas.first().texto.contains(titulo)),
                     qPrintable(descrever(caixas)));
            QVERIFY2(ligadas(e, escolha).isEmpty(), qPrintable(ligadas(e, escolha).join(QLatin1Char(' '))));
            for (int a = 0; a < e->areas(escolha).size(); ++a)
                QVERIFY(e->veuDe(escolha, a)->isVisible() && e->veuDe(escolha, a)->falhou());
            QVERIFY(fecharUtilizavel(janela));
            semRegras();
            restaurarLimites();
            QVERIFY(escolherDeNovo(e->origem(escolha)));
            QTRY_VERIFY(!e->carregando(escolha));
            QVERIFY(!e->falhou(escolha));
            for (int a = 0; a < e->areas(escolha).size(); ++a)
                QVERIFY(!e->veuDe(escolha, a)->isVisible());
            return;
        }
        default:
            break;
        }
        QMap<QString, int> aoFechar;
        encurtar(janela);
        if (modo == fechada) {
            const QList<QAbstractButton*> fechar = botoesFechar(janela);
            if (fechar.isEmpty())
                janela->close();
            else
                fechar.first()->click();
            QVERIFY2(!janela->isVisible(), "\"Fechar\" did not close it");
            aoFechar = linhasDasListas(janela);
            // The late answers come after the bound: once they are in, it has passed too.
            QVERIFY(ocioso());
        } else {
            m_j->caixas->respostas << QMessageBox::Yes;
            principal().logar();
            QTRY_COMPARE(principal().getEstadoLogin(), 0);
        }
        // Its wait is over (its bound stopped with it).
        QVERIFY(!e || !e->carregando(escolha));
        QCoreApplication::processEvents();
        QStringList ditas;
        for (const caixaGravada& c : m_j->caixas->caixas)
            if (c.titulo == titulo || c.texto.contains(titulo) || c.texto.contains(QStringLiteral("não respondeu")))
                ditas << c.titulo + QStringLiteral(": ") + c.texto;
        QVERIFY2(ditas.isEmpty(), qPrintable(ditas.join(QStringLiteral(" | "))));
        QVERIFY2(!janela || !janela->isVisible(), "came back by itself");
        if (janela && modo == fechada)
            QCOMPARE(linhasDasListas(janela), aoFechar);
        if (modo == saida) {
            semRegras();
            entrar();
        }
    }

private:
    // The entries of a chooser, and one of them chosen as the operator does.
    static int entradas(const QWidget* origem)
    {
        if (auto* c = qobject_cast<const QComboBox*>(origem))
            return c->count();
        if (auto* l = qobject_cast<const QAbstractItemView*>(origem))
            return l->model() ? l->model()->rowCount() : 0;
        return 0;
    }
    static void escolherEntrada(QWidget* origem, int i)
    {
        if (auto* c = qobject_cast<QComboBox*>(origem)) {
            c->setCurrentIndex(i);
            emit c->activated(i);
        } else if (auto* l = qobject_cast<QAbstractItemView*>(origem)) {
            l->setCurrentIndex(QModelIndex());
            l->setCurrentIndex(l->model()->index(i, 0));
        }
    }
    // Chooses the entries from `de` on, down to 0, until one loads: its number, or -1.
    int escolherQueCarrega(esperaAbertura* e, int escolha, int de)
    {
        for (int i = de; i >= 0; --i) {
            escolherEntrada(e->origem(escolha), i);
            if (e->carregando(escolha))
                return i;
        }
        return -1;
    }

    // What a choice shows of its item: its areas, and its actions' own texts (a lock's "Desbloquear").
    static QList<QWidget*> mostrado(const esperaAbertura* e, int escolha) { return e->areas(escolha) + e->acoes(escolha); }

private slots:
    // One item chosen and loaded, then another whose load is late or refused: under its load,
    // and after it failed, the choice's parts show nothing of the first item (rows, cells,
    // texts, pictures, checks), as they showed under the first item's own load. The first item
    // chosen again with the service answering shows all it showed.
    void nadaDaEscolhaAnterior_data() { linhasEscolhas({{"late", tardia}, {"refused", recusada_}}); }
    void nadaDaEscolhaAnterior()
    {
        QFETCH(int, indice);
        QFETCH(int, escolha);
        QFETCH(int, modo);
        QPointer<QWidget> janela = abrirParaEscolha(indice, escolha);
        if (!janela)
            QSKIP("the chooser is not offered in this session");
        QPointer<esperaAbertura> e = esperaAbertura::da(janela);
        todos([this](uint16_t c) { m_j->sim->roteiroAtrasar(c, kAtraso); });
        const int primeiro = escolherQueCarrega(e, escolha, entradas(e->origem(escolha)) - 1);
        if (primeiro < 1)
            QSKIP("no two entries to choose in this session");
        const QMap<QString, QString> sob = vistaRegistro::ler(janela, mostrado(e, escolha));
        QVERIFY(ocioso());
        QTRY_VERIFY(!e->carregando(escolha));
        QVERIFY(!e->falhou(escolha));
        QVERIFY(ocioso());
        const QMap<QString, QString> doPrimeiro = vistaRegistro::ler(janela, mostrado(e, escolha));
        if (vistaRegistro::restos(doPrimeiro, sob, doPrimeiro).isEmpty())
            QSKIP("the chosen item shows nothing in this session");
        m_j->caixas->caixas.clear();
        servirNoModo(modo);
        if (escolherQueCarrega(e, escolha, primeiro - 1) < 0)
            QSKIP("one entry only loads in this session");
        QStringList restos = vistaRegistro::restos(doPrimeiro, sob, vistaRegistro::ler(janela, mostrado(e, escolha)));
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(QLatin1Char('\n'))));
        if (modo == recusada_) {
            QTRY_VERIFY(e->falhou(escolha));
            QVERIFY(ocioso());
            restos = vistaRegistro::restos(doPrimeiro, sob, vistaRegistro::ler(janela, mostrado(e, escolha)));
            QVERIFY2(restos.isEmpty(), qPrintable(restos.join(QLatin1Char('\n'))));
        }
        QVERIFY(ocioso());
        semRegras();
        escolherEntrada(e->origem(escolha), primeiro);
        QTRY_VERIFY(!e->carregando(escolha));
        QVERIFY(ocioso());
        const QStringList outros = vistaRegistro::diferencas(vistaRegistro::ler(janela, mostrado(e, escolha)), doPrimeiro);
        QVERIFY2(outros.isEmpty(), qPrintable(outros.join(QLatin1Char('\n'))));
    }

private:
    // Every window whose openings empty what it shows (its record parts): those opened on a
    // vehicle by the grid, and those the menus open; each under late and refused answers.
    void linhasRegistros()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<int>("modo");
        QStringList classes = m_registrosDaGrade.keys();
        for (int i : janelasQueEsperam()) {
            const QWidget* j = m_tardias.value(m_aberturas.at(i).nome).janela;
            const QString classe = QString::fromLatin1(j->metaObject()->className());
            if (!esperaAbertura::da(j)->registro().isEmpty() && !classes.contains(classe)) {
                classes << classe;
                m_registrosDaGrade.insert(classe, m_aberturas.at(i));
            }
        }
        for (const QString& c : qAsConst(classes))
            for (const QPair<const char*, modoResposta>& m :
                 QList<QPair<const char*, modoResposta>>{{"late", tardia}, {"refused", recusada_}})
                QTest::newRow(qPrintable(c + QLatin1Char(' ') + QLatin1String(m.first))) << c << int(m.second);
    }

private slots:
    // A window opened on a record (a vehicle; the lists of a list window) and loaded, closed,
    // then opened on another (or on its lists again) whose load is late or refused: under the
    // load, and after it failed, its record parts show nothing of the first, as under the
    // first one's own load. Opened on the first again, it shows all of it.
    void nadaDoRegistroAnterior_data() { linhasRegistros(); }
    void nadaDoRegistroAnterior()
    {
        QFETCH(QString, classe);
        QFETCH(int, modo);
        const abertura a = m_registrosDaGrade.value(classe);
        const auto abrirEm = [&a](uint32_t v) {
            if (a.noVeiculo)
                a.noVeiculo(v);
            else
                a.abrir();
        };
        fecharJanelas();
        QVERIFY(ocioso());
        todos([this](uint16_t c) { m_j->sim->roteiroAtrasar(c, kAtraso); });
        abrirEm(a.veioid);
        QCoreApplication::processEvents();
        QPointer<QWidget> janela;
        for (QWidget* w : visiveis())
            if (w->inherits(qPrintable(classe)))
                janela = w;
        QVERIFY2(janela && carregando(janela), "not loading on screen");
        esperaAbertura* e = esperaAbertura::da(janela);
        // As an operator would: the first entry of the record's first list chosen and its load
        // waited for, so what an entry shows (a group's name and ticks) counts too.
        const auto usar = [&janela, e, this] {
            for (QWidget* p : e->registro())
                if (auto* l = qobject_cast<QListWidget*>(p); l && l->isEnabled() && l->count() > 0) {
                    l->setCurrentRow(0);
                    return QTest::qWaitFor([&janela] { return !janela || !escolhaCarregando(janela); }, kEspera)
                           && ocioso();
                }
            return true;
        };
        const QMap<QString, QString> sob = vistaRegistro::ler(janela, e->registro());
        QVERIFY(assentada(janela));
        QVERIFY(!e->falhou());
        QVERIFY(usar());
        const QMap<QString, QString> doPrimeiro = vistaRegistro::ler(janela, e->registro());
        QVERIFY2(!vistaRegistro::restos(doPrimeiro, sob, doPrimeiro).isEmpty(), "the record shows nothing");
        janela->close();
        QVERIFY(ocioso());
        m_j->caixas->caixas.clear();
        servirNoModo(modo);
        abrirEm(a.outro ? a.outro : a.veioid);
        QVERIFY(janela->isVisible() && carregando(janela));
        QStringList restos = vistaRegistro::restos(doPrimeiro, sob, vistaRegistro::ler(janela, e->registro()));
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(QLatin1Char('\n'))));
        QMap<QString, QString> aposFalha;
        if (modo == recusada_) {
            QTRY_VERIFY(e->falhou());
            QVERIFY(ocioso());
            aposFalha = vistaRegistro::ler(janela, e->registro());
        }
        QVERIFY(ocioso());
        semRegras();
        janela->close();
        QVERIFY(ocioso());
        abrirEm(a.veioid);
        QVERIFY(assentada(janela));
        QVERIFY(usar());
        const QStringList outros = vistaRegistro::diferencas(vistaRegistro::ler(janela, e->registro()), doPrimeiro);
        QVERIFY2(outros.isEmpty(), qPrintable(outros.join(QLatin1Char('\n'))));
        if (aposFalha.isEmpty())
            return;
        // After the failure: what the first showed, but for what the second shows of its own
        // once loaded (a text both show alike, "Não logado").
        janela->close();
        QVERIFY(ocioso());
        abrirEm(a.outro ? a.outro : a.veioid);
        QVERIFY(assentada(janela));
        const QMap<QString, QString> doSegundo = vistaRegistro::ler(janela, e->registro());
        restos.clear();
        for (const QString& r : vistaRegistro::restos(doPrimeiro, sob, aposFalha)) {
            const QString lugar = r.section(QStringLiteral(" = "), 0, 0);
            if (doSegundo.value(lugar) != doPrimeiro.value(lugar))
                restos << r;
        }
        QVERIFY2(restos.isEmpty(), qPrintable(restos.join(QLatin1Char('\n'))));
    }

    // ---- windows that stand in for an answer's own

private:
    // Every window the grid's vehicle menu shows in place of an answer's own (each once),
    // under each way its answer comes or does not.
    void linhasRespostas()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("modo");
        const QList<QPair<const char*, modoResposta>> modos = {
            {"late", tardia},          {"refused", recusada_},   {"silent", silenciosa},
            {"closed while waiting", fechada}, {"requested twice", duasVezes}, {"logoff", saida},
            {"another request while waiting", outroPedido}, {"answered short", curta}};
        QSet<QString> vistas;
        for (int i = 0; i < m_aberturas.size(); ++i) {
            const vista& v = m_tardias.value(m_aberturas.at(i).nome);
            if (!v.resposta || !v.janela || vistas.contains(v.janela->objectName()))
                continue;
            vistas << v.janela->objectName();
            for (const auto& m : modos) {
                // Another vehicle is another request only where the request names the vehicle.
                const abertura& a = m_aberturas.at(i);
                if ((m.second == outroPedido
                     && (a.outro == 0 || !v.titulo.contains(m_j->conf->getVeiculo(a.veioid).getVeiplaca())))
                    || (m.second == curta && v.codigo != kLayoutAvlAtual))
                    continue;
                QTest::newRow(qPrintable(v.janela->objectName() + QLatin1Char(' ') + QLatin1String(m.first)))
                    << i << int(m.second);
            }
        }
    }

private slots:
    // The boxes the wait said: not the questions asked before a request goes, nor the notes an
    // answer gives of itself ("no layout on board", information boxes that may come a turn
    // after their answer), which are the answer's content.
    QList<caixaGravada> ditas() const
    {
        QList<caixaGravada> r;
        for (const caixaGravada& c : m_j->caixas->caixas)
            if (!(c.padroes & QMessageBox::Yes) && c.icone != QMessageBox::Information)
                r << c;
        return r;
    }

    // The frame the service got for the grid's first request from the ticket `desde` on.
    simQuadro quadroDaGrade(uint16_t desde)
    {
        const QObject* grade = principal().findChild<tabelaMonitor*>();
        uint16_t ticket = desde;
        while (ticket != m_j->conf->proximoTicket() && m_j->conf->getComando(ticket).solicitante != grade)
            ++ticket;
        const int codigo = m_j->conf->getComando(ticket).comando;
        simQuadro r;
        (void)m_j->sim->esperarQuadro([&](const simQuadro& q) {
            if (q.ticket != ticket || q.codigo != codigo)
                return false;
            r = q;
            return true;
        });
        return r;
    }

    int pedidosDaGrade(uint16_t desde)
    {
        const QObject* grade = principal().findChild<tabelaMonitor*>();
        int n = 0;
        for (uint16_t t = desde; t != m_j->conf->proximoTicket(); ++t)
            n += m_j->conf->getComando(t).solicitante == grade;
        return n;
    }

    // The window shows at once, loading, with "Fechar" usable. Late, it goes once the answer
    // is in and nothing is said; refused, one box names it with the reason; silent, the bound
    // says the service did not answer; either way it stays, saying nothing came. Closed, or
    // ended by a logoff, the answer opens nothing and nothing is said. Asked again while it
    // waits, nothing is sent and at most one answer's window shows. Asked for another vehicle
    // while it waits, it is retitled for that one, one request goes out, and only its answer
    // shows: the first one's, coming after, adds nothing. The AVL layout on board answered
    // short of a layout ends the wait at once with the answer's one note.
    void janelaDeResposta_data() { linhasRespostas(); }
    void janelaDeResposta()
    {
        QFETCH(int, indice);
        QFETCH(int, modo);
        const abertura& a = m_aberturas.at(indice);
        m_modais.respostas = true;
        m_modais.mostradas.clear();
        servirNoModo(modo);
        QList<QWidget*> antes;
        uint16_t primeiro = 0;
        QPointer<QWidget> janela = abrirUmaVolta(a, &antes, &primeiro);
        QVERIFY2(qobject_cast<janelaResposta*>(janela.data()), "no window on screen within one turn");
        QVERIFY2(comVeu(janela), "no loading sign");
        QVERIFY2(fecharUtilizavel(janela), "\"Fechar\" disabled while loading");
        QCOMPARE(pedidosDaGrade(primeiro), 1);
        if (modo == silenciosa)
            encurtar(janela);
        const QString titulo = janela->windowTitle();
        const auto nomeia = [&titulo](const caixaGravada& c) { return c.titulo == titulo || c.texto.contains(titulo); };
        switch (modo) {
        case tardia:
        case duasVezes: {
            if (modo == duasVezes) {
                const uint16_t segunda = m_j->conf->proximoTicket();
                a.abrir();
                QCoreApplication::processEvents();
                QCOMPARE(pedidosDaGrade(segunda), 0);
                QVERIFY(janela->isVisible() && carregando(janela));
            }
            QVERIFY(ocioso());
            QTRY_VERIFY2(!janela->isVisible(), "still there once the answer was in");
            QVERIFY(!carregando(janela));
            QVERIFY2(ditas().isEmpty(), qPrintable(descrever(ditas())));
            QList<QWidget*> novas = visiveis();
            for (QWidget* w : antes)
                novas.removeAll(w);
            QVERIFY2(m_modais.mostradas.size() + novas.size() <= 1, qPrintable(m_modais.mostradas.join(QLatin1Char('|'))));
            break;
        }
        case outroPedido: {
            const simQuadro primeira = quadroDaGrade(primeiro);
            QVERIFY(primeira.codigo != 0);
            semRegras();
            m_j->sim->limparRecebidos();
            const QString placa = m_j->conf->getVeiculo(a.veioid).getVeiplaca();
            const uint16_t segunda = m_j->conf->proximoTicket();
            a.noVeiculo(a.outro);
            QCOMPARE(pedidosDaGrade(segunda), 1);
            QVERIFY2(janela->windowTitle().contains(m_j->conf->getVeiculo(a.outro).getVeiplaca())
                         && !janela->windowTitle().contains(placa),
                     qPrintable(janela->windowTitle()));
            QTRY_VERIFY2(!janela->isVisible(), "still there once the second answer was in");
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            mostrarNotas();
            // The notes a dispatcher gives of an answer itself ("no layout on board") are its
            // content, said whoever waits (as for a closed window); none names the first vehicle.
            const auto doPrimeiro = [this, &placa] {
                QList<caixaGravada> r = ditas();
                for (const caixaGravada& c : m_j->caixas->caixas)
                    if (c.icone == QMessageBox::Information && c.texto.contains(placa))
                        r << c;
                return r;
            };
            const int caixas = doPrimeiro().size();
            const QStringList mostradas = m_modais.mostradas;
            QList<QWidget*> novas = visiveis();
            m_j->sim->responderEmbutido(primeira);  // the first request's answer, late
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            mostrarNotas();
            QVERIFY2(doPrimeiro().size() == caixas, qPrintable(descrever(doPrimeiro())));
            QCOMPARE(m_modais.mostradas, mostradas);
            QCOMPARE(visiveis(), novas);
            for (QWidget* w : antes)
                novas.removeAll(w);
            QVERIFY2(mostradas.size() + novas.size() <= 1, qPrintable(mostradas.join(QLatin1Char('|'))));
            for (const QString& t : mostradas)
                QVERIFY2(!t.contains(placa), qPrintable(t));
            QVERIFY2(ditas().isEmpty(), qPrintable(descrever(ditas())));
            int noFio = 0;
            for (const simQuadro& q : m_j->sim->recebidos())
                noFio += q.codigo == primeira.codigo;
            QCOMPARE(noFio, 1);
            break;
        }
        case curta: {
            const simQuadro pedido = quadroDaGrade(primeiro);
            QCOMPARE(pedido.codigo, kLayoutAvlAtual);
            m_j->sim->responder(pedido.conexao, pedido.codigo, pedido.ticket,
                                simcodec::construtor().u32(0).bytes());
            QVERIFY(ocioso());
            QTRY_VERIFY2(!janela->isVisible(), "still waiting once the answer was in");
            QVERIFY(!carregando(janela));
            // The answer's note, and none from the window.
            const QString daJanela = QStringLiteral("Nenhum layout AVL embarcado no veículo ")
                                     + m_j->conf->getVeiculo(a.veioid).getVeiplaca();
            const auto notas = [this, &daJanela](bool daResposta) {
                int n = 0;
                for (const caixaGravada& c : m_j->caixas->caixas)
                    n += daResposta ? c.texto.contains(QStringLiteral("Nenhum layout AVL embarcado."))
                                    : c.texto.contains(daJanela);
                return n;
            };
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            mostrarNotas();
            QCOMPARE(notas(true), 1);
            QCOMPARE(notas(false), 0);
            QVERIFY2(ditas().isEmpty(), qPrintable(descrever(ditas())));
            QVERIFY(m_modais.mostradas.isEmpty());
            break;
        }
        case recusada_:
        case silenciosa: {
            QTRY_VERIFY(!ditas().isEmpty());
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            const QList<caixaGravada> caixas = ditas();
            const QString motivo = modo == recusada_ ? QString::fromLatin1(kMotivo) : QStringLiteral("não respondeu");
            QVERIFY2(caixas.size() == 1 && nomeia(caixas.first()) && caixas.first().texto.contains(motivo),
                     qPrintable(descrever(caixas)));
            QVERIFY(janela->isVisible());
            QVERIFY(!carregando(janela) && esperaAbertura::da(janela)->falhou());
            QVERIFY(esperaAbertura::da(janela)->veu()->isVisible());
            QVERIFY(fecharUtilizavel(janela));
            QVERIFY(m_modais.mostradas.isEmpty());
            break;
        }
        case fechada:
        case saida: {
            if (modo == fechada) {
                QVERIFY(!botoesFechar(janela).isEmpty());
                encurtar(janela);
                botoesFechar(janela).first()->click();
                QVERIFY2(!janela->isVisible(), "\"Fechar\" did not close it");
                // The late answer comes after the bound: once it is in, the bound has passed too.
                QVERIFY(ocioso());
            } else {
                m_j->caixas->respostas << QMessageBox::Yes;
                principal().logar();
                QTRY_COMPARE(principal().getEstadoLogin(), 0);
            }
            QCoreApplication::processEvents();
            QVERIFY(!janela->isVisible() && !carregando(janela));
            QStringList faladas;
            for (const caixaGravada& c : ditas())
                if (nomeia(c) || c.texto.contains(QStringLiteral("não respondeu")))
                    faladas << c.titulo + QStringLiteral(": ") + c.texto;
            QVERIFY2(faladas.isEmpty(), qPrintable(faladas.join(QStringLiteral(" | "))));
            QVERIFY2(m_modais.mostradas.isEmpty(), qPrintable(m_modais.mostradas.join(QLatin1Char('|'))));
            for (QWidget* w : visiveis())
                QVERIFY2(antes.contains(w), qPrintable(w->windowTitle()));
            if (modo == saida) {
                semRegras();
                entrar();
            }
            break;
        }
        }
    }

    // The session ends while every window waits: by a lost connection, then by a logoff.
    // Each wait ends there without a word (so its bound can say nothing later either) and its
    // window closes; the next login opens them anew.
    void sessaoEncerrada_data()
    {
        QTest::addColumn<bool>("perdida");
        QTest::newRow("lost connection") << true;
        QTest::newRow("logoff") << false;
    }
    void sessaoEncerrada()
    {
        QFETCH(bool, perdida);
        QList<QPointer<QWidget>> esperando;
        const QStringList fora = abrirTodasEmEspera(&esperando);
        QVERIFY2(fora.isEmpty(), qPrintable(QStringLiteral("not loading: ") + fora.join(QLatin1Char(' '))));
        m_j->caixas->caixas.clear();
        if (perdida) {
            m_j->sim->fecharConexao(m_j->sim->conexaoPrincipal());
        } else {
            m_j->caixas->respostas << QMessageBox::Yes;
            principal().logar();
        }
        QTRY_COMPARE(principal().getEstadoLogin(), 0);
        QCoreApplication::processEvents();
        QStringList ficaram, titulos;
        for (const QPointer<QWidget>& w : esperando) {
            if (w && (w->isVisible() || carregando(w)))
                ficaram << QString::fromLatin1(w->metaObject()->className());
            if (w)
                titulos << w->windowTitle();
        }
        QVERIFY2(ficaram.isEmpty(), qPrintable(ficaram.join(QLatin1Char(' '))));
        QStringList ditas;
        for (const caixaGravada& c : m_j->caixas->caixas)
            if (titulos.contains(c.titulo) || c.texto.contains(QStringLiteral("não respondeu")))
                ditas << c.titulo + QStringLiteral(": ") + c.texto;
        QVERIFY2(ditas.isEmpty(), qPrintable(ditas.join(QStringLiteral(" | "))));
        semRegras();
        entrar();
    }

    // The service lost while every window waits, on its lists or behind its own wait box (a
    // send, an embark), the box of the loss left up past the waits' bounds (shortened once the
    // box is up): the session ended before the box came (every connection closed, the grid
    // empty, every waiting window closed, every wait box gone), nothing runs its bound out
    // under the box or after it, one box in all; the next login works. The service killed
    // (both connections closed), or only one of its connections closed; the box held up by the
    // recording presenter, and the operator's own box, answered by its OK.
    void servicoPerdidoNaEspera_data()
    {
        QTest::addColumn<QString>("perda");  // "ambas", "principal", "eventos"
        QTest::addColumn<bool>("deVerdade");
        for (const bool real : {false, true})
            for (const char* perda : {"ambas", "principal", "eventos"})
                QTest::newRow(qPrintable(QLatin1String(perda) + (real ? QStringLiteral(", caixa de verdade") : QString())))
                    << QString::fromLatin1(perda) << real;
    }
    void servicoPerdidoNaEspera()
    {
        QFETCH(QString, perda);
        QFETCH(bool, deVerdade);
        QList<QPointer<QWidget>> esperando;
        const QStringList fora = abrirTodasEmEspera(&esperando);
        QVERIFY2(fora.isEmpty(), qPrintable(QStringLiteral("not loading: ") + fora.join(QLatin1Char(' '))));
        // Every window that waits behind a box of its own, waiting.
        QList<QPointer<esperaResposta>> caixasDeEspera;
        for (QWidget* w : principal().findChildren<QWidget*>())
            if (janelasTeste::ehJanela(w) && !qobject_cast<frmLogin*>(w) && !w->inherits("frmProgresso")
                && !w->inherits("EmbarqueAguarde"))
                for (esperaResposta* e : w->findChildren<esperaResposta*>(QString(), Qt::FindDirectChildrenOnly)) {
                    w->show();
                    e->iniciar();
                    caixasDeEspera << e;
                }
        QVERIFY(caixasDeEspera.size() >= 4);
        const auto limitesDeVolta = qScopeGuard([&caixasDeEspera] {
            for (const QPointer<esperaResposta>& e : caixasDeEspera)
                if (e)
                    e->setLimiteMs(esperaResposta::kLimiteMs);
        });
        m_j->caixas->caixas.clear();
        tabelaMonitor* grade = principal().findChild<tabelaMonitor*>();
        QVERIFY(grade->model()->rowCount() > 0);
        // What the box finds once it is up, and after every bound shortened under it has passed.
        QString aoAbrir;
        QStringList sobAcaixa;
        const auto olhar = [&] {
            QStringList abertas;
            for (const QPointer<QWidget>& w : esperando) {
                if (w && (w->isVisible() || carregando(w)))
                    abertas << QString::fromLatin1(w->metaObject()->className());
                if (w)
                    encurtar(w);
            }
            for (listasCompletas* l : listasCompletas::todas())
                l->setLimiteMs(kLimiteCurto);
            for (const QPointer<esperaResposta>& e : caixasDeEspera)
                if (e) {
                    if (e->ativa() || (e->caixa() && e->caixa()->isVisible()))
                        abertas << QStringLiteral("espera de ") + QString::fromLatin1(e->parent()->metaObject()->className());
                    e->setLimiteMs(kLimiteCurto);
                }
            int conectadas = 0;
            for (const tcpClient* c : principal().findChildren<tcpClient*>())
                conectadas += c->state() != QAbstractSocket::UnconnectedState ? 1 : 0;
            aoAbrir = QStringLiteral("estado %1, linhas %2, conexões %3, janelas [%4]")
                          .arg(principal().getEstadoLogin())
                          .arg(grade->model()->rowCount())
                          .arg(conectadas)
                          .arg(abertas.join(QLatin1Char(' ')));
            depoisDoLimite(kLimiteCurto);
            for (const caixaGravada& c : m_j->caixas->caixas)
                sobAcaixa << c.titulo + QStringLiteral(": ") + c.texto;
        };
        // A box that comes under the one held (old code) is answered at once, and counted.
        QTimer outras;
        connect(&outras, &QTimer::timeout, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<QMessageBox*>(w); c && c->isVisible() && c->windowTitle() != QStringLiteral("Falha na conexão"))
                    c->done(QMessageBox::Ok);
        });
        outras.start(5);
        if (deVerdade) {
            m_j->caixas->deVerdade = true;
            noModal<QMessageBox>([&](QMessageBox* caixa) {
                olhar();
                clicarOk(caixa);
            });
        } else {
            m_j->caixas->reter = QStringLiteral("Falha na conexão");
            m_j->caixas->enquantoAberta = olhar;
        }
        const auto restaurar = qScopeGuard([this] {
            m_j->caixas->deVerdade = false;
            m_j->caixas->reter.clear();
            m_j->caixas->enquantoAberta = nullptr;
        });
        if (perda != QLatin1String("eventos"))
            m_j->sim->fecharConexao(m_j->sim->conexaoPrincipal());
        if (perda != QLatin1String("principal"))
            m_j->sim->fecharConexao(m_j->sim->conexaoEventos());
        QTRY_COMPARE(principal().getEstadoLogin(), 0);
        QTRY_VERIFY(!aoAbrir.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(depoisDoLimite(kLimiteCurto));
        outras.stop();
        QCOMPARE(aoAbrir, QStringLiteral("estado 0, linhas 0, conexões 0, janelas []"));
        QCOMPARE(sobAcaixa.size(), 1);
        QStringList ditas;
        for (const caixaGravada& c : m_j->caixas->caixas)
            ditas << c.titulo + QStringLiteral(": ") + c.texto;
        QCOMPARE(ditas, QStringList{QStringLiteral("Falha na conexão: Conexão encerrada pelo servidor.")});
        QCOMPARE(grade->model()->rowCount(), 0);
        restaurarLimites();
        semRegras();
        m_j->caixas->deVerdade = false;
        entrar();
        QVERIFY(grade->model()->rowCount() > 0);
    }

    // ---- each request of a wait, last or refused on its own

private:
    enum modoPedido { retido = 100, recusadoSo };

    // Some list of the window is still out: its opening, or a choice made in it, waits.
    static bool aindaCarrega(const QWidget* janela)
    {
        const esperaAbertura* e = esperaAbertura::da(janela);
        bool r = e && e->aguardando();
        for (int c = 0; e && c < e->escolhas(); ++c)
            r = r || e->carregando(c);
        return r;
    }

    void reter(uint16_t codigo, int modo)
    {
        if (modo == retido)
            m_j->sim->roteiroSilenciar(codigo);
        else
            m_j->sim->roteiroRecusar(codigo, QString::fromLatin1(kMotivo));
    }

    // The answers to `codigo` held since the frame `desde` of the simulator's record, given now.
    void soltarRetidas(uint16_t codigo, int desde)
    {
        m_j->sim->roteiroLimpar(codigo);
        const QList<simQuadro> quadros = m_j->sim->recebidos();
        for (int i = desde; i < quadros.size(); ++i)
            if (quadros.at(i).codigo == codigo)
                m_j->sim->responderEmbutido(quadros.at(i));
    }

    // One refusal box, naming the window and giving the service's reason.
    QString umaRecusa(const QWidget* janela) const
    {
        const QList<caixaGravada> c = ditas();
        const QString titulo = janela->windowTitle();
        if (c.size() == 1 && (c.first().titulo == titulo || c.first().texto.contains(titulo))
            && c.first().texto.contains(QLatin1String(kMotivo)))
            return QString();
        QStringList r;
        for (const caixaGravada& x : c)
            r << x.titulo + QStringLiteral(": ") + x.texto;
        return QStringLiteral("not one box naming the window: ") + r.join(QStringLiteral(" | "));
    }

    // Each request an opening of two or more sends, by its code, last or refused alone.
    void linhasPedidos()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("modo");
        for (int i : janelasQueEsperam()) {
            const vista& v = m_tardias.value(m_aberturas.at(i).nome);
            if (v.codigos.size() < 2)
                continue;  // one request: the opening table has it
            for (int c : v.codigos)
                for (const QPair<const char*, int>& m : QList<QPair<const char*, int>>{{"last", retido}, {"refused alone", recusadoSo}})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(m_aberturas.at(i).nome).arg(c).arg(QLatin1String(m.first))))
                        << i << c << m.second;
        }
    }

private slots:
    // Every list an opening asks keeps the window loading until it is in, whichever comes
    // last, and opening the window again meanwhile sends nothing; refused on its own, one box
    // names the window, which stays failed.
    void umPedidoPorUltimo_data() { linhasPedidos(); }
    void umPedidoPorUltimo()
    {
        QFETCH(int, indice);
        QFETCH(int, codigo);
        QFETCH(int, modo);
        const abertura& a = m_aberturas.at(indice);
        const int desde = m_j->sim->recebidos().size();
        reter(uint16_t(codigo), modo);
        QPointer<QWidget> janela = abrirAteOcioso(a);
        QVERIFY(janela);
        QCoreApplication::processEvents();
        if (modo == recusadoSo) {
            QTRY_VERIFY_WITH_TIMEOUT(!ditas().isEmpty(), kEspera);
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            QVERIFY2(umaRecusa(janela).isEmpty(), qPrintable(umaRecusa(janela)));
            QVERIFY(janela->isVisible() && esperaAbertura::da(janela)->falhou());
            QVERIFY(esperaAbertura::da(janela)->veu()->isVisible());
            QVERIFY(fecharUtilizavel(janela));
            return;
        }
        QVERIFY2(aindaCarrega(janela), qPrintable(QStringLiteral("shown as loaded while %1 is out").arg(codigo)));
        const uint16_t segunda = m_j->conf->proximoTicket();
        a.abrir();
        QCoreApplication::processEvents();
        QVERIFY2(!pediuDesde(segunda, janela), "opened again while it loads: a second load was sent");
        QVERIFY(ocioso());
        soltarRetidas(uint16_t(codigo), desde);
        QVERIFY(ocioso());
        QTRY_VERIFY_WITH_TIMEOUT(!aindaCarrega(janela), kEspera);
        QVERIFY(janela->isVisible() && !esperaAbertura::da(janela)->falhou());
        QVERIFY2(ditas().isEmpty(), qPrintable(descrever(ditas())));
    }

private:
    // The requests one load of a choice sends (those its first answers ask in turn too), by
    // code, learnt once by choosing with the service answering.
    QList<int> codigosDaEscolha(int indice, int escolha)
    {
        const QString chave = QStringLiteral("%1 #%2").arg(m_aberturas.at(indice).nome).arg(escolha);
        if (m_codigosEscolha.contains(chave))
            return m_codigosEscolha.value(chave);
        QList<int> codigos;
        semRegras();
        QPointer<QWidget> janela = abrirParaEscolha(indice, escolha);
        const esperaAbertura* e = janela ? esperaAbertura::da(janela) : nullptr;
        const uint16_t inicio = m_j->conf->proximoTicket();
        if (e && escolherDeNovo(e->origem(escolha)) && ocioso()
            && QTest::qWaitFor([&] { return !janela || !e->carregando(escolha); }, kEspera))
            for (uint16_t t = inicio; t != m_j->conf->proximoTicket(); ++t)
                if (m_j->conf->getComando(t).solicitante == janela && !codigos.contains(m_j->conf->getComando(t).comando))
                    codigos << m_j->conf->getComando(t).comando;
        fecharJanelas();
        (void)ocioso();
        m_j->caixas->caixas.clear();
        m_codigosEscolha.insert(chave, codigos);
        return codigos;
    }
    QMap<QString, QList<int>> m_codigosEscolha;

private slots:
    // A choice's load the same way: each of its requests keeps the sign over its lists and its
    // actions off until it is in; refused on its own, one box names the window and its lists
    // say they were not loaded.
    void escolhaUmPedido_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("escolha");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("modo");
        for (int i : janelasQueEsperam()) {
            const esperaAbertura* e = esperaAbertura::da(m_tardias.value(m_aberturas.at(i).nome).janela);
            for (int c = 0; e && c < e->escolhas(); ++c) {
                const QList<int> codigos = codigosDaEscolha(i, c);
                if (codigos.size() < 2)
                    continue;  // one request: the choice table has it
                for (int codigo : codigos)
                    for (const QPair<const char*, int>& m : QList<QPair<const char*, int>>{{"last", retido}, {"refused alone", recusadoSo}})
                        QTest::newRow(qPrintable(QStringLiteral("%1 #%2 %3 %4").arg(m_aberturas.at(i).nome).arg(c).arg(codigo).arg(QLatin1String(m.first))))
                            << i << c << codigo << m.second;
            }
        }
    }
    void escolhaUmPedido()
    {
        QFETCH(int, indice);
        QFETCH(int, escolha);
        QFETCH(int, codigo);
        QFETCH(int, modo);
        QPointer<QWidget> janela = abrirParaEscolha(indice, escolha);
        QVERIFY(janela);
        QPointer<esperaAbertura> e = esperaAbertura::da(janela);
        m_j->caixas->caixas.clear();
        const int desde = m_j->sim->recebidos().size();
        reter(uint16_t(codigo), modo);
        QVERIFY(escolherDeNovo(e->origem(escolha)));
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        if (modo == recusadoSo) {
            QTRY_VERIFY_WITH_TIMEOUT(e->falhou(escolha), kEspera);
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            QVERIFY2(umaRecusa(janela).isEmpty(), qPrintable(umaRecusa(janela)));
            for (int k = 0; k < e->areas(escolha).size(); ++k)
                QVERIFY(e->veuDe(escolha, k)->isVisible() && e->veuDe(escolha, k)->falhou());
            QVERIFY2(ligadas(e, escolha).isEmpty(), qPrintable(ligadas(e, escolha).join(QLatin1Char(' '))));
            return;
        }
        QVERIFY2(e->carregando(escolha), qPrintable(QStringLiteral("shown as loaded while %1 is out").arg(codigo)));
        for (int k = 0; k < e->areas(escolha).size(); ++k)
            QVERIFY(e->veuDe(escolha, k)->isVisible() && !e->veuDe(escolha, k)->falhou());
        QVERIFY2(ligadas(e, escolha).isEmpty(), qPrintable(ligadas(e, escolha).join(QLatin1Char(' '))));
        soltarRetidas(uint16_t(codigo), desde);
        QVERIFY(ocioso());
        QTRY_VERIFY_WITH_TIMEOUT(!e->carregando(escolha), kEspera);
        QVERIFY(!e->falhou(escolha));
        QVERIFY2(ditas().isEmpty(), qPrintable(descrever(ditas())));
    }

    // Every list or box of a waiting window that asks the service when something is chosen in
    // it is a choice of its wait (its load with the sign, the bound and one box): choosing
    // again in each of the others sends nothing.
    void escolhasSoComRegra_data()
    {
        QTest::addColumn<int>("indice");
        for (int i : janelasQueEsperam())
            QTest::newRow(qPrintable(m_aberturas.at(i).nome)) << i;
    }
    void escolhasSoComRegra()
    {
        QFETCH(int, indice);
        QPointer<QWidget> janela = abrirCarregada(m_aberturas.at(indice));
        QVERIFY(janela);
        const esperaAbertura* e = esperaAbertura::da(janela);
        QList<QWidget*> declaradas;
        for (int c = 0; e && c < e->escolhas(); ++c)
            declaradas << e->origem(c);
        QStringList fora;
        // Held as guarded pointers from the start: a choice may rebuild part of the window.
        QList<QPointer<QWidget>> filhos;
        for (QWidget* w : janela->findChildren<QWidget*>())
            filhos << w;
        for (const QPointer<QWidget>& w : qAsConst(filhos)) {
            if (!janela->isVisible())
                break;
            if (!w || (!qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractItemView*>(w)) || w->window() != janela
                || !w->isVisible() || !w->isEnabled() || declaradas.contains(w))
                continue;
            const uint16_t inicio = m_j->conf->proximoTicket();
            m_modais.abrindo = true;
            const bool escolheu = escolherDeNovo(w);
            m_modais.abrindo = false;
            if (!escolheu)
                continue;
            QVERIFY(ocioso());
            if (pediuDesde(inicio, janela))
                fora << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        }
        QVERIFY2(fora.isEmpty(), qPrintable(QStringLiteral("loads outside the rule: ") + fora.join(QStringLiteral(", "))));
    }

    // ---- nothing under a choice's loading sign can be edited or started

private:
    // A control an operator edits with or starts something with.
    static bool deEntrada(const QWidget* w)
    {
        return !qobject_cast<const veuCarregamento*>(w)
               && (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
                   || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
                   || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
                   || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSlider*>(w)
                   || qobject_cast<const QTabBar*>(w));
    }

    static bool dentroDe(const QWidget* w, const QList<QWidget*>& partes)
    {
        for (const QWidget* p : partes)
            if (p && (p == w || p->isAncestorOf(w)))
                return true;
        return false;
    }

    // A field text is typed into, and what it shows (a spin box's or a combo box's own line
    // edit counts as its box).
    static bool campoDeTexto(const QWidget* w)
    {
        if (qobject_cast<const QLineEdit*>(w))
            return !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) && !qobject_cast<const QComboBox*>(w->parentWidget());
        return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w)
               || qobject_cast<const QPlainTextEdit*>(w);
    }
    static QString textoDe(const QWidget* w)
    {
        if (const auto* l = qobject_cast<const QLineEdit*>(w))
            return l->text();
        if (const auto* b = qobject_cast<const QAbstractSpinBox*>(w))
            return b->text();
        if (const auto* t = qobject_cast<const QTextEdit*>(w))
            return t->toPlainText();
        if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
            return t->toPlainText();
        return QString();
    }

    // Every request from now on is held (not answered, nor carried out); soltarTodas gives the
    // ones held since `desde` (a place in the simulator's record) their answers.
    int reterTodas()
    {
        const int desde = m_j->sim->recebidos().size();
        todos([this](uint16_t c) { m_j->sim->roteiroSilenciar(c); });
        return desde;
    }
    void soltarTodas(int desde)
    {
        semRegras();
        const QList<uint16_t> retidos = codigos();
        const QList<simQuadro> quadros = m_j->sim->recebidos();
        for (int i = desde; i < quadros.size(); ++i)
            if (quadros.at(i).tipo == 'C' && retidos.contains(quadros.at(i).codigo))
                m_j->sim->responderEmbutido(quadros.at(i));
    }

private slots:
    // A choice's load with its answers late, the operator in a field the choice fills as it is
    // made: every control in the choice's areas and every action it declares is off, the
    // keyboard has left them, and a text typed into any field of the window meanwhile is
    // refused or kept, never overwritten by the answers.
    void escolhaTravada_data() { linhasEscolhas(); }
    void escolhaTravada()
    {
        QFETCH(int, indice);
        QFETCH(int, escolha);
        QPointer<QWidget> janela = abrirParaEscolha(indice, escolha);
        if (!janela)
            QSKIP("the chooser is not offered in this session");
        QPointer<esperaAbertura> e = esperaAbertura::da(janela);
        const QList<QWidget*> areas = e->areas(escolha);
        const QList<QWidget*> partes = areas + e->acoes(escolha);
        // The operator is in a field of the choice's (else in another of its controls).
        QWidget* campo = nullptr;
        for (QWidget* w : janela->findChildren<QWidget*>())
            if (dentroDe(w, partes) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
                && (!campo || (campoDeTexto(w) && !campoDeTexto(campo))))
                campo = w;
        QApplication::setActiveWindow(janela);
        if (campo)
            campo->setFocus(Qt::TabFocusReason);
        const int desde = reterTodas();
        if (!escolherDeNovo(e->origem(escolha)))
            QSKIP("nothing to choose in this session");
        if (!e->carregando(escolha))
            QSKIP("the chosen item loads nothing");
        QCoreApplication::processEvents();
        QStringList ligados;
        for (QWidget* a : areas) {
            const QList<QWidget*> nela = a->findChildren<QWidget*>() + QList<QWidget*>{a};
            for (QWidget* w : nela)
                if (deEntrada(w) && w->isEnabled())
                    ligados << caminho(w, janela);
        }
        QVERIFY2(ligados.isEmpty(), qPrintable(QStringLiteral("on under the sign: ") + ligados.join(QStringLiteral(", "))));
        QVERIFY2(ligadas(e, escolha).isEmpty(), qPrintable(ligadas(e, escolha).join(QLatin1Char(' '))));
        const QWidget* foco = janela->focusWidget();
        QVERIFY2(!foco || !dentroDe(foco, partes), qPrintable(caminho(foco, janela)));
        // Typed into every field that takes it now: what took it keeps it.
        QMap<QString, QString> digitados;
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (!campoDeTexto(w) || w->window() != janela || !w->isVisible() || w == e->origem(escolha))
                continue;
            const QString antes = textoDe(w);
            QTest::keyClicks(w, QStringLiteral("x7"));
            if (textoDe(w) != antes)
                digitados.insert(caminho(w, janela), textoDe(w));
        }
        soltarTodas(desde);
        QVERIFY(ocioso());
        QTRY_VERIFY(!e->carregando(escolha));
        QVERIFY(!e->falhou(escolha));
        QStringList perdidos;
        for (auto d = digitados.cbegin(); d != digitados.cend(); ++d) {
            const QWidget* w = noCaminho(janela, d.key());
            if (!w || textoDe(w) != d.value())
                perdidos << d.key() + QStringLiteral(": \"") + d.value() + QStringLiteral("\" became \"")
                                + (w ? textoDe(w) : QString()) + QLatin1Char('"');
        }
        QVERIFY2(perdidos.isEmpty(), qPrintable(QStringLiteral("typed while it loaded, overwritten: ") + perdidos.join(QStringLiteral(", "))));
    }

private:
    // Whether a click on the button at `c` starts something (sends a request, asks a question,
    // shows a dialog or a window) in the window opened anew: with its choice loading (its
    // answers held) when `escolhido`, else with nothing chosen in it. A click that only asks
    // the choice's lists again (an edit of the item loads it anew) starts nothing of its own.
    bool comecaAlgo(int indice, int escolha, const QString& c, bool escolhido, caixasReais& caixas)
    {
        semRegras();
        fecharJanelas();
        (void)ocioso();
        QPointer<QWidget> janela = abrirParaEscolha(indice, escolha);
        if (!janela)
            return false;
        const esperaAbertura* e = esperaAbertura::da(janela);
        if (escolhido) {
            reterTodas();
            if (!escolherDeNovo(e->origem(escolha)) || !e->carregando(escolha))
                return false;
        } else {
            if (auto* l = qobject_cast<QAbstractItemView*>(e->origem(escolha)))
                l->setCurrentIndex(QModelIndex());
            else if (auto* b = qobject_cast<QComboBox*>(e->origem(escolha)))
                b->setCurrentIndex(-1);
            (void)ocioso();
            reterTodas();
        }
        auto* b = qobject_cast<QAbstractButton*>(noCaminho(janela, c));
        if (!b || !b->isVisible() || !b->isEnabled())
            return false;
        const QList<QWidget*> antes = visiveis();
        const uint16_t inicio = m_j->conf->proximoTicket();
        const int perguntas = caixas.perguntas;
        caixas.armada = true;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
        caixas.armada = false;
        bool comecou = caixas.perguntas != perguntas || nova(antes);
        for (uint16_t t = inicio; t != m_j->conf->proximoTicket(); ++t)
            comecou = comecou || !e->aceita(escolha, t);
        for (QWidget* w : visiveis())
            if (!antes.contains(w))
                w->close();
        semRegras();
        return comecou;
    }

private slots:
    // The buttons that act on the chosen item are among the actions of its choice: every
    // button of the window outside the choice's areas and actions, other than its exits and
    // the chooser, that starts something while the choice loads and nothing when no item is
    // chosen. Run with the program's own boxes, each answered by Escape once it is up.
    void acoesDaEscolha_data() { linhasEscolhas(); }
    void acoesDaEscolha()
    {
        QFETCH(int, indice);
        QFETCH(int, escolha);
        caixasReais caixas(*m_j);
        QPointer<QWidget> janela = abrirParaEscolha(indice, escolha);
        if (!janela)
            QSKIP("the chooser is not offered in this session");
        const esperaAbertura* e = esperaAbertura::da(janela);
        reterTodas();
        if (!escolherDeNovo(e->origem(escolha)) || !e->carregando(escolha))
            QSKIP("nothing to choose that loads in this session");
        const QList<QWidget*> partes = e->areas(escolha) + e->acoes(escolha) + QList<QWidget*>{e->origem(escolha)};
        const QList<QAbstractButton*> saidas = saidasJanela::de(janela);
        QStringList candidatos;
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            if (b->window() == janela && b->isVisible() && b->isEnabled() && !saidas.contains(b) && !dentroDe(b, partes))
                candidatos << caminho(b, janela);
        QStringList fora;
        for (const QString& c : qAsConst(candidatos))
            if (comecaAlgo(indice, escolha, c, true, caixas) && !comecaAlgo(indice, escolha, c, false, caixas))
                fora << c;
        fecharJanelas();
        QVERIFY(ocioso());
        QVERIFY2(fora.isEmpty(), qPrintable(QStringLiteral("act on the chosen item while it loads: ") + fora.join(QStringLiteral(", "))));
    }

    // What the opening call asked for the hub is the opening's; what another window asked for
    // itself in the next frame's handler, run in the same turn of the loop, is not: its refusal
    // is told by that window's own path, and the opening goes on.
    void alheiaNaChamada()
    {
        QDialog janela;
        janela.setWindowTitle(QStringLiteral("Janela de teste"));
        QWidget outra;
        esperaAbertura* e = esperaAbertura::de(&janela, m_j->conf.get());
        QVERIFY(e->abrir());
        const uint16_t doHub = m_j->conf->novoComando(62, QVariant(), m_j->conf.get());
        m_j->conf->marcarFronteiraQuadro();
        const uint16_t daOutra = m_j->conf->novoComando(32, QVariant(), &outra);
        QCoreApplication::processEvents();
        QVERIFY(!esperaAbertura::recusado(&outra, daOutra, QString::fromLatin1(kMotivo)));
        QVERIFY(e->aguardando());
        QVERIFY(esperaAbertura::recusado(m_j->conf.get(), doHub, QString::fromLatin1(kMotivo)));
        QVERIFY(e->falhou());
        janela.close();
    }

    // Under a choice's load what its areas hold is off and comes back as the window left it (a
    // control it disabled meanwhile stays so, one it enabled comes back on), its actions are off,
    // a field of it the operator was in gives the keyboard to the chooser and takes no text;
    // failed, they stay off until a later choice loads.
    void escolhaDevolveOEstadoDaJanela()
    {
        QDialog janela;
        janela.setWindowTitle(QStringLiteral("Janela de teste"));
        auto* lista = new QListWidget(&janela);
        lista->addItems({QStringLiteral("um"), QStringLiteral("dois")});
        auto* area = new QGroupBox(&janela);
        auto* campo = new QLineEdit(area);
        auto* mais = new QPushButton(QStringLiteral("+"), area);
        auto* menos = new QPushButton(QStringLiteral("-"), area);
        menos->setEnabled(false);
        auto* dentro = new QVBoxLayout(area);
        for (QWidget* w : std::initializer_list<QWidget*>{campo, mais, menos})
            dentro->addWidget(w);
        auto* editar = new QPushButton(QStringLiteral("Editar"), &janela);
        auto* fechar = new QPushButton(QStringLiteral("Fechar"), &janela);
        QObject::connect(fechar, &QPushButton::clicked, &janela, &QDialog::reject);
        auto* layout = new QVBoxLayout(&janela);
        for (QWidget* w : std::initializer_list<QWidget*>{lista, area, editar, fechar})
            layout->addWidget(w);
        esperaAbertura* e = esperaAbertura::de(&janela, m_j->conf.get());
        const int c = e->escolha(lista, {area}, {editar});
        uint16_t ticket = 0;
        const auto escolher = [&] {
            e->escolher(c, [&] { ticket = m_j->conf->novoComando(62, QVariant(), &janela); });
        };
        janela.show();
        QApplication::setActiveWindow(&janela);
        lista->setCurrentRow(0);

        campo->setFocus();
        escolher();
        QVERIFY(e->carregando(c) && e->veuDe(c, 0)->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{area, campo, mais, menos, editar})
            QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
        QCOMPARE(janela.focusWidget(), lista);
        QTest::keyClicks(campo, QStringLiteral("abc"));
        QVERIFY(campo->text().isEmpty());
        // The window's own word while it loads.
        mais->setEnabled(false);
        menos->setEnabled(true);
        area->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{area, mais, menos})
            QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
        QVERIFY(e->carregada(c));
        QVERIFY(area->isEnabled() && campo->isEnabled() && menos->isEnabled() && editar->isEnabled());
        QVERIFY(!mais->isEnabled() && !e->veuDe(c, 0)->isVisible());

        escolher();
        QVERIFY(esperaAbertura::recusado(&janela, ticket, QString::fromLatin1(kMotivo)));
        QVERIFY(e->falhou(c) && !area->isEnabled() && !campo->isEnabled() && !editar->isEnabled());
        escolher();
        QVERIFY(!area->isEnabled() && !editar->isEnabled());
        QVERIFY(e->carregada(c));
        QVERIFY(area->isEnabled() && campo->isEnabled() && editar->isEnabled());
        janela.close();
    }

    // ---- the veil: only the exits pass

private:
    // Where a widget sits in its window, to find it again in the window opened anew.
    static QString caminho(const QWidget* w, const QWidget* janela)
    {
        QStringList partes;
        for (const QWidget* x = w; x && x != janela; x = x->parentWidget()) {
            int irmao = 0;
            if (const QWidget* pai = x->parentWidget())
                for (const QObject* o : pai->children()) {
                    if (o == x)
                        break;
                    irmao += o->metaObject() == x->metaObject();
                }
            partes.prepend(QStringLiteral("%1:%2#%3").arg(QLatin1String(x->metaObject()->className()), x->objectName()).arg(irmao));
        }
        return partes.join(QLatin1Char('/'));
    }

    static QWidget* noCaminho(QWidget* janela, const QString& c)
    {
        for (QWidget* w : janela->findChildren<QWidget*>())
            if (caminho(w, janela) == c)
                return w;
        return nullptr;
    }

    // The window opened with the service answering, once its lists are in.
    QPointer<QWidget> abrirCarregada(const abertura& a)
    {
        semRegras();
        QPointer<QWidget> janela = abrirAteOcioso(a);
        if (janela)
            (void)QTest::qWaitFor([&janela] { return !janela || !aindaCarrega(janela); }, kEspera);
        return janela;
    }

    // Clicks the button at `c` of the window (loaded, else opened loaded): whether the click
    // closed the window and did nothing else (nothing sent, no other window, none of the
    // window's own signals, which ask the map or another window to act). With `escolhas`,
    // every box of the window chose its last item first. The service refuses everything and
    // every dialog is dismissed meanwhile.
    bool soFecha(const abertura& a, QPointer<QWidget>& janela, const QString& c, bool escolhas)
    {
        const auto botao = [&]() -> QAbstractButton* {
            if (!janela || !janela->isVisible())
                janela = abrirCarregada(a);
            auto* b = janela ? qobject_cast<QAbstractButton*>(noCaminho(janela, c)) : nullptr;
            return b && b->isVisible() && b->isEnabled() ? b : nullptr;
        };
        // A click before may have left the window in a state that offers the button no more.
        QAbstractButton* b = botao();
        if (!b && janela) {
            janela->close();
            b = botao();
        }
        if (!b)
            return false;
        for (QComboBox* caixa : janela->findChildren<QComboBox*>())
            if (escolhas && caixa->window() == janela && caixa->isVisible() && caixa->isEnabled() && caixa->count() > 1) {
                caixa->setCurrentIndex(caixa->count() - 1);
                emit caixa->activated(caixa->count() - 1);
            }
        (void)ocioso();
        (void)QTest::qWaitFor([&janela] { return !janela || !aindaCarrega(janela); }, kEspera);
        todos([this](uint16_t x) { m_j->sim->roteiroRecusar(x, QString::fromLatin1(kMotivo)); });
        const QList<QWidget*> antes = visiveis();
        const uint16_t inicio = m_j->conf->proximoTicket();
        std::vector<std::unique_ptr<QSignalSpy>> sinais;
        const QMetaObject* mo = janela->metaObject();
        for (int i = 0; i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Signal
                && !QByteArray(mo->method(i).enclosingMetaObject()->className()).startsWith('Q'))
                sinais.push_back(std::make_unique<QSignalSpy>(janela.data(), mo->method(i)));
        m_modais.abrindo = true;
        b->click();
        m_modais.abrindo = false;
        (void)ocioso();
        QCoreApplication::processEvents();
        bool emitiu = false;
        for (const auto& s : sinais)
            emitiu = emitiu || !s->isEmpty();
        const bool so = janela && !janela->isVisible() && m_j->conf->proximoTicket() == inicio && !nova(antes) && !emitiu;
        semRegras();
        for (QWidget* w : visiveis())
            if (!antes.contains(w))
                w->close();
        return so;
    }

    // The window's exits as the operator finds them: the buttons of the loaded window that
    // close it and do nothing else, also once every box chose something (a save that closes
    // sends what was chosen).
    QStringList saidasDe(const abertura& a)
    {
        QPointer<QWidget> janela = abrirCarregada(a);
        if (!janela)
            return {};
        QStringList botoes;
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            if (b->window() == janela)
                botoes << caminho(b, janela);
        // A button's menu runs a loop of its own: it is dismissed as it shows.
        struct fechaMenus : QObject {
            fechaMenus() { qApp->installEventFilter(this); }
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Show)
                    if (auto* m = qobject_cast<QMenu*>(o))
                        QTimer::singleShot(0, m, &QMenu::close);
                return false;
            }
        } menus;
        QStringList saidas;
        for (const QString& c : qAsConst(botoes))
            if (soFecha(a, janela, c, false) && soFecha(a, janela, c, true))
                saidas << c;
        if (janela)
            janela->close();
        (void)ocioso();
        m_j->caixas->caixas.clear();
        QMetaObject::invokeMethod(principal().findChild<tabelaMonitor*>(), "removerFiltro");
        return saidas;
    }

    QMap<QString, QStringList> m_saidas;  // each waiting window's exits, by opening

private slots:
    // Under its loading veil, and under the veil of a load that failed, every exit of the
    // window is usable and a click on it closes the window, and every other control is
    // disabled (not only covered).
    void veuSoDeixaSaidas_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("falha");
        for (int i : janelasQueEsperam()) {
            QTest::newRow(qPrintable(m_aberturas.at(i).nome + QStringLiteral(" loading"))) << i << false;
            QTest::newRow(qPrintable(m_aberturas.at(i).nome + QStringLiteral(" failed"))) << i << true;
        }
    }
    void veuSoDeixaSaidas()
    {
        QFETCH(int, indice);
        QFETCH(bool, falha);
        const abertura& a = m_aberturas.at(indice);
        if (!m_saidas.contains(a.nome))
            m_saidas.insert(a.nome, saidasDe(a));
        const QStringList saidas = m_saidas.value(a.nome);
        // Each exit clicked under the veil closes the window; then, in one more opening, every
        // exit is enabled and every other control disabled.
        for (int k = 0; k <= saidas.size(); ++k) {
            semRegras();
            if (falha)
                todos([this](uint16_t c) { m_j->sim->roteiroRecusar(c, QString::fromLatin1(kMotivo)); });
            else
                todos([this](uint16_t c) { m_j->sim->roteiroSilenciar(c); });
            QList<QWidget*> antes;
            uint16_t primeiro = 0;
            QPointer<QWidget> janela = abrirUmaVolta(a, &antes, &primeiro);
            QVERIFY(janela);
            const esperaAbertura* e = esperaAbertura::da(janela);
            if (falha) {
                QVERIFY(ocioso());
                QTRY_VERIFY_WITH_TIMEOUT(e->falhou(), kEspera);
            } else {
                QVERIFY(comVeu(janela));
            }
            QVERIFY(e->veu()->isVisible());
            if (k < saidas.size()) {
                QWidget* saida = noCaminho(janela, saidas.at(k));
                QVERIFY(saida);
                QTest::mouseClick(saida, Qt::LeftButton);
                QVERIFY2(!janela->isVisible(), qPrintable(saidas.at(k) + QStringLiteral(" did not close the window")));
                semRegras();
                QVERIFY(ocioso());
                continue;
            }
            QStringList desligadas, ligadas;
            for (QWidget* w : janela->findChildren<QWidget*>()) {
                if (w->window() != janela || !w->isVisible() || w == e->veu())
                    continue;
                const QString c = caminho(w, janela);
                if (saidas.contains(c)) {
                    if (!w->isEnabled())
                        desligadas << c;
                    continue;
                }
                bool guarda = false;
                for (const QString& s : saidas)
                    guarda = guarda || s.startsWith(c + QLatin1Char('/'));
                if (!guarda && w->isEnabled())
                    ligadas << c;
            }
            janela->close();
            QVERIFY2(desligadas.isEmpty(), qPrintable(QStringLiteral("exits disabled: ") + desligadas.join(QStringLiteral(", "))));
            QVERIFY2(ligadas.isEmpty(), qPrintable(QStringLiteral("enabled under the veil: ") + ligadas.join(QStringLiteral(", "))));
        }
    }

    // The controls a veil disables come back as the window itself left them: one it disabled
    // (before or while it waited) stays so, one it enabled meanwhile comes back enabled. The
    // exits are the buttons wired to close the window, whatever their labels say.
    void veuDevolveOEstadoDaJanela()
    {
        QDialog janela;
        janela.setWindowTitle(QStringLiteral("Janela de teste"));
        auto* ok = new QPushButton(QStringLiteral("Ok"), &janela);
        QObject::connect(ok, SIGNAL(clicked()), &janela, SLOT(accept()));  // as a form wires it
        auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &janela);
        QObject::connect(cancelar, &QPushButton::clicked, &janela, &QDialog::reject);
        auto* sair = new QPushButton(QStringLiteral("Sair"), &janela);  // does something else
        QObject::connect(sair, &QPushButton::clicked, &janela, [] {});
        auto* grupo = new QGroupBox(&janela);
        auto* lista = new QListWidget(grupo);
        auto* editar = new QPushButton(QStringLiteral("Editar"), grupo);
        editar->setEnabled(false);
        auto* adicionar = new QPushButton(QStringLiteral("Adicionar"), &janela);
        auto* excluir = new QPushButton(QStringLiteral("Excluir"), &janela);
        excluir->setEnabled(false);
        auto* dentro = new QVBoxLayout(grupo);
        dentro->addWidget(lista);
        dentro->addWidget(editar);
        auto* layout = new QVBoxLayout(&janela);
        for (QWidget* w : std::initializer_list<QWidget*>{grupo, adicionar, excluir, sair, ok, cancelar})
            layout->addWidget(w);
        esperaAbertura* e = esperaAbertura::de(&janela, m_j->conf.get());

        QVERIFY(e->abrir(1));
        const QList<QWidget*> saidas = e->saidas();
        QCOMPARE(QSet<QWidget*>(saidas.begin(), saidas.end()), (QSet<QWidget*>{ok, cancelar}));
        QVERIFY(ok->isEnabled() && cancelar->isEnabled());
        for (QWidget* w : std::initializer_list<QWidget*>{sair, grupo, lista, editar, adicionar, excluir})
            QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
        // The window's own word while it waits.
        editar->setEnabled(true);
        adicionar->setEnabled(false);
        excluir->setEnabled(true);
        excluir->setEnabled(false);
        grupo->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{grupo, lista, editar, adicionar, excluir})
            QVERIFY2(!w->isEnabled(), qPrintable(w->metaObject()->className()));
        QVERIFY(e->carregada());
        QVERIFY(grupo->isEnabled() && lista->isEnabled() && editar->isEnabled() && sair->isEnabled());
        QVERIFY(!adicionar->isEnabled() && !excluir->isEnabled());

        // Failed: the veil keeps them off until an opening loads.
        QVERIFY(e->abrir(2));
        QVERIFY(esperaAbertura::falha(&janela, QString()));
        QVERIFY(e->falhou() && !editar->isEnabled() && ok->isEnabled());
        janela.close();
        QVERIFY(e->abrir(3));
        QVERIFY(!editar->isEnabled());
        QVERIFY(e->carregada());
        QVERIFY(editar->isEnabled() && !adicionar->isEnabled());

        // An exit passes the veil.
        QVERIFY(e->abrir(4));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!janela.isVisible() && !e->aguardando());
    }

    // While it loads the sign holds the keyboard: Space and Enter close nothing. Loaded, the
    // window takes it at its first field, as a window opened with its lists would; a list with
    // no current row is passed over (focused, it would choose its first row). An exit the
    // operator moved to keeps it.
    void focoAoCarregar()
    {
        QDialog janela;
        janela.setWindowTitle(QStringLiteral("Janela de teste"));
        auto* lista = new QListWidget(&janela);
        lista->addItems({QStringLiteral("um"), QStringLiteral("dois")});
        auto* campo = new QLineEdit(&janela);
        auto* ok = new QPushButton(QStringLiteral("Ok"), &janela);
        QObject::connect(ok, &QPushButton::clicked, &janela, &QDialog::accept);
        auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &janela);
        QObject::connect(cancelar, &QPushButton::clicked, &janela, &QDialog::reject);
        auto* layout = new QVBoxLayout(&janela);
        for (QWidget* w : std::initializer_list<QWidget*>{lista, campo, ok, cancelar})
            layout->addWidget(w);
        esperaAbertura* e = esperaAbertura::de(&janela, m_j->conf.get());

        QVERIFY(e->abrir(1));
        QWidget* naEspera = janela.focusWidget();
        QVERIFY(naEspera && naEspera != ok && naEspera != cancelar);
        for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(naEspera, k);
        QVERIFY(janela.isVisible() && e->aguardando());
        QVERIFY(e->carregada());
        QCOMPARE(janela.focusWidget(), campo);
        QVERIFY(!lista->currentIndex().isValid());

        janela.close();
        QVERIFY(e->abrir(2));
        QWidget* outra = janela.focusWidget() == ok ? cancelar : ok;
        outra->setFocus(Qt::TabFocusReason);
        QVERIFY(e->carregada());
        QCOMPARE(janela.focusWidget(), outra);
        janela.close();

        // A list and its exit only (Relatórios Gerados): the list takes it, no row chosen.
        QDialog soLista;
        soLista.setWindowTitle(QStringLiteral("Só a lista"));
        auto* tabela = new QTableWidget(2, 1, &soLista);
        auto* fechar = new QPushButton(QStringLiteral("Fechar"), &soLista);
        QObject::connect(fechar, &QPushButton::clicked, &soLista, &QDialog::reject);
        auto* caixa = new QVBoxLayout(&soLista);
        caixa->addWidget(tabela);
        caixa->addWidget(fechar);
        esperaAbertura* s = esperaAbertura::de(&soLista, m_j->conf.get());
        QVERIFY(s->abrir(1));
        QVERIFY(soLista.focusWidget() != fechar);
        QVERIFY(s->carregada());
        QCOMPARE(soLista.focusWidget(), tabela);
        QVERIFY(!tabela->currentIndex().isValid());
        soLista.close();
    }

    // A change made in the window asks its lists again: it waits under its veil with its
    // actions off until every list is in, whichever comes last, and then shows what the last
    // answers brought (a deleted row gone); refused, one box names the window, which stays
    // failed under its veil. The change is a click on `botao` (a question answered yes, a
    // dialog it runs closed as it shows), deleting the last row when `exclui`.
    void recargaAposMudanca_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("vista");
        QTest::addColumn<int>("coluna");  // the column that names a row
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("exclui");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("modo");
        const auto linha = [](const char* nome, const char* classe, const char* vista, int coluna, const char* botao,
                              bool exclui, int codigo, int modo) {
            QTest::newRow(nome) << QString::fromLatin1(classe) << QString::fromLatin1(vista) << coluna
                                << QString::fromLatin1(botao) << exclui << codigo << modo;
        };
        linha("holiday tables, tables last", "frmCadGrupoFeriado", "twGrupos", 0, "btnExcluir", true, 347, retido);
        linha("holiday tables, holidays last", "frmCadGrupoFeriado", "twGrupos", 0, "btnExcluir", true, 348, retido);
        linha("holiday tables, tables refused", "frmCadGrupoFeriado", "twGrupos", 0, "btnExcluir", true, 347, recusadoSo);
        linha("monthly routines, routines last", "frmRotinasAgendadas", "twRotinas", 3, "btnExcluir", true, 367, retido);
        linha("monthly routines, routines refused", "frmRotinasAgendadas", "twRotinas", 3, "btnExcluir", true, 367,
              recusadoSo);
        linha("phrases, phrases last", "frmCadFrase", "lstTitFrases", 0, "btnExcluir", true, 446, retido);
        linha("phrases, phrases refused", "frmCadFrase", "lstTitFrases", 0, "btnExcluir", true, 446, recusadoSo);
        linha("phrases, inactive ones listed late", "frmCadFrase", "lstTitFrases", 0, "rdbInativos", false, 446, retido);
        linha("driver groups after the editor, groups last", "frmCadGrpMotorista", "lstwGrupos", 0, "btnAdicionar",
              false, 207, retido);
        linha("driver groups after the editor, groups refused", "frmCadGrpMotorista", "lstwGrupos", 0, "btnAdicionar",
              false, 207, recusadoSo);
        linha("online areas, circular areas last", "FrmCadAreaOnline", "listaAreas", 1, "btnExcluir", true, 411, retido);
    }
    void recargaAposMudanca()
    {
        QFETCH(QString, classe);
        QFETCH(QString, vista);
        QFETCH(int, coluna);
        QFETCH(QString, botao);
        QFETCH(bool, exclui);
        QFETCH(int, codigo);
        QFETCH(int, modo);
        int indice = -1;
        for (int i : janelasQueEsperam())
            if (indice < 0 && m_tardias.value(m_aberturas.at(i).nome).janela->inherits(qPrintable(classe)))
                indice = i;
        QVERIFY2(indice >= 0, "the window is not opened from the main window");
        QPointer<QWidget> janela = abrirCarregada(m_aberturas.at(indice));
        QVERIFY(janela);
        auto* v = janela->findChild<QAbstractItemView*>(vista);
        QVERIFY(v && v->model());
        const QAbstractItemModel* m = v->model();
        const int linhas = m->rowCount();
        const auto nomes = [&] {
            QStringList r;
            for (int i = 0; i < m->rowCount(); ++i)
                r << m->index(i, coluna).data().toString();
            return r;
        };
        if (exclui && linhas == 0)
            QSKIP("nothing left to delete in this session");
        const QStringList antes = nomes();
        const QString nome = antes.value(linhas - 1);
        if (linhas > 0)
            v->selectionModel()->setCurrentIndex(m->index(linhas - 1, coluna),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        auto* adicionar = janela->findChild<QAbstractButton*>(QStringLiteral("btnAdicionar"));
        auto* mudar = janela->findChild<QAbstractButton*>(botao);
        QVERIFY(adicionar && mudar && mudar->isEnabled());
        const int desde = m_j->sim->recebidos().size();
        reter(uint16_t(codigo), modo);
        if (exclui)
            m_j->caixas->respostas << QMessageBox::Yes;
        m_modais.abrindo = true;
        mudar->click();
        m_modais.abrindo = false;
        QVERIFY(m_j->sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == codigo; }));
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        if (modo == recusadoSo) {
            QTRY_VERIFY_WITH_TIMEOUT(esperaAbertura::da(janela)->falhou(), kEspera);
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            QVERIFY2(umaRecusa(janela).isEmpty(), qPrintable(umaRecusa(janela)));
            QVERIFY(esperaAbertura::da(janela)->veu()->isVisible() && !adicionar->isEnabled());
            return;
        }
        QVERIFY2(comVeu(janela), qPrintable(QStringLiteral("shown as loaded while %1 is out").arg(codigo)));
        QVERIFY(!adicionar->isEnabled());
        soltarRetidas(uint16_t(codigo), desde);
        QVERIFY(ocioso());
        QTRY_VERIFY_WITH_TIMEOUT(!carregando(janela), kEspera);
        QVERIFY(adicionar->isEnabled());
        if (exclui) {
            QCOMPARE(m->rowCount(), linhas - 1);
            QVERIFY2(!nomes().contains(nome), qPrintable(nome + QStringLiteral(" still listed")));
        } else if (botao == QLatin1String("btnAdicionar")) {
            QCOMPARE(nomes(), antes);  // the editor closed unsaved: the same list
        }
        QVERIFY2(ditas().isEmpty(), qPrintable(descrever(ditas())));
    }

    // ---- the report windows' filters

private:
    // The report windows built from the session's definitions whose filters ask the service
    // for a list as the window is built.
    QList<uint32_t> m_relatoriosQuePedem;
    QList<uint32_t> m_relatoriosComEscolha;  // and a choice made in them loads a list

    void acharRelatoriosQuePedem()
    {
        tabelaMonitor* grade = principal().findChild<tabelaMonitor*>();
        for (const QStringList& d : m_j->conf->getRelatorios()) {
            const uint32_t reloid = d.value(0).toUInt();
            if (d.value(6).toUInt() != 0)
                continue;
            const uint16_t antes = m_j->conf->proximoTicket();
            janelaParametros janela(grade, m_j->conf.get(), reloid, grade->getVeioidSelecionado(),
                                    m_j->conf->getRelatorio(reloid));
            if (janela.montar() && m_j->conf->proximoTicket() != antes) {
                m_relatoriosQuePedem << reloid;
                if (esperaAbertura::da(janela.dialogo())->escolhas() > 0)
                    m_relatoriosComEscolha << reloid;
            }
            janela.ler();
        }
        ocioso();
    }

    // The report's window built as its menu entry builds it, shown under its wait.
    std::unique_ptr<janelaParametros> montarRelatorio(uint32_t reloid)
    {
        tabelaMonitor* grade = principal().findChild<tabelaMonitor*>();
        auto janela = std::make_unique<janelaParametros>(grade, m_j->conf.get(), reloid, grade->getVeioidSelecionado(),
                                                         m_j->conf->getRelatorio(reloid));
        return janela->montar() ? std::move(janela) : nullptr;
    }

    // The lists the window shows from the service hold rows.
    static int linhasMostradas(QWidget* janela)
    {
        int r = 0;
        for (const int n : linhasDasListas(janela))
            r += n;
        return r;
    }

private slots:
    // Each report window whose filter lists come from the service, its answers late, refused or
    // never sent: on screen at once under its loading sign with "Ok" off and "Cancelar" usable;
    // late, it is loaded once they are in, nothing said; refused or past the bound, one box
    // names the report, the window says it was not loaded and "Ok" stays off; a logoff while
    // it waits closes it, nothing said.
    void janelaDeRelatorio_data()
    {
        QTest::addColumn<int>("reloid");
        QTest::addColumn<int>("modo");
        for (uint32_t r : qAsConst(m_relatoriosQuePedem))
            for (const QPair<const char*, int>& m : QList<QPair<const char*, int>>{
                     {"late", tardia}, {"refused", recusada_}, {"silent", silenciosa}, {"logoff", saida}})
                QTest::newRow(qPrintable(m_j->conf->getRelatorio(r).value(1) + QLatin1Char(' ') + QLatin1String(m.first)))
                    << int(r) << m.second;
    }
    void janelaDeRelatorio()
    {
        QFETCH(int, reloid);
        QFETCH(int, modo);
        servirNoModo(modo);
        std::unique_ptr<janelaParametros> janela = montarRelatorio(uint32_t(reloid));
        QVERIFY(janela);
        QDialog* d = janela->dialogo();
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk"));
        auto* cancelar = d->findChild<QPushButton*>(QStringLiteral("btnCancelar"));
        QVERIFY(ok && cancelar);
        QVERIFY2(d->isVisible() && comVeu(d), "not on screen loading");
        QVERIFY2(!ok->isEnabled(), "\"Ok\" enabled while loading");
        QVERIFY2(cancelar->isEnabled(), "\"Cancelar\" disabled while loading");
        const int aoAbrir = linhasMostradas(d);
        if (modo == saida) {
            m_j->caixas->respostas << QMessageBox::Yes;
            principal().logar();
            QTRY_COMPARE(principal().getEstadoLogin(), 0);
            QCoreApplication::processEvents();
            QVERIFY2(!d->isVisible(), "still open after the logoff");
            QVERIFY(!carregando(d));
            for (const caixaGravada& c : m_j->caixas->caixas)
                QVERIFY2(c.titulo != d->windowTitle() && !c.texto.contains(d->windowTitle()), qPrintable(c.texto));
            janela->ler();
            semRegras();
            entrar();
            return;
        }
        if (modo == silenciosa)
            encurtar(d);
        QVERIFY(ocioso());
        if (modo == tardia) {
            QTRY_VERIFY(!carregando(d) && ok->isEnabled());
            QVERIFY(!esperaAbertura::da(d)->veu()->isVisible());
            QVERIFY2(linhasMostradas(d) > aoAbrir, "the lists that came are not shown");
            QCoreApplication::processEvents();
            QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(descrever(m_j->caixas->caixas)));
        } else {
            QTRY_VERIFY(esperaAbertura::da(d)->falhou());
            QVERIFY(ocioso());
            QCoreApplication::processEvents();
            const QList<caixaGravada> caixas = m_j->caixas->caixas;
            const QString motivo = modo == recusada_ ? QString::fromLatin1(kMotivo) : QStringLiteral("não respondeu");
            QVERIFY2(caixas.size() == 1 && caixas.first().texto.contains(motivo)
                         && (modo != recusada_ || caixas.first().titulo == d->windowTitle()
                             || caixas.first().texto.contains(d->windowTitle())),
                     qPrintable(descrever(caixas)));
            QVERIFY(d->isVisible() && esperaAbertura::da(d)->veu()->isVisible());
            QVERIFY2(!ok->isEnabled(), "\"Ok\" enabled on a window not loaded");
            QVERIFY(cancelar->isEnabled());
        }
        cancelar->click();
        QVERIFY(!d->isVisible());
        janela->ler();
    }

    // A choice in a report window that loads a list of its own (another client's layouts): the
    // list says it is loading and "Ok" is off until it is in; refused, one box names the report,
    // the list says it was not loaded and "Ok" stays off until a later choice loads.
    void escolhaEmRelatorio_data()
    {
        QTest::addColumn<int>("reloid");
        QTest::addColumn<int>("modo");
        for (uint32_t r : qAsConst(m_relatoriosComEscolha))
            for (const QPair<const char*, int>& m : QList<QPair<const char*, int>>{{"late", tardia}, {"refused", recusada_}})
                QTest::newRow(qPrintable(m_j->conf->getRelatorio(r).value(1) + QLatin1Char(' ') + QLatin1String(m.first)))
                    << int(r) << m.second;
    }
    void escolhaEmRelatorio()
    {
        QFETCH(int, reloid);
        QFETCH(int, modo);
        // A managing company's login chooses among all its clients and each one of them.
        const bool gerenciadora = m_j->conf->isGerenciadora();
        m_j->conf->setGerenciadora(true);
        const auto restaurar = qScopeGuard([this, gerenciadora] { m_j->conf->setGerenciadora(gerenciadora); });
        std::unique_ptr<janelaParametros> janela = montarRelatorio(uint32_t(reloid));
        QVERIFY(janela);
        QDialog* d = janela->dialogo();
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk"));
        QVERIFY(ocioso());
        QTRY_VERIFY(!carregando(d) && ok->isEnabled());
        esperaAbertura* e = esperaAbertura::da(d);
        QVERIFY(e->acoes(0).contains(ok));
        servirNoModo(modo);
        QVERIFY(escolherDeNovo(e->origem(0)));
        QVERIFY(e->carregando(0));
        QVERIFY2(!ok->isEnabled(), "\"Ok\" enabled while the choice loads");
        QVERIFY(ocioso());
        if (modo == tardia) {
            QTRY_VERIFY(!e->carregando(0) && ok->isEnabled());
            QVERIFY(!e->falhou(0));
            QCoreApplication::processEvents();
            QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(descrever(m_j->caixas->caixas)));
        } else {
            QTRY_VERIFY(e->falhou(0));
            QCoreApplication::processEvents();
            const QList<caixaGravada> caixas = m_j->caixas->caixas;
            QVERIFY2(caixas.size() == 1 && caixas.first().texto.contains(QLatin1String(kMotivo))
                         && (caixas.first().titulo == d->windowTitle() || caixas.first().texto.contains(d->windowTitle())),
                     qPrintable(descrever(caixas)));
            QVERIFY(e->veuDe(0, 0)->isVisible() && e->veuDe(0, 0)->falhou());
            QVERIFY(!ok->isEnabled());
            semRegras();
            QVERIFY(escolherDeNovo(e->origem(0)));
            QVERIFY(ocioso());
            QTRY_VERIFY(!e->carregando(0) && ok->isEnabled());
        }
        janela->ler();
    }

    // Through the menu, as the operator opens it (a modal window with a loop of its own): it
    // shows loading with "Ok" off while its lists are out, and "Ok" on once they are in.
    void relatorioPeloMenu_data()
    {
        QTest::addColumn<int>("reloid");
        for (uint32_t r : qAsConst(m_relatoriosQuePedem))
            QTest::newRow(qPrintable(m_j->conf->getRelatorio(r).value(1))) << int(r);
    }
    void relatorioPeloMenu()
    {
        QFETCH(int, reloid);
        auto* menu = principal().findChild<QMenu*>(QStringLiteral("menuRelatorios"));
        QAction* acao = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toInt() == reloid)
                acao = a;
        if (!acao)
            QSKIP("not in the report menu of this login");
        todos([this](uint16_t c) { m_j->sim->roteiroAtrasar(c, kAtraso); });
        QStringList vistos;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* ok = d ? d->findChild<QPushButton*>(QStringLiteral("btnOk")) : nullptr;
            if (!ok)
                return;
            const QString agora = QStringLiteral("%1 %2").arg(carregando(d) ? "loading" : "loaded",
                                                            ok->isEnabled() ? "ok on" : "ok off");
            if (vistos.isEmpty() || vistos.last() != agora)
                vistos << agora;
            if ((!carregando(d) && ok->isEnabled()) || esperaAbertura::da(d)->falhou())
                d->reject();
        });
        vigia.start(1);
        acao->trigger();
        vigia.stop();
        QCOMPARE(vistos.first(), QStringLiteral("loading ok off"));
        QCOMPARE(vistos.last(), QStringLiteral("loaded ok on"));
        QVERIFY2(!vistos.contains(QStringLiteral("loading ok on")), qPrintable(vistos.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestAberturas)
#include "test_aberturas.moc"
