// The service simulator: frame reading, login, keep-alive, scripted rules and the fleet.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include "simcodec.h"
#include "simfrota.h"
#include "simservidor.h"

namespace {
// QByteArray::fromHex skips characters that are not hex digits, so the spaces only mark fields. A
// frame opens with a type byte, a 16-bit code and, except in the login, a 16-bit ticket, low byte
// first: "43 3e00 0700" is type C, code 62, ticket 7. A list follows as a count byte, then a tag
// byte, a 16-bit length and the value for each element.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// Login frame written by hand: version 1.4.32.0, then the ten login elements.
QByteArray quadroLogin(const QByteArray& usuario, const QByteArray& senha, uint16_t sessao)
{
    // The high length byte is fixed at zero, so a value passed here must be shorter than 256
    // bytes.
    auto el = [](int tag, const QByteArray& v) {
        return QByteArray(1, char(tag)) + char(v.size()) + '\0' + v;
    };
    QByteArray sess(2, '\0');
    // The session id goes low byte first: 0x1234 is sent as 34 12. Zero asks for the main login,
    // and the id received from that login asks for the events connection.
    sess[0] = char(sessao & 0xFF);
    sess[1] = char(sessao >> 8);
    // The four version bytes stand where other frames carry the ticket, which is why login answers
    // are expected with ticket 0. The 0a at the end is the element count and must match the number
    // of el() calls below it.
    return hex("4c 0100 01 04 20 00 0a") + el(0, usuario) + el(1, usuario) + el(2, senha)
        + el(3, "127.0.0.1") + el(4, sess) + el(5, "pt_BR") + el(6, "5.15.2")
        + el(7, "America/Sao_Paulo") + el(8, QByteArray(1, '\0')) + el(9, "{}");
}

// A bare client: writes bytes, and reads while the simulator (same thread) runs.
class cliente
{
public:
    // connectToHost only starts the connection. The macro then runs the event loop until it is up,
    // which also lets a simulator living in this same thread accept it.
    explicit cliente(quint16 porta)
    {
        s.connectToHost(QHostAddress::LocalHost, porta);
        QTRY_VERIFY_WITH_TIMEOUT(s.state() == QAbstractSocket::ConnectedState, kEspera);
    }
    // The flush hands the bytes to the system at once where it can, so that separate calls can
    // reach the simulator as separate pieces, as the sliced-frame test needs.
    void enviar(const QByteArray& b)
    {
        s.write(b);
        s.flush();
    }
    // Waits for exactly n more bytes (or gives what came by the tests' bound).
    QByteArray ler(int n, int ms = kEspera)
    {
        // The wait runs the event loop in short steps, and that is when the simulator gets to read
        // and answer. A blocking read here would stop both ends.
        QElapsedTimer t;
        t.start();
        while (buf.size() < n && t.elapsed() < ms) {
            QTest::qWait(2);
            buf.append(s.readAll());
        }
        // Bytes beyond n stay in buf for the next read, so consecutive calls walk through the
        // stream without losing anything. After a timeout r is shorter than n, and just those
        // bytes are removed.
        const QByteArray r = buf.left(n);
        buf.remove(0, r.size());
        return r;
    }
    // Mostly used to show silence: it waits the full time, then gives whatever came, including
    // bytes left over from ler. An empty result means nothing arrived within that time.
    QByteArray tudo(int ms = 150)
    {
        QTest::qWait(ms);
        buf.append(s.readAll());
        const QByteArray r = buf;
        buf.clear();
        return r;
    }
    QTcpSocket s;
    QByteArray buf;
};

// Reads a whole answer list after a 5-byte header.
QList<simcodec::elemento> listaDaResposta(cliente& c, QByteArray* cab)
{
    *cab = c.ler(5);
    // The list has no total length in front, so it is read one byte at a time and parsed again
    // until it is complete. This stops exactly at its end and leaves a following frame in the
    // client's buffer. If bytes stop coming, the result is an empty list.
    QByteArray corpo = c.ler(1);
    QList<simcodec::elemento> els;
    int fim = 0;
    while (simcodec::lerLista(corpo, 0, &els, &fim) != simcodec::leitura::ok) {
        const QByteArray mais = c.ler(1);
        if (mais.isEmpty())
            return {};
        corpo += mais;
    }
    return els;
}

// Reads an array answer after its 5-byte header: the count (one byte, or four), then each
// array as one element; gives every row.
QList<QList<simcodec::elemento>> linhasDaResposta(cliente& c, QByteArray* cab, int bytesContagem = 1)
{
    *cab = c.ler(5);
    // The count is of arrays, not rows: a long answer is spread over several arrays, and their
    // rows are joined here in order.
    const int arrays = int(simcodec::numero(c.ler(bytesContagem)));
    QList<QList<simcodec::elemento>> todas;
    for (int a = 0; a < arrays; ++a) {
        // These three bytes are the array element's tag and its 16-bit length, which says how many
        // bytes to read next.
        const QByteArray el = c.ler(3);
        const QByteArray valor = c.ler(int(simcodec::numero(el.mid(1, 2))));
        QList<QList<simcodec::elemento>> linhas;
        if (!simcodec::lerValorArray(valor, &linhas))
            return {};
        todas += linhas;
    }
    return todas;
}

// True for exactly n elements tagged 0 to n-1 in that order, so a missing, repeated or swapped
// value fails even when the count is right.
bool tagsEmOrdem(const QList<simcodec::elemento>& linha, int n)
{
    if (linha.size() != n)
        return false;
    for (int i = 0; i < n; ++i)
        if (linha[i].tag != i)
            return false;
    return true;
}
}

// QtTest runs the private slots as tests in order, and a slot ending in _data supplies the rows
// for the test of the same name. Tests that talk over sockets build their own simulator, so
// sessions, rules and recorded frames do not pass from one to another. Simulator and clients share
// one thread: bytes move while a wait runs the event loop, so a check on the other side's state
// has to follow a wait or a read.
class TestSim : public QObject
{
    Q_OBJECT
private slots:
    void leQuadrosDoCliente_data();
    void leQuadrosDoCliente();
    void recusaBytesInvalidos_data();
    void recusaBytesInvalidos();
    void codecListaEArray();
    void quadrosFatiadosEJuntos();
    void loginPrincipalEventosETemporaria();
    void loginRecusado();
    void respostasAtrasadasComoNaHora();
    void keepAlive();
    void regrasRoteirizadas();
    void respostasCortadas();
    void exigirLoginRecusaRequisicao();
    void quadroInvalidoFechaSoAquelaConexao();
    void envioFatiadoChegaInteiro();
    void geradorDeterministico();
    void frotaCobreOsComandos();
    void cargaLeveListavel();
    void cadeiaDeLogin_data();
    void cadeiaDeLogin();
    void respostasVaziasPorCodigo();
    void cadaCodigoTemUmaResposta();
    void fluxoDeEventos();
};

// The column elementos counts the list's elements, and bruto the raw bytes that follow the list,
// outside any element. The reader has to learn that raw size from the list, at a place that
// depends on the code.
void TestSim::leQuadrosDoCliente_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<char>("tipo");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("ticket");
    QTest::addColumn<int>("elementos");
    QTest::addColumn<int>("bruto");

    // A request without parameters still has a list: count 1, then tag 0 with length 0. Hence one
    // element, not zero.
    QTest::newRow("C sem parametros") << hex("43 3e00 0700 01 000000") << 'C' << 62 << 7 << 1 << 0;
    QTest::newRow("C excluirRota") << hex("43 1900 0300 01 00 0400 07000000") << 'C' << 25 << 3 << 1 << 0;
    QTest::newRow("K") << hex("4b 0000 0900 01 000000") << 'K' << 0 << 9 << 1 << 0;
    QTest::newRow("L") << quadroLogin("teste", "teste", 0) << 'L' << 1 << 0 << 10 << 0;
    // This type has no list: a 16-bit session id and a 16-byte key follow the header directly.
    // They count neither as elements nor as raw bytes, so both columns are 0.
    QTest::newRow("R") << hex("52 5500 0400 3412 000102030405060708090a0b0c0d0e0f") << 'R' << 85 << 4 << 0 << 0;
    // An acknowledgement is the bare five-byte header, complete without even a count byte.
    QTest::newRow("A") << hex("41 0500 2200") << 'A' << 5 << 34 << 0 << 0;
    QTest::newRow("N") << hex("4e 0600 2300 01 00 0300 657272") << 'N' << 6 << 35 << 1 << 0;
    // Point ids after the point-group save: byte count in element 3.
    QTest::newRow("C 111 ids") << hex("43 6f00 0700 04 00 0400 03000000 01 0100 47 02 0100 01 03 0400 08000000"
                                      "0a000000 0b000000") << 'C' << 111 << 7 << 4 << 8;
    // Element 3 holds 0x10, so 16 raw bytes follow: the doubles 1.0 and 2.0.
    QTest::newRow("C 32 vertices") << hex("43 2000 0600 04 00 0100 41 01 0100 00 02 0400 02000000 03 0400 10000000"
                                          "000000000000f03f 0000000000000040") << 'C' << 32 << 6 << 4 << 16;
    // A raw size of zero is valid: the frame ends with its list.
    QTest::newRow("C 268 sem pontos") << hex("43 0c01 0500 04 00 0200 5231 01 0400 c8000000 02 0100 00 03 0400 00000000")
                                      << 'C' << 268 << 5 << 4 << 0;
    // For this code the raw size is in element 1, which holds 3, matching the three bytes 61 62
    // 63. Elements 0 and 2 hold 9 and 0.
    QTest::newRow("C 221 arquivo") << hex("43 dd00 0100 03 00 0400 09000000 01 0400 03000000 02 0400 00000000 616263")
                                   << 'C' << 221 << 1 << 3 << 3;
    // Element 1 is six bytes long here, and its last four hold 2, the number of raw bytes that
    // follow.
    QTest::newRow("C 220 arquivo") << hex("43 dc00 0200 02 00 0400 02000000 01 0600 010002000000 7a7a")
                                   << 'C' << 220 << 2 << 2 << 2;
}

void TestSim::leQuadrosDoCliente()
{
    QFETCH(QByteArray, bytes);
    QFETCH(char, tipo);
    QFETCH(int, codigo);
    QFETCH(int, ticket);
    QFETCH(int, elementos);
    QFETCH(int, bruto);

    // Every proper prefix is incomplete; the whole frame plus the start of the next is one frame.
    for (int n = 0; n < bytes.size(); ++n) {
        // The loop starts at n = 0, so an empty buffer also counts as incomplete and not as an
        // error. A reader that judged too early would drop connections whose frames arrive in
        // pieces.
        simQuadro q;
        int usados = 0;
        QCOMPARE(int(simLeitorQuadros::ler(bytes.left(n), &q, &usados, nullptr)),
                 int(simLeitorQuadros::resultado::incompleto));
    }
    simQuadro q;
    int usados = 0;
    // The extra "K" is the first byte of a next frame. It must not be counted in usados or copied
    // into q.bytes, or the following frame would lose its start.
    QCOMPARE(int(simLeitorQuadros::ler(bytes + "K", &q, &usados, nullptr)),
             int(simLeitorQuadros::resultado::ok));
    QCOMPARE(usados, bytes.size());
    QCOMPARE(q.tipo, tipo);
    QCOMPARE(int(q.codigo), codigo);
    QCOMPARE(int(q.ticket), ticket);
    QCOMPARE(q.elementos.size(), elementos);
    // tags runs parallel to elementos: the values are in one list and their tags in the other, so
    // the sizes must agree.
    QCOMPARE(q.tags.size(), elementos);
    QCOMPARE(q.bruto.size(), bruto);
    QCOMPARE(q.bytes, bytes);
}

void TestSim::recusaBytesInvalidos_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("tipo desconhecido") << hex("58 0000 0000");
    // The code bytes b5 02 are 0x02b5, or 693.
    QTest::newRow("codigo alem da tabela") << hex("43 b502 0100 01 000000");
    QTest::newRow("keep-alive com codigo") << hex("4b 0100 0100 01 000000");
    QTest::newRow("login com outro codigo") << hex("4c 0200 01 04 20 00 00");
    // The list itself is well formed, but code 111 takes its raw size from element 3 and just
    // element 0 is present. More bytes could not repair that, so it is invalid and not incomplete.
    QTest::newRow("bloco bruto sem tamanho") << hex("43 6f00 0100 01 00 0400 03000000");
    // Read as a signed number, ffffffff is -1, which cannot be a byte count.
    QTest::newRow("bloco bruto negativo") << hex("43 6f00 0100 01 03 0400 ffffffff");
}

void TestSim::recusaBytesInvalidos()
{
    QFETCH(QByteArray, bytes);
    simQuadro q;
    int usados = 0;
    QByteArray erro;
    // The difference between invalid and incomplete matters: incomplete makes a connection wait
    // for more bytes, while invalid closes it.
    QCOMPARE(int(simLeitorQuadros::ler(bytes, &q, &usados, &erro)),
             int(simLeitorQuadros::resultado::invalido));
    QVERIFY(!erro.isEmpty());
}

void TestSim::codecListaEArray()
{
    // Values and the list layout, against bytes written out by hand.
    QCOMPARE(simServidor::lista({{0, QByteArray()}}), hex("01 00 0000"));
    // The builder numbers the elements from 0 in call order. Text is Latin-1, so ç is the single
    // byte e7, and the double -25.5 is written low byte first.
    QCOMPARE(simcodec::construtor().u16(0x1234).texto(QStringLiteral("ç")).f64(-25.5).bytes(),
             hex("03 00 0200 3412 01 0100 e7 02 0800 00000000008039c0"));
    QCOMPARE(simcodec::i32(-2), hex("feffffff"));
    // Bit 40 falls in the sixth byte of the low-byte-first value.
    QCOMPARE(simcodec::u64(1ull << 40), hex("0000000000010000"));
    // Array of vehicle ids 7 and 9, as the client sends it.
    const QByteArray arr = simcodec::valorArray({simcodec::construtor().u32(7).bytes(),
                                                 simcodec::construtor().u32(9).bytes()});
    // Read from the left: one element, tag 0, length 2, holding the row count 2. Each row is then
    // a list of its own: one element, tag 0, length 4, and the id.
    QCOMPARE(arr, hex("01 00 0200 0200 01 00 0400 07000000 01 00 0400 09000000"));
    QList<QList<simcodec::elemento>> linhas;
    QVERIFY(simcodec::lerValorArray(arr, &linhas));
    QCOMPARE(linhas.size(), 2);
    QCOMPARE(simcodec::numero(linhas[1][0].valor), 9ull);
    // An array must fill its value exactly: one byte too few and one byte too many are both
    // refused.
    QVERIFY(!simcodec::lerValorArray(arr.left(arr.size() - 1), &linhas));
    QVERIFY(!simcodec::lerValorArray(arr + "x", &linhas));
    // Zero rows is a valid array, and the call must leave linhas empty although the variable was
    // used for rows before.
    QVERIFY(simcodec::lerValorArray(hex("01 00 0200 0000"), &linhas));
    QVERIFY(linhas.isEmpty());

    // Answers bigger than one element are split over several arrays.
    QList<QByteArray> muitas;
    // One row takes 1 + 1 + 2 + 1000 = 1004 bytes, so 100 rows take 100400. An element's 16-bit
    // length stops at 65535, and two arrays are therefore needed.
    const QByteArray linha = simcodec::construtor().texto(QString(1000, 'a')).bytes();
    for (int i = 0; i < 100; ++i)
        muitas << linha;
    const QByteArray resp = simcodec::respostaArrays(muitas);
    QCOMPARE(int(uint8_t(resp[0])), 2);
    int pos = 1, total = 0;
    for (int a = 0; a < 2; ++a) {
        // pos points at an array element's tag, so the length is at pos + 1 and the value at pos +
        // 3. Ending exactly at resp.size() shows that no byte lies outside the two arrays.
        const int len = int(simcodec::numero(resp.mid(pos + 1, 2)));
        QVERIFY(simcodec::lerValorArray(resp.mid(pos + 3, len), &linhas));
        total += linhas.size();
        pos += 3 + len;
    }
    QCOMPARE(pos, resp.size());
    QCOMPARE(total, 100);
    // With no rows there is still one array: count 1, tag 0, length 6, and inside it the six bytes
    // of an array with zero rows.
    QCOMPARE(simcodec::respostaArrays({}), hex("01 00 0600 01 00 0200 0000"));
}

void TestSim::quadrosFatiadosEJuntos()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    const QByteArray a = hex("43 0900 0100 01 000000");
    const QByteArray b = hex("43 6f00 0200 04 00 0400 03000000 01 0100 47 02 0100 01 03 0400 08000000"
                             "0a000000 0b000000");
    const QByteArray k = hex("4b 0000 0300 01 000000");
    // The first write ends three bytes into frame b, in the middle of its header, so the simulator
    // must answer a and keep the rest until more comes.
    c.enviar(a + b.left(3));
    QTest::qWait(20);
    // The short wait after each byte lets the event loop run, so that the simulator can meet the
    // frame at many different cut points, in the list as well as in the raw block.
    for (int i = 3; i < b.size(); ++i) {
        c.enviar(b.mid(i, 1));
        QTest::qWait(1);
    }
    c.enviar(k);
    // The keep-alive was sent last on the same connection, so once it is recorded the two frames
    // before it have been read as well.
    QVERIFY(sim.esperarQuadro([](const simQuadro& q) { return q.tipo == 'K'; }));
    const QList<simQuadro> r = sim.recebidos();
    QCOMPARE(r.size(), 3);
    QCOMPARE(r[0].bytes, a);
    QCOMPARE(r[1].bytes, b);
    QCOMPARE(r[1].bruto, hex("0a000000 0b000000"));
    QCOMPARE(r[2].ticket, uint16_t(3));
    QCOMPARE(r[1].conexao, r[0].conexao);
    // The answers came in order: the acceptance, the saved group's id, the keep-alive answer.
    QCOMPARE(c.ler(6 + 13 + 6), hex("41 0900 0100 00 41 6f00 0200 01 00 0400 03000000 4b 0000 0300 00"));
    sim.limparRecebidos();
    QVERIFY(sim.recebidos().isEmpty());
}

void TestSim::loginPrincipalEventosETemporaria()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    QCOMPARE(sim.conexaoPrincipal(), -1);
    cliente principal(sim.porta());
    principal.enviar(quadroLogin("teste", "teste", 0));
    QByteArray cab;
    const auto els = listaDaResposta(principal, &cab);
    QCOMPARE(cab, hex("41 0100 0000"));
    QCOMPARE(els.size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(int(els[i].tag), i);
    const uint16_t pid = uint16_t(simcodec::numero(els[0].valor));
    // Zero must not be given out as an id, because a login carrying session 0 is a main login.
    QVERIFY(pid != 0);
    QCOMPARE(pid, sim.sessao());
    QCOMPARE(els[0].valor.size(), 2);
    QCOMPARE(els[2].valor, simcodec::u64(~0ull));
    QCOMPARE(els[5].valor.size(), 4);
    QCOMPARE(els[7].valor.size(), 16);
    QCOMPARE(els[7].valor, sim.chaveSessao());
    QCOMPARE(sim.conexaoPrincipal(), sim.recebidos().first().conexao);

    // The events connection logs in with the session id.
    cliente eventos(sim.porta());
    eventos.enviar(quadroLogin("teste", "teste", pid));
    listaDaResposta(eventos, &cab);
    QCOMPARE(cab, hex("41 0100 0000"));
    // The events login came on a later connection, which has the higher id.
    QVERIFY(sim.conexaoEventos() > sim.conexaoPrincipal());
    QCOMPARE(sim.conexoes().size(), 2);

    // A temporary connection authenticates with the session id and key; a wrong key is refused.
    const QByteArray idSessao = simcodec::u16(pid);
    cliente temp(sim.porta());
    // A temporary connection sends no user or password, just the id and key taken from the main
    // login. Its acceptance is the bare header, without a count byte, and the silence checked
    // below confirms that.
    temp.enviar(hex("52 5500 0900") + idSessao + sim.chaveSessao());
    QCOMPARE(temp.ler(5), hex("41 5500 0900"));
    QCOMPARE(temp.tudo(), QByteArray());
    cliente falsa(sim.porta());
    QByteArray chave = sim.chaveSessao();
    // Changing one bit is enough to make the key wrong while its length stays right, so the
    // refusal comes from the comparison and not from the frame's form.
    chave[0] = char(chave[0] ^ 1);
    falsa.enviar(hex("52 5500 0a00") + idSessao + chave);
    QCOMPARE(falsa.ler(5), hex("4e 5500 0a00"));

    // An events login with a session id that is not the current one is refused.
    cliente intruso(sim.porta());
    intruso.enviar(quadroLogin("teste", "teste", uint16_t(pid + 1)));
    QCOMPARE(intruso.ler(5), hex("4e 0100 0000"));

    // Closing the main connection ends the session.
    QSignalSpy fechadas(&sim, &simServidor::conexaoFechada);
    // The id has to be kept before the disconnect, since conexaoPrincipal() gives -1 afterwards.
    const int idPrincipal = sim.conexaoPrincipal();
    principal.s.disconnectFromHost();
    // The simulator learns of the disconnect through the event loop, so the signal is waited for
    // before the session is checked.
    QTRY_COMPARE(fechadas.size(), 1);
    QCOMPARE(fechadas.first().first().toInt(), idPrincipal);
    QCOMPARE(sim.conexaoPrincipal(), -1);
    QCOMPARE(sim.sessao(), uint16_t(0));
}

void TestSim::loginRecusado()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    c.enviar(quadroLogin("teste", "errada", 0));
    // In Latin-1 an accented letter is one byte, so the size is the number of characters.
    const QByteArray texto = QStringLiteral("Usuário ou senha inválidos").toLatin1();
    // Five header bytes, then four for the list's count, tag and length, then the text.
    QCOMPARE(c.ler(5 + 4 + texto.size()),
             hex("4e 0100 0000 01 00") + simcodec::u16(uint16_t(texto.size())) + texto);
    QCOMPARE(sim.conexaoPrincipal(), -1);
    // The administrator is accepted with its own masks.
    simConfig cfg;
    // Entry 1 is the admin login: the mask set here must come back in element 3 of that user's
    // answer.
    cfg.logins[1].permComandos = 0x80;
    simServidor sim2(cfg);
    QVERIFY(sim2.escutar());
    cliente a(sim2.porta());
    a.enviar(quadroLogin("admin", "admin", 0));
    QByteArray cab;
    const auto els = listaDaResposta(a, &cab);
    QCOMPARE(cab, hex("41 0100 0000"));
    QCOMPARE(els.value(3).valor, simcodec::u64(0x80));
}

// A late login or temporary-connection answer is the one it would have had at once: the
// login accepted with its values, the connection's acceptance with nothing after it.
void TestSim::respostasAtrasadasComoNaHora()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    // Codes 1 and 85 are the login and the temporary connection's authentication.
    sim.roteiroAtrasar(1, 5);
    sim.roteiroAtrasar(85, 5);
    cliente principal(sim.porta());
    principal.enviar(quadroLogin("teste", "teste", 0));
    QByteArray cab;
    const auto els = listaDaResposta(principal, &cab);
    QCOMPARE(cab, hex("41 0100 0000"));
    QCOMPARE(els.size(), 8);
    QCOMPARE(els[7].valor, sim.chaveSessao());
    cliente temp(sim.porta());
    temp.enviar(hex("52 5500 0900") + simcodec::u16(sim.sessao()) + sim.chaveSessao());
    QCOMPARE(temp.ler(5), hex("41 5500 0900"));
    // Silence proves something only when no delayed answer is still pending, so the simulator must
    // be idle before the last check.
    QVERIFY(QTest::qWaitFor([&sim] { return sim.ocioso(); }, kEspera));
    QCOMPARE(temp.tudo(), QByteArray());
}

void TestSim::keepAlive()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    // The ticket 0x1234 must come back unchanged. The answer's list has count 0, although the
    // request carried one empty element.
    c.enviar(hex("4b 0000 3412 01 000000"));
    QCOMPARE(c.ler(6), hex("4b 0000 3412 00"));
    QCOMPARE(c.tudo(), QByteArray());
}

void TestSim::regrasRoteirizadas()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    sim.roteiroRecusar(9, QStringLiteral("não"));
    // The function gives just the list; the simulator puts the header with the request's code and
    // ticket in front. The request below carries 0x29 = 41, so the answer holds 42 = 0x2a.
    sim.roteiroResponder(7, [](const simQuadro& q) {
        return simcodec::construtor().u32(uint32_t(simcodec::numero(q.elementos.value(0))) + 1).bytes();
    });
    sim.roteiroSilenciar(5);
    c.enviar(hex("43 0900 0100 01 000000"));
    QCOMPARE(c.ler(5 + 7), hex("4e 0900 0100 01 00 0300 6ee36f"));
    c.enviar(hex("43 0700 0200 01 00 0400 29000000"));
    QCOMPARE(c.ler(5 + 8), hex("41 0700 0200 01 00 0400 2a000000"));
    c.enviar(hex("43 0500 0300 01 000000"));
    // The request must be recorded before the silence is checked; otherwise the test could pass
    // because the request had not arrived yet.
    QVERIFY(sim.esperarQuadro([](const simQuadro& q) { return q.codigo == 5; }));
    QCOMPARE(c.tudo(), QByteArray());
    // Without a rule: the generic acceptance.
    sim.roteiroLimpar(9);
    c.enviar(hex("43 0900 0400 01 000000"));
    QCOMPARE(c.ler(6), hex("41 0900 0400 00"));
    // Scripted frames go out as given; event acknowledgements are recorded.
    const int id = sim.recebidos().first().conexao;
    // Code 8 and ticket 77 appear in the frame as 0800 and 4d00. The client's acknowledgement
    // repeats both, and the ticket is what finds it below.
    sim.enviarEvento(id, 8, 77, simcodec::construtor().texto(QStringLiteral("oi")).bytes());
    QCOMPARE(c.ler(5 + 6), hex("45 0800 4d00 01 00 0200 6f69"));
    c.enviar(hex("41 0800 4d00"));
    QVERIFY(sim.esperarQuadro([](const simQuadro& q) { return q.tipo == 'A' && q.ticket == 77; }));
    // An empty reason still makes a list with one element of length 0, so this refusal is 9 bytes
    // long. The three raw bytes follow it with no header, giving the 12 read below.
    sim.recusar(id, 9, 1, QString());
    sim.enviarBruto(id, "xyz");
    QCOMPARE(c.ler(12), hex("4e 0900 0100 01 00 0000") + "xyz");
    // The login itself can be refused by a rule.
    sim.roteiroRecusar(1, QStringLiteral("A versão corrente do software não é mais aceita."));
    c.enviar(quadroLogin("teste", "teste", 0));
    // Just the header is read, because the reason text that follows is not checked here.
    QCOMPARE(c.ler(5), hex("4e 0100 0000"));
    QCOMPARE(sim.conexaoPrincipal(), -1);
}

// A cut keeps the answer's first bytes, header included, and leaves the connection open; a cut
// no shorter than the answer sends it whole and says so. Each cut met is listed.
void TestSim::respostasCortadas()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    QList<QList<int>> semEfeito;
    QObject::connect(&sim, &simServidor::corteSemEfeito,
                     [&](uint16_t pedido, int bytes, int tamanho) { semEfeito << QList<int>{pedido, bytes, tamanho}; });
    // Three bytes cover the type and the code, so the answer stops before its ticket.
    sim.roteiroCortar(9, 3);
    c.enviar(hex("43 0900 0100 01 000000"));
    QCOMPARE(c.ler(3), hex("41 0900"));
    QCOMPARE(c.tudo(), QByteArray());
    QCOMPARE(sim.conexoes().size(), 1);
    // The generic acceptance is 6 bytes long: a cut of 6 or more cuts nothing.
    for (int bytes : {6, 40}) {
        sim.roteiroCortar(9, bytes);
        c.enviar(hex("43 0900 0200 01 000000"));
        QCOMPARE(c.ler(6), hex("41 0900 0200 00"));
    }
    // Two reports for three cuts: the cut of 3 took effect, while 6 and 40 did not.
    QCOMPARE(semEfeito.size(), 2);
    // The values are the request's code, the cut asked for and the answer's real length.
    QCOMPARE(semEfeito.at(1), (QList<int>{9, 40, 6}));
    const QList<simServidor::corte> cortes = sim.cortes();
    QCOMPARE(cortes.size(), 3);
    QVERIFY(cortes.at(0).cortou() && !cortes.at(1).cortou() && !cortes.at(2).cortou());
    QCOMPARE(cortes.at(0).pedido, uint16_t(9));
    // tamanho is the length of the whole answer, 6, not the 3 bytes that went out.
    QCOMPARE(cortes.at(0).tamanho, 6);
}

void TestSim::exigirLoginRecusaRequisicao()
{
    simConfig cfg;
    cfg.exigirLogin = true;
    simServidor sim(cfg);
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    c.enviar(hex("43 0900 0100 01 000000"));
    QCOMPARE(c.ler(5), hex("4e 0900 0100"));
    // The refusal's reason is still unread after the header. It has to be drained here, or
    // listaDaResposta would take it for the start of the login answer.
    c.tudo();
    c.enviar(quadroLogin("teste", "teste", 0));
    QByteArray cab;
    listaDaResposta(c, &cab);
    c.enviar(hex("43 0900 0200 01 000000"));
    QCOMPARE(c.ler(6), hex("41 0900 0200 00"));
}

void TestSim::quadroInvalidoFechaSoAquelaConexao()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    cliente ruim(sim.porta());
    cliente bom(sim.porta());
    QSignalSpy fechadas(&sim, &simServidor::conexaoFechada);
    // This must come before the bytes that cause the warning. QtTest also fails the test if the
    // expected message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("malformed frame"));
    // One write carries a whole good frame followed by bytes of an unknown type, so the reader
    // meets the error with a valid frame already taken from the same buffer.
    ruim.enviar(hex("43 0900 0100 01 000000 58 0102"));
    QTRY_COMPARE(fechadas.size(), 1);
    QTRY_COMPARE(ruim.s.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(sim.recebidos().size(), 1); // the good frame before the bad bytes was kept
    bom.enviar(hex("4b 0000 0100 01 000000"));
    QCOMPARE(bom.ler(6), hex("4b 0000 0100 00"));
    QCOMPARE(sim.conexoes().size(), 1);
}

void TestSim::envioFatiadoChegaInteiro()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    // This frame serves to get the connection's id from the recorded frames. Its six-byte answer
    // is then read away so that it does not mix with the sliced body.
    c.enviar(hex("4b 0000 0100 01 000000"));
    QVERIFY(sim.esperarQuadro([](const simQuadro& q) { return q.tipo == 'K'; }));
    c.ler(6);
    const QByteArray corpo = QByteArray(100, 'z');
    sim.enviarFatiado(sim.recebidos().first().conexao, corpo, 7, 2);
    QCOMPARE(c.ler(100), corpo);
    // Closing on command.
    sim.fecharConexao(sim.recebidos().first().conexao);
    QTRY_COMPARE(c.s.state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(sim.conexoes().isEmpty());
}

void TestSim::geradorDeterministico()
{
    const QDateTime t(QDate(2026, 12, 11), QTime(8, 0), Qt::UTC);
    // a and b have equal arguments, while c differs in the seed alone. The fixed time keeps the
    // generated data independent of the clock.
    simFrota a(30, 7, 12, t), b(30, 7, 12, t), c(30, 8, 12, t);
    QCOMPARE(a.veiculos().size(), 30);
    QCOMPARE(a.ocorrencias().size(), 12);
    // Joining the bytes of several answers lets one comparison cover clients, vehicles, positions,
    // points, occurrences and drivers.
    const auto todas = [](const simFrota& f) {
        return f.respostaClientes() + f.respostaVeiculos() + f.respostaPosicoes() + f.respostaPontos()
            + f.respostaOcorrencias() + f.respostaMotoristas();
    };
    QCOMPARE(todas(a), todas(b));
    QVERIFY(todas(a) != todas(c));
    // Positions fall around São Paulo, stamped in the service's zone.
    for (const simPosicao& p : a.posicoes()) {
        QVERIFY(p.latitude < -23.4 && p.latitude > -23.8);
        QVERIFY(p.longitude < -46.4 && p.longitude > -46.85);
    }
    QList<QList<simcodec::elemento>> linhas;
    const QByteArray pos = a.respostaPosicoes();
    // mid(4) drops the array count, the tag and the 16-bit length, leaving the array value. As
    // extra bytes are refused, this also needs the answer to fit in one array.
    QVERIFY(simcodec::lerValorArray(pos.mid(4), &linhas));
    const QString data = simcodec::latin1(linhas[0][1].valor);
    QCOMPARE(QDateTime::fromString(data, "yyyy-MM-dd HH:mm:ss").isValid(), true);
    // 08:00 UTC is 05:00 at UTC-3, the latest time a position may carry. Comparing text works
    // because year, month, day and time stand in that order with fixed widths.
    QVERIFY(simcodec::latin1(linhas[0][1].valor) <= QStringLiteral("2026-12-11 05:00:00"));
    // Moving keeps a vehicle inside the area and stamps the new time.
    const simPosicao& p = a.mover(0, t.addSecs(60));
    QCOMPARE(p.data, t.addSecs(60));
}

// A run-sized fleet holds every kind of function menu, every device the commands address, the
// accessories, both block types and the positions a block command tells apart.
void TestSim::frotaCobreOsComandos()
{
    const QDateTime agora(QDate(2026, 12, 11), QTime(8, 0), Qt::UTC);
    const simFrota f(1000, 1, 0, agora);
    // Each trait found becomes a text label, and the set drops repeats. The expected labels below
    // must be spelled exactly as they are built here.
    QSet<QString> visto;
    for (const simVeiculo& v : f.veiculos()) {
        visto << QStringLiteral("M%1/C%2").arg(v.equipModelo).arg(v.equipClasse) << QStringLiteral("C%1").arg(v.equipClasse)
              << QStringLiteral("acessorio %1").arg(v.serial0) << QStringLiteral("acessorio %1").arg(v.serial1)
              << QStringLiteral("porta %1").arg(v.portaBloqueio) << QStringLiteral("mpba %1").arg(v.mpba)
              << QStringLiteral("satelital %1").arg(v.satelital) << QStringLiteral("operacao %1").arg(v.operacao);
        for (uint8_t a : v.atuadores)
            visto << QStringLiteral("atuador %1").arg(a);
        for (uint8_t s : v.sensores)
            visto << QStringLiteral("sensor %1").arg(s);
    }
    // A position counts as old when it is more than 300 seconds before agora; at exactly 300 it is
    // still recent.
    for (const simPosicao& p : f.posicoes())
        visto << QStringLiteral("%1 km/h %2").arg(p.velocidade).arg(p.data.secsTo(agora) > 300 ? "antiga" : "recente");
    QStringList esperados{"M1/C0", "M0/C0", "M0/C24", "M3/C41", "M14/C179", "M10/C113", "C103", "C107",
                          "porta 0", "porta 1", "mpba 0", "mpba 1", "satelital 1", "operacao 1",
                          "5 km/h recente", "6 km/h recente", "6 km/h antiga"};
    esperados << QStringLiteral("M24/C0");
    for (int a : {202, 203, 224, 235, 238})
        esperados << QStringLiteral("acessorio %1").arg(a);
    for (int a : {240, 197, 228, 245, 252, 253, 254, 232, 211, 233})
        esperados << QStringLiteral("atuador %1").arg(a);
    for (int s : {243, 242, 231, 241, 196, 227, 229, 246, 247, 248, 249, 250, 251, 207, 206})
        esperados << QStringLiteral("sensor %1").arg(s);
    // The label is the failure message, so a failing run names the missing trait.
    for (const QString& e : esperados)
        QVERIFY2(visto.contains(e), qPrintable(e));
}

// The light-cargo alert menu shows for any vehicle of class 107 or 108, while its form lists
// only those of the models 15, 18, 13, 22 and 8: the default fleet has such vehicles and no
// vehicle of those classes that the form would leave out.
void TestSim::cargaLeveListavel()
{
    // Size and seed come from a default simConfig, so a change to either default is checked here
    // too.
    const simFrota f(simConfig().veiculos, simConfig().semente, 0, QDateTime(QDate(2026, 12, 11), QTime(8, 0), Qt::UTC));
    int listaveis = 0;
    for (const simVeiculo& v : f.veiculos()) {
        if (v.equipClasse != 107 && v.equipClasse != 108)
            continue;
        QVERIFY2(QList<uint8_t>({15, 18, 13, 22, 8}).contains(v.equipModelo), qPrintable(QString::number(v.equipModelo)));
        ++listaveis;
    }
    // Without this, a fleet with no vehicle of class 107 or 108 would pass, since the loop would
    // have checked nothing.
    QVERIFY(listaveis > 0);
}

void TestSim::cadeiaDeLogin_data()
{
    QTest::addColumn<QByteArray>("pedido");
    QTest::addColumn<int>("bytesContagem");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("valores");
    QTest::newRow("clientes 368") << hex("43 7001 0100 01 000000") << 1 << 1 << 4;
    QTest::newRow("clientes 4") << hex("43 0400 0100 01 000000") << 1 << 1 << 4;
    // The row count comes from the catalogue itself, so adding an entry there needs no change
    // here.
    QTest::newRow("atuadores") << hex("43 0800 0200 01 000000") << 1 << simFrota::tamanhoCatalogo() << 4;
    QTest::newRow("veiculos") << hex("43 0500 0300 01 000000") << 1 << 20 << 46;
    QTest::newRow("ultimas posicoes") << hex("43 0600 0400 01 000000") << 1 << 20 << 56;
    QTest::newRow("pontos") << hex("43 2900 0500 01 000000") << 1 << 5 << 12;
    // The six rows follow ocorrenciasPendentes, and the 20 rows of vehicles and positions follow
    // veiculos, both set in cadeiaDeLogin.
    QTest::newRow("ocorrencias") << hex("43 2a00 0600 04 00 0400 00000000 01 0400 05000000 02 0000 03 0000")
                                 << 1 << 6 << 11;
    QTest::newRow("relatorios") << hex("43 7b00 0700 01 000000") << 1 << 22 << 9;
    // This answer has a four-byte array count instead of one byte. Reading it with the wrong width
    // would shift everything after it.
    QTest::newRow("motoristas") << hex("43 3d01 0800 01 000000") << 4 << 4 << 13;
    QTest::newRow("notificacoes") << hex("43 8101 0900 01 000000") << 1 << 4 << 8;
    QTest::newRow("idiomas") << hex("43 a501 0a00 01 000000") << 1 << 3 << 3;
}

void TestSim::cadeiaDeLogin()
{
    QFETCH(QByteArray, pedido);
    QFETCH(int, bytesContagem);
    QFETCH(int, linhas);
    QFETCH(int, valores);
    simConfig cfg;
    cfg.veiculos = 20;
    cfg.ocorrenciasPendentes = 6;
    simServidor sim(cfg);
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    c.enviar(pedido);
    QByteArray cab;
    const auto rows = linhasDaResposta(c, &cab, bytesContagem);
    // An answer repeats the request's code and ticket, so its header is the request's with the
    // type changed to A.
    QCOMPARE(cab, QByteArray("A") + pedido.mid(1, 4));
    QCOMPARE(rows.size(), linhas);
    for (const auto& r : rows)
        QVERIFY(tagsEmOrdem(r, valores));
    QCOMPARE(c.tudo(20), QByteArray()); // nothing left over: the answer is exactly that long
}

void TestSim::respostasVaziasPorCodigo()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    cliente c(sim.porta());
    // The scalar answers of the chain.
    const struct { const char* pedido; const char* resposta; } casos[] = {
        {"43 5901 0100 01 000000", "41 5901 0100 01 00 0400 00000000"},        // chat: not authorised
        {"43 5201 0200 01 000000", "41 5201 0200 01 00 0400 00000000"},        // not a managing company
        {"43 a601 0300 01 000000", "41 a601 0300 02 00 0200 0100 01 0100 30"},  // system language, no zone
        {"43 c201 0400 01 00 0200 0100", "41 c201 0400 01 00 0200 0000"},       // look and feel
        {"43 7d00 0500 01 000000", "41 7d00 0500 03 00 0400 68010000 01 0400 400b0000 02 0100 00"},  // expiry: 6 h, 2 days
        {"43 2c01 0600 01 000000", "41 2c01 0600"},                           // a code the client stubs
        {"43 1b00 0800 01 000000", "41 1b00 0800 00"},                        // empty array answer
    };
    for (const auto& k : casos) {
        // The answers are read one after another from the same stream, so a byte too many in one
        // would spoil the next comparison. The code 2c01 answer is therefore exactly its header,
        // without even a count byte. In the expiry answer, 0x168 is 360 minutes and 0xb40 is 2880.
        c.enviar(hex(k.pedido));
        QCOMPARE(c.ler(hex(k.resposta).size()), hex(k.resposta));
    }
    QCOMPARE(c.tudo(20), QByteArray());
    // A vehicle's pending occurrences are only that vehicle's.
    const uint32_t v = sim.frota().ocorrencias().first().veiculo;
    // Element 2 carries the vehicle to filter by, and element 1 of each returned row names its
    // vehicle. The id comes from an occurrence in the fleet, so at least one row must match.
    c.enviar(hex("43 9501 0900 03 00 0400 00000000 01 0400 05000000 02 0400") + simcodec::u32(v));
    QByteArray cab;
    const auto rows = linhasDaResposta(c, &cab);
    QVERIFY(!rows.isEmpty());
    for (const auto& r : rows)
        QCOMPARE(uint32_t(simcodec::numero(r[1].valor)), v);
}

// Every area registers its own codes: a code answered by two modules would hide one of them.
void TestSim::cadaCodigoTemUmaResposta()
{
    simServidor sim;
    // No listening is needed: the check runs on a simulator that has just been constructed.
    QCOMPARE(sim.codigosRepetidos(), QList<uint16_t>());
}

void TestSim::fluxoDeEventos()
{
    simServidor sim;
    QVERIFY(sim.escutar());
    // The flow is started before anyone logs in, so the zero count checked after the first login
    // shows that the main connection alone does not set events going.
    sim.iniciarEventos(500);
    cliente principal(sim.porta());
    principal.enviar(quadroLogin("teste", "teste", 0));
    QByteArray cab;
    listaDaResposta(principal, &cab);
    QTest::qWait(100);
    QCOMPARE(sim.eventosEnviados(), 0); // nothing before the events connection
    cliente eventos(sim.porta());
    eventos.enviar(quadroLogin("teste", "teste", sim.sessao()));
    listaDaResposta(eventos, &cab);
    QTRY_VERIFY(sim.eventosEnviados() >= 20);
    sim.pararEventos();
    // A short pause after stopping, before the count is taken as final and used as the number of
    // frames to read.
    QTest::qWait(60);
    const int enviados = sim.eventosEnviados();
    // Read until as many whole frames as were sent are in, however late they come.
    QByteArray todos;
    const auto inteiros = [&todos] {
        int n = 0, pos = 0, fim = 0;
        QList<simcodec::elemento> els;
        while (pos + 5 <= todos.size() && simcodec::lerLista(todos, pos + 5, &els, &fim) == simcodec::leitura::ok) {
            els.clear();
            pos = fim;
            ++n;
        }
        return n;
    };
    QVERIFY(QTest::qWaitFor([&] { todos += eventos.tudo(0); return inteiros() >= enviados; }, kEspera));
    // One more read after the target is reached, so that surplus frames would show up as n
    // differing from enviados below.
    todos += eventos.tudo(0);
    QCOMPARE(principal.tudo(0), QByteArray());
    // Every event is a whole frame: a position with 56 values or an occurrence with 9.
    int n = 0, pos = 0, ocorrencias = 0;
    while (pos < todos.size()) {
        QCOMPARE(todos[pos], 'E');
        const int codigo = int(simcodec::numero(todos.mid(pos + 1, 2)));
        QList<simcodec::elemento> els;
        int fim = 0;
        QCOMPARE(int(simcodec::lerLista(todos, pos + 5, &els, &fim)), int(simcodec::leitura::ok));
        QVERIFY(codigo == 5 || codigo == 6);
        QVERIFY(tagsEmOrdem(els, codigo == 5 ? 56 : 9));
        ocorrencias += codigo == 6;
        // Tickets start at 1 and rise by one across both kinds of event, so a lost, repeated or
        // reordered frame is noticed.
        QCOMPARE(int(simcodec::numero(todos.mid(pos + 3, 2))), n + 1); // tickets count up
        pos = fim;
        ++n;
    }
    QCOMPARE(n, enviados);
    // At least one event must be a position; occurrences alone would fail.
    QVERIFY(ocorrencias < n);
}

// Starts a QCoreApplication without a GUI, which gives the event loop that the sockets and waits
// need.
QTEST_GUILESS_MAIN(TestSim)
#include "test_sim.moc"
