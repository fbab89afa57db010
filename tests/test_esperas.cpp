// Every request a window sends is one wait of that window: under its sign, one at a time,
// bounded, and closed in silence. The requests are found in the running program, not listed
// here: every signal of a window the main window made that carries its requester first and is
// wired to the connection, sent with its answer held back by the simulator.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "pedidosdocliente.h"
#include "apresentadorgravador.h"
#include "carregamento.h"
#include "core/cliconf.h"
#include "core/tipospedido.h"
#include "depoisdolimite.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "limitecurto.h"
#include "modal.h"
#include "ocioso.h"
#include "paginagravadora.h"
#include "passeioacoes.h"
#include "simcomandos.h"
#include "simservidor.h"
#include "ui/actions/frmcadlayoutacaoembarcadamtc600.h"
#include "ui/commands/frmcadgrupocomando.h"
#include "ui/drivers/frmcadgrpmotorista.h"
#include "ui/drivingtime/frmcadjustificativatempodirecao.h"
#include "ui/routeguide/frmcadfrase.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/saidasjanela.h"
#include "ui/common/veucarregamento.h"
#include "ui/main/frmmain.h"

namespace {

// QObject::receivers is protected: reached through a member pointer of a class that names it.
struct alcanceReceptores : QObject {
    using QObject::receivers;
};
int receptores(const QObject* o, const QByteArray& sinal)
{
    int (QObject::*r)(const char*) const = &alcanceReceptores::receivers;
    return (o->*r)(sinal.constData());
}


QStringList textos(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.titulo + QStringLiteral(": ") + c.texto;
    return r;
}

// Every control of the window an operator acts with, but its exits, is off.
QStringList acoesLigadas(QWidget* janela)
{
    const QList<QAbstractButton*> saidas = saidasJanela::de(janela);
    QStringList r;
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(janela) && b->window() == janela && !saidas.contains(b) && b->isEnabled())
            r << (b->objectName().isEmpty() ? b->text() : b->objectName());
    return r;
}

// Which of the window's own waits is still under way, for a failure's text.
QString esperasProprias(const QWidget* w)
{
    QStringList r;
    if (const esperaAbertura* a = esperaAbertura::da(w)) {
        if (a->aguardando())
            r << QStringLiteral("opening");
        for (int i = 0; i < a->escolhas(); ++i)
            if (a->carregando(i))
                r << QStringLiteral("choice %1").arg(i);
    }
    for (const esperaResposta* e : w->findChildren<esperaResposta*>())
        if (e->ativa())
            r << QStringLiteral("answer wait of %1").arg(QLatin1String(e->parent()->metaObject()->className()));
    for (const esperaEnvio* e : w->findChildren<esperaEnvio*>())
        if (e->ativa())
            r << QStringLiteral("batch of %1").arg(QLatin1String(e->parent()->metaObject()->className()));
    return r.join(QStringLiteral(", "));
}

// A request signal of `o`, wired: the requester goes first.
QList<QMetaMethod> sinaisDePedido(const QObject* o)
{
    QList<QMetaMethod> r;
    const QMetaObject* m = o->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < m->methodCount(); ++i) {
        const QMetaMethod s = m->method(i);
        if (s.methodType() == QMetaMethod::Signal && s.parameterTypes().value(0) == "QObject*"
            && receptores(o, "2" + s.methodSignature()) > 0)
            r << s;
    }
    return r;
}

// Emits `s` of `o` with `o` as the requester and every other argument default-made; false when
// one of its types cannot be made so.
bool emitir(QObject* o, const QMetaMethod& s)
{
    const QList<QByteArray> tipos = s.parameterTypes();
    if (tipos.size() > 10)
        return false;
    std::vector<QVariant> valores;
    valores.reserve(tipos.size());
    QGenericArgument args[10];
    // A request whose code is its argument is named by the window's own call: sent with none,
    // it is no request, and the service drops a session that sends one.
    if (tipos.value(1) == "uint16_t")
        return false;
    QObject* eu = o;
    args[0] = QGenericArgument("QObject*", &eu);
    for (int i = 1; i < tipos.size(); ++i) {
        const int id = QMetaType::type(tipos.at(i).constData());
        if (id == QMetaType::UnknownType)
            return false;
        valores.emplace_back(id, nullptr);
        args[i] = QGenericArgument(tipos.at(i).constData(), valores.back().constData());
    }
    return s.invoke(o, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7],
                    args[8], args[9]);
}


// ---- A change sent with its list asked again

QStringList linhas(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Runs `f` on the next modal dialog, a turn after it opens.
void noDialogo(std::function<void(QDialog*)> f)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        t->stop();
        t->deleteLater();
        f(d);
    });
    t->start();
}

// A window's action that sends a change and asks its list again in the same turn: the
// change's code, the list's, and what the list shows of `item` once the service took it.
struct acaoComLista {
    const char* nome;
    int alteracao;
    int carga;
    std::function<QWidget*(janelaSim&)> abrir;  // opened, its list in
    std::function<void(QWidget*)> agir;           // the operator's clicks
    const char* lista;
    QString item;
    bool comAlteracao;  // the item is listed once the change is done
};

const QList<acaoComLista>& casosAlteracao()
{
    static const QList<acaoComLista> casos{
        {"frases excluir", 448, 446,
         [](janelaSim& j) -> QWidget* {
             auto* w = j.janela->findChild<frmCadFrase*>();
             w->mostra_janela();
             return w;
         },
         [](QWidget* w) {
             auto* l = w->findChild<QListWidget*>(QStringLiteral("lstTitFrases"));
             l->clearSelection();
             for (QListWidgetItem* i : l->findItems(QStringLiteral("Pedágio"), Qt::MatchExactly))
                 i->setSelected(true);
             w->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
         },
         "lstTitFrases", QStringLiteral("Pedágio"), false},
        {"frases adicionar", 447, 446,
         [](janelaSim& j) -> QWidget* {
             auto* w = j.janela->findChild<frmCadFrase*>();
             w->mostra_janela();
             return w;
         },
         [](QWidget* w) {
             noDialogo([](QDialog* d) {
                 d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral("Ponte"));
                 d->findChild<QTextEdit*>(QStringLiteral("ldtFrase"))->setPlainText(QStringLiteral("Ponte estreita."));
                 d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
             });
             w->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
         },
         "lstTitFrases", QStringLiteral("Ponte"), true},
        {"justificativas adicionar", 426, 425,
         [](janelaSim& j) -> QWidget* {
             auto* w = j.janela->findChild<FrmCadJustificativaTempoDirecao*>();
             w->mostra_janela();
             return w;
         },
         [](QWidget* w) {
             noDialogo([](QDialog* d) {
                 d->findChild<QLineEdit*>(QStringLiteral("ledtNome"))->setText(QStringLiteral("X"));
                 d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
             });
             w->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
         },
         "lstJornada", QStringLiteral("X"), true},
        // The delete is sent by its editor, which closes as it sends: the list's window waits.
        {"grupo de motoristas excluir", 438, 207,
         [](janelaSim& j) -> QWidget* {
             auto* w = j.janela->findChild<frmCadGrpMotorista*>();
             w->show();
             return w;
         },
         [](QWidget* w) {
             auto* l = w->findChild<QListWidget*>(QStringLiteral("lstwGrupos"));
             l->setCurrentRow(0);
             noDialogo([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click(); });
             w->findChild<QPushButton*>(QStringLiteral("btnExcluir"))->click();
         },
         "lstwGrupos", QString(), false},
    };
    return casos;
}

}  // namespace

class TestEsperas : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;

    static simConfig configSim()
    {
        simConfig cfg;
        cfg.veiculos = 40;
        cfg.mensagemLogin.clear();
        return cfg;
    }

    bool principalConectada() const
    {
        for (const tcpClient* t : m_j->janela->findChildren<tcpClient*>(QString(), Qt::FindDirectChildrenOnly))
            if (t->getTipo() == tcpClient::principal)
                return t->state() == QAbstractSocket::ConnectedState;
        return false;
    }

    simQuadro ultimo(uint16_t codigo) const
    {
        const QList<simQuadro> r = m_j->sim->recebidos();
        for (int i = r.size() - 1; i >= 0; --i)
            if (r.at(i).tipo == 'C' && r.at(i).codigo == codigo)
                return r.at(i);
        return simQuadro();
    }

    // Ctrl+0 with its lists in, a new group named `nome` ready to save.
    frmCadGrupoComando* grupoNovo(const QString& nome)
    {
        auto* f = m_j->janela->findChild<frmCadGrupoComando*>();
        f->show();
        if (!QTest::qWaitFor([&] { return carregada(f) && !esperaPedido::da(f)->ativa(); }, kEspera))
            return nullptr;
        f->findChild<QPushButton*>(QStringLiteral("btnAdicionar"))->click();
        f->findChild<QLineEdit*>(QStringLiteral("edtNome"))->setText(nome);
        if (!QTest::qWaitFor([&] { return f->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->isEnabled(); },
                             kEspera))
            return nullptr;
        return f;
    }

    int quantos(const QString& nome) const
    {
        int n = 0;
        for (const auto& g : m_j->sim->modulo<simComandos>()->gruposComando())
            n += g.nome == nome;
        return n;
    }

private slots:
    void initTestCase() { paginaGravadora::usar(); }  // web pages recorded, not drawn: no display here

    void init() { m_j = std::make_unique<janelaSim>(configSim()); }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_j)
            m_j->mostrarCaixas();
        m_j.reset();
        esperaPedido::setLimitePadraoMs(esperaResposta::kLimiteMs);
    }

    // Each request the connection sends is a load or a change for the wait that holds it: read
    // from the connection's own code, so a request added without its line fails here.
    void todoPedidoTemTipo()
    {
        const pedidosDoCliente lidos = pedidosDoCliente::ler();
        QVERIFY2(lidos.erro.isEmpty(), qPrintable(lidos.erro));
        const QMap<int, QString>& pedidos = lidos.codigos;
        const int porArgumento = lidos.porArgumento;
        QVERIFY2(porArgumento >= 10, qPrintable(QString::number(porArgumento)));
        QVERIFY2(pedidos.size() > 300, qPrintable(QString::number(pedidos.size())));
        QStringList fora;
        for (auto i = pedidos.cbegin(); i != pedidos.cend(); ++i)
            if (i.key() != 0 && !tiposPedido::conhece(i.key()))
                fora << QStringLiteral("%1 %2").arg(i.key()).arg(i.value());
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1Char('\n'))));
        // A few that must not be told apart wrongly: a save is a change, a list a load.
        QCOMPARE(tiposPedido::de(127), tiposPedido::alteracao);
        QCOMPARE(tiposPedido::de(463), tiposPedido::alteracao);
        QCOMPARE(tiposPedido::de(129), tiposPedido::carga);
        QCOMPARE(tiposPedido::de(315), tiposPedido::carga);
    }

    // Ctrl+0, Adicionar, "Dup ops", Salvar, Salvar with the save's answer held back: the window
    // waits under its sign with Salvar off, the second press (and the signal sent again) sends
    // nothing, and the answer ends the wait: one "Dup ops" on the service and in the list.
    void salvarDuasVezes()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("Dup ops"));
        QVERIFY(f);
        m_j->sim->roteiroSilenciar(127);
        m_j->sim->limparRecebidos();
        auto* salvar = f->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
        salvar->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 127; }));
        esperaPedido* e = esperaPedido::da(f);
        QVERIFY(e && e->ativa());
        QTRY_VERIFY(e->comSinal());
        QVERIFY(e->veu() && e->veu()->isVisible());
        QCOMPARE(e->veu()->texto(), QStringLiteral("Carregando..."));
        QVERIFY(!salvar->isEnabled());
        QVERIFY2(acoesLigadas(f).isEmpty(), qPrintable(acoesLigadas(f).join(' ')));
        QVERIFY(f->findChild<QPushButton*>(QStringLiteral("btnFechar"))->isEnabled());
        salvar->click();
        QMetaObject::invokeMethod(f, "btnSalvar_clicked");
        QCoreApplication::processEvents();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(m_j->pedidos(), QList<int>{127});

        m_j->sim->roteiroLimpar(127);
        m_j->sim->responderEmbutido(ultimo(127));
        QTRY_VERIFY(!e->ativa());
        QTRY_VERIFY(carregada(f) && !e->ativa());
        QVERIFY(!e->veu()->isVisible());
        QCOMPARE(quantos(QStringLiteral("Dup ops")), 1);
        int naLista = 0;
        auto* lista = f->findChild<QListWidget*>(QStringLiteral("lstwGrupoComando"));
        for (int i = 0; i < lista->count(); ++i)
            naLista += lista->item(i)->text() == QLatin1String("Dup ops");
        QCOMPARE(naLista, 1);
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
    }

    // Closed while its save waits: nothing is said, and the answer asks for no list (129).
    void fechadaAntesDaResposta()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("Fechado"));
        QVERIFY(f);
        m_j->sim->roteiroSilenciar(127);
        m_j->sim->limparRecebidos();
        f->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 127; }));
        esperaPedido* e = esperaPedido::da(f);
        QTRY_VERIFY(e->comSinal());
        f->findChild<QPushButton*>(QStringLiteral("btnFechar"))->click();
        QVERIFY(!f->isVisible());
        QVERIFY(!e->ativa());
        m_j->sim->roteiroLimpar(127);
        m_j->sim->responderEmbutido(ultimo(127));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCoreApplication::processEvents();
        QCOMPARE(m_j->pedidos(), QList<int>{127});
        QCOMPARE(quantos(QStringLiteral("Fechado")), 1);  // the service did it all the same
        QVERIFY(!f->isVisible());
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
    }

    // A save past the bound, with the real box: it says the service has not confirmed it, and
    // the window is the operator's again; the confirmation that comes later is told.
    void alteracaoEsgotadaCaixaDeVerdade()
    {
        QVERIFY(m_j->entrar());
        frmCadGrupoComando* f = grupoNovo(QStringLiteral("Tarde"));
        QVERIFY(f);
        m_j->sim->roteiroSilenciar(127);
        m_j->sim->limparRecebidos();
        auto* salvar = f->findChild<QPushButton*>(QStringLiteral("btnSalvar"));
        salvar->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 127; }));
        esperaPedido* e = esperaPedido::da(f);
        QTRY_VERIFY(e->comSinal());
        m_j->caixas->deVerdade = true;
        const auto restaurar = qScopeGuard([this] { m_j->caixas->deVerdade = false; });
        QString dita;
        bool fechou = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) {
            dita = caixa->text();
            fechou = clicarOk(caixa);
        });
        constexpr int kCurto = 40;
        const limiteCurto<esperaPedido> curto(e, kCurto, esperaResposta::kLimiteMs);
        QTRY_VERIFY(fechou);
        QCOMPARE(dita, esperaResposta::textoNaoConfirmado(0));
        QCOMPARE(m_j->caixas->caixas.size(), 1);
        QCOMPARE(m_j->caixas->caixas.first().titulo, f->windowTitle());
        QVERIFY(!e->ativa() && !e->veu()->isVisible());
        QVERIFY(salvar->isEnabled());

        fechou = false;
        noModal<QMessageBox>([&](QMessageBox* caixa) {
            dita = caixa->text();
            fechou = clicarOk(caixa);
        });
        m_j->sim->roteiroLimpar(127);
        m_j->sim->responderEmbutido(ultimo(127));
        QTRY_VERIFY(fechou);
        QCOMPARE(dita, esperaResposta::textoConfirmadoTarde());
    }

    // A load past the bound keeps "Tente novamente".
    void cargaEsgotada()
    {
        QVERIFY(m_j->entrar());
        auto* f = m_j->janela->findChild<frmCadGrupoComando*>();
        f->show();
        QTRY_VERIFY(carregada(f) && !esperaPedido::da(f)->ativa());
        m_j->sim->roteiroSilenciar(129);
        m_j->caixas->caixas.clear();
        esperaPedido::setLimitePadraoMs(40);
        QVERIFY(QMetaObject::invokeMethod(f, "getGrupoComando", Q_ARG(QObject*, f), Q_ARG(uint32_t, 0u)));
        esperaPedido* e = esperaPedido::da(f);
        QVERIFY(e->ativa());
        QTRY_VERIFY(!e->ativa());
        QTRY_COMPARE(textos(m_j->caixas->caixas), QStringList{f->windowTitle() + ": " + esperaResposta::textoEsgotado(0)});
    }

    // Every request signal of every window the main window made, wired to the connection: sent
    // with its answer held back, the window waits under a sign (its own or the gate's) with its
    // actions off, the same request again sends nothing, and its answer ends the wait; sent
    // again and the window closed before the answer, nothing follows (no request, no box, no
    // window).
    void todoPedidoDeJanela()
    {
        QVERIFY(m_j->entrar());
        for (int c : tiposPedido::codigos())
            m_j->sim->roteiroSilenciar(uint16_t(c));
        // The login's own requests were answered: none of them is held.
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        m_j->sim->limparRecebidos();
        // A dialog an answer opens modally is closed at once: the walk goes on.
        QTimer fecharModais;
        connect(&fecharModais, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        fecharModais.start(20);
        // The requests held back, answered now (what their answers ask in turn stays held).
        const auto responderRetidos = [this] {
            esperarOcioso(*m_j->sim, m_j->janela.get());  // what the window sends a turn later too
            const QList<simQuadro> r = m_j->sim->recebidos();
            m_j->sim->limparRecebidos();
            for (const simQuadro& q : r)
                if (q.tipo == 'C') {
                    m_j->sim->roteiroLimpar(q.codigo);
                    m_j->sim->responderEmbutido(q);
                    m_j->sim->roteiroSilenciar(q.codigo);
                }
            esperarOcioso(*m_j->sim, m_j->janela.get());
            return !r.isEmpty();
        };
        // Until the window waits on nothing: each round answers what is held. What a window
        // does between two requests (a read in slices or on a worker, a deferred step) can take
        // longer than the link takes to go still, so stillness alone does not end it.
        const auto assentar = [&](const QPointer<QWidget>& w) {
            const auto parada = [&w] {
                if (!w)
                    return true;
                const esperaPedido* e = esperaPedido::da(w);
                return (!e || !e->ativa()) && !esperaPedido::esperaPropria(w);
            };
            QElapsedTimer relogio;
            relogio.start();
            while (relogio.elapsed() < kEspera) {
                const bool houve = responderRetidos();
                QApplication::processEvents();
                if (!houve && parada())
                    return true;
            }
            return parada();
        };
        QStringList falhas;
        int vistos = 0;
        QSet<QByteArray> classes;
        // A window may go with another's close (deleted on close): each is held weakly.
        QList<QPointer<QWidget>> janelas;
        for (QWidget* w : m_j->janela->findChildren<QWidget*>())
            janelas << w;
        for (const QPointer<QWidget>& w : qAsConst(janelas)) {
            if (!w || !w->isWindow() || esperaPedido::isencao(w) || qobject_cast<QMenu*>(w))
                continue;
            const QByteArray janelaClasse = w->metaObject()->className();
            QList<QPair<QObject*, QMetaMethod>> sinais;
            for (QObject* o : QList<QObject*>{w} + w->findChildren<QObject*>())
                if (esperaPedido::janelaDe(o) == w)
                    for (const QMetaMethod& s : sinaisDePedido(o))
                        sinais << qMakePair(o, s);
            // Nothing to walk: the window is left as the session has it (closing the login's
            // progress dialog cancels the login).
            if (sinais.isEmpty())
                continue;
            for (const auto& par : qAsConst(sinais)) {
                if (!w)
                    break;
                const QString nome = QStringLiteral("%1::%2").arg(QLatin1String(par.first->metaObject()->className()),
                                                               QLatin1String(par.second.methodSignature()));
                // Opened as the program opens it, which loads it.
                if (!w->isVisible())
                    janelasTeste::abrir(w);
                assentar(w);
                m_j->caixas->caixas.clear();
                m_j->sim->limparRecebidos();
                if (!(w && w->isVisible()) || !emitir(par.first, par.second))
                    continue;
                QApplication::processEvents();
                QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
                const QList<int> enviados = m_j->pedidos();
                // A walk that lost its session would find every later request unsent.
                if (!principalConectada()) {
                    falhas << nome + QStringLiteral(": the main connection went");
                    break;
                }
                // Nothing asked with these arguments (nothing chosen), or the window closed.
                if (enviados.isEmpty() || !(w && w->isVisible()))
                    continue;
                if (!tiposPedido::seguraJanela(enviados.first()))
                    continue;  // answered never, or a lookup beside a choice: no wait holds the window
                ++vistos;
                classes.insert(w->metaObject()->className());
                esperaPedido* e = esperaPedido::da(w);
                if (!e || !e->ativa()) {
                    falhas << nome + QStringLiteral(": sent %1 and waits on nothing").arg(enviados.first());
                    continue;
                }
                // Under a sign (its own or the gate's), its actions off.
                if (!e->comSinal() && !esperaPedido::esperaPropria(w))
                    falhas << nome + QStringLiteral(": no sign");
                if (e->comSinal() && !acoesLigadas(w).isEmpty())
                    falhas << nome + QStringLiteral(": on while it waits: ") + acoesLigadas(w).join(' ');
                // The same again sends nothing (an opening, choice or batch speaks for its own).
                const QList<simQuadro> antes = m_j->sim->recebidos();
                emitir(par.first, par.second);
                QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
                if (m_j->sim->recebidos().size() != antes.size() && e->comSinal())
                    falhas << nome + QStringLiteral(": sent again while waiting");
                // The answer ends the wait.
                if (!assentar(w) && w && w->isVisible())
                    falhas << nome + QStringLiteral(": still waits once answered (gate %1, own: %2)")
                                         .arg(esperaPedido::da(w) && esperaPedido::da(w)->ativa())
                                         .arg(esperasProprias(w));
                if (!(w && w->isVisible()))
                    continue;
                // Sent again and closed before the answer: nothing follows.
                m_j->sim->limparRecebidos();
                emitir(par.first, par.second);
                QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
                QList<simQuadro> retidos;
                for (const simQuadro& q : m_j->sim->recebidos())
                    if (q.tipo == 'C')
                        retidos << q;
                if (retidos.isEmpty() || !(w && w->isVisible()))
                    continue;
                w->close();
                if (e && e->ativa())
                    falhas << nome + QStringLiteral(": still waits once closed");
                m_j->caixas->caixas.clear();
                m_j->sim->limparRecebidos();
                for (const simQuadro& q : qAsConst(retidos)) {
                    m_j->sim->roteiroLimpar(q.codigo);
                    m_j->sim->responderEmbutido(q);
                    m_j->sim->roteiroSilenciar(q.codigo);
                }
                QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
                QApplication::processEvents();
                QList<int> depois = m_j->pedidos();
                if (!depois.isEmpty())
                    falhas << nome + QStringLiteral(": closed, yet asked %1").arg(depois.first());
                if (!m_j->caixas->caixas.isEmpty())
                    falhas << nome + QStringLiteral(": closed, yet said ") + textos(m_j->caixas->caixas).join(" | ");
                if (w && w->isVisible())
                    falhas << nome + QStringLiteral(": closed, yet opened again");
                responderRetidos();
            }
            if (w) {
                w->close();
                assentar(w);
            }
            if (!principalConectada() && falhas.filter(QStringLiteral("main connection")).isEmpty())
                falhas << QStringLiteral("the main connection went after the requests of %1")
                              .arg(QLatin1String(janelaClasse));
        }
        for (const QString& f : qAsConst(falhas))
            qInfo().noquote() << f;  // one line each: the failed check's own text is cut short
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 failed, listed above").arg(falhas.size())));
        qInfo("%d requests of %d windows", vistos, int(classes.size()));
        QVERIFY(vistos > 50);
        QVERIFY(principalConectada());
    }
    // Every action of every window (its buttons and entries that send, found by clicking each
    // with the answers held: see passeioAcoes), run with its answers released in order, in
    // reverse order when it sent more than one, with the first refused, and past a shortened
    // bound: under a sign while it waits, the box of its kind (a change's time-out says it was
    // not confirmed and its late confirmation is told, a load's says to try again, a refusal is
    // said), its lists as the service has them afterwards (a refusal leaves them as they were),
    // and no control left off once the wait ended.
    void todaAcaoDeJanela()
    {
        // Faults the walk finds, by window, one line each; an entry whose window walks clean is
        // said, to be lifted. First those mended by making each window's wait one.
        static const struct {
            const char* classe;
            const char* falta;
        } kEsperadas[] = {
            {"frmCadGrupoVeiculos", "a save's reload goes out beside it: answered reversed, the list lacks the saved group"},
            {"frmCadMotorista", "a delete's reload goes out beside it: answered reversed, the deleted driver stays; its time-out is told as a load's"},
            {"frmCadTipoMacroTd50", "a save's reload goes out beside it: its time-out is told as a load's, its late confirmation never"},
            {"frmCadLayoutAcaoEmbarcadaMTC600", "the window's own wait speaks for a save: its time-out is told as a load's"},
            {"frmCadGrpMotorista", "a save's reload goes out beside it: its time-out is told as a load's and empties the list, its late confirmation never"},
            {"FrmCadJustificativaTempoDirecao", "a save's reload goes out beside it: refused, the list shows the justification all the same"},
            // Found by the walk besides.
            {"frmCadEventoMTC600", "a delete's reloads go out beside it: refused, the vehicle lists empty; answered reversed, they keep the deleted alert's"},
            {"frmCadLogin", "Atualizar stays off after its save, whose two requests' late confirmation is told twice; clearing the groups filter empties the groups list"},
            {"frmCadLayoutMacroTd50", "a delete confirmed late leaves the deleted layout's macros shown"},
            {"frmCadPontoReferencia", "the point's editor closes as it saves: the save waits on nothing, unbounded"},
            {"frmCadAreaAvd", "the area's editor closes as it saves: the save waits on nothing, unbounded"},
        };
        QVERIFY(m_j->entrar());
        passeioAcoes p(*m_j);
        p.reter();
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QMap<QString, QStringList> falhas;
        QStringList tabela;
        int acoes = 0;
        QElapsedTimer relogio;
        qint64 derivando = 0;
        for (const QPointer<QWidget>& w : p.janelas()) {
            if (!w)
                continue;
            const QString classe = QLatin1String(w->metaObject()->className());
            relogio.start();
            const QList<passeioAcoes::acao> achadas = p.derivar(w);
            derivando += relogio.elapsed();
            QStringList nomes;
            for (const passeioAcoes::acao& a : achadas) {
                ++acoes;
                QStringList cs;
                for (int c : a.codigos)
                    cs << QString::number(c);
                nomes << p.descrever(a) + QStringLiteral("[") + cs.join(',') + QStringLiteral("]");
                QList<passeioAcoes::modo> modos{passeioAcoes::emOrdem, passeioAcoes::recusada, passeioAcoes::esgotada};
                if (a.codigos.size() > 1)
                    modos.insert(1, passeioAcoes::invertida);
                for (passeioAcoes::modo m : qAsConst(modos))
                    if (w)
                        falhas[classe] << p.executar(w, a, m);
            }
            if (!nomes.isEmpty())
                tabela << classe + QStringLiteral(": ") + nomes.join(QStringLiteral(", "));
            if (w)
                p.fechar(w);
            if (!p.conectada()) {
                falhas[classe] << QStringLiteral("the main connection went");
                QVERIFY(m_j->entrarDeNovo());
                p.reter();
            }
        }
        for (const QString& t : qAsConst(tabela))
            qInfo().noquote() << "actions of" << t;
        qInfo("%d actions of %d windows, found in %lld ms", acoes, int(tabela.size()), derivando);
        QVERIFY(acoes > 30);
        for (const auto& e : kEsperadas) {
            const QString classe = QLatin1String(e.classe);
            const QStringList f = falhas.take(classe);
            if (f.isEmpty()) {
                qInfo("%s walks clean: lift its expected fault", e.classe);
                continue;
            }
            for (const QString& l : f)
                qInfo().noquote() << "expected:" << classe << l;
            QEXPECT_FAIL("", e.falta, Continue);
            QVERIFY2(f.isEmpty(), e.classe);
        }
        QStringList resto;
        for (auto i = falhas.cbegin(); i != falhas.cend(); ++i)
            for (const QString& l : i.value())
                resto << i.key() + QStringLiteral(" ") + l;
        for (const QString& l : qAsConst(resto))
            qInfo().noquote() << l;  // one line each: the failed check's own text is cut short
        QVERIFY2(resto.isEmpty(), qPrintable(QStringLiteral("%1 failed, listed above").arg(resto.size())));
    }

    // A change and its list asked again in one action: the window waits on both under one
    // sign over the whole window; the list goes only once the change is answered, so it shows
    // the service's word (accepted, refused, or confirmed past the bound); past the bound the
    // change's text is said and the window is left loaded, and its late answer is told and
    // brings the list.
    void alteracaoComLista_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("desfecho");
        for (int i = 0; i < casosAlteracao().size(); ++i)
            for (const char* d : {"aceita", "recusada", "esgotada"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(casosAlteracao().at(i).nome), QLatin1String(d))))
                    << i << QString::fromLatin1(d);
    }

    void alteracaoComLista()
    {
        QFETCH(int, caso);
        QFETCH(QString, desfecho);
        const acaoComLista& c = casosAlteracao().at(caso);
        QVERIFY(m_j->entrar());
        QWidget* w = c.abrir(*m_j);
        QTRY_VERIFY(w->isVisible() && carregada(w) && (!esperaPedido::da(w) || !esperaPedido::da(w)->ativa()));
        auto* lista = w->findChild<QListWidget*>(QLatin1String(c.lista));
        QVERIFY(lista->count() > 0);
        const QString item = c.item.isEmpty() ? lista->item(0)->text() : c.item;
        const QStringList antes = linhas(lista);
        QCOMPARE(antes.contains(item), !c.comAlteracao);
        const QStringList ligadasAntes = acoesLigadas(w);
        m_j->caixas->caixas.clear();
        m_j->sim->roteiroSilenciar(uint16_t(c.carga));
        if (desfecho == QLatin1String("recusada"))
            m_j->sim->roteiroRecusar(uint16_t(c.alteracao), QStringLiteral("Recusado pelo teste"));
        else
            m_j->sim->roteiroSilenciar(uint16_t(c.alteracao));
        m_j->sim->limparRecebidos();
        c.agir(w);
        QVERIFY(m_j->sim->esperarQuadro([&](const simQuadro& q) { return q.codigo == c.alteracao; }));
        esperaPedido* e = esperaPedido::da(w);
        QVERIFY(e);
        if (desfecho != QLatin1String("recusada"))
            m_j->caixas->caixas.clear();  // the question asked before the change went
        const auto cargaEnviada = [&] { return ultimo(uint16_t(c.carga)).codigo == c.carga; };
        if (desfecho != QLatin1String("recusada")) {
            // The change unanswered: the whole window under one sign, the list not asked yet.
            QTRY_VERIFY(e->comSinal());
            QVERIFY(e->veu()->isVisible());
            QVERIFY2(acoesLigadas(w).isEmpty(), qPrintable(acoesLigadas(w).join(' ')));
            QVERIFY(!lista->isEnabled() || !lista->isVisible() || e->veu()->geometry().contains(lista->geometry()));
            QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
            QVERIFY(!cargaEnviada());
            QCOMPARE(e->retidos(), 1);
            QCOMPARE(linhas(lista), antes);  // what it showed, until the service's word
        }
        if (desfecho == QLatin1String("esgotada")) {
            {
                const limiteCurto<esperaPedido> curto(e, 40, esperaResposta::kLimiteMs);
                QTRY_VERIFY(!e->ativa());
            }
            QTRY_COMPARE(textos(m_j->caixas->caixas),
                         QStringList{w->windowTitle() + ": " + esperaResposta::textoNaoConfirmado(0)});
            QVERIFY(!esperaAbertura::da(w)->falhou());
            QVERIFY(!esperaAbertura::da(w)->aguardando());
            QCOMPARE(linhas(lista), antes);
            QCOMPARE(acoesLigadas(w), ligadasAntes);
            QVERIFY(!cargaEnviada());
            m_j->caixas->caixas.clear();
            m_j->sim->roteiroLimpar(uint16_t(c.alteracao));
            m_j->sim->responderEmbutido(ultimo(uint16_t(c.alteracao)));
            QTRY_COMPARE(textos(m_j->caixas->caixas),
                         QStringList{w->windowTitle() + ": " + esperaResposta::textoConfirmadoTarde()});
        } else if (desfecho == QLatin1String("aceita")) {
            m_j->sim->roteiroLimpar(uint16_t(c.alteracao));
            m_j->sim->responderEmbutido(ultimo(uint16_t(c.alteracao)));
        }
        // The list goes after the change's answer, in the same wait.
        QTRY_VERIFY(cargaEnviada());
        if (desfecho != QLatin1String("esgotada"))
            QVERIFY(e->ativa());
        m_j->sim->roteiroLimpar(uint16_t(c.carga));
        m_j->sim->responderEmbutido(ultimo(uint16_t(c.carga)));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QTRY_VERIFY(!e->ativa() && !esperaAbertura::da(w)->aguardando());
        if (desfecho == QLatin1String("recusada"))
            QTRY_COMPARE(linhas(lista), antes);
        else
            QTRY_COMPARE(linhas(lista).contains(item), c.comAlteracao);
        QVERIFY(!e->veu()->isVisible());
        QCOMPARE(acoesLigadas(w), ligadasAntes);
        if (desfecho == QLatin1String("aceita"))
            QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
        if (desfecho == QLatin1String("recusada")) {
            QVERIFY(!m_j->caixas->caixas.isEmpty());
            QVERIFY(m_j->caixas->caixas.last().texto.contains(QStringLiteral("Recusado pelo teste")));
        }
    }

    // Layouts de Ações Embarcadas AVD: a save covers the whole window, not only the action
    // lists its choice veils; a click on another layout meanwhile chooses nothing and asks
    // nothing, and once answered the saved layout is still the one chosen.
    void salvarLayoutCobreAJanela()
    {
        QVERIFY(m_j->entrar());
        auto* w = m_j->janela->findChild<frmCadLayoutAcaoEmbarcadaMTC600*>();
        w->show();
        auto* layouts = w->findChild<QListWidget*>(QStringLiteral("lstwLayouts"));
        QTRY_VERIFY(carregada(w) && layouts->count() >= 2 && !esperaAbertura::da(w)->carregando(0)
                    && (!esperaPedido::da(w) || !esperaPedido::da(w)->ativa()));
        QTest::mouseClick(layouts->viewport(), Qt::LeftButton, {}, layouts->visualItemRect(layouts->item(1)).center());
        QTRY_VERIFY(!esperaAbertura::da(w)->carregando(0) && (!esperaPedido::da(w) || !esperaPedido::da(w)->ativa()));
        const QString salvo = layouts->currentItem()->text();
        const QStringList ligadasAntes = acoesLigadas(w);
        m_j->sim->roteiroSilenciar(173);
        m_j->sim->limparRecebidos();
        m_j->caixas->respostas << QMessageBox::Yes;
        w->findChild<QPushButton*>(QStringLiteral("btnSalvar"))->click();
        QVERIFY(m_j->sim->esperarQuadro([](const simQuadro& q) { return q.codigo == 173; }));
        m_j->caixas->caixas.clear();  // the question
        esperaPedido* e = esperaPedido::da(w);
        QTRY_VERIFY(e && e->comSinal());
        QVERIFY2(acoesLigadas(w).isEmpty(), qPrintable(acoesLigadas(w).join(' ')));
        QVERIFY(!layouts->isEnabled());
        QTest::mouseClick(layouts->viewport(), Qt::LeftButton, {}, layouts->visualItemRect(layouts->item(0)).center());
        QCOMPARE(layouts->currentItem()->text(), salvo);
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QCOMPARE(m_j->pedidos(), QList<int>{173});  // the lists wait for the save's answer
        m_j->sim->roteiroLimpar(173);
        m_j->sim->responderEmbutido(ultimo(173));
        QVERIFY(esperarOcioso(*m_j->sim, m_j->janela.get()));
        QTRY_VERIFY(!e->ativa() && !esperaAbertura::da(w)->carregando(0));
        QCOMPARE(layouts->currentItem()->text(), salvo);
        QCOMPARE(acoesLigadas(w), ligadasAntes);
        QVERIFY(layouts->isEnabled());
        QVERIFY2(m_j->caixas->caixas.isEmpty(), qPrintable(textos(m_j->caixas->caixas).join('\n')));
    }
};

QTEST_MAIN(TestEsperas)
#include "test_esperas.moc"
