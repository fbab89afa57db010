// The dispatcher's login-chain answers and server events in the cases a plain login does not
// reach: rows with missing values, refreshes, administrator mode, refusals and the small
// answers, each scripted from the simulator on a logged-in session.
#include <QSignalSpy>
#include <QtTest>
#include <limits>

#include "ambienteteste.h"
#include "baseteste.h"
#include "base/sdebug.h"
#include "dispatch/linhaservidor.h"
#include "net/tcpclient.h"
#include "ocioso.h"
#include "sessaosim.h"
#include "simcodec.h"
#include "simfrota.h"
#include "store/dadoscliente.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

using simcodec::construtor;

namespace {

// A row without the element of one tag.
QByteArray semTag(const QByteArray& linha, int tag)
{
    // Decodes the row into its tagged elements, takes out each one that carries the tag and
    // encodes the rest again, so the result is a well-formed row that lacks a value and not a
    // damaged one.
    QList<simcodec::elemento> elementos;
    int fim = 0;
    simcodec::lerLista(linha, 0, &elementos, &fim);
    // Removing an element moves the next one into its place, so the index steps back before the
    // loop advances. With matches at 2 and 3, removing 2 brings the other down to 2, and i goes to
    // 1 and then to 2 again, so it isn't skipped.
    for (int i = 0; i < elementos.size(); ++i)
        if (elementos[i].tag == tag)
            elementos.removeAt(i--);
    return simcodec::lista(elementos);
}

// Puts one more value, tag 56 holding 99, after the last element of a row. The position event test
// sends such a row to show that a surplus value does not stop the others from being stored.
QByteArray comElementoExtra(const QByteArray& linha)
{
    QList<simcodec::elemento> elementos;
    int fim = 0;
    simcodec::lerLista(linha, 0, &elementos, &fim);
    elementos.append({56, simcodec::u32(99)});
    return simcodec::lista(elementos);
}

// Builds the values of an occurrence event in the order they are sent. The tests vary only the id,
// the vehicle, the combined text and the event number. The id goes out as a signed 64-bit value,
// so an unsigned id with all bits set travels as -1.
QByteArray ocorrenciaEvento(uint64_t id, uint32_t veiculo, const QString& combinado, uint32_t evento)
{
    return construtor().i64(int64_t(id)).u32(veiculo).texto(combinado).texto("21 A 1").texto("ac")
        .texto("2024-01-15 12:00:00").u32(evento).texto("").u32(0).bytes();
}

// A session past its login whose chain stops after the login (later chain requests unanswered).
struct sessaoParada : sessaoSim {
    // The one argument serves as both user and password. The login here runs to its end against
    // the simulator's normal answers, so a test starts with the simulated fleet already loaded.
    explicit sessaoParada(const QString& usuario = QStringLiteral("teste"))
    {
        const bool ok = cliente.logar(usuario, usuario);
        // A QVERIFY here would only return from the constructor and let the test go on without a
        // session; qFatal ends the whole run instead.
        if (!ok)
            qFatal("login failed");
        // Silenced only now because the login above needs these answers. A test that answers 5
        // again makes the chain ask for 6. Without the silence the simulator would answer that
        // too, and its own data would mix with the rows the test sends.
        for (uint16_t c : {6, 42, 123, 345})
            sim.roteiroSilenciar(c);
    }
};

}  // namespace

// Qt Test runs each private slot as a test, except initTestCase, which runs once before them, and
// the slots ending in _data, which fill the rows that the slot of the same name reads with QFETCH.
// The class holds no members, so a test that needs a session builds its own and drops it on
// return.
class TestCadeia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }

    // Rows for dividirEventoCombinado, which splits a combined text into the event's configuration
    // and its macro text. A text that starts with 56 or 57 and a blank stays whole with an empty
    // macro, bars included; another text is cut at its first bar.
    void eventoCombinado_data()
    {
        QTest::addColumn<QString>("combinado");
        QTest::addColumn<QString>("conf");
        QTest::addColumn<QString>("macro");
        QTest::newRow("56") << "56 M 1|a|b" << "56 M 1|a|b" << "";
        QTest::newRow("57") << "57 X|y" << "57 X|y" << "";
        QTest::newRow("outro com barra") << "13 S 1|texto" << "13 S 1" << "texto";
        // Only the part between the first and second bars becomes the macro; the third part, b, is
        // dropped.
        QTest::newRow("tres partes") << "13 S 1|a|b" << "13 S 1" << "a";
        // With nothing before the bar the configuration keeps the whole text, bar included, yet
        // the macro is still taken from behind it.
        QTest::newRow("comeca com barra") << "|macro" << "|macro" << "macro";
        QTest::newRow("sem barra") << "100 > 80" << "100 > 80" << "";
        // The exception for 56 depends on the blank after the number: without it the text is split
        // like any other.
        QTest::newRow("56 sem branco") << "56|x" << "56" << "x";
        QTest::newRow("vazio") << "" << "" << "";
    }
    void eventoCombinado()
    {
        QFETCH(QString, combinado);
        QFETCH(QString, conf);
        QFETCH(QString, macro);
        QString c, m;
        dividirEventoCombinado(combinado, &c, &m);
        QCOMPARE(c, conf);
        QCOMPARE(m, macro);
    }

    // A vehicle row without its icon colour keeps the previous row's; a position row without
    // its GPS state gets 0.
    void valoresQueFaltam()
    {
        sessaoParada s;
        int veiculosOk = 0, posicoesOk = 0;
        QObject::connect(s.cliente.cmds, &comandos::loginVeiculosOk, [&] { ++veiculosOk; });
        QObject::connect(s.cliente.cmds, &comandos::loginLastVeiculosOk, [&] { ++posicoesOk; });
        simVeiculo a = s.sim.frota().veiculos().at(0), b = s.sim.frota().veiculos().at(1);
        // The two colours differ so that the check can tell where the second vehicle's value came
        // from: 7 is the previous row's, while 3 would be its own, which is removed from the row
        // before sending.
        a.corIcone = 7;
        b.corIcone = 3;
        QVERIFY(s.resposta(5, simcodec::respostaArrays({simFrota::linhaVeiculo(a), semTag(simFrota::linhaVeiculo(b), 43)}),
                           [&] { return veiculosOk == 1; }));
        QCOMPARE(s.cliente.conf.getVeiculo(b.id).getVeiCorIcone(), uint8_t(7));
        QCOMPARE(baseTeste::contar(QStringLiteral("veiculo")), 2);  // the answer replaces the table

        // The answer to 5 has moved the chain on to request 6, which the simulator leaves
        // unanswered, so this answer is the only one it gets.
        const simPosicao p = s.sim.frota().posicoes().at(0), q = s.sim.frota().posicoes().at(1);
        QVERIFY(s.resposta(6, simcodec::respostaArrays({simFrota::linhaPosicao(p), semTag(simFrota::linhaPosicao(q), 25)}),
                           [&] { return posicoesOk == 1; }));
        // The first row's 1 shows that the 0 below is a default: a GPS state carried over from the
        // row before, as the icon colour is, would give 1 there.
        QCOMPARE(s.cliente.conf.getVeiculo_posicao(p.veiculo).getGps(), uint8_t(1));
        QCOMPARE(s.cliente.conf.getVeiculo_posicao(q.veiculo).getGps(), uint8_t(0));
    }

    // A row running past the end of its array: the array carries its own length, so the
    // stream is in step. The rows before it are stored, the array ends there, the chain goes on.
    void linhaCortadaTerminaOArray()
    {
        sessaoParada s;
        int veiculosOk = 0;
        QObject::connect(s.cliente.cmds, &comandos::loginVeiculosOk, [&] { ++veiculosOk; });
        // Watches the main connection from before the answer is sent, so an error raised while the
        // cut row is read would be counted.
        QSignalSpy erros(s.cliente.principal, &QAbstractSocket::errorOccurred);
        const simVeiculo a = s.sim.frota().veiculos().at(0), b = s.sim.frota().veiculos().at(1);
        // The second vehicle's row is cut to its first 12 bytes before the array is built around
        // it, so the damage lies inside the array and only its last row is affected.
        s.responder(5, 0, simcodec::respostaArrays({simFrota::linhaVeiculo(a), simFrota::linhaVeiculo(b).left(12)}));
        QTRY_COMPARE(veiculosOk, 1);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select veioid from veiculo")), QStringList{QString::number(a.id)});
        QCOMPARE(erros.count(), 0);
        QVERIFY(s.cliente.caixas->textos.isEmpty());
    }

    // The languages' answer announcing five rows and holding three: the three are stored and
    // the login completes on the same connections.
    void arrayCurtoCompletaOLogin()
    {
        // Uses sessaoSim and not sessaoParada, because the answer to 421 must be scripted before
        // the login that asks for it.
        sessaoSim s;
        s.sim.roteiroResponder(421, [](const simQuadro&) {
            QByteArray r = simcodec::respostaArrays({construtor().u16(2).texto("pt_BR").texto("Português").bytes(),
                                                     construtor().u16(3).texto("es_AR").texto("Español").bytes(),
                                                     construtor().u16(4).texto("en_GB").texto("English").bytes()});
            // Byte 0 is the count, 1 the tag, 2 and 3 the length and 4 to 7 the header, which puts
            // the row count at index 8. It changes from 3 to 5 while the length still covers three
            // rows, so the reader must stop at the array's end and not at the announced count.
            r[8] = 5;  // count byte, tag, u16 length, then the header 01 00 02 00 and its row count
            return r;
        });
        QSignalSpy erros(s.cliente.principal, &QAbstractSocket::errorOccurred);
        // A successful return is the main check here: the steps that follow the languages must
        // also have been answered and read correctly.
        QVERIFY(s.cliente.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        QCOMPARE(baseTeste::linhas(QStringLiteral("select idioid from idioma order by 1")),
                 (QStringList{"2", "3", "4"}));
        QCOMPARE(erros.count(), 0);
        QCOMPARE(s.cliente.principal->state(), QAbstractSocket::ConnectedState);
    }

    // A step of the login chain refused, or answered with a value it cannot take: the chain
    // sends no next request and the login ends there, naming the step as its progress does
    // with the service's reason; the connection announces no unexpected answer, and nothing
    // else is said of it. The next login, answered well, completes.
    void etapaQueFalhaEncerraOLogin_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("comoCodigo");  // the code the service answers under; -1: the request's
        QTest::addColumn<int>("seguinte");    // the request the step would have started; 1: the events login
        QTest::addColumn<QString>("etapa");
        QTest::addColumn<bool>("recusada");
        // The steps in the order the chain takes them: each one's seguinte is the codigo of the
        // next step, from 368 to 8, 5, 6, 42, 123 and 345. 368 appears twice, the second time
        // answered under code 4. A change in the chain's order has to be made in both columns.
        const struct {
            int codigo, comoCodigo, seguinte;
            const char* etapa;
        } etapas[] = {
            {368, -1, 8, "Obtendo dados: Clientes"},
            {368, 4, 8, "Obtendo dados: Clientes"},
            {8, -1, 5, "Obtendo dados: Atuadores"},
            {5, -1, 6, "Obtendo dados: Veículos"},
            {6, -1, 42, "Obtendo dados: últimas posições dos veículos"},
            {42, -1, 123, "Obtendo dados: Ocorrências pendentes"},
            {123, -1, 345, "Obtendo dados: Cadastro de relatórios"},
            {345, -1, 1, "Obtendo dados: Autorização do chat"},
        };
        // Each entry is run refused and with a wrong value, so the eight entries give sixteen
        // rows, with names such as "368 como 4, recusada". The step text goes through fromUtf8
        // because it holds accented letters in a plain char array.
        for (const auto& e : etapas)
            for (const bool recusada : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1%2, %3").arg(e.codigo)
                                             .arg(e.comoCodigo < 0 ? QString() : QStringLiteral(" como %1").arg(e.comoCodigo))
                                             .arg(recusada ? QStringLiteral("recusada") : QStringLiteral("valor errado"))))
                    << e.codigo << e.comoCodigo << e.seguinte << QString::fromUtf8(e.etapa) << recusada;
    }
    void etapaQueFalhaEncerraOLogin()
    {
        QFETCH(int, codigo);
        QFETCH(int, comoCodigo);
        QFETCH(int, seguinte);
        QFETCH(QString, etapa);
        QFETCH(bool, recusada);
        sessaoSim s;
        clienteHeadless& c = s.cliente;
        if (recusada) {
            s.sim.roteiroRecusar(uint16_t(codigo), QStringLiteral("Etapa recusada"), comoCodigo);
        } else {
            // A u32 sent in two bytes; in an array answer, the first row's first number in three.
            const QByteArray errado = codigo == 345 ? construtor().valor(QByteArray(2, '\x01')).bytes()
                                                    : simcodec::respostaArrays({construtor().valor(QByteArray(3, '\x01')).bytes()});
            // The bytes are captured by value because the simulator calls the script during the
            // login, after this block has ended and the local is gone.
            s.sim.roteiroResponder(uint16_t(codigo), [errado](const simQuadro&) { return errado; }, comoCodigo);
        }
        // Keeps each interruption with its step and reason, so that both the texts and the number
        // of reports can be checked: a second report after the first would be a failure.
        QList<QStringList> interrompidos;
        QObject::connect(c.cmds, &comandos::loginInterrompido, c.raiz.get(),
                         [&](const QString& e, const QString& m) { interrompidos << QStringList{e, m}; });
        // Both spies must stay at zero: the interruption already carries the reason, and a refusal
        // or an unexpected-answer notice would report the same failure twice.
        QSignalSpy recusas(c.cmds, &comandos::comandoRecusado);
        QSignalSpy avisos(c.principal, &tcpClient::novoEvento);
        c.principal->setServPorta(c.conf.getServidor(), c.conf.getPorta());
        QVERIFY(c.principal->conectar());
        c.principal->login(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), c.conf.getTimeZone());
        QVERIFY(clienteHeadless::esperar([&] { return !interrompidos.isEmpty(); }));
        // Confirms that the request of the step under test did reach the simulator, so the
        // interruption cannot come from a chain that ended before it.
        QVERIFY(s.sim.esperarQuadro([&](const simQuadro& q) { return q.tipo == 'C' && q.codigo == codigo; }));
        // A refusal passes on the service's own text. A wrong value gives the size error for
        // parameter 0, because both malformed answers put the bad value first.
        QCOMPARE(interrompidos.first(),
                 (QStringList{etapa, recusada ? QStringLiteral("Etapa recusada")
                                              : QStringLiteral("Erro no tamanho do parametro 0")}));
        // The answers of the requests sent beside the chain are in: nothing more comes of it.
        QVERIFY(esperarOcioso(s.sim, c.raiz.get()));
        // Counted again after the wait, since the first check only shows that at least one
        // interruption had arrived.
        QCOMPARE(interrompidos.size(), 1);
        QVERIFY(!c.finalizado);
        QCOMPARE(recusas.count(), 0);
        QCOMPARE(avisos.count(), 0);
        // No recorded frame may be a command with the next step's code, and none may come from a
        // connection other than the main one. The second condition matters after 345, where the
        // events login would follow and not another chain request.
        for (const simQuadro& q : s.sim.recebidos())
            QVERIFY2(q.conexao == s.sim.conexaoPrincipal() && (q.tipo != 'C' || q.codigo != seguinte),
                     qPrintable(QString::number(q.codigo)));

        // Without this the simulator would go on giving the scripted failure and the second login
        // would stop at the same step.
        s.sim.roteiroLimpar(uint16_t(codigo));
        // Drops the connection at once and reopens the store, so that the second login starts
        // without the state left by the interrupted one. iniciarBd returns an empty text when it
        // succeeds.
        c.principal->abort();
        c.conf.finalizarBd();
        QCOMPARE(c.conf.iniciarBd(), QString());
        c.conf.setPid(0);  // a new session, as the main window starts one
        c.conf.setOcorrenciasCarregadas(false);
        QVERIFY(c.logar(QStringLiteral("teste"), QStringLiteral("teste")));
        // Still the one interruption from the first attempt: the login that completes must not add
        // another.
        QCOMPARE(interrompidos.size(), 1);
    }

    // A later answer 42 refreshes: no progress step, every record written, the refresh signal.
    void segundaCargaDeOcorrencias()
    {
        sessaoParada s;
        // Read after the constructor's login, so it counts the steps of that login and a refresh
        // must leave the number unchanged.
        int atualizacoes = 0, passosAntes = s.passos.size();
        QObject::connect(s.cliente.cmds, &comandos::requestUpdateOccurrences, [&] { ++atualizacoes; });
        // The event and its macro travel as one combined text; the stored columns below hold them
        // split, "13 S 1" and "macro".
        const QByteArray linha = construtor().u64(5000).u32(3).texto("13 S 1|macro").texto("e").texto("a")
                                     .texto("2024-01-01 00:00:00").texto("bia").texto("2024-01-01 01:00:00")
                                     .u32(1).texto("").u32(0).bytes();
        // The same row is sent twice with id 5000, yet the query finds one record: a repeated id
        // neither adds a second row nor stops the load.
        QVERIFY(s.resposta(42, simcodec::respostaArrays({linha, linha}), [&] { return atualizacoes == 1; }));
        QCOMPARE(s.passos.size(), passosAntes);
        QCOMPARE(baseTeste::linhas(QStringLiteral("select ocooid, ocoeventoconf, ocotextomacro, "
                                                  "ocologinvisualizador from ocorrencia")),
                 QStringList{"5000|13 S 1|macro|bia"});
    }

    // Sends several short answers in one session, each followed by a wait for the signal or
    // setting that it should produce, so that one answer is handled before the next is sent.
    void respostasPequenas()
    {
        sessaoParada s;
        QList<QPair<uint16_t, QString>> configuracoes;
        QList<uint16_t> aparencias;
        int notificar = 0;
        QObject::connect(s.cliente.cmds, &comandos::tratarConfiguracoesLogin,
                         [&](uint16_t i, const QString& z) { configuracoes << qMakePair(i, z); });
        QObject::connect(s.cliente.cmds, &comandos::tratarLookAndFeel, [&](uint16_t a) { aparencias << a; });
        QObject::connect(s.cliente.cmds, &comandos::notificarLookAndFeel, [&] { ++notificar; });

        // The text "0" reaches the handler as an empty string, while a real value such as the time
        // zone in the next answer arrives unchanged.
        QVERIFY(s.resposta(422, construtor().u16(4).texto("0").bytes(), [&] { return configuracoes.size() == 1; }));
        QVERIFY(s.resposta(422, construtor().u16(2).texto("America/Sao_Paulo").bytes(), [&] { return configuracoes.size() == 2; }));
        QCOMPARE(configuracoes.at(0), qMakePair(uint16_t(4), QString()));
        QCOMPARE(configuracoes.at(1), qMakePair(uint16_t(2), QStringLiteral("America/Sao_Paulo")));

        // The stored look is 2 for the first answer and 3 for the second, and both answers carry
        // 4. tratarLookAndFeel is emitted for both, notificarLookAndFeel for just one of the two.
        s.cliente.conf.setNotificaLf(true);
        s.cliente.conf.setLookAndFeel(2);
        QVERIFY(s.resposta(450, construtor().u16(4).bytes(), [&] { return aparencias.size() == 1; }));
        s.cliente.conf.setLookAndFeel(3);
        QVERIFY(s.resposta(450, construtor().u16(4).bytes(), [&] { return aparencias.size() == 2; }));
        QCOMPARE(notificar, 1);

        QVERIFY(s.resposta(338, construtor().u32(1).bytes(), [&] { return s.cliente.conf.isGerenciadora(); }));

        // Collects the two times and the pop-up flag as numbers of one type so that they can be
        // compared as a list; the signal's first argument is ignored.
        QList<QList<uint32_t>> tempos;
        QObject::connect(s.cliente.cmds, &comandos::getConfTempoExpOk,
                         [&](uint16_t, uint32_t gprs, uint32_t satelital, uint8_t popUp) {
                             tempos << QList<uint32_t>{gprs, satelital, popUp};
                         });
        QVERIFY(s.resposta(125, construtor().u32(60).u32(120).u8(1).bytes(), [&] { return tempos.size() == 1; }));
        QCOMPARE(tempos.at(0), (QList<uint32_t>{60, 120, 1}));
    }

    // Scripts a login answer that ends too early and checks that none of its readable values is
    // kept and that no chain request follows.
    void loginIncompletoNaoGuardaNada()
    {
        simServidor sim;
        // Port 0 lets the system pick a free port, so the client can be created only after this
        // call, with the port that the simulator reports.
        sim.escutar(0);
        sim.roteiroResponder(1, [](const simQuadro&) {
            return construtor().u16(77).texto("oi").u64(1).u64(2).u64(3).u32(4).u32(5).bytes();
        });
        clienteHeadless c(sim.porta());
        // The unreadable answer ends the login at its own step, said once; nobody cancelled it.
        QStringList interrompido;
        QObject::connect(c.cmds, &comandos::loginInterrompido, c.raiz.get(),
                         [&](const QString& etapa, const QString&) { interrompido << etapa; });
        c.principal->setServPorta(c.conf.getServidor(), c.conf.getPorta());
        QVERIFY(c.principal->conectar());
        c.principal->login(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"), c.conf.getTimeZone());
        QVERIFY(clienteHeadless::esperar([&] { return !interrompido.isEmpty(); }));
        QCOMPARE(interrompido, QStringList{QStringLiteral("Resposta do login")});
        QVERIFY(!c.finalizado);
        // The answer's leading values, 77 among them, can be read before the data runs out. Both
        // fields still at zero show that the client does not store them one by one as it reads.
        QCOMPARE(c.conf.getPid(), uint16_t(0));
        QCOMPARE(c.conf.perm_visualizacao, uint64_t(0));
        QVERIFY(esperarOcioso(sim, c.raiz.get()));  // whatever the client sent has been read
        for (const simQuadro& q : sim.recebidos())
            QVERIFY(q.tipo != 'C');  // the chain never started
    }

    // Positions, occurrences, updates, pop-ups and notifications are acknowledged and dropped;
    // customers and vehicles still land.
    void modoAdministrador()
    {
        // The mode is switched on after an ordinary login, so the store already holds the fleet's
        // positions and the test can see whether an event changes them.
        sessaoParada s(QStringLiteral("admin"));
        s.cliente.conf.setLoginAdministrador(true);
        int anuncios = 0;
        QObject::connect(s.cliente.cmds, &comandos::novoEvento, [&] { ++anuncios; });
        simPosicao p = s.sim.frota().posicoes().first();
        // A latitude chosen to be recognisable: if the dropped position were stored, the check
        // below would find -1.0.
        p.latitude = -1.0;
        s.evento(5, 1, simFrota::linhaPosicao(p));
        s.evento(6, 2, ocorrenciaEvento(9001, p.veiculo, "13 S 1", 3));
        s.evento(8, 3, construtor().texto("x").bytes());
        s.evento(9, 4, construtor().texto("5|1|a|b|c|d").bytes());
        s.evento(1, 5, construtor().u32(901).texto("Cliente").texto("t").texto("e").bytes());
        // The customer event was sent last, after the four that are to be dropped. Those are then
        // checked too, since a dropped event must still be confirmed under its own code and
        // ticket.
        QVERIFY(s.confirmado(1, 5));
        for (auto [codigo, ticket] : {std::pair<uint16_t, uint16_t>{5, 1}, {6, 2}, {8, 3}, {9, 4}})
            QVERIFY(s.confirmado(codigo, ticket));
        QVERIFY(s.cliente.conf.getVeiculo_posicao(p.veiculo).getVeiplatitude() != -1.0);
        // Looking up an occurrence that isn't in the store gives a record with id 0, which the
        // tests here use as the sign that it is absent.
        QCOMPARE(s.cliente.conf.getOcorrencia(9001).getOcooid(), uint64_t(0));
        QCOMPARE(s.cliente.conf.getCliente(901).getClinome(), QStringLiteral("Cliente"));
        // Five events were sent and just one was announced, so the dropped ones stay silent
        // towards the windows as well.
        QCOMPARE(anuncios, 1);
    }

    // Occurrence ids are the service's signed 64-bit values: -1 and the largest id are keys
    // like any other, stored, seen and removed.
    void ocorrenciaComIdDe64Bits()
    {
        sessaoParada s;
        const uint32_t veiculo = s.sim.frota().veiculos().first().id;
        uint16_t ticket = 1;
        // As an unsigned key -1 is 18446744073709551615, while the largest signed id,
        // 9223372036854775807, is the same number in both types. Going through both shows that the
        // sign bit survives the event, the lookup and the store.
        for (const int64_t id : {int64_t(-1), std::numeric_limits<int64_t>::max()}) {
            s.evento(6, ticket, ocorrenciaEvento(uint64_t(id), veiculo, "13 S 1", 3));
            // The ticket advances with each event, so the confirmation of the first cannot be
            // taken for that of the second.
            QVERIFY(s.confirmado(6, ticket++));
            QCOMPARE(s.cliente.conf.getOcorrencia(uint64_t(id)).getOcooid(), uint64_t(id));
        }
        s.cliente.conf.atuOcorrencia(uint64_t(-1), QStringLiteral("13 S 1"), QStringLiteral("bia"),
                                     QStringLiteral("2024-01-15 12:00:00"), 'I');
        QCOMPARE(s.cliente.conf.getOcorrencia(uint64_t(-1)).getOcologinvisualizador(), QStringLiteral("bia"));
        s.cliente.conf.remOcorrencia(uint64_t(-1), uint64_t(3), 'O');
        QCOMPARE(s.cliente.conf.getOcorrencia(uint64_t(-1)).getOcooid(), uint64_t(0));
        // Asks the database directly, where the id is a signed number: a record left behind under
        // -1 would be counted here even if the lookup no longer found it.
        QCOMPARE(baseTeste::valor(QStringLiteral("select count(*) from ocorrencia where ocooid < 0")).toInt(), 0);
        // The other extreme id must still be there with its vehicle, so removing -1 took out that
        // record alone.
        QCOMPARE(s.cliente.conf.getOcorrencia(uint64_t(std::numeric_limits<int64_t>::max())).getOcoveioid(), veiculo);
        QVERIFY(s.cliente.caixas->textos.isEmpty());
    }

    void eventosDePosicaoEVeiculo()
    {
        sessaoParada s;
        simPosicao p = s.sim.frota().posicoes().first();
        p.latitude = -10.0;
        s.evento(5, 1, comElementoExtra(simFrota::linhaPosicao(p)));  // 57 values: the last dropped
        QVERIFY(s.confirmado(5, 1));
        QCOMPARE(s.cliente.conf.getVeiculo_posicao(p.veiculo).getVeiplatitude(), -10.0);

        const simVeiculo v = s.sim.frota().veiculos().first();
        // Sets the column to 1 behind the client's back, so the 0 found afterwards can only have
        // been written by the vehicle event.
        QVERIFY(baseTeste::executar(QStringLiteral("update veiculo set veivideovigilancia = 1")));
        s.evento(2, 2, simFrota::linhaVeiculo(v));
        QVERIFY(s.confirmado(2, 2));
        QCOMPARE(baseTeste::valor(QStringLiteral("select veivideovigilancia from veiculo where veioid = %1").arg(v.id)).toInt(), 0);

        // A customer removed: its vehicles leave the windows but stay in the store.
        QList<uint32_t> removidos;
        QObject::connect(&s.cliente.conf, &cliConf::removerVeiculo, [&](uint32_t id) { removidos << id; });
        // The event carries just the customer's id; the client has to find that customer's
        // vehicles itself and announce each one through removerVeiculo.
        s.evento(3, 3, construtor().u32(v.cliente).bytes());
        QVERIFY(s.confirmado(3, 3));
        QVERIFY(removidos.contains(v.id));
        QCOMPARE(s.cliente.conf.getVeiculo(v.id).getVeioid(), v.id);
    }

    void comandoExpirado_data()
    {
        QTest::addColumn<bool>("popUp");
        QTest::newRow("com pop-up") << true;
        QTest::newRow("sem pop-up") << false;
    }
    void comandoExpirado()
    {
        QFETCH(bool, popUp);
        sessaoParada s;
        s.cliente.conf.setGerarPopUp(popUp);
        QList<QVariantList> popups;
        // novoEvento serves other event codes too, so only those with code 8, which carry the
        // pop-up's title and text, are kept.
        QObject::connect(s.cliente.cmds, &comandos::novoEvento, [&](uint16_t c, const QVariantList& v) {
            if (c == 8)
                popups << v;
        });
        const uint32_t vei = s.sim.frota().veiculos().first().id;
        // Two occurrences with event number 4 and one with 5, all on one vehicle. Only the 4s
        // count as expired commands, so two pop-ups are expected when the option is on and none
        // when it is off.
        s.evento(6, 1, ocorrenciaEvento(9100, vei, "13 S 1", 4));
        s.evento(6, 2, ocorrenciaEvento(9200, vei, "13 S 1", 4));
        s.evento(6, 3, ocorrenciaEvento(9300, vei, "13 S 1", 5));
        QVERIFY(s.confirmado(6, 3));
        QCOMPARE(popups.size(), popUp ? 2 : 0);
        if (popUp)
            QCOMPARE(popups.first(), (QVariantList{QStringLiteral("Comando expirado"),
                                                   s.cliente.conf.descricaoParametrosComando("21 A 1", false, false)}));

        // Concluding an expired command drops every expired command of that vehicle.
        s.evento(7, 4, construtor().i64(9100).u8('C').texto("13 S 1").texto("ana").texto("x")
                           .u32(4).texto("").u32(0).bytes());
        // The event named only 9100, yet 9200 must go with it, being expired on the same vehicle;
        // 9300 has event number 5 and stays.
        QVERIFY(s.confirmado(7, 4));
        QCOMPARE(s.cliente.conf.getOcorrencia(9200).getOcooid(), uint64_t(0));
        QCOMPARE(s.cliente.conf.getOcorrencia(9300).getOcooid(), uint64_t(9300));
    }

    // The number before the first bar decides: above zero the notification is inserted, otherwise
    // it is removed, and a text that isn't a number counts as a removal. Missing later parts do
    // not prevent an insertion, as "6|1" shows.
    void notificacoes_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("inserida");
        QTest::newRow("positiva") << "5|1|a|b|c|d" << true;
        QTest::newRow("zero") << "0|1|a|b|c|d" << false;
        QTest::newRow("negativa") << "-3|1|a|b|c|d" << false;
        QTest::newRow("nao numero") << "x|1|a|b|c|d" << false;
        QTest::newRow("partes faltando") << "6|1" << true;
    }
    void notificacoes()
    {
        QFETCH(QString, texto);
        QFETCH(bool, inserida);
        sessaoParada s;
        int inseridas = 0, removidas = 0;
        QObject::connect(s.cliente.cmds, &comandos::insereNotificacaoTavrin, [&] { ++inseridas; });
        QObject::connect(s.cliente.cmds, &comandos::removeNotificacaoTavrin, [&] { ++removidas; });
        s.evento(9, 1, construtor().texto(texto).bytes());
        QVERIFY(s.confirmado(9, 1));
        // Both counters are checked, so each event must give exactly one of the two signals and
        // never both or neither.
        QCOMPARE(inseridas, int(inserida));
        QCOMPARE(removidas, int(!inserida));
    }
};

// Runs the tests on a QCoreApplication, with no display needed. The moc file has to be included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCadeia)
#include "test_cadeia.moc"
