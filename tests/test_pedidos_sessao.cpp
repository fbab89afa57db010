// The main connection's session and load requests, as the simulator records them, and the
// login-profile rows of a whole login chain.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include "base/relogioparede.h"
#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "conexaosim.h"
#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "sessaosim.h"
#include "simcodec.h"
#include "simfrota.h"

namespace {

// An index past the last element reads as empty text, since QList::value returns a
// default-constructed QByteArray instead of asserting, so a short frame fails a comparison and
// does not abort the run.
QString texto(const simQuadro& q, int i) { return simcodec::latin1(q.elementos.value(i)); }

}  // namespace

// Each test builds its own simulator connection, makes one call on the client and checks the frame
// that reached the simulator: the code, then the elements as numbers, text or raw bytes. Tests of
// a refusal also compare the count of stored commands before and after. The last test runs a whole
// login and reads back the CSV the profile wrote.
class TestPedidosSessao : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }

    void janelaDeOcorrencias_data()
    {
        QTest::addColumn<int>("horas");
        QTest::newRow("seis horas") << 6;
        QTest::newRow("zero") << 0;
    }
    // Request 42 carries four elements: filter order, maximum count, window start and window end.
    // With 6 hours the two times must lie 21600 seconds apart; with 0 they must be equal, so a
    // zero setting still gives two valid times.
    void janelaDeOcorrencias()
    {
        QFETCH(int, horas);
        conexaoSim c;
        c.cliente.conf.setHorasOcorrencias(horas);
        c.cliente.conf.setNumOcorrencias(30);
        c.cliente.conf.setOrdemFiltro(2);
        c.cliente.principal->getOcorrenciasPendentes(nullptr);
        const simQuadro q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(42));
        QCOMPARE(q.tags, (QList<uint8_t>{0, 1, 2, 3}));
        QCOMPARE(simcodec::numero(q.elementos[0]), 2ull);
        QCOMPARE(simcodec::numero(q.elementos[1]), 30ull);
        const QString formato = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        const QDateTime inicio = relogioParede::ler(texto(q, 2), formato);
        const QDateTime fim = relogioParede::ler(texto(q, 3), formato);
        QVERIFY(inicio.isValid() && fim.isValid());
        QCOMPARE(inicio.secsTo(fim), qint64(horas) * 3600);
        // Now on the service's clock, as the window is asked.
        const QDateTime agora = relogioParede::campos(QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("America/Sao_Paulo")));
        // Five seconds of slack either way cover the time between building the request and this
        // check. A window built in UTC would miss by hours.
        QVERIFY(qAbs(fim.secsTo(agora)) < 5);
    }

    // Skipped loads go straight to the report definitions.
    void cargasPuladas()
    {
        conexaoSim c;
        c.sim.roteiroSilenciar(123);
        c.cliente.conf.setLoginAdministrador(true);
        c.cliente.principal->getLastVeiculos(nullptr);
        QCOMPARE(c.pedido().codigo, uint16_t(123));
        // The administrator flag is still set here, because both calls share one configuration.
        // This second half checks the skip of the occurrence load, the first half the skip of the
        // last positions.
        c.cliente.conf.setNaoCarregarOcorrencias(true);
        c.cliente.principal->getOcorrenciasPendentes(nullptr);
        QCOMPARE(c.pedido().codigo, uint16_t(123));
    }

    void direitoDeUltimaPosicao()
    {
        conexaoSim c;
        const int tickets = c.cliente.conf.quantidadeComandos();
        // Every bit but 128 is granted, so the refusal hangs on that one bit. Further down 128
        // alone is granted, which shows that no other bit is needed. The count taken before the
        // refused call proves that it leaves no stored command behind.
        c.cliente.conf.setPermComando(~uint64_t(128));
        c.cliente.principal->last(nullptr, 42);
        QCOMPARE(c.caixas->caixas.size(), 1);
        QCOMPARE(c.caixas->caixas.first().titulo, QStringLiteral("Restrição"));
        QCOMPARE(c.caixas->caixas.first().texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(c.cliente.conf.quantidadeComandos(), tickets);

        c.cliente.conf.setPermComando(128);
        c.cliente.principal->last(nullptr, 42);
        const simQuadro q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(7));
        QCOMPARE(simcodec::numero(q.elementos[0]), 42ull);
        // The frame's ticket number leads back to the stored command, which must still hold the
        // vehicle asked for as a list of one unsigned value.
        QCOMPARE(c.cliente.conf.getComando(q.ticket).dados, QVariant(QVariantList{42u}));
    }

    void rastreabilidadeSoParaEmail()
    {
        conexaoSim c;
        const int tickets = c.cliente.conf.quantidadeComandos();
        c.cliente.principal->enviarRastreabilidade(nullptr, 3, QStringLiteral("abriu"));
        QCOMPARE(c.cliente.conf.quantidadeComandos(), tickets);
        c.cliente.conf.setLoginEmail(true);
        c.cliente.principal->enviarRastreabilidade(nullptr, 3, QStringLiteral("abriu"));
        const simQuadro q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(449));
        QCOMPARE(texto(q, 1), QStringLiteral("abriu"));
    }

    void quadrosSimples()
    {
        conexaoSim c;
        c.cliente.principal->getInfoSemParametro(nullptr, 300);
        simQuadro q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(300));
        // The comparison skips the first five bytes, and the remaining four must match exactly, so
        // the frame is nine bytes long in all.
        QCOMPARE(q.bytes.mid(5), QByteArray::fromHex("01000000"));  // one empty element

        c.cliente.principal->getContexto(nullptr);
        q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(450));
        QCOMPARE(q.elementos[0], simcodec::u16(1));

        c.cliente.principal->setConfTempoExp(nullptr, 60, 120, 1);
        q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(126));
        // Comparing encoded bytes checks the widths as well as the values: two 32-bit numbers,
        // then a single byte.
        QCOMPARE(q.elementos, (QList<QByteArray>{simcodec::u32(60), simcodec::u32(120), simcodec::u8(1)}));
    }

    // Texts that pass through fixed buffers are cut to fit them.
    void textosCortados()
    {
        conexaoSim c;
        configUsuario::instancia().setIdioma(stIdioma(3, QStringLiteral("es_AR"), QString()));
        configUsuario::instancia().setTimeZone(QString(200, QLatin1Char('z')));
        c.cliente.principal->setUserConfigs(nullptr);
        simQuadro q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(423));
        QCOMPARE(q.elementos[0], simcodec::u16(3));
        // 200 characters come out as 127, and below 600 come out as 511: each is one less than a
        // power of two, leaving room for a terminator. The address after the long text must still
        // arrive whole.
        QCOMPARE(texto(q, 1).size(), 127);

        c.cliente.principal->logDesconexao(nullptr, "u", "l", 1, 2, QString(600, QLatin1Char('d')), 3, "1.2.3.4");
        q = c.pedido();
        QCOMPARE(q.codigo, uint16_t(258));
        QCOMPARE(texto(q, 4).size(), 511);
        QCOMPARE(texto(q, 6), QStringLiteral("1.2.3.4"));
    }

    // The rows of an administrator login, in order, with what they count.
    void perfilDoLogin()
    {
        QTemporaryDir dir;
        // The folder has to be in the environment before iniciar runs, because that call opens the
        // file there.
        qputenv("NELVI_LOGIN_PROFILE_DIR", dir.path().toLocal8Bit());
        perfilLogin::instancia().iniciar(QStringLiteral("teste"));
        QString caminho;
        int veiculos = 0;
        {
            sessaoSim s;
            s.cliente.conf.setLoginAdministrador(true);
            QVERIFY(s.cliente.logar(QStringLiteral("admin"), QStringLiteral("admin")));
            veiculos = s.sim.frota().veiculos().size();
            // The path is copied while the profile is open, then finalizar writes the last row.
            // The file is read only after this block, when the session has been destroyed too.
            caminho = perfilLogin::instancia().caminho();
            perfilLogin::instancia().finalizar(QStringLiteral("fim"));
        }
        qunsetenv("NELVI_LOGIN_PROFILE_DIR");
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList eventos;
        QHash<QString, QStringList> linhas;
        for (const QByteArray& l : f.readAll().split('\n')) {
            const QStringList campos = QString::fromUtf8(l).split(QLatin1Char(','));
            if (campos.size() < 7)
                continue;
            // The quotes around the event are taken off, so "tcp.getClientes.sent" in quotes
            // becomes the bare name. The event stands before the free-text detail, so a comma in
            // the detail cannot move it. The other columns keep their quotes, as the checks on
            // column 4 expect.
            const QString evento = campos.at(3).mid(1).chopped(1);
            eventos << evento;
            // A repeated event replaces its earlier row here, while eventos keeps each occurrence
            // in order for the sequence check.
            linhas.insert(evento, campos);
        }
        const QStringList esperados = {
            "ack_login.begin", "ack_login.principal.parsed", "tcp.getClientes.begin",
            "tcp.getClientes.sent", "ack_login.principal.signals.sent", "ack_getClientes.begin",
            "ack_getClientes.done", "tcp.getAtuadores.begin", "ack_getAtuadores.done",
            "tcp.getVeiculos.sent", "ack_getVeiculos.done", "tcp.getLastVeiculos.skip",
            "tcp.getRelatorios2.sent", "ack_getRelatorios2.done", "ack_getAutorizacaoChat.done",
            "ack_login.event.ready_to_finalize"};
        int i = 0;
        for (const QString& e : esperados) {
            // The search resumes from the last match, so the expected events must appear in this
            // order but other rows may stand between them.
            const int j = eventos.indexOf(e, i);
            QVERIFY2(j >= 0, qPrintable(e));
            i = j;
        }
        QCOMPARE(linhas.value("tcp.getClientes.sent").at(6), QStringLiteral("9"));  // frame bytes
        QCOMPARE(linhas.value("ack_getVeiculos.done").at(5), QString::number(veiculos));
        QCOMPARE(linhas.value("tcp.getLastVeiculos.skip").at(4), QStringLiteral("\"admin=1\""));
        QVERIFY(linhas.value("ack_login.principal.signals.sent").at(4).startsWith("\"load_occurrences=1 duration_ms="));
        // A missing event would give an empty list, so this checks only that the row exists, not
        // where it falls in the sequence.
        QVERIFY(linhas.value("ack_getNotificacaoTavrinNaoConcluidas.skip").size() > 0);
    }
};

QTEST_GUILESS_MAIN(TestPedidosSessao)
#include "test_pedidos_sessao.moc"
