// Wire protocol without a socket: the list packer, arrays, event frames and the list readers,
// against byte strings written out by hand.
#include <QtTest>
#include <cstring>
#include <set>

#include "net/fontebytes.h"
#include "net/leitorlista.h"
#include "net/montadorlista.h"
#include "net/valorarray.h"

namespace {

QByteArray hex(const char* texto)
{
    return QByteArray::fromHex(QByteArray(texto));  // blanks and bars are skipped
}

QByteArray montar(const char* formato, std::initializer_list<valorParametro> v, int capacidade = 65536)
{
    QByteArray b(capacidade, '\0');
    const int n = montadorLista::montarParametros(formato, reinterpret_cast<uint8_t*>(b.data()), capacidade, true, v);
    return n < 0 ? QByteArray("refused") : b.left(n);
}

}  // namespace

class TestProtocolo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SDebug_silencio(); }

    void empacotaCadaLetra_data()
    {
        QTest::addColumn<QByteArray>("obtido");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("0 vazio") << montar("0", {0, 0}) << hex("01 | 00 00 00");
        QTest::newRow("bloquear 1234") << montar("U", {1234u, 0}) << hex("01 | 00 04 00 d2 04 00 00");
        QTest::newRow("setSensorInibicao") << montar("UuuH", {10u, 0, 0, 1, 1, 2, 0, 3})
                                           << hex("04 | 00 04 00 0a 00 00 00 | 01 01 00 00 | 02 01 00 01 | 03 02 00 00 00");
        QTest::newRow("iniOperacaoRvs") << montar("UUUs", {10u, 0, 3u, 1, 4u, 2, "", 3})
                                        << hex("04 | 00 04 00 0a 00 00 00 | 01 04 00 03 00 00 00 | 02 04 00 04 00 00 00 | 03 00 00");
        QTest::newRow("cancelarComando") << montar("LUU", {uint64_t(77), 0, 5u, 1, 10u, 2})
                                         << hex("03 | 00 08 00 4d 00 00 00 00 00 00 00 | 01 04 00 05 00 00 00 | 02 04 00 0a 00 00 00");
        QTest::newRow("L acima de 32 bits") << montar("L", {uint64_t(0x1122334455667788ull), 0})
                                            << hex("01 | 00 08 00 88 77 66 55 44 33 22 11");
        QTest::newRow("negativos") << montar("chi", {int8_t(-1), 0, int16_t(-2), 1, -3, 2})
                                   << hex("03 | 00 01 00 ff | 01 02 00 fe ff | 02 04 00 fd ff ff ff");
        QTest::newRow("double") << montar("d", {1.5, 7}) << hex("01 | 07 08 00 00 00 00 00 00 00 f8 3f");
        QTest::newRow("letra desconhecida") << montar("UzU", {1u, 0, 2u, 1})
                                            << hex("02 | 00 04 00 01 00 00 00 | 01 04 00 02 00 00 00");
        QTest::newRow("texto latin-1") << montar("s", {QStringLiteral("ação"), 0}) << hex("01 | 00 04 00 61 e7 e3 6f");
        QTest::newRow("texto com NUL") << montar("s", {QByteArray("ab\0cd", 5), 0}) << hex("01 | 00 02 00 61 62");
        QTest::newRow("x com tamanho") << montar("x", {QByteArray("abcdef"), 3, 4}) << hex("01 | 03 04 00 61 62 63 64");
        QTest::newRow("x maior que os dados") << montar("x", {QByteArray("ab"), 0, 3}) << QByteArray("refused");
        QTest::newRow("valores faltando") << montar("UU", {1u, 0}) << QByteArray("refused");
        QTest::newRow("nao cabe") << montar("U", {1u, 0}, 7) << QByteArray("refused");
        QTest::newRow("cabe exato") << montar("U", {1u, 0}, 8) << hex("01 00 04 00 01 00 00 00");
    }
    void empacotaCadaLetra()
    {
        QFETCH(QByteArray, obtido);
        QFETCH(QByteArray, esperado);
        QCOMPARE(obtido.toHex(' '), esperado.toHex(' '));
    }

    void listaRecusadaNaoEscreve()
    {
        uint8_t b[16];
        std::memset(b, 0xAA, sizeof b);
        QCOMPARE(montadorLista::montarParametros("Us", b, 12, true, {1u, 0, "abc", 1}), -1);
        for (uint8_t x : b)
            QCOMPARE(x, uint8_t(0xAA));
        const QByteArray grande(65536, 'a');
        QCOMPARE(montadorLista::montarParametros("x", nullptr, 1 << 20, true, {grande, 0, grande.size()}), -1);
        QCOMPARE(montadorLista::montarParametros("x", nullptr, 1 << 20, true, {grande, 0, 65535}), 65539);
    }

    // The array of setAtuador (vehicle 10, output 240 on) and of the panic-test list.
    void arraysDosExemplos()
    {
        valorArray atuadores;
        QCOMPARE(atuadores.adicionarElementoArray("uu", {uint8_t(240), 0, uint8_t(1), 1}), 9);
        QCOMPARE(atuadores.finalizarArray(), 15);
        QCOMPARE(montar("Ux", {10u, 0, atuadores.bytes(), 1, atuadores.finalizarArray()}).toHex(' '),
                 hex("02 | 00 04 00 0a 00 00 00 | 01 0f 00 01 00 02 00 01 00 02 00 01 00 f0 01 01 00 01").toHex(' '));

        valorArray ids;
        ids.adicionarLinha("U", {10u});
        ids.adicionarLinha("U", {11u});
        QCOMPARE(ids.bytes().toHex(' '),
                 hex("01 00 02 00 02 00 | 01 00 04 00 0a 00 00 00 | 01 00 04 00 0b 00 00 00").toHex(' '));

        valorArray vazio;
        QCOMPARE(vazio.bytes().toHex(' '), hex("01 00 02 00 00 00").toHex(' '));
    }

    // 8 bytes per id: 8,191 ids fill 65,534 bytes; one more passes the element's limit and the
    // whole array is refused by the packer.
    void arrayGrandeDemaisERecusado()
    {
        valorArray a;
        for (uint32_t i = 0; i < 8191; ++i)
            QCOMPARE(a.adicionarLinha("U", {i}), 8);
        QCOMPARE(a.finalizarArray(), 65534);
        QVERIFY(a.valido());
        QCOMPARE(a.adicionarLinha("U", {1u}), -1);
        QVERIFY(!a.valido());
        QCOMPARE(a.finalizarArray(), -1);
        QCOMPARE(montadorLista::montarParametros("x", nullptr, 1 << 20, true, {a.bytes(), 0, a.bytes().size()}), -1);
    }

    void quadrosDeEvento()
    {
        uint8_t b[64];
        uint8_t* fim = nullptr;
        QCOMPARE(montadorLista::montar_ack(b, &fim, 7, 5), 5);
        QCOMPARE(fim, b + 5);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(b), 5).toHex(' '), hex("41 05 00 07 00").toHex(' '));
        const int n = montadorLista::montar_nack(b, sizeof b, 9, 6, "ab");
        QCOMPARE(QByteArray(reinterpret_cast<char*>(b), n).toHex(' '), hex("4e 06 00 09 00 | 01 00 02 00 61 62").toHex(' '));
        // A reason longer than the buffer is cut, never written past it.
        QCOMPARE(montadorLista::montar_nack(b, 20, 9, 6, QByteArray(100, 'x')), 20);
    }

    // ---- readers ----

    void listaVaziaEUmByte()
    {
        fonteMemoria f(hex("00 ff"));
        leitorLista l(f);
        uint32_t a = 0;
        QCOMPARE(l.parser({campo(a)}), 0);
        QCOMPARE(f.posicao(), qint64(1));
    }

    // Tags grow, each below the element count or naming one of the destinations: a list may
    // leave parameters out and carry more than the handler reads.
    void casamentoDeTags_data()
    {
        QTest::addColumn<QByteArray>("lista");
        QTest::addColumn<int>("guardados");
        QTest::addColumn<QList<uint32_t>>("valores");  // after reading into 3 destinations of 7
        // Tag 2 skips the middle destination, which keeps its 7.
        QTest::newRow("tags 0 2") << hex("02 | 00 04 00 01 00 00 00 | 02 04 00 03 00 00 00") << 2
                                  << QList<uint32_t>{1, 7, 3};
        // A fourth value, which the handler does not read, is dropped.
        QTest::newRow("valor a mais")
            << hex("04 | 00 04 00 01 00 00 00 | 01 04 00 02 00 00 00 | 02 04 00 03 00 00 00 | 03 01 00 09") << 3
            << QList<uint32_t>{1, 2, 3};
        QTest::newRow("só a última") << hex("01 | 02 04 00 05 00 00 00") << 1 << QList<uint32_t>{7, 7, 5};
    }
    void casamentoDeTags()
    {
        QFETCH(QByteArray, lista);
        QFETCH(int, guardados);
        QFETCH(QList<uint32_t>, valores);
        fonteMemoria f(lista + "\x5a");
        leitorLista l(f);
        uint32_t d[3] = {7, 7, 7};
        QCOMPARE(l.parser({campo(d[0]), campo(d[1]), campo(d[2])}), guardados);
        QCOMPARE((QList<uint32_t>{d[0], d[1], d[2]}), valores);
        QCOMPARE(f.restantes(), qint64(1));  // every element consumed, stream in step
        QVERIFY(!l.falhou());
    }

    // An element that cannot be in step with its frame stops the reader at its header, before
    // its value: what follows is the next frame, and nothing of it is taken as the rest of this
    // one, nor waited for. The same elements as an array's only row stop the array reader, at
    // its layout or at the row; a count or length past the row is there only a row running past
    // the array's end, whose own length holds the stream in step: the array ends with no row.
    // Destinations: u32, text, u32 (tags 0 to 2).
    void elementoForaDePasso_data()
    {
        QTest::addColumn<QByteArray>("elementos");  // the count byte, then the elements
        QTest::addColumn<int>("guardados");
        QTest::addColumn<int>("lidos");             // bytes the list reader took
        QTest::addColumn<bool>("noArray");          // out of step as an array's row too
        const QByteArray u = hex("00 04 00 01 00 00 00");
        const QByteArray t = hex("01 02 00 6f 6b");
        // The count runs past: the next frame's type byte comes as a tag that a list of three
        // elements, read into three destinations, does not have.
        QTest::newRow("contagem além") << hex("05") + u + t << 2 << 1 + 7 + 5 + 3 << false;
        QTest::newRow("tag repetida") << hex("03") + u + hex("00 04 00 02 00 00 00") + t << 1 << 1 + 7 + 3 << true;
        QTest::newRow("tag voltando") << hex("03") + u + hex("02 04 00 03 00 00 00") + t << 2 << 1 + 7 + 7 + 3 << true;
        QTest::newRow("tag que a lista não tem") << hex("02") + u + hex("03 01 00 09") << 1 << 1 + 7 + 3 << true;
    }
    void elementoForaDePasso()
    {
        QFETCH(QByteArray, elementos);
        QFETCH(int, guardados);
        QFETCH(int, lidos);
        QFETCH(bool, noArray);
        const QByteArray seguinte = hex("45 05 00 09 00 | 01 00 04 00 2a 00 00 00");
        uint32_t u = 0, w = 0;
        char txt[16] = {0};
        const destinoLista d[] = {campo(u), texto(txt), campo(w)};
        fonteMemoria f(elementos + seguinte);
        leitorLista l(f);
        QCOMPARE(l.parser(d, 3), guardados);
        QVERIFY(l.foraDePasso());
        QVERIFY(!l.perdido());  // it never asked for more than was there
        QCOMPARE(int(f.posicao()), lidos);
        QVERIFY(w != 42u);  // the next frame's 42 is nowhere

        const QByteArray valor = hex("01 00 02 00 01 00") + elementos;
        fonteMemoria g(hex("00") + QByteArray(1, char(valor.size())) + hex("00") + valor + seguinte);
        leitorLista m(g);
        if (m.parser_array() != 0xFF) {
            QCOMPARE(int(m.iniciarLeituraArray()), 1);
            QCOMPARE(m.get_next_element(d, 3), -1);
        }
        QCOMPARE(m.foraDePasso(), noArray);
        QVERIFY(!m.perdido());
        QVERIFY(g.posicao() <= 3 + valor.size());
        QVERIFY(w != 42u);
    }

    // A field of fixed size that is no number (the session key) takes only its own length: any
    // other refuses the frame in step.
    void bytesDeTamanhoFixo()
    {
        uint8_t chave[16] = {0};
        fonteMemoria f(hex("01 00 0f 00") + QByteArray(15, 'k') + "\x5a");
        leitorLista l(f);
        QCOMPARE(l.parser({bytesExatos(chave, sizeof chave)}), 0);
        QVERIFY(l.recusado() && !l.foraDePasso() && !l.perdido());
        QCOMPARE(l.tagRecusada(), 0);
        QCOMPARE(f.restantes(), qint64(1));
        QCOMPARE(chave[0], uint8_t(0));
        fonteMemoria h(hex("01 00 11 00") + QByteArray(17, 'k') + "\x5a");
        leitorLista n(h);
        QCOMPARE(n.parser({bytesExatos(chave, sizeof chave)}), 0);
        QVERIFY(n.recusado() && !n.foraDePasso() && !n.perdido());
        QCOMPARE(h.restantes(), qint64(1));
        fonteMemoria g(hex("01 00 10 00") + QByteArray(16, 'k'));
        leitorLista m(g);
        QCOMPARE(m.parser({bytesExatos(chave, sizeof chave)}), 1);
        QCOMPARE(chave[15], uint8_t('k'));
    }

    // A number (or the key) of any other width, its element whole in the frame, is a bad value
    // in step, however wide: the list, or the array holding it as a row, is refused at its tag
    // and read to its end, and the next frame's first byte is the next one read. A length
    // running past what the stream holds is read as any element's is: the stream ends inside
    // it, and nothing is taken for out of step.
    void larguraErradaEmPasso_data()
    {
        QTest::addColumn<int>("tipo");  // 1, 2, 4, 8: unsigned of that width; -8: double; 16: the key
        QTest::addColumn<int>("largura");
        const struct {
            const char* nome;
            int tipo;
        } tipos[] = {{"u8", 1}, {"u16", 2}, {"u32", 4}, {"u64", 8}, {"double", -8}, {"chave", 16}};
        for (const auto& t : tipos)
            for (int largura : {9, 12, 16, 17, 255})
                if (largura != qAbs(t.tipo) && (largura != 17 || t.tipo == 16))
                    QTest::newRow(qPrintable(QStringLiteral("%1 em %2").arg(QLatin1String(t.nome)).arg(largura)))
                        << t.tipo << largura;
    }
    void larguraErradaEmPasso()
    {
        QFETCH(int, tipo);
        QFETCH(int, largura);
        uint8_t u8 = 0;
        uint16_t u16 = 0;
        uint32_t u32 = 0, antes = 0, depois = 0;
        uint64_t u64 = 0;
        double real = 0;
        uint8_t chave[16] = {0};
        const destinoLista campoDoTipo = tipo == 1 ? campo(u8) : tipo == 2 ? campo(u16) : tipo == 4 ? campo(u32)
                                       : tipo == 8 ? campo(u64) : tipo == -8 ? campo(real)
                                                    : bytesExatos(chave, sizeof chave);
        const destinoLista d[] = {campo(antes), campoDoTipo, campo(depois)};
        const QByteArray largo = QByteArray(1, '\x01') + char(largura & 0xff) + char(largura >> 8)
                                 + QByteArray(largura, '\x11');
        const QByteArray lista = hex("03 | 00 04 00 07 00 00 00") + largo + hex("02 04 00 09 00 00 00");
        const QByteArray seguinte = hex("45 05 00 09 00");

        fonteMemoria f(lista + seguinte);
        leitorLista l(f);
        QCOMPARE(l.parser(d, 3), 0);
        QVERIFY(l.recusado() && !l.foraDePasso() && !l.perdido());
        QCOMPARE(l.tagRecusada(), 1);
        QCOMPARE(f.restantes(), qint64(seguinte.size()));
        QCOMPARE(depois, 0u);  // nothing after the refused value is kept

        const QByteArray valor = hex("01 00 02 00 01 00") + lista;
        fonteMemoria g(hex("00") + char(valor.size() & 0xff) + char(valor.size() >> 8) + valor + seguinte);
        leitorLista m(g);
        QVERIFY(m.parser_array() != 0xFF);
        QCOMPARE(int(m.iniciarLeituraArray()), 1);
        QCOMPARE(m.get_next_element(d, 3), -1);
        QVERIFY(m.recusado() && !m.foraDePasso() && !m.perdido());
        QCOMPARE(m.tagRecusada(), 1);
        QCOMPARE(g.restantes(), qint64(seguinte.size()));

        fonteMemoria h(hex("03 | 00 04 00 07 00 00 00") + largo.left(largo.size() / 2));
        leitorLista n(h);
        n.parser(d, 3);
        QVERIFY(n.perdido() && !n.foraDePasso());
    }

    void semDestinosConsomeTudo()
    {
        fonteMemoria f(hex("03 | 00 01 00 aa | 01 00 00 | 02 02 00 bb cc | 5a"));
        leitorLista l(f);
        QCOMPARE(l.parser({}), 0);
        QCOMPARE(f.restantes(), qint64(1));
        fonteMemoria g(hex("02 | 00 01 00 aa | 01 01 00 bb | 5a"));
        leitorLista m(g);
        uint8_t b = 0;
        QCOMPARE(m.parser({nada(), campo(b)}), 1);
        QCOMPARE(b, uint8_t(0xbb));
        QCOMPARE(g.restantes(), qint64(1));
    }

    void textoMaiorQueODestino()
    {
        QByteArray lista = hex("02 | 00 58 02") + QByteArray(600, 'x') + hex("01 04 00 2a 00 00 00 | 5a");
        fonteMemoria f(lista);
        leitorLista l(f);
        char buf[512];
        std::memset(buf, 0, sizeof buf);
        uint32_t depois = 0;
        QCOMPARE(l.parser({texto(buf), campo(depois)}), 2);
        QCOMPARE(qstrlen(buf), 511u);
        QCOMPARE(buf[511], '\0');
        QCOMPARE(depois, 42u);  // the element after the long text still reads
        QCOMPARE(f.restantes(), qint64(1));
    }

    void fluxoTruncado()
    {
        fonteMemoria f(hex("02 | 00 04 00 01 00 00 00 | 01 04 00 02"));
        leitorLista l(f);
        uint32_t a = 0, b = 0;
        QCOMPARE(l.parser({campo(a), campo(b)}), 1);
        QVERIFY(l.falhou());
        QCOMPARE(a, 1u);
    }

    void arrays_data()
    {
        QTest::addColumn<QByteArray>("elemento");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QList<int>>("resultados");  // get_next_element until -1
        QTest::addColumn<QList<uint32_t>>("lidos");   // destination 0 after each stored row
        const QByteArray duas = hex("01 00 02 00 02 00 | 01 00 04 00 0a 00 00 00 | 01 00 04 00 0b 00 00 00");
        QTest::newRow("duas linhas") << hex("05 16 00") + duas << 2 << QList<int>{1, 1, -1} << QList<uint32_t>{10, 11};
        QTest::newRow("zero linhas") << hex("00 06 00 01 00 02 00 00 00") << 0 << QList<int>{-1} << QList<uint32_t>{};
        QTest::newRow("valor vazio") << hex("00 00 00") << 0 << QList<int>{-1} << QList<uint32_t>{};
        // A four-byte header value: the low 16 bits are the row count.
        QTest::newRow("cabecalho de 4 bytes") << hex("00 10 00 01 00 04 00 01 00 01 00 | 01 00 04 00 63 00 00 00")
                                              << 1 << QList<int>{1, -1} << QList<uint32_t>{0x63};
        QTest::newRow("linha de contagem 0") << hex("00 08 00 01 00 02 00 02 00 00 00") << 2 << QList<int>{0, 0, -1}
                                             << QList<uint32_t>{};
    }
    void arrays()
    {
        QFETCH(QByteArray, elemento);
        QFETCH(int, linhas);
        QFETCH(QList<int>, resultados);
        QFETCH(QList<uint32_t>, lidos);
        fonteMemoria f(elemento + "\x5a");
        leitorLista l(f);
        QVERIFY(l.parser_array() != 0xFF);
        QCOMPARE(f.restantes(), qint64(1));
        QCOMPARE(int(l.iniciarLeituraArray()), linhas);
        QList<int> obtidos;
        QList<uint32_t> valores;
        for (int i = 0; i < 10; ++i) {
            uint32_t v = 0;
            uint32_t outro = 0;
            const int r = l.get_next_element({campo(v), campo(outro)});
            obtidos << r;
            if (r > 0)
                valores << v;
            if (r < 0)
                break;
        }
        QCOMPARE(obtidos, resultados);
        QCOMPARE(valores, lidos);
        QVERIFY(!l.falhou());
    }

    // An array value is read as its own length allows: rows announced but missing, or a row
    // running past the value's end, end the array in step after the whole rows before them;
    // rows beyond the announced count are not read. A value whose bytes are no array (its
    // header, a tag that does not grow, bytes after its rows that are no whole rows) shows a
    // length that took what was not its own: out of step, no row read. The bytes are checked
    // as they arrive, so that is seen without waiting for what the length claims (only the
    // value's first `presentes` bytes are there).
    void arrayAlemDosSeusBytes_data()
    {
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<int>("presentes");
        QTest::addColumn<bool>("foraDePasso");
        QTest::addColumn<int>("linhas");
        const QByteArray linha = hex("01 00 01 00 07");
        const QByteArray cabecalho = hex("01 00 02 00 01 00");
        QTest::newRow("inteiro") << cabecalho + linha << 11 << false << 1;
        QTest::newRow("vazio") << QByteArray() << 0 << false << 0;
        QTest::newRow("mais linhas anunciadas que presentes") << hex("01 00 02 00 03 00") + linha + linha << 16 << false << 2;
        QTest::newRow("menos linhas anunciadas que presentes") << cabecalho + linha + linha << 16 << false << 1;
        QTest::newRow("linha além do fim") << cabecalho + linha.left(4) << 10 << false << 0;
        QTest::newRow("segunda linha além do fim") << hex("01 00 02 00 02 00") + linha + linha.left(4) << 15 << false << 1;
        QTest::newRow("cabeçalho além do fim") << hex("01 00 02 00 01") << 5 << true << 0;
        QTest::newRow("cabeçalho de 5 bytes") << hex("01 00 05 00 01 00 00 00 00") + linha << 4 << true << 0;
        QTest::newRow("cabeçalho de duas tags") << hex("02 00 02 00 01 00") + linha << 4 << true << 0;
        QTest::newRow("cabeçalho de tag 1") << hex("01 01 02 00 01 00") + linha << 4 << true << 0;
        QTest::newRow("comprimento além das linhas") << cabecalho + linha + QByteArray(300, 'E') << 15 << true << 0;
        QTest::newRow("tag repetida numa linha") << cabecalho + hex("02 00 01 00 07 00 01 00 08") << 15 << true << 0;
    }
    void arrayAlemDosSeusBytes()
    {
        QFETCH(QByteArray, valor);
        QFETCH(int, presentes);
        QFETCH(bool, foraDePasso);
        QFETCH(int, linhas);
        fonteMemoria f(hex("00") + QByteArray(1, char(valor.size())) + QByteArray(1, char(valor.size() >> 8))
                       + valor.left(presentes));
        leitorLista l(f);
        const uint8_t tag = l.parser_array();
        QCOMPARE(l.foraDePasso(), foraDePasso);
        QVERIFY(!l.perdido());
        QCOMPARE(tag == 0xFF, foraDePasso);
        QCOMPARE(f.restantes(), qint64(0));
        l.iniciarLeituraArray();
        uint8_t v = 0;
        int lidas = 0;
        while (l.get_next_element({campo(v)}) >= 0) {
            QCOMPARE(v, uint8_t(7));
            ++lidas;
        }
        QCOMPARE(l.falhou(), foraDePasso);
        QCOMPARE(lidas, linhas);
    }

    void arrayForaDosLimites()
    {
        fonteMemoria f(hex("00 04 00 01 00 02"));
        leitorLista l(f);
        QCOMPARE(int(l.parser_array()), 0xFF);  // the value is one byte short
        QCOMPARE(int(l.iniciarLeituraArray()), 0);
        QCOMPARE(l.get_next_element({}), -1);
        fonteMemoria g(hex("07 00"));
        leitorLista m(g);
        QCOMPARE(int(m.parser_array()), 0xFF);  // length cut
        fonteMemoria h(hex("07 0b 00 01 00 02 00 01 00 | 01 00 01 00 07"));
        leitorLista n(h);
        QCOMPARE(int(n.parser_array()), 7);
        QCOMPARE(int(n.iniciarLeituraArray(-1)), 0);
        QVERIFY(!n.foraDePasso());
        QCOMPARE(int(n.iniciarLeituraArray(3)), 0);  // no array header there
        QVERIFY(n.foraDePasso() && !n.perdido());
        int consumidos = -1;
        QCOMPARE(n.parserMemoria(70000, &consumidos, nullptr, 0), 0);
        QCOMPARE(consumidos, 0);
    }

private:
    static void SDebug_silencio();
};

#include "base/sdebug.h"

void TestProtocolo::SDebug_silencio()
{
    SDebug::instancia().iniciaDebug(0, QString());
}

QTEST_GUILESS_MAIN(TestProtocolo)
#include "test_protocolo.moc"
