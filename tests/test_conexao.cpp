// The connection and the dispatcher against the simulator on loopback: the frames the client
// writes, how incoming frames are cut and dispatched, and what survives malformed traffic.
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QElapsedTimer>
#include <QtTest>

#include "ambienteteste.h"
#include "apresentadorgravador.h"
#include "portacheia.h"
#include "core/cliconf.h"
#include "core/perfillogin.h"
#include "base/sdebug.h"
#include "dispatch/comandos.h"
#include "net/tcpclient.h"
#include "platform/apresentadoradiado.h"
#include "platform/proxysessao.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"
#include "store/dadoscliente.h"
#include "store/dadosocorrencia.h"
#include "store/dadosveiculo_posicao.h"

namespace {

QByteArray hex(const char* texto)
{
    return QByteArray::fromHex(QByteArray(texto));
}

bool tipo(const simQuadro& q, char t)
{
    return q.tipo == t;
}

// One simulator, one session hub with a recording presenter, one dispatcher and a main
// connection already connected.
struct bancada {
    simServidor sim;
    cliConf conf;
    apresentadorGravador* caixas = new apresentadorGravador;
    comandos cmds{nullptr, &conf};
    QTimer keepAlive;
    QPointer<tcpClient> conexao;  // a failed check may leave it deleted
    int id = -1;  // the simulator's id of the connection

    explicit bancada(int papel = tcpClient::principal)
    {
        conf.setApresentador(std::unique_ptr<apresentador>(caixas));
        conf.setVersaoBuild(1);
        conf.setVersaoMaior(4);
        conf.setVersaoMenor(32);
        conf.setVersaoRevisao(0);
        conexao = new tcpClient(nullptr, &conf, &cmds, papel, papel == tcpClient::principal ? &keepAlive : nullptr);
        sim.escutar();
    }
    ~bancada() { delete conexao; }

    bool conectar()
    {
        conexao->setServPorta(QStringLiteral("127.0.0.1"), sim.porta());
        if (!conexao->conectar())
            return false;
        QElapsedTimer t;
        t.start();
        while (sim.conexoes().isEmpty() && t.elapsed() < kEspera)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (sim.conexoes().isEmpty())
            return false;
        id = sim.conexoes().last();
        return true;
    }
};

// An HTTP proxy that takes every connection and refuses every CONNECT on it with 407, keeping
// the connection open: how many it was asked.
class proxyRecusa : public QObject
{
public:
    proxyRecusa()
    {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* c = m_servidor.nextPendingConnection()) {
                connect(c, &QIODevice::readyRead, c, [this, c] {
                    m_entrada += c->readAll();
                    for (int i; (i = m_entrada.indexOf("\r\n\r\n")) >= 0; m_entrada.remove(0, i + 4)) {
                        ++pedidos;
                        c->write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"x\"\r\n"
                                 "Content-Length: 0\r\n\r\n");
                    }
                });
            }
        });
    }
    uint16_t porta() const { return m_servidor.serverPort(); }
    int pedidos = 0;

private:
    QTcpServer m_servidor;
    QByteArray m_entrada;
};

}  // namespace

class TestConexao : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }

    void quadroDeLogin()
    {
        bancada b;
        QVERIFY(b.conectar());
        b.conf.setPid(0);
        b.conexao->login(QStringLiteral("teste"), QStringLiteral("teste"), QStringLiteral("teste"),
                         QTimeZone("America/Sao_Paulo"));
        QVERIFY(b.sim.esperarQuadro([](const simQuadro& q) { return tipo(q, 'L'); }));
        const simQuadro q = b.sim.recebidos().first();
        QCOMPARE(q.bytes.left(7).toHex(' '), hex("4c 01 00 01 04 20 00").toHex(' '));
        QCOMPARE(q.tags, (QList<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(q.elementos[0], QByteArray("teste"));
        QCOMPARE(q.elementos[3], QByteArray("127.0.0.1"));
        QCOMPARE(q.elementos[4].toHex(), QByteArray("0000"));  // the main login sends session 0
        QCOMPARE(q.elementos[5], QLocale().name().toLatin1());
        QCOMPARE(q.elementos[6], QByteArray("5.15.2"));
        QCOMPARE(q.elementos[7], QByteArray("America/Sao_Paulo"));
        QCOMPARE(q.elementos[8].toHex(), QByteArray("00"));
        QVERIFY(q.elementos[9].startsWith("{\"os_info\":"));

        // The events login carries the session id of the main login.
        bancada e(tcpClient::eventos);
        QVERIFY(e.conectar());
        e.conf.setPid(0x1234);
        e.conexao->login(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QTimeZone("UTC"));
        QVERIFY(e.sim.esperarQuadro([](const simQuadro& q) { return tipo(q, 'L'); }));
        QCOMPARE(e.sim.recebidos().first().elementos[4].toHex(), QByteArray("3412"));

        QCOMPARE(tcpClient(nullptr, &b.conf, nullptr, 2, nullptr).enderecoLocalIPv4(), QString());
    }

    // A connection destroyed while connected tells no one on the way out: its own slots would
    // run on members already gone.
    void destruidaConectadaNaoAvisa()
    {
        bancada b;
        QVERIFY(b.conectar());
        int avisos = 0;
        QObject ouvinte;
        connect(b.conexao, &QAbstractSocket::stateChanged, &ouvinte, [&] { ++avisos; });
        delete b.conexao;
        b.conexao = nullptr;
        QCOMPARE(avisos, 0);
    }

    // "K" 00 00 tt tt then one byte: exactly six bytes, no handler; the answer behind it reads.
    void keepAliveEResposta()
    {
        bancada b;
        QVERIFY(b.conectar());
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy eventos(b.conexao, &tcpClient::novoEvento);
        const int antes = b.conf.quantidadeComandos();
        b.conexao->keepAlive(nullptr);
        QVERIFY(b.sim.esperarQuadro([](const simQuadro& q) { return tipo(q, 'K'); }));
        const simQuadro q = b.sim.recebidos().first();
        QCOMPARE(b.conf.quantidadeComandos(), antes + 1);
        QCOMPARE(q.bytes.toHex(' '), (hex("4b 00 00") + QByteArray(1, char(antes)) + hex("00 01 00 00 00")).toHex(' '));

        b.conexao->aguardarResposta(2, 9);
        b.sim.enviarBruto(b.id, hex("4b 00 00 07 00 ff | 41 02 00 09 00 00"));
        QVERIFY(aceitos.wait(kEspera));
        QCOMPARE(aceitos.count(), 1);
        QCOMPARE(aceitos[0][0].value<uint16_t>(), uint16_t(2));
        QCOMPARE(aceitos[0][1].value<uint16_t>(), uint16_t(9));
        QCOMPARE(eventos.count(), 0);
    }

    void keepAliveReiniciaOTemporizador()
    {
        bancada b;
        QVERIFY(b.conectar());
        b.keepAlive.start(1000);
        b.conexao->relatorioLoginOnline(nullptr);
        QVERIFY(b.keepAlive.remainingTime() > 1000);  // started again: more than it had left
        b.keepAlive.stop();
        b.conexao->relatorioLoginOnline(nullptr);
        QVERIFY(!b.keepAlive.isActive());  // a stopped timer stays stopped
    }

    void doisQuadrosNumSegmentoEUmFatiado()
    {
        bancada b;
        QVERIFY(b.conectar());
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy recusados(&b.cmds, &comandos::comandoRecusado);
        b.conexao->aguardarResposta(2, 1);
        b.conexao->aguardarResposta(3, 2);
        b.conexao->aguardarResposta(2, 5);
        b.sim.enviarBruto(b.id, hex("41 02 00 01 00 01 00 01 00 aa | 41 03 00 02 00 00"));
        QTRY_COMPARE(aceitos.count(), 2);
        QCOMPARE(aceitos[1][0].value<uint16_t>(), uint16_t(3));
        QCOMPARE(aceitos[1][1].value<uint16_t>(), uint16_t(2));

        // A refusal in 3-byte slices, each sent by a timer once it ticked twice after the one
        // before: the frame comes whole only if timers keep running while the client waits for
        // its rest, however slow the machine.
        const QByteArray recusa = hex("4e 02 00 05 00 01 00 0a 00") + "sem sinal.";
        int tiques = 0, enviado = 0, ultimo = 0;
        QTimer relogio;
        connect(&relogio, &QTimer::timeout, [&] {
            ++tiques;
            if (enviado < recusa.size() && tiques >= ultimo + 2) {
                QVERIFY(recusados.isEmpty());
                b.sim.enviarBruto(b.id, recusa.mid(enviado, 3));
                enviado += 3;
                ultimo = tiques;
            }
        });
        relogio.start(5);
        QTRY_COMPARE(recusados.count(), 1);
        QCOMPARE(recusados[0][2].toString(), QStringLiteral("sem sinal."));
    }

    // Bytes that cannot start a frame (an unknown type, or a code its type has no frames
    // for) leave the stream out of step: on either connection that is a lost connection,
    // reported as the service closing it, with no box; what came behind is never read.
    void foraDePassoPerdeAConexao_data()
    {
        QTest::addColumn<int>("papel");
        QTest::addColumn<QByteArray>("quadro");
        const struct {
            const char* nome;
            const char* bytes;
        } quadros[] = {
            {"resposta de código 700", "41 bc 02 01 00 01 00 01 00 aa"},
            {"evento 10", "45 0a 00 01 00 00"},
            {"keep-alive de código 1", "4b 01 00 01 00 00"},
            {"tipo desconhecido", "5a 5a 5a 5a 5a 5a"},
        };
        for (int papel : {int(tcpClient::principal), int(tcpClient::eventos)})
            for (const auto& q : quadros)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(papel).arg(QLatin1String(q.nome))))
                    << papel << hex(q.bytes);
    }
    void foraDePassoPerdeAConexao()
    {
        QFETCH(int, papel);
        QFETCH(QByteArray, quadro);
        bancada b(papel);
        QVERIFY(b.conectar());
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy eventos(b.conexao, &tcpClient::novoEvento);
        QSignalSpy erros(b.conexao, &QAbstractSocket::errorOccurred);
        // A valid answer right behind it, in the same segment.
        b.conexao->aguardarResposta(2, 4);
        b.sim.enviarBruto(b.id, quadro + hex("41 02 00 04 00 00"));
        QTRY_COMPARE(erros.count(), 1);
        QCOMPARE(erros[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        QCOMPARE(b.conexao->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(aceitos.count(), 0);
        QCOMPARE(eventos.count(), 0);
        QVERIFY(b.caixas->caixas.isEmpty());
        // It connects and reads again.
        QVERIFY(b.conectar());
        b.conexao->aguardarResposta(3, 1);
        b.sim.enviarBruto(b.id, hex("41 03 00 01 00 00"));
        QVERIFY(aceitos.wait(kEspera));
    }

    // Counts, tags and lengths that run past their frame, with a valid answer right behind: on
    // each connection the frame's elements show it and the connection is reported lost at
    // once (the 30 s wait for bytes never starts); the bad frame is not acted on, and nothing of
    // the answer behind it is taken, as its own or as part of the bad one. A number whose length
    // runs past the bytes the service sent, or an array's past its rows, is taken as any element
    // is: the wait for the rest of its frame runs out (its bound shortened here) and the
    // connection is lost the same way.
    void alemDoQuadro_data()
    {
        using simcodec::construtor;
        QTest::addColumn<int>("papel");
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<int>("esperaMs");  // the bound on a frame that stops arriving; 0: as built
        const auto lista = [](const QList<QPair<uint8_t, QByteArray>>& e) { return simServidor::lista(e); };
        const QByteArray cliente = construtor().u32(900).texto("Boa").texto("1").texto("Rua").bytes();
        const auto evento = [](const QByteArray& corpo) {
            return QByteArray("E") + simcodec::u16(1) + simcodec::u16(40) + corpo;  // a customer
        };
        const auto clientes = [](const QByteArray& corpo) {
            return QByteArray("A") + simcodec::u16(368) + simcodec::u16(5) + corpo;  // the customer list
        };
        QByteArray maisElementos = cliente;
        maisElementos[0] = 8;
        const QByteArray u = simcodec::u32(900);
        const QByteArray tagRepetida = lista({{0, u}, {1, "Boa"}, {2, "1"}, {3, "Rua"}, {3, "Rua"}});
        const QByteArray tagAlem = lista({{0, u}, {1, "Boa"}, {2, "1"}, {3, "Rua"}, {9, "x"}});
        const QByteArray tagsTrocadas = lista({{1, "Boa"}, {0, u}, {2, "1"}, {3, "Rua"}});
        QByteArray numeroLongo = cliente;
        numeroLongo[3] = 0x04;  // tag 0's length: 0x0404 bytes
        const QByteArray arrays = simcodec::respostaArrays({cliente});
        QByteArray maisArrays = arrays;
        maisArrays[0] = 2;
        QByteArray comprimentoAlem = arrays;
        const int tamanho = uint8_t(arrays[2]) | (uint8_t(arrays[3]) << 8);
        comprimentoAlem[2] = char((tamanho + 300) & 0xff);
        comprimentoAlem[3] = char((tamanho + 300) >> 8);
        const QByteArray linhaRepetida = simcodec::respostaArrays({tagRepetida});
        simPosicao p;
        p.veiculo = 900;
        p.data = QDateTime::currentDateTime();
        QByteArray posicao60 = simFrota::linhaPosicao(p);  // 56 elements
        posicao60[0] = 60;
        const struct {
            const char* nome;
            QByteArray quadro;
            int esperaMs;
        } casos[] = {
            {"evento com elementos além", evento(maisElementos), 0},
            {"posição com 60 elementos anunciados e 56 presentes",
             QByteArray("E") + simcodec::u16(5) + simcodec::u16(40) + posicao60, 0},
            {"evento com tag repetida", evento(tagRepetida), 0},
            {"evento com tag que não tem", evento(tagAlem), 0},
            {"evento com tags trocadas", evento(tagsTrocadas), 0},
            {"número de comprimento além", evento(numeroLongo), 300},
            {"arrays além da contagem", clientes(maisArrays), 0},
            // Inside an array value only its reader looks, once the frame is whole: a length
            // past its rows is seen by the bound on a frame that stops arriving.
            {"array de comprimento além das linhas", clientes(comprimentoAlem), 300},
            {"linha de array com tag repetida", clientes(linhaRepetida), 0},
        };
        for (int papel : {int(tcpClient::principal), int(tcpClient::eventos), int(tcpClient::temporaria)})
            for (const auto& c : casos)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(papel).arg(QString::fromUtf8(c.nome))))
                    << papel << c.quadro << c.esperaMs;
    }
    void alemDoQuadro()
    {
        QFETCH(int, papel);
        QFETCH(QByteArray, quadro);
        QFETCH(int, esperaMs);
        bancada b(papel);
        b.conf.iniciarBd();
        if (esperaMs > 0)
            b.conexao->setEsperaMaximaLeitura(esperaMs);
        QVERIFY(b.conectar());
        b.conexao->aguardarResposta(368, 5);
        b.conexao->aguardarResposta(258, 6);
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy anuncios(&b.cmds, &comandos::novoEvento);
        QSignalSpy carga(&b.cmds, &comandos::loginClientesOk);
        QSignalSpy erros(b.conexao, &QAbstractSocket::errorOccurred);
        QSignalSpy fechada(&b.sim, &simServidor::conexaoFechada);
        QElapsedTimer relogio;
        relogio.start();
        b.sim.enviarBruto(b.id, quadro + hex("41 02 01 06 00 00"));  // request 258's acceptance
        QTRY_COMPARE_WITH_TIMEOUT(erros.count(), 1, kEspera);
        // Lost as the bytes came, not after a wait for a frame's rest.
        QVERIFY2(relogio.elapsed() < tcpClient::kEsperaMaximaLeituraMs, qPrintable(QString::number(relogio.elapsed())));
        QCOMPARE(erros[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        QTRY_VERIFY(!b.conexao->ocupado());
        QCOMPARE(aceitos.count(), 0);
        QCOMPARE(anuncios.count(), 0);
        QCOMPARE(carga.count(), 0);
        QTRY_VERIFY(!fechada.isEmpty());  // what the client wrote before has been read
        for (const simQuadro& q : b.sim.recebidos())
            QVERIFY2(q.tipo != 'A' && q.tipo != 'N', "an event acknowledged or refused");
        if (quadro.startsWith('E'))
            QCOMPARE(b.conf.getCliente(900).getClioid(), 0u);
        QVERIFY(b.caixas->caixas.isEmpty());
    }

    // A bad value in a frame still in step costs that frame, never the session: a fixed-width
    // value of another width refuses its event ("N" with the tag) or its answer (unexpected,
    // nothing acted on, the rest of its body passed over: later arrays, a raw block); arrays read
    // what their own length holds; an answer under another code than its ticket's is nobody's
    // and the ticket waits on. On each connection, an event and an answer right behind are
    // taken and the connection stays.
    void emPasso_data()
    {
        using simcodec::construtor;
        QTest::addColumn<int>("papel");
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QString>("efeito");  // "N <reason>", "ilegível", "lidos <n>" or "não pedida"
        const auto quadro = [](char tipo, uint16_t codigo, uint16_t ticket, const QByteArray& corpo) {
            return QByteArray(1, tipo) + simcodec::u16(codigo) + simcodec::u16(ticket) + corpo;
        };
        // The list with the value of `tag` replaced.
        const auto trocar = [](const QByteArray& lista, int tag, const QByteArray& valor) {
            QList<simcodec::elemento> e;
            int fim = 0;
            simcodec::lerLista(lista, 0, &e, &fim);
            e[tag].valor = valor;
            return simcodec::lista(e);
        };
        simPosicao p;
        p.veiculo = 900;
        p.data = QDateTime::currentDateTime();
        const QByteArray posicao = simFrota::linhaPosicao(p);
        simOcorrencia o;
        o.id = 77;
        o.veiculo = 900;
        o.data = QDateTime::currentDateTime();
        const QByteArray ocorrencia = simFrota::eventoOcorrencia(o);
        const auto cliente = [](uint32_t id) { return construtor().u32(id).texto("Boa").texto("1").texto("Rua").bytes(); };
        // One array whose header announces `anunciadas` rows, its value cut by `cortar` bytes.
        const auto umArray = [](const QList<QByteArray>& linhas, int anunciadas, int cortar) {
            QByteArray v = simcodec::valorArray(linhas);
            v[4] = char(anunciadas & 0xff);
            v[5] = char(anunciadas >> 8);
            v.chop(cortar);
            return simcodec::u8(1) + simcodec::u8(0) + simcodec::u16(uint16_t(v.size())) + v;
        };
        const auto motorista = [](const QByteArray& id) {
            return construtor().valor(id).texto("Ana").texto("1").texto("2").texto("3").texto("4").texto("5")
                .u32(1).u32(2).u8(0).texto("6").texto("7").texto("8").bytes();
        };
        const QByteArray umMotorista = simcodec::respostaArrays({motorista(simcodec::u32(1))}).mid(1);
        const QByteArray foto(40, 'f');
        const struct {
            const char* nome;
            QByteArray quadro;
            QString efeito;
        } casos[] = {
            {"evento 5, u32 em 8 bytes", quadro('E', 5, 30, trocar(posicao, 0, simcodec::u64(900))),
             "N Erro no tamanho do parametro 0"},
            {"evento 5, u8 em 2 bytes", quadro('E', 5, 31, trocar(posicao, 2, simcodec::u16(80))),
             "N Erro no tamanho do parametro 2"},
            {"evento 5, u16 em 1 byte", quadro('E', 5, 32, trocar(posicao, 13, simcodec::u8(1))),
             "N Erro no tamanho do parametro 13"},
            {"evento 5, double em 2 bytes", quadro('E', 5, 33, trocar(posicao, 6, simcodec::u16(1))),
             "N Erro no tamanho do parametro 6"},
            {"evento 6, u64 em 4 bytes", quadro('E', 6, 34, trocar(ocorrencia, 0, simcodec::u32(77))),
             "N Erro no tamanho do parametro 0"},
            {"login com chave de 15 bytes",
             quadro('A', 1, 0, construtor().u16(7).texto("ok").u64(1).u64(2).u64(3).u32(4).u32(5)
                                   .valor(QByteArray(15, 'k')).bytes()),
             "ilegível"},
            {"clientes, linha com número de 2 bytes",
             quadro('A', 368, 5, umArray({cliente(900), trocar(cliente(901), 0, simcodec::u16(901))}, 2, 0)),
             "ilegível"},
            {"clientes, 3 linhas anunciadas e 2 presentes", quadro('A', 368, 5, umArray({cliente(900), cliente(901)}, 3, 0)),
             "lidos 2"},
            {"clientes, 1 linha anunciada e 2 presentes", quadro('A', 368, 5, umArray({cliente(900), cliente(901)}, 1, 0)),
             "lidos 1"},
            {"clientes, linha além do fim do array", quadro('A', 368, 5, umArray({cliente(900), cliente(901)}, 2, 2)),
             "lidos 1"},
            {"motoristas, largura errada na primeira de duas arrays",
             quadro('A', 317, 5, simcodec::u32(2) + simcodec::respostaArrays({motorista(simcodec::u16(1))}).mid(1)
                                     + umMotorista),
             "ilegível"},
            {"motorista, largura errada antes do bloco da foto",
             quadro('A', 315, 5, construtor().texto("A").texto("B").texto("C").texto("D").texto("E").texto("F")
                                     .texto("G").texto("H").texto("I").u16(1).u32(2).u64(3).u32(4).u32(5)
                                     .u32(uint32_t(foto.size())).u8(0).u32(55).texto("").bytes() + foto),
             "ilegível"},
            {"rotas sob o bilhete dos clientes", quadro('A', 26, 5, simcodec::u8(0)), "não pedida"},
        };
        // A temporary connection takes no events (eventoNaTemporaria).
        for (int papel : {int(tcpClient::principal), int(tcpClient::eventos), int(tcpClient::temporaria)})
            for (const auto& c : casos)
                if (papel != tcpClient::temporaria || !c.quadro.startsWith('E'))
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(papel).arg(QString::fromUtf8(c.nome))))
                        << papel << c.quadro << c.efeito;

        // A number of any width, however wide, whose element lies whole in its frame: each fixed
        // kind in an event (refused with its tag) and in an answer (one that could not be read).
        const struct {
            const char* nome;
            char tipo;
            uint16_t codigo;
            QByteArray lista;
            int tag;
        } largos[] = {
            {"evento 5, u32", 'E', 5, posicao, 0},
            {"evento 5, u8", 'E', 5, posicao, 2},
            {"evento 5, u16", 'E', 5, posicao, 13},
            {"evento 5, double", 'E', 5, posicao, 6},
            {"evento 6, u64", 'E', 6, ocorrencia, 0},
            {"resposta 338, u32", 'A', 338, construtor().u32(1).bytes(), 0},
            {"login, chave", 'A', 1,
             construtor().u16(7).texto("ok").u64(1).u64(2).u64(3).u32(4).u32(5).valor(QByteArray(16, 'k')).bytes(), 7},
        };
        for (const auto& l : largos) {
            for (int largura : {9, 12, 16, 17, 255}) {
                const bool chave = l.codigo == 1;
                if (largura == (chave ? 16 : 17))
                    continue;  // the key is 16 bytes wide: 17 stands in for 16
                const QByteArray q = quadro(l.tipo, l.codigo, l.codigo == 1 ? 0 : 35,
                                            trocar(l.lista, l.tag, QByteArray(largura, '\x01')));
                const QString efeito = l.tipo == 'E' ? QStringLiteral("N Erro no tamanho do parametro %1").arg(l.tag)
                                                     : QStringLiteral("ilegível");
                for (int papel : {int(tcpClient::principal), int(tcpClient::eventos), int(tcpClient::temporaria)})
                    if (papel != tcpClient::temporaria || l.tipo != 'E')
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2 em %3 bytes").arg(papel).arg(QLatin1String(l.nome)).arg(largura)))
                            << papel << q << efeito;
            }
        }
    }
    void emPasso()
    {
        QFETCH(int, papel);
        QFETCH(QByteArray, quadro);
        QFETCH(QString, efeito);
        bancada b(papel);
        b.conf.iniciarBd();
        QVERIFY(b.conectar());
        const uint16_t codigo = uint16_t(uint8_t(quadro[1]) | uint8_t(quadro[2]) << 8);
        const uint16_t ticket = uint16_t(uint8_t(quadro[3]) | uint8_t(quadro[4]) << 8);
        if (quadro.startsWith('A'))
            b.conexao->aguardarResposta(codigo == 26 ? 368 : codigo, ticket);
        b.conexao->aguardarResposta(258, 6);
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy anuncios(&b.cmds, &comandos::novoEvento);
        QSignalSpy carga(&b.cmds, &comandos::loginClientesOk);
        QSignalSpy avisos(b.conexao, &tcpClient::novoEvento);
        QSignalSpy erros(b.conexao, &QAbstractSocket::errorOccurred);
        QSignalSpy interrompido(&b.cmds, &comandos::loginInterrompido);
        QSignalSpy finalizado(&b.cmds, &comandos::loginFinalizado);
        // The login's own answer, unreadable on the main or events connection, ends the login
        // with one box naming it (no "unexpected answer", no cancelled login); a temporary
        // connection's is only unexpected.
        const bool loginInterrompido = codigo == 1 && papel != tcpClient::temporaria;
        // Behind it, on the same connection: a customer event (where events come) and request
        // 258's acceptance.
        const bool comEventos = papel != tcpClient::temporaria;
        const QByteArray evento = !comEventos ? QByteArray() : QByteArray("E") + simcodec::u16(1) + simcodec::u16(41)
            + simcodec::construtor().u32(950).texto("Seguinte").texto("2").texto("Av").bytes();
        b.sim.enviarBruto(b.id, quadro + evento + hex("41 02 01 06 00 00"));
        QTRY_COMPARE(aceitos.count(), 1);
        QCOMPARE(aceitos[0][0].value<uint16_t>(), uint16_t(258));
        if (comEventos) {
            QVERIFY(b.sim.esperarQuadro([](const simQuadro& q) { return q.tipo == 'A' && q.codigo == 1 && q.ticket == 41; }));
            QCOMPARE(b.conf.getCliente(950).getClioid(), 950u);
            QCOMPARE(anuncios.count(), 1);  // the following event's: nothing of a refused one
            QCOMPARE(anuncios[0][0].value<uint16_t>(), uint16_t(1));
        } else {
            QCOMPARE(anuncios.count(), 0);
        }

        QStringList titulos;
        for (const QList<QVariant>& a : avisos)
            titulos << a[1].toList().value(0).toString();
        if (efeito.startsWith(QLatin1String("N "))) {
            QVERIFY(b.sim.esperarQuadro([&](const simQuadro& q) { return q.tipo == 'N' && q.ticket == ticket; }));
            const auto n = std::find_if(b.sim.recebidos().cbegin(), b.sim.recebidos().cend(),
                                        [&](const simQuadro& q) { return q.tipo == 'N'; });
            QCOMPARE(n->codigo, codigo);
            QCOMPARE(simcodec::latin1(n->elementos.value(0)), efeito.mid(2));
            QCOMPARE(b.conf.getVeiculo_posicao(900).getVeipveioid(), 0u);
            QCOMPARE(b.conf.getOcorrencia(77).getOcooid(), 0ull);
            // Its box names the event, not the request that shares its number.
            QCOMPARE(titulos, QStringList{tcpClient::tituloEventoRecusado()});
            const QString texto = avisos[0][1].toList().value(1).toString();
            QVERIFY2(texto.contains(comandos::descricaoEvento(codigo)) && !texto.contains(comandos::descricaoComando(codigo)),
                     qPrintable(texto));
        } else {
            for (const simQuadro& q : b.sim.recebidos())
                QVERIFY2(q.tipo != 'N', "an event refused");
        }
        // An answer no window took is named as one that could not be read, with its request.
        if (efeito == QStringLiteral("ilegível")) {
            QCOMPARE(titulos, loginInterrompido ? QStringList{} : QStringList{tcpClient::tituloRespostaIlegivel()});
            if (!loginInterrompido)
                QCOMPARE(avisos[0][1].toList().value(1).toString(), tcpClient::textoRespostaIlegivel(codigo));
        }
        QCOMPARE(interrompido.count(), loginInterrompido ? 1 : 0);
        QCOMPARE(finalizado.count(), 0);
        if (efeito.startsWith(QLatin1String("lidos "))) {
            const int lidos = efeito.mid(6).toInt();
            QCOMPARE(carga.count(), 1);
            QCOMPARE(b.conf.getCliente(900).getClioid(), 900u);
            QCOMPARE(b.conf.getCliente(901).getClioid(), lidos > 1 ? 901u : 0u);
            QVERIFY(titulos.isEmpty());
        } else {
            QCOMPARE(carga.count(), 0);
            QCOMPARE(b.conf.getCliente(900).getClioid(), 0u);
        }
        if (efeito == QStringLiteral("não pedida")) {
            QCOMPARE(titulos, QStringList{tcpClient::tituloRespostaNaoPedida()});
            // Its ticket still waits for the answer it was issued for.
            b.sim.enviarBruto(b.id, QByteArray("A") + simcodec::u16(368) + simcodec::u16(5)
                                        + simcodec::respostaArrays({simcodec::construtor().u32(900).texto("Boa")
                                                                        .texto("1").texto("Rua").bytes()}));
            QTRY_COMPARE(carga.count(), 1);
            QCOMPARE(b.conf.getCliente(900).getClioid(), 900u);
        }
        QCOMPARE(erros.count(), 0);
        QCOMPARE(b.conexao->state(), QAbstractSocket::ConnectedState);
        QVERIFY(b.caixas->caixas.isEmpty());
    }

    // Answers and refusals nobody asked for on this connection (the login's with an empty
    // list, a refusal, a list, a second answer to one ticket, the ticket of another connection)
    // are passed over unread and logged; the asked answer behind them is handled and the
    // connection stays.
    void respostasNaoPedidas_data()
    {
        QTest::addColumn<int>("papel");
        for (int papel : {int(tcpClient::principal), int(tcpClient::eventos), int(tcpClient::temporaria)})
            QTest::newRow(qPrintable(QString::number(papel))) << papel;
    }
    void respostasNaoPedidas()
    {
        QFETCH(int, papel);
        bancada b(papel);
        b.conf.iniciarBd();
        QVERIFY(b.conectar());
        bancada outra;
        QVERIFY(outra.conectar());
        QObject eu;
        // The other connection's request: its ticket is not this one's.
        const int deOutra = outra.conexao->requisitar({"bloquear", 2, "U"}, &eu, QVariant(), {1u});
        QVERIFY(deOutra >= 0);
        b.conexao->aguardarResposta(258, 6);
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy recusados(&b.cmds, &comandos::comandoRecusado);
        QSignalSpy login(&b.cmds, &comandos::loginFinalizado);
        QSignalSpy loginAceito(&b.cmds, &comandos::loginAceito);
        QSignalSpy pontos(&b.cmds, &comandos::getPontosReferenciaOk);
        QSignalSpy avisos(b.conexao, &tcpClient::novoEvento);
        QSignalSpy erros(b.conexao, &QAbstractSocket::errorOccurred);
        const QByteArray pontosBody = simcodec::respostaArrays({simcodec::construtor().u32(1).u32(0).texto("P").bytes()});
        QByteArray fluxo = hex("41 01 00 00 00 00")                                       // login, empty list
                           + hex("4e 3c 00 07 00 | 01 00 05 00") + "Falha"                 // refusal of 60
                           + QByteArray("A") + simcodec::u16(41) + simcodec::u16(8) + pontosBody  // reference points
                           + QByteArray("A") + simcodec::u16(2) + simcodec::u16(uint16_t(deOutra)) + hex("00")
                           + hex("41 02 01 06 00 00")                                       // asked: 258
                           + hex("41 02 01 06 00 00");                                      // 258 again
        b.sim.enviarBruto(b.id, fluxo);
        QTRY_COMPARE(avisos.count(), 5);
        QCOMPARE(aceitos.count(), 1);
        QCOMPARE(aceitos[0][0].value<uint16_t>(), uint16_t(258));
        QCOMPARE(recusados.count(), 0);
        QCOMPARE(login.count(), 0);
        QCOMPARE(loginAceito.count(), 0);
        QCOMPARE(pontos.count(), 0);
        for (const QList<QVariant>& a : avisos) {
            QCOMPARE(a[0].value<uint16_t>(), uint16_t(8));
            QCOMPARE(a[1].toList().value(0).toString(), QStringLiteral("Resposta não pedida do servidor"));
        }
        QVERIFY(avisos[1][1].toList().value(1).toString().contains(comandos::descricaoComando(60)));
        QCOMPARE(erros.count(), 0);
        QCOMPARE(b.conexao->state(), QAbstractSocket::ConnectedState);
        QVERIFY(b.caixas->caixas.isEmpty());
        // Its own request is still answered.
        const int ticket = b.conexao->requisitar({"bloquear", 2, "U"}, &eu, QVariant(), {1u});
        QTRY_COMPARE(aceitos.count(), 2);
        QCOMPARE(int(aceitos[1][1].value<uint16_t>()), ticket);
    }

    void tratadorQueFalhaAvisa()
    {
        bancada b;
        QVERIFY(b.conectar());
        QSignalSpy eventos(b.conexao, &tcpClient::novoEvento);
        b.conexao->aguardarResposta(35, 1);
        b.sim.enviarBruto(b.id, hex("41 23 00 01 00"));  // 35: no handler of its own
        QVERIFY(eventos.wait(kEspera));
        QCOMPARE(eventos[0][0].value<uint16_t>(), uint16_t(8));
        const QVariantList textos = eventos[0][1].toList();
        QCOMPARE(textos.size(), 2);
        QCOMPARE(textos[0].toString(), QStringLiteral("Resposta inesperada do servidor"));
        QCOMPARE(textos[1].toString(), QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando: "
                                                      "<br>Resposta de comando não definida"));
        // A refusal without its text fails too; a failure on code 0 is only logged.
        b.conexao->aguardarResposta(2, 1);
        b.conexao->aguardarResposta(0, 2);
        b.sim.enviarBruto(b.id, hex("4e 02 00 01 00 00 | 41 00 00 02 00"));
        QVERIFY(eventos.wait(kEspera));
        QTest::qWait(50);
        QCOMPARE(eventos.count(), 2);
        QCOMPARE(eventos[1][1].toList()[1].toString(),
                 QStringLiteral("Ocorreu uma resposta inesperada do servidor ao executar o comando: <br>Comando de bloqueio"));
    }

    void quadroTruncadoEFechamento()
    {
        bancada b;
        QVERIFY(b.conectar());
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy eventos(b.conexao, &tcpClient::novoEvento);
        QSignalSpy desconectado(b.conexao, &QAbstractSocket::disconnected);
        QSignalSpy erros(b.conexao, &QAbstractSocket::errorOccurred);
        // Announces three elements, sends one, then the service closes (while the client waits
        // for the rest inside the event loop).
        b.conexao->aguardarResposta(2, 1);
        b.sim.enviarBruto(b.id, hex("41 02 00 01 00 03 00 01 00 aa"));
        QTimer::singleShot(30, &b.sim, [&] { b.sim.fecharConexao(b.id); });
        QTRY_VERIFY(desconectado.count() == 1);
        QTRY_VERIFY(!erros.isEmpty() && !b.conexao->ocupado());
        // The lost connection is what is reported: the cut answer is neither accepted nor
        // announced as an unexpected one.
        QCOMPARE(eventos.count(), 0);
        QCOMPARE(aceitos.count(), 0);
        QCOMPARE(erros.count(), 1);
        QCOMPARE(erros[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        // Still usable: it connects and reads again.
        QVERIFY(b.conectar());
        b.conexao->aguardarResposta(3, 1);
        b.sim.enviarBruto(b.id, hex("41 03 00 01 00 00"));
        QVERIFY(aceitos.wait(kEspera));
    }

    // A frame that stops arriving (the service stays silent, the connection open) is not
    // waited for for ever: the connection is aborted and reported, and can log in again. Why
    // it was dropped names what stopped, an answer or an event, and the debug log says the
    // same; a temporary connection, whose loss ends no session, says it in its own box, naming
    // the request whose answer stopped.
    void quadroParadoAbortaAConexao_data()
    {
        QTest::addColumn<int>("papel");
        QTest::addColumn<QByteArray>("quadro");
        QTest::addColumn<QString>("motivo");
        const QString resposta = QStringLiteral("O programa encerrou a conexão: uma resposta do servidor parou no meio e "
                                                "o resto não chegou em 1 segundos.");
        QTest::newRow("answer") << int(tcpClient::principal) << hex("41 02 00 01 00 03 00 01 00 aa") << resposta;
        QTest::newRow("event") << int(tcpClient::eventos) << hex("45 05 00 09 00 03 00 01 00 aa")
                               << QStringLiteral("O programa encerrou a conexão: um evento do servidor parou no meio "
                                                 "e o resto não chegou em 1 segundos.");
        QTest::newRow("temporary, answer") << int(tcpClient::temporaria) << hex("41 02 00 01 00 03 00 01 00 aa")
                                           << resposta;
    }
    void quadroParadoAbortaAConexao()
    {
        QFETCH(int, papel);
        QFETCH(QByteArray, quadro);
        QFETCH(QString, motivo);
        bancada b(papel);
        QVERIFY(b.conectar());
        b.conexao->setEsperaMaximaLeitura(200);
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy eventos(b.conexao, &tcpClient::novoEvento);
        QSignalSpy desconectado(b.conexao, &QAbstractSocket::disconnected);
        QSignalSpy erros(b.conexao, &QAbstractSocket::errorOccurred);
        QTemporaryDir tmp;
        const QString arquivoLog = tmp.filePath(QStringLiteral("rede.log"));
        SDebug::instancia().iniciaDebug(LOG_ARQUIVO | LOG_REDE, arquivoLog);
        auto pararLog = qScopeGuard([] { SDebug::instancia().iniciaDebug(0, QString()); });
        QElapsedTimer relogio;
        relogio.start();
        b.conexao->aguardarResposta(2, 1);
        b.sim.enviarBruto(b.id, quadro);
        QTRY_VERIFY_WITH_TIMEOUT(desconectado.count() == 1, kEspera);
        // The short bound ended it: the program's own would have taken all its time.
        QVERIFY(relogio.elapsed() < tcpClient::kEsperaMaximaLeituraMs);
        b.conexao->setEsperaMaximaLeitura(tcpClient::kEsperaMaximaLeituraMs);
        // Reported as the connection lost, and only so.
        QTRY_COMPARE(erros.count(), 1);
        QTRY_VERIFY(!b.conexao->ocupado());
        QCOMPARE(b.conexao->motivoQueda(), motivo);
        if (papel == tcpClient::temporaria) {
            QCOMPARE(eventos.count(), 1);
            QCOMPARE(eventos[0][1].toList().value(0).toString(), QStringLiteral("Falha na conexão"));
            QCOMPARE(eventos[0][1].toList().value(1).toString(), motivo + QStringLiteral("<br>Comando de bloqueio"));
        } else {
            QCOMPARE(eventos.count(), 0);
        }
        QCOMPARE(erros[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        QCOMPARE(aceitos.count(), 0);
        pararLog.dismiss();
        SDebug::instancia().iniciaDebug(0, QString());
        QFile f(arquivoLog);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        QVERIFY2(log.contains(QStringLiteral("displayError() 1")) && log.contains(motivo), qPrintable(log.right(2000)));
        QVERIFY2(!log.contains(QStringLiteral("Conexão encerrada pelo servidor.")), qPrintable(log.right(2000)));
        QVERIFY(b.conectar());
        b.conexao->aguardarResposta(3, 1);
        b.sim.enviarBruto(b.id, hex("41 03 00 01 00 00"));
        QVERIFY(aceitos.wait(kEspera));
    }

    // A temporary connection carries only the answers to what it asked: an event there (a
    // customer event, well formed) is bytes out of step. Nothing of it is handled or
    // acknowledged; the connection is dropped, and its one box names the request it waited
    // for, or nothing is said when it waited for none.
    void eventoNaTemporaria_data()
    {
        QTest::addColumn<bool>("aguardando");
        QTest::newRow("map picture awaited") << true;
        QTest::newRow("nothing awaited") << false;
    }
    void eventoNaTemporaria()
    {
        QFETCH(bool, aguardando);
        bancada b(tcpClient::temporaria);
        b.conf.iniciarBd();
        QVERIFY(b.conectar());
        if (aguardando)
            b.conexao->aguardarResposta(386, 9);
        QSignalSpy anuncios(&b.cmds, &comandos::novoEvento);
        QSignalSpy avisos(b.conexao, &tcpClient::novoEvento);
        QSignalSpy erros(b.conexao, &QAbstractSocket::errorOccurred);
        b.sim.enviarBruto(b.id, QByteArray("E") + simcodec::u16(1) + simcodec::u16(41)
                                    + simcodec::construtor().u32(950).texto("Seguinte").texto("2").texto("Av").bytes());
        QTRY_COMPARE_WITH_TIMEOUT(erros.count(), 1, kEspera);
        QCOMPARE(erros[0][0].value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        QTRY_VERIFY(!b.conexao->ocupado());
        QCOMPARE(anuncios.count(), 0);
        QCOMPARE(b.conf.getCliente(950).getClioid(), 0u);
        for (const simQuadro& q : b.sim.recebidos())
            QVERIFY2(!(q.tipo == 'A' && q.codigo == 1), "the event was acknowledged");
        if (!aguardando) {
            QCOMPARE(avisos.count(), 0);
            return;
        }
        QCOMPARE(avisos.count(), 1);
        QCOMPARE(avisos[0][1].toList().value(0).toString(), tcpClient::tituloQuedaTemporaria());
        QCOMPARE(avisos[0][1].toList().value(1).toString(),
                 b.conexao->motivoQueda() + QStringLiteral("<br>") + comandos::descricaoComando(386));
        QVERIFY(b.conexao->motivoQueda().contains(QStringLiteral("não seguem o protocolo")));
    }

    void aceitoERecusadoComDescricao()
    {
        QCOMPARE(comandos::descricaoComando(2), QStringLiteral("Comando de bloqueio"));
        QCOMPARE(comandos::descricaoComando(5), QString::fromUtf8("Comando de ve\u00ed\u00adculos"));
        QCOMPARE(comandos::descricaoComando(35), QStringLiteral("Resposta de comando não definida"));
        QCOMPARE(comandos::descricaoComando(600), QStringLiteral("Resposta de comando não definida"));

        bancada b;
        QVERIFY(b.conectar());
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy recusados(&b.cmds, &comandos::comandoRecusado);
        // The worked bytes of a block request: vehicle 1234.
        QObject eu;
        const int ticket = b.conexao->requisitar({"bloquear", 2, "U"}, &eu, QVariant(), {1234u});
        QVERIFY(b.sim.esperarQuadro([](const simQuadro& q) { return tipo(q, 'C'); }));
        const simQuadro q = b.sim.recebidos().first();
        QCOMPARE(int(q.ticket), ticket);
        QCOMPARE(q.bytes.toHex(' '), (hex("43 02 00") + QByteArray(1, char(ticket)) + hex("00 01 00 04 00 d2 04 00 00")).toHex(' '));
        QCOMPARE(b.conf.getComando(q.ticket).comando, 2);
        QCOMPARE(b.conf.getComando(q.ticket).solicitante, &eu);
        QVERIFY(aceitos.wait(kEspera));  // the simulator's generic acceptance
        QCOMPARE(aceitos[0][0].value<uint16_t>(), uint16_t(2));
        QCOMPARE(int(aceitos[0][1].value<uint16_t>()), ticket);

        const QString longo(600, QLatin1Char('r'));
        b.conexao->aguardarResposta(3, 77);
        b.sim.recusar(b.id, 3, 77, longo);
        QVERIFY(recusados.wait(kEspera));
        QCOMPARE(recusados[0][0].value<uint16_t>(), uint16_t(3));
        QCOMPARE(recusados[0][1].value<uint16_t>(), uint16_t(77));
        QCOMPARE(recusados[0][2].toString(), longo.left(511));
    }

    void tabelaDeRemetentes()
    {
        bancada b;
        QVERIFY(b.conectar());
        b.sim.roteiroSilenciar(81);
        b.sim.roteiroSilenciar(90);
        QTemporaryDir tmp;
        const QString arquivoLog = tmp.filePath(QStringLiteral("rede.log"));
        SDebug::instancia().iniciaDebug(LOG_ARQUIVO | LOG_REDE, arquivoLog);
        b.conexao->executarComando(nullptr, 5, 10);    // no sender: nothing
        b.conexao->executarComando(nullptr, 700, 10);  // out of the table: nothing
        b.conexao->executarComando(nullptr, 81, 10);
        b.conexao->executarComando(nullptr, 90, 10);
        SDebug::instancia().iniciaDebug(0, QString());
        QFile f(arquivoLog);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        // Lines of a connection carry its name; a request logs under its own slot's name.
        QVERIFY(log.contains(QStringLiteral("\ntcpClientPrincipal\n")));
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("tcpClient::stub_comando +\\|  stub_comando\\(\\) solicitante=0 comando = 5 veioid=10"))));
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("tcpClient::relatorioLoginOnline +\\|  > relatorioLoginOnline\\(\\)"))));
        QCOMPARE(log.count(QStringLiteral("executarComando()")), 4);
        QVERIFY(b.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 90; }));
        const QList<simQuadro> r = b.sim.recebidos();
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].bytes.toHex(' '), (hex("43 51 00") + QByteArray(1, char(r[0].ticket)) + hex("00 01 00 00 00")).toHex(' '));
        QCOMPARE(r[1].elementos[0].toHex(), QByteArray("0a000000"));
    }

    void requisicaoGrandeOuSemDireitoNaoSai()
    {
        bancada b;
        QVERIFY(b.conectar());
        const int antes = b.conf.quantidadeComandos();
        QCOMPARE(b.conexao->requisitar({"grande", 2, "Us"}, nullptr, QVariant(), {1u, QByteArray(65530, 'a')}), -1);
        QCOMPARE(b.caixas->caixas.size(), 1);
        QCOMPARE(b.caixas->caixas[0].icone, QMessageBox::Critical);
        QCOMPARE(b.caixas->caixas[0].titulo, QStringLiteral("Erro"));
        // The largest list that fits still goes out.
        QVERIFY(b.conexao->requisitar({"cabe", 2, "s"}, nullptr, QVariant(), {QByteArray(65536 - 5 - 4, 'a')}) >= 0);
        b.conf.perm_comandos = 0x400;
        QCOMPARE(b.conexao->requisitar({"operacao", 51, "U", 0x2}, nullptr, QVariant(), {10u}), -1);
        QCOMPARE(b.caixas->caixas.size(), 2);
        QCOMPARE(b.caixas->caixas[1].titulo, QStringLiteral("Restrição"));
        QCOMPARE(b.caixas->caixas[1].texto, QStringLiteral("Permissão negada!"));
        QCOMPARE(b.conf.quantidadeComandos(), antes + 1);
        QVERIFY(b.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 2; }));
        QCOMPARE(b.sim.recebidos().size(), 1);
        QCOMPARE(b.sim.recebidos()[0].bytes.size(), 65536);
    }

    // A request on a connection that is not there (never made, or closed since) is refused at
    // once: nothing is written and no ticket taken, so nothing waits for an answer, and the
    // operator is told, once for the requests of one turn.
    void pedidoSemConexaoNaoSai()
    {
        bancada b;
        const int antes = b.conf.quantidadeComandos();
        const auto pedir = [&] { return b.conexao->requisitar({"getLogins", 62, "0"}, nullptr, QVariant(), {0}); };
        QCOMPARE(pedir(), -1);
        QCOMPARE(pedir(), -1);
        QTRY_COMPARE(b.caixas->caixas.size(), 1);
        QCOMPARE(b.caixas->caixas[0].titulo, QStringLiteral("Sem conexão"));
        QCOMPARE(b.caixas->caixas[0].texto, QStringLiteral("Não há conexão com o servidor: o pedido não foi enviado."));

        QVERIFY(b.conectar());
        QVERIFY(pedir() >= 0);
        QVERIFY(b.sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 62; }));
        b.conexao->abort();
        QCOMPARE(pedir(), -1);
        QTRY_COMPARE(b.caixas->caixas.size(), 2);
        QCOMPARE(b.conf.quantidadeComandos(), antes + 1);
        QCOMPARE(b.sim.recebidos().size(), 1);

        // An event's acknowledgement due after the close is not written to the closed socket.
        static QStringList avisos;
        avisos.clear();
        const QtMessageHandler anterior = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; });
        const qint64 ack = b.conexao->confirmarEvento(5, 7);
        const qint64 nack = b.conexao->recusarEvento(5, 8, QByteArrayLiteral("motivo"));
        qInstallMessageHandler(anterior);
        QCOMPARE(ack, -1);
        QCOMPARE(nack, -1);
        QVERIFY2(avisos.isEmpty(), qPrintable(avisos.join('\n')));
    }

    // A box due while the connection is being made opens once it is made: opened in the
    // connection's wait, its own loop would hold the connection (and the login or the map's
    // picture that wait on it) for as long as the operator leaves it open.
    void caixaDuranteAConexao()
    {
        bancada b;
        {
            apresentadorAdiado::leitura lendo;  // a refusal read: its box waits for the read's end
            b.conf.getApresentador().aviso(nullptr, QStringLiteral("Comando recusado"), QStringLiteral("Recusado"));
        }
        b.conexao->setServPorta(QStringLiteral("127.0.0.1"), b.sim.porta());
        QVERIFY(b.conexao->conectar());
        QCOMPARE(b.caixas->caixas.size(), 0);
        QTRY_COMPARE(b.caixas->caixas.size(), 1);
    }

    // A login-chain request writes ".begin" and ".sent" rows, the latter with the bytes sent.
    void linhasDoPerfilDeLogin()
    {
        bancada b;
        QVERIFY(b.conectar());
        QTemporaryDir tmp;
        qputenv("NELVI_LOGIN_PROFILE_DIR", tmp.path().toLocal8Bit());
        perfilLogin::instancia().iniciar(QStringLiteral("teste"));
        b.conexao->requisitar({"getVeiculos", 5, "0", 0, true}, nullptr, QVariant(), {0});
        const QString caminho = perfilLogin::instancia().caminho();
        perfilLogin::instancia().finalizar(QStringLiteral("login.ready"));
        qunsetenv("NELVI_LOGIN_PROFILE_DIR");
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 5);
        QCOMPARE(linhas[2].section(QLatin1Char(','), 3, 3), QStringLiteral("\"tcp.getVeiculos.begin\""));
        QCOMPARE(linhas[3].section(QLatin1Char(','), 3, 3), QStringLiteral("\"tcp.getVeiculos.sent\""));
        QCOMPARE(linhas[3].section(QLatin1Char(','), 6, 6), QStringLiteral("9"));
    }

    void recusasDeLogin()
    {
        QTranslator ingles;
        QVERIFY(ingles.load(QStringLiteral(":/translations/nelvi_en_GB.qm")));
        QCoreApplication::installTranslator(&ingles);
        {
            bancada b;
            QVERIFY(b.conectar());
            QSignalSpy recusado(&b.cmds, &comandos::loginRecusado);
            b.conexao->aguardarResposta(1, 3);
            b.sim.recusar(b.id, 1, 3, QString::fromUtf8("A versão corrente do software não é mais aceita. "
                                                        "Por favor atualize para a versão 4.33.0"));
            QVERIFY(recusado.wait(kEspera));
            QCOMPARE(recusado[0][0].toString(),
                     QCoreApplication::translate("comandos", "A versao corrente do software nao e mais aceita. "
                                                             "Por favor atualize para a versao ")
                         + QStringLiteral("4.33.0"));
            QVERIFY(!recusado[0][0].toString().startsWith(QStringLiteral("A versao")));

            // Code 220 translates the service's text; other codes pass it on as received.
            QSignalSpy recusados(&b.cmds, &comandos::comandoRecusado);
            b.conexao->aguardarResposta(220, 4);
            b.conexao->aguardarResposta(2, 5);
            b.sim.recusar(b.id, 220, 4, QStringLiteral("Comando de bloqueio"));
            b.sim.recusar(b.id, 2, 5, QString::fromUtf8("Comando de bloqueio já enviado"));
            QTRY_COMPARE(recusados.count(), 2);
            QCOMPARE(recusados[0][2].toString(), comandos::descricaoComando(2));
            QCOMPARE(recusados[1][2].toString(), QString::fromUtf8("Comando de bloqueio já enviado"));
        }
        QCoreApplication::removeTranslator(&ingles);

        // A temporary connection's authentication refused as a login; a second such refusal
        // is nobody's.
        bancada t(tcpClient::temporaria);
        QVERIFY(t.conectar());
        QSignalSpy recusado(&t.cmds, &comandos::loginRecusado);
        QSignalSpy avisos(t.conexao, &tcpClient::novoEvento);
        t.sim.roteiroSilenciar(85);
        t.conexao->report(nullptr);
        QVERIFY(t.sim.esperarQuadro([](const simQuadro& q) { return tipo(q, 'R'); }));
        t.sim.recusar(t.id, 1, 3, QStringLiteral("Sessão inválida"));
        t.sim.recusar(t.id, 1, 4, QStringLiteral("Sessão inválida"));
        QTRY_COMPARE(avisos.count(), 1);
        QTRY_COMPARE(t.caixas->caixas.size(), 1);  // the box opens once the refusal's read is over
        QCOMPARE(t.caixas->caixas[0].titulo, QStringLiteral("Conexão"));
        QCOMPARE(t.caixas->caixas[0].texto, QStringLiteral("Não foi possível fazer a conexão. Tente novamente."));
        QCOMPARE(avisos[0][1].toList().value(0).toString(), tcpClient::tituloRespostaNaoPedida());
        QCOMPARE(recusado.count(), 0);
    }

    // A connection made without a wait of its own (a temporary one) returns at once and says its
    // outcome once, from the event loop, as state() has it then: made; refused; nobody taking it
    // within its bound; or a proxy that refuses the user and password: asked for them, the
    // connection gives them once and fails there, instead of giving them again at each refusal
    // and staying in the proxy's handshake, still connecting, for its whole bound.
    void conexaoSemEsperaPropria_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::addColumn<bool>("conectada");
        QTest::addColumn<int>("erro");
        QTest::newRow("aceita") << "simulador" << true << -1;
        QTest::newRow("recusada") << "fechada" << false << int(QAbstractSocket::ConnectionRefusedError);
        QTest::newRow("ninguém a toma") << "cheia" << false << int(QAbstractSocket::SocketTimeoutError);
        QTest::newRow("proxy recusa as credenciais") << "proxy" << false
                                                     << int(QAbstractSocket::ProxyAuthenticationRequiredError);
    }
    void conexaoSemEsperaPropria()
    {
        QFETCH(QString, destino);
        QFETCH(bool, conectada);
        QFETCH(int, erro);
        bancada t(tcpClient::temporaria);
        proxyRecusa proxy;
        const auto semProxy = qScopeGuard([] { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); });
        portaCheia cheia;
        if (destino == QLatin1String("simulador")) {
            t.conexao->setServPorta(QStringLiteral("127.0.0.1"), t.sim.porta());
        } else if (destino == QLatin1String("fechada")) {
            QTcpServer s;
            QVERIFY(s.listen(QHostAddress::LocalHost, 0));
            t.conexao->setServPorta(QStringLiteral("127.0.0.1"), s.serverPort());
        } else if (destino == QLatin1String("cheia")) {
            QVERIFY(cheia.cheia);
            t.conexao->setServPorta(QStringLiteral("127.0.0.1"), cheia.porta);
            t.conexao->setEsperaConexao(100);
        } else {
            t.conf.setProxyHabilitado(true);
            t.conf.setProxyHost(QStringLiteral("127.0.0.1"));
            t.conf.setProxyPorta(proxy.porta());
            t.conf.setProxyUsuario(QStringLiteral("u"));
            t.conf.setProxySenha(QStringLiteral("p"));
            proxySessao::aplicar(t.conf.getValoresProxy());
            // Never reached itself: the proxy answers for it (a loopback address goes round any
            // proxy). Without the loopback proxy in force the row stops here, before any connect.
            QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
            QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("127.0.0.1"));
            QCOMPARE(t.conexao->proxy().type(), QNetworkProxy::DefaultProxy);
            t.conexao->setServPorta(QStringLiteral("192.0.2.1"), 9);
        }
        QSignalSpy concluida(t.conexao, &tcpClient::conexaoConcluida);
        t.conexao->iniciarConexao();
        QCOMPARE(concluida.count(), 0);
        QTRY_COMPARE(concluida.count(), 1);
        QCOMPARE(concluida[0][0].toBool(), conectada);
        QCOMPARE(t.conexao->state(), conectada ? QAbstractSocket::ConnectedState : QAbstractSocket::UnconnectedState);
        if (!conectada)
            QCOMPARE(int(t.conexao->error()), erro);
        if (erro == int(QAbstractSocket::SocketTimeoutError))
            QCOMPARE(t.conexao->errorString(), QStringLiteral("o servidor não aceitou a conexão em 1 s"));
        if (destino == QLatin1String("proxy"))
            QVERIFY2(proxy.pedidos <= 3, qPrintable(QString::number(proxy.pedidos)));
        QCoreApplication::processEvents();
        QCOMPARE(concluida.count(), 1);
    }

    // deleteLater() while a frame is half come: no handler stands on it, since a frame reaches
    // its handler only whole, so the connection goes at once and the half frame with it; the
    // rest, sent after, is handled by nobody.
    void excluirDuranteALeitura()
    {
        bancada b;
        QVERIFY(b.conectar());
        QSignalSpy aceitos(&b.cmds, &comandos::comandoAceito);
        QSignalSpy fechada(&b.sim, &simServidor::conexaoFechada);
        QPointer<tcpClient> conexao(b.conexao);
        const QByteArray quadro = hex("41 02 00 01 00 02 00 01 00 aa 01 01 00 bb");
        b.conexao->aguardarResposta(2, 1);
        b.sim.enviarBruto(b.id, quadro.left(9));
        QTRY_VERIFY(conexao->quadroPelaMetade());
        QVERIFY(!conexao->ocupado());
        conexao->deleteLater();
        QTRY_VERIFY(conexao.isNull());
        b.conexao = nullptr;
        b.sim.enviarBruto(b.id, quadro.mid(9));
        QTRY_VERIFY(!fechada.isEmpty());
        QCOMPARE(aceitos.count(), 0);
    }
};

QTEST_MAIN(TestConexao)
#include "test_conexao.moc"
