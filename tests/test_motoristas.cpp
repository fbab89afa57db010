// Drivers, boarding, driver groups and vehicle groups: the requests as the simulator records
// them, the answers as the dispatcher reads them, and the store writes behind them.
#include <QPixmap>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include "ambienteteste.h"
#include "baseteste.h"
#include "conexaosim.h"
#include "ocioso.h"
#include "registrosteste.h"
#include "sessaoteste.h"
#include "base/sdebug.h"
#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"

using simcodec::construtor;

namespace {

// Builds the array element a request carries for a list of ids: each id becomes a row holding one
// u32, and valorArray wraps the rows. An empty list still gives an element, the six bytes 01 00 02
// 00 00 00 that the "board nobody" case spells out, whose last two bytes are the row count.
QByteArray linhasIds(const QList<uint32_t>& ids)
{
    QList<QByteArray> linhas;
    for (uint32_t id : ids)
        linhas << construtor().u32(id).bytes();
    return simcodec::valorArray(linhas);
}

// Looks up what the client stored under the frame's ticket and gives it as a list in both cases,
// so one comparison serves commands that keep a single value and commands that keep several. A
// ticket without data yields a list holding one invalid QVariant, which is why the table below
// writes {QVariant()} and not an empty list.
QVariantList parametros(conexaoSim& c, const simQuadro& q)
{
    const QVariant d = c.cliente.conf.getComando(q.ticket).dados;
    return d.type() == QVariant::List ? d.toList() : QVariantList{d};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data slot once per row.
// The class has no members: a test builds its own conexaoSim, to drive requests and answers
// through the simulator, or its own sessaoTeste, to call the store directly. Most checks follow
// one pattern: attach the signal spy, send the request, wait for the signal, then compare its
// arguments by position.
class TestMotoristas : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other tests, so the environment is ready before a
    // connection or a session is built.
    void initTestCase()
    {
        ambienteTeste::preparar();
        SDebug::instancia().iniciaDebug(0, QString());
    }

    // Each request's elements, byte for byte, and what its ticket keeps.
    void pedidos()
    {
        conexaoSim c;
        tcpClient* p = c.cliente.principal;
        const QByteArray vazio;
        // The 52 seconds are there on purpose: the group requests must send "2024-03-05 14:37:00",
        // with the seconds set to zero.
        const QDateTime quando(QDate(2024, 3, 5), QTime(14, 37, 52));
        const QByteArray foto(1200, 'J');
        // One row of the table: a label shown on failure, the call that sends the request, then
        // the expected command code, the elements in wire order and the data kept with the ticket.
        struct caso {
            const char* nome;
            std::function<void()> enviar;
            uint16_t codigo;
            QList<QByteArray> elementos;
            QVariantList ticket;
        };
        // A request without arguments still carries one empty element, hence {vazio} rather than
        // an empty list. Some elements do not come from the caller: boarding sends a zero u8 and a
        // zero u32 after the rows. The vehicle group id travels as a u64, although its ticket
        // keeps a 32-bit value.
        const QList<caso> casos = {
            {"board", [&] { p->associarMotoristasVeiculo(nullptr, 7, {5, 9}); }, 180,
             {simcodec::u32(7), linhasIds({5, 9}), simcodec::u8(0), simcodec::u32(0)}, {7u}},
            {"board nobody", [&] { p->associarMotoristasVeiculo(nullptr, 7, {}); }, 180,
             {simcodec::u32(7), QByteArray::fromHex("010002000000"), simcodec::u8(0), simcodec::u32(0)}, {7u}},
            {"unboard", [&] { p->desassociarMotoristasVeiculo(nullptr, 7); }, 181, {simcodec::u32(7)}, {7u}},
            {"boarded", [&] { p->getMotoristasEmbarcados(nullptr, 7); }, 222, {simcodec::u32(7)}, {7u}},
            {"detail", [&] { p->getDetalheMotorista(nullptr, 12, false); }, 315, {simcodec::u32(12)}, {12u, false}},
            {"detail for a copy", [&] { p->getDetalheMotorista(nullptr, 12, true); }, 315, {simcodec::u32(12)}, {12u, true}},
            {"delete", [&] { p->excluirCadastroMotorista(nullptr, 12); }, 205, {simcodec::u32(12)}, {12u}},
            {"password", [&] { p->exibirSenhaMotorista(nullptr, 12); }, 216, {simcodec::u32(12)}, {12u}},
            {"register list", [&] { p->getListaMotoristas(nullptr); }, 316, {vazio}, {QVariant()}},
            {"branches", [&] { p->getFiliais(nullptr); }, 206, {vazio}, {QVariant()}},
            {"driver groups", [&] { p->getGrupoMotoristas(nullptr); }, 207, {vazio}, {QVariant()}},
            {"memberships", [&] { p->getDadosMotoristas(nullptr); }, 440, {vazio}, {QVariant()}},
            {"filters", [&] { p->getFiltrosMotorista(nullptr); }, 178, {vazio}, {QVariant()}},
            {"save group", [&] { p->salvarEditarGrupoMotorista(nullptr, 3, 0, QStringLiteral("Leves"), quando); }, 437,
             {simcodec::u32(3), simcodec::u32(0), "Leves", "2024-03-05 14:37:00"}, {QVariant()}},
            {"delete group", [&] { p->excluirGrupoMotorista(nullptr, 3, 8, quando); }, 438,
             {simcodec::u32(3), simcodec::u32(8), "2024-03-05 14:37:00"}, {QVariant()}},
            {"group's drivers", [&] { p->getMotoristaGrupo(nullptr, 8, 3); }, 439,
             {simcodec::u32(8), simcodec::u32(3)}, {QVariant()}},
            {"move driver", [&] { p->setGrupoMotorista(nullptr, 12, 8, 0); }, 441,
             {simcodec::u32(12), simcodec::u32(8), simcodec::u32(0)}, {QVariant()}},
            {"new vehicle group", [&] { p->inserirGrupoVeiculos(nullptr, QStringLiteral("FROTA LESTE"), 1); }, 387,
             {"FROTA LESTE", simcodec::u64(1)}, {QStringLiteral("FROTA LESTE"), 1u}},
            {"rename vehicle group", [&] { p->atualizarGrupoVeiculos(nullptr, QStringLiteral("SUL"), 9); }, 400,
             {"SUL", simcodec::u64(9)}, {QStringLiteral("SUL"), 9u}},
            {"outside group", [&] { p->carregarVeiculosGruposVeiculos(nullptr, 9); }, 389, {simcodec::u32(9)}, {9u}},
            {"inside group", [&] { p->carregarVeiculosGruposVeiculosSelecionados(nullptr, 9); }, 391,
             {simcodec::u32(9)}, {9u}},
            {"group vehicles", [&] { p->associarVeiculosGruposVeiculos(nullptr, 5, {10, 11}); }, 390,
             {simcodec::u32(5), linhasIds({10, 11})}, {5u, 10u, 11u}},
            {"delete vehicle group", [&] { p->excluirGrupoVeiculos(nullptr, 9); }, 392, {simcodec::u32(9)}, {9u}},
            {"logins of group", [&] { p->checkLoginsAntesDeExcluir(nullptr, 9); }, 393, {simcodec::u32(9)}, {9u}},
            {"icon colour", [&] { p->configurarCorIconeVeiculos(nullptr, 3, {10, 11}); }, 274,
             {simcodec::u8(3), linhasIds({10, 11})}, {3, 10u, 11u}},
            {"save driver",
             [&] {
                 // The name is expected in Latin-1, where "José" takes four bytes; UTF-8 would
                 // take five and fail the comparison. The photo's size goes as its own u32, 1200,
                 // just ahead of the photo's bytes. Of all these values the ticket keeps only the
                 // driver id, 0 here.
                 p->inserirAtualizarMotorista(nullptr, 0, QStringLiteral("José"), 'F', QStringLiteral("2020-01-02"), 'F',
                                              QStringLiteral("12345678909"), QStringLiteral("AB"),
                                              QStringLiteral("2026-01-02"), QStringLiteral("(11) 3333-4444"),
                                              QStringLiteral("(11) 99999-8888"), 11, 101, 0xabcdef123ull, 4321, 65535,
                                              uint32_t(foto.size()), foto, 0, 1, 2);
             },
             314,
             {simcodec::u32(0), QStringLiteral("José").toLatin1(), simcodec::u8('F'), "2020-01-02", simcodec::u8('F'),
              "12345678909", "AB", "2026-01-02", "(11) 3333-4444", "(11) 99999-8888", simcodec::u32(11),
              simcodec::u32(101), simcodec::u64(0xabcdef123ull), simcodec::u32(4321), simcodec::u32(65535),
              simcodec::u32(1200), foto, simcodec::u8(0), simcodec::u32(1), simcodec::u32(2)},
             {0u}},
        };
        // Requests go out one at a time and each is taken from the simulator before the next is
        // sent, so a frame is always compared with its own row.
        for (const caso& k : casos) {
            k.enviar();
            const simQuadro q = c.pedido();
            QVERIFY2(q.codigo == k.codigo, k.nome);
            QVERIFY2(q.elementos == k.elementos, k.nome);
            // Tags must count up from 0 without gaps, in the order of the elements: a request with
            // three elements has tags 0, 1, 2.
            QList<uint8_t> tags;
            for (int i = 0; i < k.elementos.size(); ++i)
                tags << uint8_t(i);
            QVERIFY2(q.tags == tags, k.nome);
            QVERIFY2(parametros(c, q) == k.ticket, k.nome);
        }
        // The worked bytes of the icon colour: 35 bytes for colour 3 and vehicles 10 and 11.
        p->configurarCorIconeVeiculos(nullptr, 3, {10, 11});
        const simQuadro q = c.pedido();
        // The total is 5 bytes ahead of the element count, 1 for the count, 4 for the colour
        // element (tag, two length bytes, value) and 25 for the array element (3 + 22).
        QCOMPARE(q.bytes.size(), 35);
        // Read from the sixth byte: count 02; tag 00, length 01 00, value 03; tag 01, length 16
        // 00, which is 22. Those 22 bytes are a 6-byte array head ending in the row count 02 00,
        // then two 8-byte rows, each with one value of length 04 00: 0a for vehicle 10 and 0b for
        // vehicle 11. Numbers are little-endian.
        QCOMPARE(q.bytes.mid(5).toHex(' '), QByteArray("02 00 01 00 03 01 16 00 01 00 02 00 02 00 01 00 04 00 0a 00 00 "
                                                       "00 01 00 04 00 0b 00 00 00"));
    }

    // A photo the frame cannot carry is refused before a ticket is taken.
    void fotoGrandeDemaisRecusada()
    {
        conexaoSim c;
        // An element's length has two bytes, so 65535 is the most it can state; 70000 is past
        // that.
        const QByteArray foto(70000, 'J');
        c.cliente.principal->inserirAtualizarMotorista(nullptr, 0, QStringLiteral("x"), 'F', QString(), 'F', QString(),
                                                       QString(), QString(), QString(), QString(), 1, 0, 0, 1, 1,
                                                       uint32_t(foto.size()), foto, 0, 1, 0);
        // Three things must hold together: nothing reaches the simulator, the user sees exactly
        // one box, and no command is left waiting for an answer that cannot come.
        QVERIFY(c.silencio());
        QCOMPARE(c.caixas->caixas.size(), 1);
        QCOMPARE(c.cliente.conf.quantidadeComandos(), 0);
    }

    // The simulator's register through the dispatcher: the list, a detail with its JPEG photo,
    // a save, the boarded drivers with their state, the branches and groups into the store.
    void respostasDoCadastro()
    {
        conexaoSim c;
        comandos* cmds = c.cliente.cmds;
        tcpClient* p = c.cliente.principal;
        // This is the simulator's own register, so the expected values are read from it instead of
        // being repeated here, and a save can be checked on the receiving side.
        simMotoristas* reg = c.sim.modulo<simMotoristas>();
        QVERIFY(reg);

        QSignalSpy lista(cmds, &comandos::getListaMotoristasOk);
        p->getListaMotoristas(nullptr);
        QVERIFY(lista.wait(kEspera));
        const auto linhas = lista[0][0].value<QList<QStringList>>();
        QCOMPARE(linhas.size(), reg->motoristas.size());
        // Rows keep the register's order, so index 4 is the driver with id 5. Every column arrives
        // as text, the id included.
        QCOMPARE(linhas[4], (QStringList{"5", reg->motoristas[4].nome, "2023-05-10", "0"}));

        QSignalSpy detalhe(cmds, &comandos::getDetalheMotoristaOk);
        p->getDetalheMotorista(nullptr, 1, false);
        QVERIFY(detalhe.wait(kEspera));
        // The reference is used only up to the save below, which adds a driver to this same list
        // and could move its elements.
        const simMotoristas::motorista& m = reg->motoristas[0];
        QCOMPARE(detalhe[0][1].toString(), m.nome);
        QCOMPARE(detalhe[0][2].toString(), QStringLiteral("F"));
        QCOMPARE(detalhe[0][5].toString(), m.documento);
        QCOMPARE(detalhe[0][12].value<uint64_t>(), m.chaveiro);
        QCOMPARE(detalhe[0][14].toUInt(), m.senha);
        // The size proves that the JPEG was decoded into a picture, not merely that bytes arrived.
        QCOMPARE(detalhe[0][15].value<QPixmap>().size(), QSize(160, 120));
        // The request sends only the driver id, so this flag cannot come from the answer: it is
        // the copy flag kept with the ticket.
        QCOMPARE(detalhe[0][16].toBool(), false);

        QSignalSpy salvo(cmds, &comandos::inserirAtualizarMotoristaOk);
        QSignalSpy aceito(cmds, &comandos::comandoAceito);
        // Id 0 asks for a new driver, which is why the register's last entry is the one compared
        // afterwards. The photo is left out with size 0 and an empty array.
        p->inserirAtualizarMotorista(nullptr, 0, QStringLiteral("Novo Motorista"), 'A', QStringLiteral("2024-01-01"), 'R',
                                     QStringLiteral("778899"), QString(), QStringLiteral("2024-01-01"), QString(),
                                     QString(), 11, 0, 0, 777001, 123, 0, QByteArray(), 0, 1, 0);
        // The wait is on the general acceptance, and by the time it returns the save's own signal
        // must have been emitted once as well.
        QVERIFY(aceito.wait(kEspera));
        QCOMPARE(salvo.size(), 1);
        QCOMPARE(salvo[0][0].toUInt(), reg->motoristas.last().id);
        QCOMPARE(reg->motoristas.last().nome, QStringLiteral("Novo Motorista"));

        // Branches and groups replace their tables; the groups' answer is announced twice.
        QSignalSpy grupos(cmds, &comandos::grupoMotoristaOk);
        // Without the clear, the acceptance of the save would still be at index 0 and shift the
        // positions checked below.
        aceito.clear();
        p->getFiliais(nullptr);
        p->getGrupoMotoristas(nullptr);
        // Only the groups' signal is waited for. The branches were asked for first, so their
        // acceptance must already be there, and the one at index 1 belongs to the groups, code
        // 207.
        QVERIFY(grupos.wait(kEspera));
        QCOMPARE(aceito.size(), 2);
        QCOMPARE(aceito[1][0].toUInt(), 207u);
        QCOMPARE(baseTeste::contar(QStringLiteral("filial")), reg->filiais.size());
        QCOMPARE(baseTeste::contar(QStringLiteral("grupoMotorista")), reg->grupos.size());
        // The multiplication has to come first, because 2 / 3 alone is 0 in integers. With six
        // groups it gives 1 + 12 / 3 = 5 entries: the header and the four groups that are not
        // deleted.
        QCOMPARE(c.cliente.conf.getGrupoMotorista().size(), 1 + reg->grupos.size() * 2 / 3);  // header, not deleted

        // A save whose answer does not confirm it is only accepted.
        c.sim.roteiroResponder(314, [](const simQuadro&) { return construtor().u32(9).u8(0).bytes(); });
        // The earlier successful save is still recorded in this spy, and the check for zero would
        // count it.
        salvo.clear();
        aceito.clear();
        p->inserirAtualizarMotorista(nullptr, 9, QStringLiteral("x"), 'A', QString(), 'R', QString(), QString(),
                                     QString(), QString(), QString(), 11, 0, 0, 1, 1, 0, QByteArray(), 0, 1, 0);
        QVERIFY(aceito.wait(kEspera));
        // The scripted answer holds the id 9 and a zero byte. That zero withholds the save's own
        // signal, while comandoAceito is still emitted.
        QCOMPARE(salvo.size(), 0);
    }

    // The column "estado" joins the state letter and its time with a space, as the test does with
    // the signal's arguments. The first array row carries the state and the rows after it the
    // drivers.
    void motoristasEmbarcados_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QStringList>("nomes");
        const QByteArray status = construtor().u8('E').texto(QStringLiteral("2024-05-20 14:32:10")).bytes();
        const QByteArray ana = construtor().u32(5).u32(1005).texto(QStringLiteral("Ana")).texto(QStringLiteral("teste"))
                                   .texto(QString()).bytes();
        QTest::newRow("state and a driver") << simcodec::respostaArrays({status, ana})
                                            << "E 2024-05-20 14:32:10" << QStringList{"Ana"};
        QTest::newRow("only the state") << simcodec::respostaArrays({status}) << "E 2024-05-20 14:32:10"
                                        << QStringList();
        // With a body of a single zero byte the signal is still expected, with the state 'N', an
        // empty time and no drivers; the trailing space in "N " is the separator before that empty
        // time.
        QTest::newRow("no array") << QByteArray(1, '\0') << "N " << QStringList();
    }
    void motoristasEmbarcados()
    {
        QFETCH(QByteArray, corpo);
        QFETCH(QString, estado);
        QFETCH(QStringList, nomes);
        conexaoSim c;
        // The scripted body replaces the simulator's answer to code 222. It is captured by value,
        // so the script holds its own copy.
        c.sim.roteiroResponder(222, [corpo](const simQuadro&) { return corpo; });
        QSignalSpy r(c.cliente.cmds, &comandos::getMotoristasEmbarcadosOk);
        c.cliente.principal->getMotoristasEmbarcados(nullptr, 3);
        QVERIFY(r.wait(kEspera));
        QCOMPARE(QString(QLatin1Char(r[0][6].value<char>())) + QLatin1Char(' ') + r[0][7].toString(), estado);
        QCOMPARE(r[0][2].toStringList(), nomes);
        // Ids and names are parallel lists. Equal sizes also show that the state row was not
        // counted as a driver.
        QCOMPARE(r[0][1].value<QList<uint32_t>>().size(), nomes.size());
    }

    // Answers read wrong make an unexpected answer and emit nothing; a photo that does not
    // decode shows its box; an oversized photo is read and dropped.
    void respostasRuins_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<bool>("inesperada");
        QTest::addColumn<QString>("caixa");
        // A detail answer of `valores` values with a photo of `foto` after the list.
        const auto detalhe = [](int valores, const QByteArray& foto) {
            // Nine texts and seven numbers make 16 values, and the u32 added at the end makes 17,
            // the full count. The photo's size is one of those values, while its bytes follow the
            // list and are not counted in it. The argument only chooses between 16 and 17.
            construtor d;
            for (int i = 0; i < 9; ++i)
                d.texto(QStringLiteral("t"));
            d.u32(1).u32(2).u64(3).u32(4).u32(5).u32(uint32_t(foto.size())).u8(0);
            if (valores > 16)
                d.u32(1);
            return d.bytes() + foto;
        };
        const auto comFoto = [&](const QByteArray& foto) { return detalhe(17, foto); };
        const QByteArray dezesseis = detalhe(16, QByteArray());
        QTest::newRow("detail of 16 values") << 315 << dezesseis << true << QString();
        // The list itself reads correctly here, so the answer is not unexpected; only the picture
        // fails, and that shows as a box.
        QTest::newRow("photo that is no picture") << 315 << comFoto("not a jpeg") << false
                                                  << "Imagem Motorista: Erro ao obter a imagem do motorista.";
        // 4194305 bytes, one more than 4 MiB, so the row sits just past the limit.
        QTest::newRow("photo over 4 MiB") << 315 << comFoto(QByteArray(4 * 1024 * 1024 + 1, 'x')) << true << QString();
        // This row expects both effects: the unexpected-answer event and a box for the user.
        QTest::newRow("group vehicles unread") << 390 << QByteArray(1, '\0') << true
                                               << "Associar Veiculos com o Grupo: Erro ao fazer a associacao.";
        QTest::newRow("move with one value") << 441 << construtor().u32(5).bytes() << true << QString();
    }
    void respostasRuins()
    {
        QFETCH(int, codigo);
        QFETCH(QByteArray, corpo);
        QFETCH(bool, inesperada);
        QFETCH(QString, caixa);
        conexaoSim c;
        c.sim.roteiroResponder(uint16_t(codigo), [corpo](const simQuadro&) { return corpo; });
        QSignalSpy detalhe(c.cliente.cmds, &comandos::getDetalheMotoristaOk);
        QSignalSpy movido(c.cliente.cmds, &comandos::setGrupoMotoristaOk);
        QSignalSpy evento(c.cliente.principal, &tcpClient::novoEvento);
        tcpClient* p = c.cliente.principal;
        // The scripted code decides which request is sent, since a script only answers its own
        // command. The last branch serves 441.
        if (codigo == 315)
            p->getDetalheMotorista(nullptr, 1, false);
        else if (codigo == 390)
            p->associarVeiculosGruposVeiculos(nullptr, 1, {2});
        else
            p->setGrupoMotorista(nullptr, 5, 0, 1);
        c.pedido();
        // In these cases no success signal will come, so there is nothing to wait for by name. The
        // zero counts below mean something only once both sides have gone idle.
        QVERIFY(esperarOcioso(c.sim, c.cliente.raiz.get()));  // the answer read and handled
        QCOMPARE(detalhe.size() + movido.size(), 0);
        QCOMPARE(evento.size(), inesperada ? 1 : 0);
        QStringList caixas;
        // Title and text are joined as "title: text", the form of the "caixa" column, where an
        // empty string stands for no box at all.
        for (const caixaGravada& k : c.caixas->caixas)
            caixas << k.titulo + QStringLiteral(": ") + k.texto;
        QCOMPARE(caixas, caixa.isEmpty() ? QStringList() : QStringList{caixa});
        // The connection reads on: the next answer arrives whole.
        c.sim.roteiroLimpar(uint16_t(codigo));
        // Had a bad answer left bytes unread, for instance those of the oversized photo, they
        // would be taken for the start of the next answer and this list would not arrive.
        QSignalSpy lista(c.cliente.cmds, &comandos::getListaMotoristasOk);
        p->getListaMotoristas(nullptr);
        QVERIFY(lista.wait(kEspera));
    }

    // The smaller answers: verdicts, filters, moves, the group check without a ticket, the
    // colour's two signals in order, and vehicle texts sent as UTF-8.
    void respostasCurtas()
    {
        conexaoSim c;
        comandos* cmds = c.cliente.cmds;
        tcpClient* p = c.cliente.principal;
        simMotoristas* reg = c.sim.modulo<simMotoristas>();

        QSignalSpy veredito(cmds, &comandos::comandoAceitoEmbarqueMotoristaMultiplo);
        // The register names a vehicle whose login is in use. Boarding on it is answered with
        // verdict 2, which arrives as the signal's third argument after the code 180.
        p->associarMotoristasVeiculo(nullptr, reg->veiculoLoginEmUso, {1});
        QVERIFY(veredito.wait(kEspera));
        QCOMPARE(veredito[0][0].toUInt(), 180u);
        QCOMPARE(veredito[0][2].toUInt(), 2u);

        c.sim.roteiroResponder(178, [](const simQuadro&) {
            return construtor().texto(QStringLiteral("Agregado$|$$|$Terceiro")).texto(QStringLiteral("Chaveiro")).bytes();
        });
        QSignalSpy filtros(cmds, &comandos::getFiltrosMotoristaOk);
        p->getFiltrosMotorista(nullptr);
        QVERIFY(filtros.wait(kEspera));
        // The separator is "$|$", so "Agregado$|$$|$Terceiro" splits into "Agregado", an empty
        // entry and "Terceiro". The empty entry must be kept. A text without a separator gives a
        // list of one.
        QCOMPARE(filtros[0][1].toStringList(), (QStringList{"Agregado", "", "Terceiro"}));
        QCOMPARE(filtros[0][2].toStringList(), QStringList{"Chaveiro"});

        QSignalSpy movido(cmds, &comandos::setGrupoMotoristaOk);
        // Index 1 is driver 2. The group passed as its present one is read from the register, so
        // the move starts from where the driver really is; the last argument, 0, is the
        // destination and comes back in the signal.
        p->setGrupoMotorista(nullptr, 2, reg->motoristas[1].grupo, 0);
        QVERIFY(movido.wait(kEspera));
        QCOMPARE(movido[0][1].toUInt(), 2u);
        QCOMPARE(movido[0][2].toUInt(), 0u);

        QSignalSpy logins(cmds, &comandos::checkloginsOk);
        p->checkLoginsAntesDeExcluir(nullptr, 1);
        p->checkLoginsAntesDeExcluir(nullptr, 2);
        // Both checks are sent without waiting in between, and a spy's wait could return after the
        // first, so the count is polled until both are in. The answers must come in sending order,
        // group 1 and then group 2.
        QVERIFY(QTest::qWaitFor([&] { return logins.size() == 2; }, kEspera));
        QCOMPARE(logins[0][0].toUInt(), 1u);
        QCOMPARE(logins[1][0].toUInt(), 2u);

        // Both signals write into one list, because two separate spies would show that each fired
        // but not which came first.
        QStringList ordem;
        connect(cmds, &comandos::comandoAceito, this, [&](uint16_t codigo, uint16_t) { ordem << QString::number(codigo); });
        connect(cmds, &comandos::configurarCorIconeVeiculosOk, this, [&](uint16_t) { ordem << QStringLiteral("cor"); });
        p->configurarCorIconeVeiculos(nullptr, 6, {1, 2});
        QVERIFY(QTest::qWaitFor([&] { return ordem.size() == 2; }, kEspera));
        QCOMPARE(ordem, (QStringList{"274", "cor"}));
        // The simulator's fleet must hold the new colour too, so the request was applied and not
        // just acknowledged.
        QCOMPARE(c.sim.frota().veiculos()[1].corIcone, uint8_t(6));

        c.sim.roteiroResponder(389, [](const simQuadro&) {
            // The text goes in as raw UTF-8 bytes. "Caminhão Baú" has 12 characters but 14 bytes,
            // so reading it as Latin-1 would give two characters too many and fail the comparison.
            return simcodec::respostaArrays({construtor().u32(7).valor(QByteArrayLiteral("ABC1D23"))
                                                 .valor(QStringLiteral("Caminhão Baú").toUtf8()).bytes()});
        });
        QSignalSpy fora(cmds, &comandos::carregarVeiculosGruposVeiculosOk);
        p->carregarVeiculosGruposVeiculos(nullptr, 1);
        QVERIFY(fora.wait(kEspera));
        QCOMPARE(fora[0][1].value<QList<QStringList>>(),
                 (QList<QStringList>{{"7", "ABC1D23", QStringLiteral("Caminhão Baú")}}));
    }

    // A deleted driver leaves the store; a store that fails shows "Erro" at once, also for the
    // uniqueness check, which then reports that it could not check.
    void escritasNoBanco()
    {
        sessaoTeste s;
        s.conf.insFilial(11, QStringLiteral("Matriz"), 1);
        s.conf.insMotorista(5, QStringLiteral("Ana"), QString(), QString(), QString(), QString(), QString(), 1, 1005, 0,
                            QString(), QStringLiteral("F"), QStringLiteral("12345678909"));
        bool ok = false;
        // The new data repeats the stored driver's document, so the check names the driver who
        // holds it and the field that clashes. The flag tells whether the check could run at all,
        // not whether it found a clash.
        QCOMPARE(s.conf.validaMotorista(QStringLiteral("12345678909"), QStringLiteral("F"), 1, 0, 11, &ok),
                 (QStringList{"Ana", "DOCUMENTO"}));
        QVERIFY(ok);
        s.conf.apagaMotorista(5);
        // Ana was the only driver inserted, so an empty table proves that her row is gone.
        QCOMPARE(baseTeste::contar(QStringLiteral("motorista")), 0);
        QVERIFY(s.caixas->caixas.isEmpty());

        // Dropping the table makes the next statements on it fail, which is how the error path is
        // reached.
        QVERIFY(baseTeste::executar(QStringLiteral("drop table motorista")));
        s.conf.apagaMotorista(5);
        QCOMPARE(s.titulos(), QStringList{"Erro"});
        QVERIFY(s.caixas->caixas[0].texto.startsWith(QStringLiteral("Erro ao deletar motorista da tabela motorista.")));
        // An empty list would also be the answer when nothing clashes. Only the flag, now false,
        // separates "no clash" from "could not check", so a caller has to test it first.
        QCOMPARE(s.conf.validaMotorista(QStringLiteral("1"), QStringLiteral("F"), 1, 0, 11, &ok), QStringList());
        QVERIFY(!ok);
        QCOMPARE(s.titulos(), (QStringList{"Erro", "Erro"}));
    }

    // The new colour reaches the store and, through a fresh read, the grid and the map.
    void corDoIcone()
    {
        sessaoTeste s;
        s.conf.insVeiculo(registrosTeste::veiculo(3, QStringLiteral("ABC1234")));
        // The redraw signal carries a position record, so the vehicle needs a stored position as
        // well as its own row.
        s.conf.insVeiculo_posicao(registrosTeste::posicao(3));
        QCOMPARE(s.conf.getVeiculo(3).getVeiCorIcone(), uint8_t(9));  // now cached
        QList<uint32_t> redesenhados;
        connect(&s.conf, &cliConf::sigInsVeiculo_posicao, this,
                [&](const dadosVeiculo_posicao& p) { redesenhados << p.getVeipveioid(); });
        s.conf.atuVeiculoCorIcone(0, 3);
        // The read above cached colour 9. Getting 0 here shows that the update did not leave the
        // old copy in use, and that 0 is stored as a colour like the others.
        QCOMPARE(s.conf.getVeiculo(3).getVeiCorIcone(), uint8_t(0));
        QCOMPARE(redesenhados, QList<uint32_t>{3});
        // The arguments are the colour first and then the vehicle: colour 4 for vehicle 99. With
        // no such vehicle the list of redraws stays as it was, and no error box appears.
        s.conf.atuVeiculoCorIcone(4, 99);  // no such vehicle: nothing to redraw
        QCOMPARE(redesenhados, QList<uint32_t>{3});
        QVERIFY(s.caixas->caixas.isEmpty());
    }
};

// Supplies main() with the application object that QPixmap needs. The .moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestMotoristas)
#include "test_motoristas.moc"
