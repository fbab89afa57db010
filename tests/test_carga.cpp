// The lists loaded once the login has finished: each answer replaces its store table (the
// keyboard messages only when the hub asked), and a malformed answer is refused with the
// stream kept in step.
#include <limits>
#include <QSignalSpy>
#include <QtTest>

#include "base/turnolaco.h"
#include "ocioso.h"
#include "ambienteteste.h"
#include "baseteste.h"
#include "base/sdebug.h"
#include "sessaosim.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simgeografia.h"

using simcodec::construtor;

namespace {
// `n` polygon areas in the simulator's list, in place of what it held: a long answer.
void areasNoSimulador(sessaoSim& s, int n)
{
    QList<simAreaPoligono>& areas = s.sim.modulo<simGeografia>()->listaAreas;
    areas.clear();
    for (int i = 0; i < n; ++i)
        areas << simAreaPoligono{uint32_t(1000 + i), QStringLiteral("Área %1").arg(i), QString(),
                                 QStringLiteral("teste"), QStringLiteral("2024-05-01 10:00:00"), i % 7 == 0,
                                 uint32_t(i % 2)};
}

int areasGuardadas() { return baseTeste::contar(QStringLiteral("area")); }

QByteArray cabecalho(uint16_t codigo) { return QByteArray("A") + simcodec::u16(codigo) + simcodec::u16(0); }
// One array answer holding one element with this value (tag, length, value).
QByteArray umArray(uint16_t codigo, const QByteArray& valor)
{
    return cabecalho(codigo) + QByteArray(1, '\1') + construtor().valor(valor).bytes().mid(1);
}
}  // namespace

class TestCarga : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }

    void respostaGravada_data()
    {
        QTest::addColumn<QByteArray>("pedido");
        QTest::addColumn<bool>("doHub");       // the session hub asks, not a window
        QTest::addColumn<QByteArray>("sinal");
        QTest::addColumn<QString>("velha");    // a row of the previous session
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QStringList>("esperado");
        const QStringList td40 = simFrota::mensagensTD40();
        QTest::newRow("rotas") << QByteArray("getRotas") << false << QByteArray(SIGNAL(getRotasOk(uint16_t)))
            << "insert into rota (rotoid, rotnome) values (99, 'velha')"
            << "select rotoid, rotnome, rotraio, rotquantveiculos, rotquantpontos, rotlogin from rota order by rotoid"
            << QStringList{"1|Rota Anhanguera|500|2|12|teste", "2|Rota Dutra|300|0|8|admin"};
        QTest::newRow("areas") << QByteArray("getAreas") << false << QByteArray(SIGNAL(getAreasOk(uint16_t)))
            << "insert into area (areoid, arenome) values (99, 'velha')"
            << "select areoid, arenome, arequantpontos, arelogin, aredt_alteracao, areregra, areclasse from area order by areoid"
            << QStringList{"10|Pátio central|4|teste|2024-01-15 12:00:00|1|0", "11|Porto de Santos|6|admin|2024-02-01 08:30:00|0|3",
                           "12|Lago_3|3|teste|2025-01-15 07:45:00|0|1"};
        QTest::newRow("grupos de comando") << QByteArray("getGrupoComando") << false
            << QByteArray(SIGNAL(getGrupoComandoOk(uint16_t)))
            << "insert into grupo_comando values (99, 'velho', '')"
            << "select grcooid, grconome, grcoconfiguracao from grupo_comando order by grcooid"
            << QStringList{"5|Bloqueio noturno|533 y 1 509 O 0 536 84 8", "9|Liberação|533 y 0 521 O 1"};
        QTest::newRow("ações embarcadas") << QByteArray("getAcaoEmbarcada") << false
            << QByteArray(SIGNAL(getAcaoEmbarcadaOk(uint16_t)))
            << "insert into acao_embarcada values (99, 'velha', 'x')"
            << "select acemoid, acemnome, acemlogin from acao_embarcada order by acemoid"
            << QStringList{"7|Corte por velocidade|teste", "8|Alerta de porta|admin"};
        // Neither row carries the initial flag: the first macro is the initial one.
        QTest::newRow("macros TD50") << QByteArray("getMacroTd50") << false << QByteArray(SIGNAL(getMacroTd50Ok(uint16_t)))
            << "insert into macro_teclado_td50 (mttdoid, mttdnome) values (99, 'velha')"
            << "select mttdoid, mttdnome, mttdinicial, mttdtmttoid, mttdsqmoid from macro_teclado_td50 order by mttdoid"
            << QStringList{"21|Início de jornada|1|4|0", "22|Fim de jornada|0|5|0", "23|Refeição|0|6|0",
                           "24|Fim de refeição|0|7|0", "25|Parada|0|0|0", "26|Chegada ao cliente|0|8|1",
                           "27|Saída do cliente|0|9|1", "28|Coleta concluída|0|0|2"};
        QTest::newRow("mensagens TD40 do hub") << QByteArray("getMensagensTD40") << true
            << QByteArray(SIGNAL(getMensagensTD40Ok(uint16_t, QStringList)))
            << "insert into mensagem_teclado values ('velha', 0), ('de outro tipo', 1)"
            << "select mentmensagem, menttipo from mensagem_teclado order by rowid"
            << QStringList{"de outro tipo|1", td40[0] + "|0", td40[1] + "|0", td40[2] + "|0"};
        QTest::newRow("mensagens TMCD do hub") << QByteArray("getMensagensTMCD") << true
            << QByteArray(SIGNAL(getMensagensTMCDOk(uint16_t, QStringList)))
            << "insert into mensagem_teclado values ('velha', 1)"
            << "select mentmensagem, menttipo from mensagem_teclado order by rowid"
            << QStringList{"Carga entregue|1", "Aguardando descarga|1"};
        // A window's own list is the window's: the store keeps what it had.
        QTest::newRow("mensagens TD40 de uma janela") << QByteArray("getMensagensTD40") << false
            << QByteArray(SIGNAL(getMensagensTD40Ok(uint16_t, QStringList)))
            << "insert into mensagem_teclado values ('velha', 0)"
            << "select mentmensagem, menttipo from mensagem_teclado" << QStringList{"velha|0"};
    }

    void respostaGravada()
    {
        QFETCH(QByteArray, pedido);
        QFETCH(bool, doHub);
        QFETCH(QByteArray, sinal);
        QFETCH(QString, velha);
        QFETCH(QString, consulta);
        QFETCH(QStringList, esperado);
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        QVERIFY(baseTeste::executar(velha));
        QSignalSpy resposta(s.cliente.cmds, sinal.constData());
        QObject* solicitante = doHub ? static_cast<QObject*>(&s.cliente.conf) : s.cliente.raiz.get();
        const bool enviado = pedido == "getGrupoComando"
            ? QMetaObject::invokeMethod(s.cliente.principal, pedido.constData(), Q_ARG(QObject*, solicitante),
                                        Q_ARG(QVariant, s.cliente.conf.getGrupoComandoUltimo()))
            : QMetaObject::invokeMethod(s.cliente.principal, pedido.constData(), Q_ARG(QObject*, solicitante));
        QVERIFY(enviado);
        QVERIFY(resposta.wait(kEspera));
        QCOMPARE(baseTeste::linhas(consulta), esperado);
        QVERIFY(s.cliente.caixas->textos.isEmpty());
    }

    // A long list is stored array by array, and a long array in parts, with the event loop
    // let in between: a timer ticking meanwhile sees the rows arrive, and the store ends with
    // the answer's rows in its order.
    void listaLongaEntreArrays_data()
    {
        QTest::addColumn<int>("areas");
        QTest::addColumn<int>("parciaisMinimos");
        QTest::newRow("some 24 arrays") << 20000 << 15;
        QTest::newRow("one array") << 600 << 2;
    }
    void listaLongaEntreArrays()
    {
        QFETCH(int, areas);
        QFETCH(int, parciaisMinimos);
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        areasNoSimulador(s, areas);
        s.cliente.principal->setFatiaLeitura(0);
        QSet<int> parciais;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            const int n = areasGuardadas();
            if (n > 0 && n < areas)
                parciais << n;
        });
        tique.start();
        QSignalSpy pronta(s.cliente.cmds, &comandos::getAreasOk);
        QVERIFY(QMetaObject::invokeMethod(s.cliente.principal, "getAreas", Q_ARG(QObject*, s.cliente.raiz.get())));
        QVERIFY(pronta.wait(kEspera));
        tique.stop();
        QVERIFY2(parciais.size() >= parciaisMinimos, qPrintable(QString::number(parciais.size())));
        QStringList esperadas;
        for (const simAreaPoligono& a : s.sim.modulo<simGeografia>()->listaAreas)
            esperadas << QStringLiteral("%1|%2").arg(a.id).arg(a.nome);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select areoid, arenome from area order by rowid")), esperadas);
        QVERIFY(s.cliente.caixas->textos.isEmpty());
    }

    // The time a long list's read took before it lets the loop run counts in that pass: a sliced
    // job that runs between two of its slices gets only what is left of the pass's budget.
    void listaLongaDivideOPasse()
    {
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        areasNoSimulador(s, 20000);
        s.cliente.principal->setFatiaLeitura(12);
        qint64 menor = std::numeric_limits<qint64>::max();
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            const int n = areasGuardadas();
            if (n > 0 && n < 20000)
                menor = qMin(menor, turnoLaco::prazoMs(8));
        });
        tique.start();
        QSignalSpy pronta(s.cliente.cmds, &comandos::getAreasOk);
        QVERIFY(QMetaObject::invokeMethod(s.cliente.principal, "getAreas", Q_ARG(QObject*, s.cliente.raiz.get())));
        QVERIFY(pronta.wait(kEspera));
        tique.stop();
        QVERIFY2(menor < 8, qPrintable(QString::number(menor)));
    }

    // Logoff, a lost connection or a new login while a long answer is being stored: the rest
    // of it is dropped, nothing of it reaches the store the logoff left, no box is shown, and
    // a new session's connection is read in step.
    void sessaoEncerradaNoMeioDaResposta_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("logoff") << 0;
        QTest::newRow("conexão perdida") << 1;
        QTest::newRow("novo login") << 2;
    }

    void sessaoEncerradaNoMeioDaResposta()
    {
        QFETCH(int, modo);
        sessaoSim s;
        clienteHeadless& c = s.cliente;
        QVERIFY(c.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        areasNoSimulador(s, 5000);
        c.principal->setFatiaLeitura(0);
        QSignalSpy pronta(c.cmds, &comandos::getAreasOk);
        QSignalSpy eventos(c.principal, &tcpClient::novoEvento);
        bool encerrada = false;
        QTimer tique;
        tique.setInterval(0);
        connect(&tique, &QTimer::timeout, [&] {
            if (encerrada || areasGuardadas() == 0)
                return;
            encerrada = true;
            if (modo == 1) {
                s.sim.fecharConexao(s.sim.conexaoPrincipal());
                QVERIFY(clienteHeadless::esperar(
                    [&] { return c.principal->state() == QAbstractSocket::UnconnectedState; }, kEspera));
            } else {
                c.principal->abort();
            }
            c.conf.finalizarBd();
            c.conf.iniciarBd();
            if (modo == 2) {
                c.finalizado = false;
                c.conf.setPid(0);  // a new session, as the main window starts one
                c.conf.setOcorrenciasCarregadas(false);
                QVERIFY(c.principal->conectar());
                c.principal->login(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"),
                                   c.conf.getTimeZone());
            }
        });
        tique.start();
        QVERIFY(QMetaObject::invokeMethod(c.principal, "getAreas", Q_ARG(QObject*, c.raiz.get())));
        QTRY_VERIFY_WITH_TIMEOUT(encerrada, kEspera);
        QTRY_VERIFY_WITH_TIMEOUT(!c.principal->ocupado(), kEspera);
        tique.stop();
        if (modo == 2) {
            QVERIFY(clienteHeadless::esperar([&] { return c.finalizado; }, kEspera));
            QVERIFY2(!c.falhou, qPrintable(c.recusa + c.caixas->textos.join('\n')));
            QCOMPARE(c.principal->state(), QAbstractSocket::ConnectedState);
        }
        QCOMPARE(areasGuardadas(), 0);
        QCOMPARE(pronta.count(), 0);
        QCOMPARE(eventos.count(), 0);
        QVERIFY(c.caixas->textos.isEmpty());
    }

    // Keyboard texts end at each NUL; two in a row give an empty text, a tail without one is dropped.
    void blocoDeMensagens()
    {
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        QSignalSpy td40(s.cliente.cmds, &comandos::getMensagensTD40Ok);
        const QByteArray bloco("A\0\0B\0C", 6);
        QVERIFY(s.resposta(79, construtor().u32(bloco.size()).bytes() + bloco, [&] { return td40.count() == 1; }));
        QCOMPARE(td40[0][1].toStringList(), (QStringList{"A", "", "B"}));
        // No list at all: nothing to pass on, and not a failure.
        QVERIFY(s.resposta(79, QByteArray(1, '\0'), [] { return true; }));
        QVERIFY(esperarOcioso(s.sim, s.cliente.raiz.get()));
        QCOMPARE(td40.count(), 1);
    }

    // Each malformed answer is refused as unexpected (or read as the nothing it holds), the
    // next answer is read whole, and nothing is announced from the bad one. An array carries
    // its own length: one that announces more rows than it holds, or whose row runs past its
    // end, is read up to there and the answer goes on. An array value whose bytes are no array
    // puts the stream out of step: the connection is lost, without a box, and nothing after it
    // is read.
    void respostaMalformada_data()
    {
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<bool>("inesperada");
        QTest::addColumn<bool>("fechar");   // the service closes the connection after it
        QTest::addColumn<bool>("perdida");  // the client drops the connection
        QTest::addColumn<int>("anunciadas");  // lists announced from it
        QByteArray grande(70000, 'x');
        QTest::newRow("bloco de mensagens maior que o buffer")
            << cabecalho(113) + construtor().u32(uint32_t(grande.size())).bytes() + grande << true << false << false << 0;
        QTest::newRow("array vazio") << umArray(26, QByteArray()) << false << false << false << 0;
        QTest::newRow("array que não é array")
            << umArray(26, "zzz") << false << false << true << 0;
        QTest::newRow("linha cortada dentro do array")
            << umArray(410, simcodec::valorArray({construtor().u32(3).texto("a").bytes().left(5)}))
            << false << false << false << 0;
        const QByteArray linha = construtor().u32(3).texto("a").bytes();
        QTest::newRow("mais linhas que o array")
            << umArray(129, QByteArray::fromHex("0100020003 00") + linha + linha) << false << false << false << 1;
        QTest::newRow("contagem de 32 bits cortada") << cabecalho(363) + QByteArray(1, '\1') << false << true << false << 0;
    }

    void respostaMalformada()
    {
        QFETCH(QByteArray, quadro);
        QFETCH(bool, inesperada);
        QFETCH(bool, fechar);
        QFETCH(bool, perdida);
        QFETCH(int, anunciadas);
        sessaoSim s;
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        QSignalSpy eventos(s.cliente.principal, &tcpClient::novoEvento);
        QSignalSpy erros(s.cliente.principal, &QAbstractSocket::errorOccurred);
        QSignalSpy listas(s.cliente.cmds, &comandos::getMensagensTMCDOk);
        QSignalSpy macros(s.cliente.cmds, &comandos::getMacroTd50Ok);
        QSignalSpy grupos(s.cliente.cmds, &comandos::getGrupoComandoOk);
        QSignalSpy tempos(s.cliente.cmds, &comandos::getConfTempoExpOk);
        s.cliente.principal->aguardarResposta(uint16_t(uint8_t(quadro[1]) | uint8_t(quadro[2]) << 8), 0);
        s.sim.enviarBruto(s.sim.conexaoPrincipal(), quadro);
        if (fechar) {
            s.sim.fecharConexao(s.sim.conexaoPrincipal());
            QTRY_VERIFY_WITH_TIMEOUT(!erros.isEmpty(), kEspera);
            QTRY_VERIFY(!s.cliente.principal->ocupado());  // the cut frame's handler has returned
        } else if (perdida) {
            s.responder(125, 1, construtor().u32(60).u32(120).u8(0).bytes());
            QTRY_VERIFY_WITH_TIMEOUT(!erros.isEmpty(), kEspera);
            QCOMPARE(erros[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
            QCOMPARE(s.cliente.principal->state(), QAbstractSocket::UnconnectedState);
            QTRY_VERIFY(!s.cliente.principal->ocupado());
        } else {
            // The next answer arrives whole: the bad one was read to its end.
            s.responder(125, 1, construtor().u32(60).u32(120).u8(0).bytes());
            QVERIFY(tempos.wait(kEspera));
        }
        if (inesperada) {
            QTRY_VERIFY_WITH_TIMEOUT(!eventos.isEmpty(), kEspera);
            QCOMPARE(eventos[0][0].value<uint16_t>(), uint16_t(8));
            QCOMPARE(eventos[0][1].toList().value(0).toString(), QStringLiteral("Resposta inesperada do servidor"));
        } else {
            QCOMPARE(eventos.count(), 0);
        }
        if (perdida)
            QCOMPARE(tempos.count(), 0);
        QCOMPARE(listas.count() + macros.count() + grupos.count(), anunciadas);
    }
};

QTEST_GUILESS_MAIN(TestCarga)
#include "test_carga.moc"
