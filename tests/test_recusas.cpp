// A refusal the service gives says who asked. The requesters are found in the running program,
// not listed here: every object the main window made whose request signal (the requester
// first) is wired, every report window's filters as each report definition builds them, and
// every request a login sends whose refusal comes as a plain refusal. The dialogs made only
// when used are made as their openers make them, and every class whose header declares a
// request signal must be among all these. Refused, the box of a
// window's request names that window; a list the login loads is named by what was not loaded;
// a command of the main window's own keeps the documented "Comando recusado".
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "apresentadorgravador.h"
#include "core/fusohorario.h"
#include "core/cliconf.h"
#include "core/stcomando.h"
#include "dispatch/comandos.h"
#include "janelasim.h"
#include "net/tcpclient.h"
#include "ocioso.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/drivers/frmassociarmotoristasgrupos.h"
#include "ui/drivers/frmembarquemotorista.h"
#include "ui/drivingtime/frmcadausencia.h"
#include "ui/drivingtime/frmfiltroajustetempodirecao.h"
#include "ui/drivingtime/frmlistaausencia.h"
#include "ui/drivingtime/frmmanutencaoponto.h"
#include "ui/drivingtime/frmupdatesponto.h"
#include "ui/main/frmmain.h"
#include "ui/onboard/frmembarquerota.h"
#include "ui/reports/janelaparametros.h"

namespace {

const char kMotivo[] = "Recusado pelo teste";
// A plain vehicle command: no window waits on it and none handles its refusal itself.
const tcpClient::pedido kComandoSimples{"bloquear", 2, "U"};

// QObject::receivers is protected: reached through a member pointer of a class that names it.
struct alcanceReceptores : QObject {
    using QObject::receivers;
};
int receptores(const QObject* o, const QByteArray& sinal)
{
    int (QObject::*r)(const char*) const = &alcanceReceptores::receivers;
    return (o->*r)(sinal.constData());
}

// A request signal, wired: the requester goes first.
bool pedeAoServico(const QObject* o)
{
    const QMetaObject* m = o->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < m->methodCount(); ++i) {
        const QMetaMethod s = m->method(i);
        if (s.methodType() == QMetaMethod::Signal && s.parameterTypes().value(0) == "QObject*"
            && receptores(o, "2" + s.methodSignature()) > 0)
            return true;
    }
    return false;
}

// The window a requester's refusal is to name: the window of its nearest widget.
QWidget* janelaDe(const QObject* o)
{
    for (; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o)->window();
    return nullptr;
}

QString descrever(const QList<caixaGravada>& caixas)
{
    QStringList r;
    for (const caixaGravada& c : caixas)
        r << c.titulo + QStringLiteral(": ") + c.texto;
    return r.join(QStringLiteral(" | "));
}

// The classes of the program that declare a request signal (the requester first), read from
// its headers: class -> header. What the table of requesters must reach.
QMap<QString, QString> classesQuePedem()
{
    static const QRegularExpression classe(QStringLiteral("^(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public"));
    static const QRegularExpression secao(QStringLiteral("^\\s*(signals|Q_SIGNALS|public|protected|private)(\\s+slots)?\\s*:"));
    static const QRegularExpression pedido(QStringLiteral("\\bvoid\\s+\\w+\\s*\\(\\s*QObject\\s*\\*"));
    QMap<QString, QString> r;
    QDirIterator it(QStringLiteral(NELVI_SOURCE_DIR "src/ui"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString atual;
        bool sinais = false;
        while (!f.atEnd()) {
            const QString linha = QString::fromUtf8(f.readLine());
            QRegularExpressionMatch m = classe.match(linha);
            if (m.hasMatch()) {
                atual = m.captured(1);
                sinais = false;
            } else if ((m = secao.match(linha)).hasMatch()) {
                sinais = m.captured(1).endsWith(QLatin1String("SIGNALS"), Qt::CaseInsensitive);
            } else if (sinais && !atual.isEmpty() && pedido.match(linha).hasMatch()) {
                r.insert(atual, QDir(QStringLiteral(NELVI_SOURCE_DIR)).relativeFilePath(f.fileName()));
            }
        }
    }
    return r;
}

bool nomeia(const caixaGravada& c, const QString& titulo)
{
    return !titulo.isEmpty() && (c.titulo == titulo || c.texto.contains(titulo));
}

}  // namespace

class TestRecusas : public QObject
{
    Q_OBJECT

    std::unique_ptr<janelaSim> m_j;
    QList<QPointer<QObject>> m_solicitantes;
    QList<uint16_t> m_codigosLogin;
    // What the editor of a timekeeping mark reads and fills.
    QMap<QString, QString> m_ausentes;
    QVector<QDateTime> m_datas;
    QList<stMacroAjustes> m_macros;

    // The window listaDoLogin logs in again for each of its codes.
    std::unique_ptr<janelaSim> m_relogin;

    frmMain& principal() { return *m_j->janela; }
    tcpClient* conexaoPrincipal()
    {
        for (tcpClient* t : principal().findChildren<tcpClient*>(QString(), Qt::FindDirectChildrenOnly))
            if (t->getTipo() == tcpClient::principal)
                return t;
        return nullptr;
    }
    QList<caixaGravada>& caixas() { return m_j->caixas->caixas; }
    bool ocioso() { return esperarOcioso(*m_j->sim, m_j->janela.get()); }

    // Every object of the session that asks the service, once per class and window.
    void acharSolicitantes()
    {
        QList<QObject*> todos{&principal(), m_j->conf.get()};
        todos += principal().findChildren<QObject*>();
        QSet<QString> vistos;
        for (QObject* o : qAsConst(todos)) {
            if (!pedeAoServico(o))
                continue;
            const QWidget* janela = janelaDe(o);
            const QString chave = QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('@')
                                  + (janela ? QString::fromLatin1(janela->metaObject()->className()) : QString());
            if (!vistos.contains(chave)) {
                vistos << chave;
                m_solicitantes << o;
            }
        }
    }

    // The windows the session makes only when one is used (the modal dialogs, an embark of a
    // route), made here as their openers make them: the table above reaches them too.
    void acrescentarFeitosAoUsar()
    {
        frmMain* m = &principal();
        cliConf* c = m_j->conf.get();
        const QDate hoje = camposAgoraNoServico().date();
        const QDateTime agora = camposAgoraNoServico();
        auto* filtro = new frmFiltroAjusteTempoDirecao(m, c);
        auto* manutencao = new frmManutencaoPonto(filtro, 1, agora.addDays(-1), agora, QStringLiteral("Motorista"), c);
        auto* lista = new frmListaAusencia(m, 1, hoje.addDays(-1), hoje, QStringLiteral("Motorista"), c);
        const QList<QObject*> feitos{
            filtro,
            manutencao,
            lista,
            new frmCadAusencia(lista, c, 0, QString(), 1, 1, hoje.addDays(-1), hoje),
            new frmUpdatesPonto(manutencao, 1, 1, c, agora, 0, 0, QString(), 0, agora.addDays(-1), agora, &m_ausentes,
                                &m_datas, &m_macros),
            new frmassociarmotoristasgrupos(m, c),
            new frmEmbarqueMotorista(m, c),
            new frmEmbarqueRota(m, c, 1, QStringLiteral("Rota"), QStringLiteral("100"), false, false, false, false),
        };
        for (QObject* o : feitos)
            m_solicitantes << o;
    }

    // The codes a login asks on any connection, whose refusal the dispatcher gives as a plain
    // one. The settings' expiry values are said by the settings dialog itself (test_mainwindow);
    // a refused step of the chain ends the login instead (test_cadeia).
    void acharCodigosLogin()
    {
        QSet<int> vistos;
        for (const simQuadro& q : m_j->sim->recebidos()) {
            if (q.tipo != 'C' || vistos.contains(q.codigo) || q.codigo == 125 || comandos::etapaDaCadeiaLogin(q.codigo))
                continue;
            vistos << q.codigo;
            const QByteArray nome =
                principal().findChild<comandos*>()->nomeTratador(comandos::tabelaTratadores::recusa, q.codigo);
            if (nome.startsWith("nack_generico"))
                m_codigosLogin << q.codigo;
        }
    }

private slots:
    void initTestCase()
    {
        simConfig cfg;
        cfg.veiculos = 20;
        m_j = std::make_unique<janelaSim>(cfg);
        QVERIFY(m_j->entrar());
        acharCodigosLogin();
        acharSolicitantes();
        acrescentarFeitosAoUsar();
        QVERIFY(ocioso());
        caixas().clear();
        QVERIFY2(m_solicitantes.size() > 40, qPrintable(QString::number(m_solicitantes.size())));
        QVERIFY2(m_codigosLogin.size() > 8, qPrintable(QString::number(m_codigosLogin.size())));
    }

    void cleanupTestCase() { m_relogin.reset(); }

    void cleanup()
    {
        for (uint16_t c = 2; c < tcpClient::kCodigos; ++c)
            m_j->sim->roteiroLimpar(c);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_j->janela.get() && !(m_relogin && w == m_relogin->janela.get()) && w->isVisible()
                && !qobject_cast<QMenu*>(w))
                w->close();
        ocioso();
        caixas().clear();
    }

    // Each requester of the session asks, the service refuses: one box, with the service's
    // reason, naming the requester's window (its own box); the main window's commands keep
    // the plain "Comando recusado".
    void nomeiaQuemPediu_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < m_solicitantes.size(); ++i) {
            const QObject* o = m_solicitantes.at(i);
            const QWidget* janela = janelaDe(o);
            QTest::newRow(qPrintable(QString::fromLatin1(o->metaObject()->className()) + QStringLiteral(" em ")
                                     + (janela ? QString::fromLatin1(janela->metaObject()->className())
                                               : QStringLiteral("nenhuma janela"))))
                << i;
        }
    }
    void nomeiaQuemPediu()
    {
        QFETCH(int, indice);
        QObject* solicitante = m_solicitantes.at(indice);
        QVERIFY(solicitante);
        // A window titled only by what it is opened for (a vehicle, a log report) is titled
        // here as it would be when it asks.
        QWidget* janela = janelaDe(solicitante);
        if (janela && janela->windowTitle().isEmpty())
            janela->setWindowTitle(QStringLiteral("Janela do teste"));
        m_j->sim->roteiroRecusar(kComandoSimples.codigo, QString::fromLatin1(kMotivo));
        QVERIFY(conexaoPrincipal()->requisitar(kComandoSimples, solicitante, QVariant(), {5u}) >= 0);
        QTRY_VERIFY(!caixas().isEmpty());
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        QVERIFY2(caixas().size() == 1, qPrintable(descrever(caixas())));
        const caixaGravada c = caixas().first();
        QCOMPARE(c.icone, QMessageBox::Critical);
        QVERIFY2(c.texto.contains(QLatin1String(kMotivo)), qPrintable(descrever(caixas())));
        if (!janela || janela == &principal())
            QCOMPARE(c.titulo, QStringLiteral("Comando recusado"));
        else
            QVERIFY2(nomeia(c, janela->windowTitle()),
                     qPrintable(janela->windowTitle() + QStringLiteral(" not named: ") + descrever(caixas())));
    }

    // Each report whose window asks the service for a filter's lists as it is built: every
    // request refused, each box names the report's window; nothing comes out bare.
    void relatorioNomeado_data()
    {
        QTest::addColumn<int>("reloid");
        for (const QStringList& d : m_j->conf->getRelatorios())
            if (d.value(6).toUInt() == 0)
                QTest::newRow(qPrintable(d.value(1))) << d.value(0).toInt();
    }
    void relatorioNomeado()
    {
        QFETCH(int, reloid);
        for (uint16_t c = 2; c < tcpClient::kCodigos; ++c)
            if (c != 85)
                m_j->sim->roteiroRecusar(c, QString::fromLatin1(kMotivo));
        tabelaMonitor* grade = principal().findChild<tabelaMonitor*>();
        grade->selectRow(0);
        const uint16_t antes = m_j->conf->proximoTicket();
        janelaParametros janela(grade, m_j->conf.get(), uint32_t(reloid), grade->getVeioidSelecionado(),
                                m_j->conf->getRelatorio(uint32_t(reloid)));
        QVERIFY(janela.montar());
        janela.dialogo()->show();
        if (m_j->conf->proximoTicket() == antes)
            QSKIP("its window asks nothing");
        QTRY_VERIFY(!caixas().isEmpty());
        QVERIFY(ocioso());
        QCoreApplication::processEvents();
        const QString titulo = janela.dialogo()->windowTitle();
        for (const caixaGravada& c : caixas())
            QVERIFY2(nomeia(c, titulo) && c.texto.contains(QLatin1String(kMotivo)),
                     qPrintable(titulo + QStringLiteral(" not named: ") + descrever(caixas())));
        janela.ler();
    }

    // Every class whose header declares a request signal is reached above: one of the
    // requesters found is of that class, or it is in a report's window (relatorioNomeado).
    void todaClasseQuePedeCoberta()
    {
        QSet<QString> alcancadas;
        const auto anotar = [&alcancadas](const QObject* o) {
            for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
                alcancadas << QString::fromLatin1(m->className());
        };
        for (const QPointer<QObject>& o : qAsConst(m_solicitantes))
            if (o)
                anotar(o);
        tabelaMonitor* grade = principal().findChild<tabelaMonitor*>();
        grade->selectRow(0);
        for (const QStringList& d : m_j->conf->getRelatorios()) {
            const uint32_t reloid = d.value(0).toUInt();
            janelaParametros janela(grade, m_j->conf.get(), reloid, grade->getVeioidSelecionado(),
                                    m_j->conf->getRelatorio(reloid));
            if (!janela.montar())
                continue;
            for (const QObject* o : janela.dialogo()->findChildren<QObject*>())
                anotar(o);
            janela.ler();
        }
        QVERIFY(ocioso());
        QStringList faltam;
        const QMap<QString, QString> classes = classesQuePedem();
        for (auto it = classes.begin(); it != classes.end(); ++it)
            if (!alcancadas.contains(it.key()))
                faltam << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
        QVERIFY2(classes.size() > 40, qPrintable(QString::number(classes.size())));
        QVERIFY2(faltam.isEmpty(), qPrintable(QStringLiteral("requesters no row reaches: ") + faltam.join(QStringLiteral(", "))));
    }

    // Each list a login asks refused in its turn: the login still ends, and one box says which
    // list was not loaded, with the service's reason. The first code on a program of its own,
    // the rest in the same window logged off and in again, as the operator does: building the
    // main window is most of what a new program's login costs.
    void listaDoLogin_data()
    {
        QTest::addColumn<int>("codigo");
        for (uint16_t c : qAsConst(m_codigosLogin))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(c).arg(comandos::descricaoComando(c)))) << int(c);
    }
    void listaDoLogin()
    {
        QFETCH(int, codigo);
        const bool novo = !m_relogin;
        if (novo) {
            simConfig cfg;
            cfg.veiculos = 5;
            m_relogin = std::make_unique<janelaSim>(cfg);
        }
        // A row that failed may leave its session anywhere: the next one starts a program anew.
        const auto refazer = qScopeGuard([this] {
            if (QTest::currentTestFailed())
                m_relogin.reset();
        });
        janelaSim& j = *m_relogin;
        j.sim->roteiroRecusar(uint16_t(codigo), QString::fromLatin1(kMotivo));
        const auto limpar = qScopeGuard([&j, codigo] { j.sim->roteiroLimpar(uint16_t(codigo)); });
        QVERIFY(novo ? j.entrar({}, true) : j.entrarDeNovo(true));
        QCoreApplication::processEvents();
        QList<caixaGravada> recusas;
        for (const caixaGravada& c : j.caixas->caixas)
            if (c.texto.contains(QLatin1String(kMotivo)))
                recusas << c;
        QVERIFY2(recusas.size() == 1, qPrintable(descrever(j.caixas->caixas)));
        QVERIFY2(recusas.first().texto.contains(QStringLiteral("não carregad")), qPrintable(descrever(recusas)));
        QCOMPARE(recusas.first().icone, QMessageBox::Critical);
    }
};

QTEST_MAIN(TestRecusas)
#include "test_recusas.moc"
