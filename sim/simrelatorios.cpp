/*
 * Answers the report requests of the simulated service: the list of report definitions, the
 * download of a report and the list of vehicle groups. A definition carries a parameter string
 * that describes its input window, and a download brings back the values entered there. The
 * download handler picks a file builder by format, fills it from the fleet's vehicles and last
 * positions, compresses the result with zlib and puts both sizes in front. The report id changes
 * only titles and names, not which data is included. The groups are read from the drivers module,
 * so changes made there show in the next answer.
 */
#include "simrelatorios.h"

#include <QDateTime>
#include <zlib.h>

#include "simcodec.h"
#include "simfrota.h"
#include "simmotoristas.h"
#include "simquadro.h"
#include "simservidor.h"
#include "simrelogio.h"

using simcodec::construtor;

namespace {

constexpr uint16_t codigoDefinicoes = 123;
constexpr uint16_t codigoDownload = 124;
constexpr uint16_t codigoGruposVeiculos = 388;
// Vehicle rows on one HTML page.
constexpr int linhasPorPagina = 20;

// One item of a parameter string: kind, row, column and up to three texts.
QString item(int tipo, int linha, int coluna, const QString& textos = QString())
{
    // Pads to two digits. Kind, row and column must stay within 0 to 99, or the fixed positions of
    // the item shift.
    const auto dois = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    // For example, item(7, 2, 1, "5") gives 07, 00, 02, 01 and 5, that is "070002015".
    return dois(tipo) + QStringLiteral("00") + dois(linha) + dois(coluna) + textos;
}

QString rotulo(int linha, const char* texto, int coluna = 0)
{
    // Kind 1 is a label, placed in column 0 unless told otherwise: row 2 with "Filtro" gives
    // "01000200Filtro".
    return item(1, linha, coluna, QString::fromUtf8(texto));
}

// Start and end date-times on rows `linha` and `linha` + 1.
QString periodo(int linha = 0)
{
    // Takes two rows, so with the default start the reports put their other parameters from row 2
    // on.
    return QStringList{rotulo(linha, "Data inicial"), item(6, linha, 1), rotulo(linha + 1, "Data final"),
                       item(6, linha + 1, 1)}
        .join(QLatin1Char(','));
}

// Items are parted by commas and the pieces may be joined lists themselves, as periodo() is. A
// comma inside an item's text would look like the start of another item.
QString juntar(const QStringList& itens) { return itens.join(QLatin1Char(',')); }

// The plain pointers refer to string literals, so copies of a definition stay valid after the
// table is gone.
struct definicao {
    uint32_t id;
    const char* nome;
    // Empty in the definitions that start a request instead.
    QString parametros;
    const char* icone;
    // The values add up: 7 offers html, pdf and csv, and 31 offers all five. A download names a
    // single one of them.
    uint8_t formatos;  // 1 html, 2 pdf, 4 csv, 8 kml, 16 positions on the map
    uint32_t menu;     // 1: only in a vehicle's menu
    // 0 where there is none.
    uint16_t comando;  // a request started instead of a parameter window
};

// The table is built anew on each call, and its order is the order in which the reports are sent.
// Entries are filled by position, so a new field in definicao must keep its place here too.
QList<definicao> definicoes()
{
    // Uses rows 2 and 3, so it fits only after two rows of dates, as in reports 47, 48 and 50.
    const QString motoristaEGrupo = juntar({rotulo(2, "Motorista"), item(7, 2, 1, QStringLiteral("4")),
                                            rotulo(3, "Grupo de motoristas"), item(7, 3, 1, QStringLiteral("6"))});
    return {
        {1, "Relatório de posições", juntar({periodo(), rotulo(2, "Veículo"), item(7, 2, 1, QStringLiteral("5"))}),
         "mapa.png", 31, 0, 0},
        {2, "Relatório de eventos", juntar({periodo(), rotulo(2, "Alerta"), item(7, 2, 1, QStringLiteral("0"))}),
         "resumo_eventos.png", 7, 0, 0},
        {3, "Relatório de excesso de velocidade",
         juntar({periodo(), rotulo(2, "Velocidade máxima"), item(2, 2, 1, QStringLiteral("1|200|80"))}),
         "relatorio_ultimas_notas.png", 7, 0, 0},
        {4, "Posições no mapa", QString(), "criar_rota_pontos_atuais.png", 16, 1, 15},
        {12, "Relatório de velocidade", juntar({rotulo(3, "Registros"), item(2, 3, 1, QStringLiteral("1|999"))}),
         "relatorio_ultimas_notas.png", 15, 0, 0},
        {15, "Relatório de comandos enviados", periodo(), "relatorio_ultimas_notas.png", 7, 0, 0},
        {19, "Últimos comandos",
         juntar({periodo(), rotulo(2, "Quantidade"), item(2, 2, 1, QStringLiteral("1|100|10"))}), "relatorio_ultimas_notas.png",
         1, 1, 0},
        {20, "Acessos por login", juntar({periodo(), item(9, 2, 0, QStringLiteral("|5"))}), "relatorio_login_online.png", 5, 0, 0},
        {21, "Mensagens de teclado",
         juntar({rotulo(0, "Data"), item(4, 0, 1), rotulo(1, "Hora inicial"), item(5, 1, 1, QStringLiteral("08:00:00")),
                 rotulo(2, "Mensagem"), item(8, 2, 1, QStringLiteral("1")), rotulo(3, "Situação"),
                 item(7, 3, 1, QStringLiteral("8")), rotulo(4, "Período"), item(7, 4, 1, QStringLiteral("2")),
                 rotulo(5, "Observação"), item(3, 5, 1), item(0, 5, 2)}),
         "mensagens.png", 5, 0, 0},
        {22, "Ocorrências antigas",
         juntar({rotulo(0, "Idade"), item(7, 0, 1, QStringLiteral("3")), rotulo(1, "Macro"),
                 item(7, 1, 1, QStringLiteral("1"))}),
         "resumo_eventos.png", 1, 0, 0},
        {43, "Relatório de motoristas", juntar({periodo(), rotulo(2, "Motorista"), item(7, 2, 1, QStringLiteral("4"))}),
         "cadastro_motorista.png", 5, 0, 0},
        {45, "Jornada diária",
         juntar({rotulo(0, "Data inicial"), item(6, 0, 1), rotulo(1, "Motorista"), item(7, 1, 1, QStringLiteral("4"))}),
         "tempoDirecao.png", 1, 0, 0},
        {47, "Jornada de trabalho", juntar({periodo(), motoristaEGrupo}), "tempoDirecao.png", 3, 0, 0},
        {48, "Jornada detalhada", juntar({periodo(), motoristaEGrupo}), "tempoDirecao.png", 3, 0, 0},
        {49, "Embarque de rotograma", juntar({periodo(), item(10, 2, 0)}), "232.png", 1, 0, 0},
        {50, "Tempo de direção",
         juntar({rotulo(0, "Data inicial"), item(4, 0, 1), rotulo(1, "Data final"), item(4, 1, 1), motoristaEGrupo}),
         "tempoDirecao.png", 1, 0, 0},
        {52, "Alterações de rotograma", juntar({periodo(), item(11, 2, 0)}), "232.png", 1, 0, 0},
        {53, "Consolidado da frota", periodo(), "relatorio_ultimas_notas.png", 1, 0, 0},
        {60, "Grupo de pontos embarcado", QString(), "cadastro_grupo_pontos_embarcados.png", 1, 1, 218},
        {61, "Motoristas embarcados", QString(), "cadastro_motorista.png", 1, 1, 222},
        {63, "Veículos em teste de pânico", QString(), "panico_teste.png", 1, 1, 346},
        {62, "Motoristas por nome",
         juntar({rotulo(2, "Filtro"), item(12, 2, 1), rotulo(3, "Motoristas"), item(8, 3, 1, QStringLiteral("3"))}),
         "cadastro_motorista.png", 5, 0, 0},
    };
}

QString nomeRelatorio(uint32_t reloid)
{
    for (const definicao& d : definicoes())
        if (d.id == reloid)
            return QString::fromUtf8(d.nome);
    // An id outside the table still gets a title, such as "Relatório 99", so its download works
    // like the others.
    return QStringLiteral("Relatório %1").arg(reloid);
}

QString dataServico(const QDateTime& d, const char* formato)
{
    return simRelogio::texto(d, QString::fromLatin1(formato));
}

// Used for both the HTML pages and the KML, where a bare ampersand or angle bracket would break
// the markup.
QString escaparHtml(const QString& s) { return s.toHtmlEscaped(); }

// The vehicles a request is about: the one named, or the whole fleet.
QList<int> veiculosDoPedido(const simFrota& f, uint32_t veioid)
{
    // Gives indexes, not vehicles, because the same index is used for a vehicle and for its
    // position in the fleet's two lists. An id the fleet does not hold gives an empty list.
    QList<int> r;
    for (int i = 0; i < f.veiculos().size(); ++i)
        if (veioid == 0 || f.veiculos()[i].id == veioid)
            r << i;
    return r;
}

QStringList paginasDoRelatorio(const simFrota& f, uint32_t reloid, uint32_t veioid, const QStringList& valores)
{
    const QList<int> indices = veiculosDoPedido(f, veioid);
    // Rounds up: 41 vehicles need (41 + 19) / 20 = 3 pages. With no vehicles there is still one
    // page, holding only the table's heading.
    const int paginas = qMax(1, (int(indices.size()) + linhasPorPagina - 1) / linhasPorPagina);
    const QString titulo = escaparHtml(nomeRelatorio(reloid));
    // Whatever the report, the first two values are shown as its period. They come from the client
    // and are escaped. Both go into one arg call, so a percent sign in the first is not taken for
    // a place marker.
    const QString intervalo = valores.size() >= 2
        ? QStringLiteral("<p>Período: %1 a %2</p>").arg(escaparHtml(valores[0]), escaparHtml(valores[1]))
        : QString();
    QStringList r;
    for (int p = 0; p < paginas; ++p) {
        QString h = QStringLiteral("<html><body><h3>%1</h3>%2<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                   "<tr><th>Placa</th><th>Data</th><th>Velocidade</th><th>Endereço</th><th>Vídeo</th></tr>")
                        .arg(titulo, intervalo);
        // k counts rows over the whole report, not within the page: page index 1 covers rows 20 to
        // 39, or fewer at the end.
        for (int k = p * linhasPorPagina; k < qMin((p + 1) * linhasPorPagina, int(indices.size())); ++k) {
            const simVeiculo& v = f.veiculos()[indices[k]];
            const simPosicao& pos = f.posicoes()[indices[k]];
            // Every seventh row of the report has a video link: row 0 with id 7, row 7 with 107,
            // row 14 with 114. The other rows leave the cell empty.
            const QString video = k % 7 == 0
                ? QStringLiteral("<a href=\"nelvicameras://v?videoid=%1\">ver vídeo</a>").arg(k == 0 ? 7 : 100 + k)
                : QString();
            h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3 km/h</td><td>%4, %5</td><td>%6</td></tr>")
                     .arg(escaparHtml(v.placa), dataServico(pos.data, "dd/MM/yyyy hh:mm:ss"))
                     .arg(pos.velocidade)
                     .arg(escaparHtml(pos.rua))
                     .arg(pos.numero)
                     .arg(video);
        }
        h += QStringLiteral("</table><p>Página %1 de %2</p></body></html>").arg(p + 1).arg(paginas);
        r << h;
    }
    return r;
}

QByteArray csv(const simFrota& f, uint32_t veioid)
{
    QString t = QStringLiteral("Placa;Data;Velocidade;Latitude;Longitude;Endereço\r\n");
    for (int i : veiculosDoPedido(f, veioid)) {
        const simPosicao& p = f.posicoes()[i];
        // Fields are parted by semicolons because the address has a comma of its own. Characters
        // outside Latin-1 do not survive the conversion at the end.
        t += QStringLiteral("%1;%2;%3;%4;%5;%6, %7\r\n")
                 .arg(f.veiculos()[i].placa, dataServico(p.data, "dd/MM/yyyy hh:mm:ss"))
                 .arg(p.velocidade)
                 .arg(p.latitude, 0, 'f', 6)
                 .arg(p.longitude, 0, 'f', 6)
                 .arg(p.rua)
                 .arg(p.numero);
    }
    return t.toLatin1();
}

QByteArray kml(const simFrota& f, uint32_t reloid, uint32_t veioid)
{
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document><name>%1</name>\n")
                    .arg(escaparHtml(nomeRelatorio(reloid)));
    for (int i : veiculosDoPedido(f, veioid)) {
        const simPosicao& p = f.posicoes()[i];
        // KML wants the longitude before the latitude, the reverse of the CSV columns.
        t += QStringLiteral("<Placemark><name>%1</name><Point><coordinates>%2,%3,0</coordinates></Point></Placemark>\n")
                 .arg(escaparHtml(f.veiculos()[i].placa))
                 .arg(p.longitude, 0, 'f', 6)
                 .arg(p.latitude, 0, 'f', 6);
    }
    // The bytes must be UTF-8, as the XML declaration at the top says.
    return (t + QStringLiteral("</Document></kml>\n")).toUtf8();
}

// A track of the vehicle backwards from its last position, two minutes a point.
QByteArray posicoes(const simFrota& f, uint32_t veioid)
{
    const QList<int> indices = veiculosDoPedido(f, veioid);
    QString t = QStringLiteral("latitude;longitude;data\n");
    // An unknown vehicle gives just the heading line.
    if (indices.isEmpty())
        return t.toLatin1();
    // A track belongs to one vehicle: when the request names none, the first of the fleet is used.
    const simPosicao& ultima = f.posicoes()[indices.first()];
    // Counts down so that the oldest point comes first. The 30 points start 29 * 2 = 58 minutes
    // before the last position and end exactly on it.
    for (int k = 29; k >= 0; --k) {
        t += QStringLiteral("%1;%2;%3\n")
                 .arg(ultima.latitude - k * 0.0011, 0, 'f', 6)
                 .arg(ultima.longitude + k * 0.0009, 0, 'f', 6)
                 .arg(dataServico(ultima.data.addSecs(-120 * k), "yyyy/MM/dd hh:mm:ss"));
    }
    return t.toLatin1();
}

QString textoPdf(const QString& s)
{
    QString r = s;
    // Backslashes must be doubled first; done later, this would also double the ones put before
    // the parentheses. The text "(a)" becomes "\(a\)".
    r.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    r.replace(QLatin1Char('('), QStringLiteral("\\("));
    r.replace(QLatin1Char(')'), QStringLiteral("\\)"));
    return r;
}

}  // namespace

simRelatorios::simRelatorios(simServidor& servidor) : simModulo(servidor)
{
    srv.registrarResposta(codigoDefinicoes, [this](const simQuadro& q) {
        srv.responder(q.conexao, q.codigo, q.ticket, respostaDefinicoes());
    });
    srv.registrarResposta(codigoDownload, [this](const simQuadro& q) { download(q); });
    srv.registrarResposta(codigoGruposVeiculos, [this](const simQuadro& q) { gruposVeiculos(q); });
}

QByteArray simRelatorios::respostaDefinicoes()
{
    QList<QByteArray> linhas;
    // The order of the calls is the layout of the row, and the widths follow the fields of
    // definicao. Each row ends with an empty text and a 0.
    for (const definicao& d : definicoes())
        linhas << construtor()
                      .u32(d.id).texto(QString::fromUtf8(d.nome)).texto(d.parametros)
                      .texto(QString::fromLatin1(d.icone)).u8(d.formatos).u32(d.menu).u16(d.comando)
                      .texto(QString()).u32(0)
                      .bytes();
    return simcodec::respostaArrays(linhas);
}

// Request 124: report, vehicle, format, the values, then a number and three texts of the session.
void simRelatorios::download(const simQuadro& q)
{
    // Reads by position, not by tag, and a missing element counts as 0. A request without a
    // vehicle therefore covers the whole fleet, and one without a format gets an empty file.
    const auto numero = [&q](int i) { return i < q.elementos.size() ? simcodec::numero(q.elementos[i]) : 0; };
    QStringList valores;
    // The values lie between the first three elements and the last four. With 9 elements they are
    // numbers 3 and 4; with 7 or fewer there are none, as the signed limit just ends the loop.
    for (int i = 3; i < q.elementos.size() - 4; ++i)
        valores << simcodec::latin1(q.elementos[i]);
    const QByteArray corpo = arquivo(srv.frota(), uint32_t(numero(0)), uint32_t(numero(1)),
                                     uint8_t(numero(2)), valores);
    srv.responder(q.conexao, q.codigo, q.ticket, respostaDownload(corpo));
}

QByteArray simRelatorios::arquivo(const simFrota& frota, uint32_t reloid, uint32_t veioid, uint8_t formato,
                                  const QStringList& valores)
{
    switch (formato) {
    case 1:
        return paginasHtml(paginasDoRelatorio(frota, reloid, veioid, valores));
    case 2: {
        QStringList linhas{nomeRelatorio(reloid)};
        // At most 40 vehicles, since pdf() makes a single page: with the title that is 41 lines,
        // the last at height 800 - 40 * 16 = 160.
        for (int i : veiculosDoPedido(frota, veioid).mid(0, 40))
            linhas << QStringLiteral("%1  %2 km/h").arg(frota.veiculos()[i].placa).arg(frota.posicoes()[i].velocidade);
        return pdf(linhas);
    }
    case 4:
        return csv(frota, veioid);
    case 8:
        return kml(frota, reloid, veioid);
    case 16:
        return posicoes(frota, veioid);
    // A format must be one single value; 0 or a sum such as 3 gives an empty file, which is still
    // sent as a normal answer.
    default:
        return QByteArray();
    }
}

QByteArray simRelatorios::paginasHtml(const QStringList& paginas)
{
    QByteArray r;
    // Each page ends with a zero byte, the last one included, so the pages can be told apart in
    // one block.
    for (const QString& p : paginas)
        r += p.toLatin1() + '\0';
    return r;
}

QByteArray simRelatorios::pdf(const QStringList& linhas)
{
    // Starts near the top left corner and sets a line spacing of 16, which T* uses to move down
    // after each line.
    QString texto = QStringLiteral("BT /F1 12 Tf 50 800 Td 16 TL\n");
    for (const QString& l : linhas)
        texto += QStringLiteral("(%1) Tj T*\n").arg(textoPdf(l));
    texto += QStringLiteral("ET\n");
    // Encoded before the length is taken, because the stream's Length counts bytes. The accented
    // Latin-1 letters have the same codes in the font's WinAnsi encoding.
    const QByteArray conteudo = texto.toLatin1();
    // An object's number is its place in this list plus one, and references such as "4 0 R" rely
    // on it. Moving or inserting an object means changing them.
    const QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    QByteArray r = "%PDF-1.4\n";
    QList<int> posicoes;
    for (int i = 0; i < objetos.size(); ++i) {
        // Offsets count from the start of the file, so each is taken just before its object is
        // added. The first is 9, the length of the version line.
        posicoes << r.size();
        r += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const int xref = r.size();
    // The table has one entry more than there are objects, for the free entry 0 that must come
    // first.
    r += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, the space before the line break included, since readers
    // find entries by multiplication.
    for (int p : posicoes)
        r += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    r += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return r;
}

QByteArray simRelatorios::cabecalhoDownload(uint32_t descompactado, uint32_t compactado)
{
    return construtor().u32(descompactado).u32(compactado).bytes();
}

QByteArray simRelatorios::respostaDownload(const QByteArray& arquivo, defeito d)
{
    // compressBound gives the largest size the result can have, so the buffer is big enough.
    // compress2 takes tamanho as the room available and leaves the real length in it.
    uLongf tamanho = compressBound(uLong(arquivo.size()));
    QByteArray bloco(int(tamanho), '\0');
    compress2(reinterpret_cast<Bytef*>(bloco.data()), &tamanho,
              reinterpret_cast<const Bytef*>(arquivo.constData()), uLong(arquivo.size()), Z_DEFAULT_COMPRESSION);
    bloco.resize(int(tamanho));
    uint32_t descompactado = uint32_t(arquivo.size());
    // Keeps the two bytes of the zlib header and the four of the checksum at the end, and alters
    // every third byte between them. A block of 12 bytes changes at 2 and 5. Blocks of 6 bytes or
    // fewer have nothing in between.
    if (d == defeito::blocoCorrompido && bloco.size() > 6) {
        for (int i = 2; i < bloco.size() - 4; i += 3)
            bloco[i] = char(bloco[i] ^ 0x5A);
    } else if (d == defeito::tamanhoMentido) {
        descompactado += 1000;  // the block restores fewer bytes than announced
    }
    // The compressed size is the block's true length even with a defect, so the defect lies only
    // in the content or in the announced uncompressed size.
    return cabecalhoDownload(descompactado, uint32_t(bloco.size())) + bloco;
}

void simRelatorios::gruposVeiculos(const simQuadro& q)
{
    QList<QPair<uint32_t, QString>> grupos;
    // Without the drivers module the answer is an empty list, not a refusal.
    if (const simMotoristas* m = srv.modulo<simMotoristas>())
        for (const simMotoristas::grupoVeiculos& g : m->gruposVeiculos)
            grupos << qMakePair(g.id, g.nome);
    srv.responder(q.conexao, q.codigo, q.ticket, respostaGruposVeiculos(grupos));
}

QByteArray simRelatorios::respostaGruposVeiculos(const QList<QPair<uint32_t, QString>>& grupos)
{
    QList<QByteArray> linhas;
    // The name goes out as UTF-8 bytes through valor, unlike the report names, which go through
    // texto.
    for (const auto& g : grupos)
        linhas << construtor().u32(g.first).valor(g.second.toUtf8()).bytes();
    return simcodec::respostaArrays(linhas);
}
