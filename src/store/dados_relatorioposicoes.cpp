// The store's read of the last positions report, as the report window and the map show it.
#include <QDateTime>

#include "base/relogioparede.h"
#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"

namespace {

// The stored date-time ("yyyy-MM-dd", then "T" or a blank and the time; a date alone is
// midnight) as "dd-MM-yyyy hh:mm:ss"; empty when it does not read as one.
QString dataRelatorio(const QString& texto)
{
    // Trimming comes first because the tests below rely on exact lengths and on the separator
    // standing at index 10.
    QString iso = texto.trimmed();
    // The size test guards at(10). "2024-03-05 14:07:09" becomes "2024-03-05T14:07:09".
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    // The service's wall clock, never read through the machine's zone.
    QDateTime quando = relogioParede::lerIso(iso);
    // UTC has no daylight-saving gap, so midnight exists on every date: "2024-03-05" gives
    // "05-03-2024 00:00:00".
    if (!quando.isValid() && iso.size() == 10)
        quando = QDateTime(QDate::fromString(iso, Qt::ISODate), QTime(0, 0), Qt::UTC);
    return quando.isValid() ? quando.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QString();
}

// The labels follow the order of kColunas, one per column; change both together.
QStringList cabecalhoRelatorioPosicoes()
{
    return {dados::tr("Data"), dados::tr("Velocidade"), dados::tr("Ignição"), dados::tr("Bloqueio"),
            dados::tr("Bateria"), dados::tr("Latitude"), dados::tr("Longitude"), dados::tr("Estado"),
            dados::tr("Municí­pio"), dados::tr("Rua"), dados::tr("Bairro"), dados::tr("Número"),
            dados::tr("Satélite"), dados::tr("Memória"), dados::tr("GPS"), dados::tr("Ponto Ref. Emb."),
            dados::tr("Temp. 1"), dados::tr("Temp. 2"), dados::tr("Temp. 3")};
}

const char* const kColunas = "data, velocidade, ignicao, bloqueio, bateria2, latitude, longitude, estado, municipio, "
                             "rua, bairro, numero, satelite, memoria, gps2, ponto_referencia, temperatura1, "
                             "temperatura2, temperatura3";
// Has to equal the number of names in kColunas, as it bounds the cell loops and is also the index
// of the rowid selected after them.
constexpr int kNColunas = 19;

}  // namespace

// The heading row comes first even when the table is empty.
QList<QStringList> dados::getRelatorioPosicoes()
{
    SLOG(LOG_BD, "getRelatorioPosicoes()");
    QList<QStringList> linhas;
    linhas << cabecalhoRelatorioPosicoes();
    leituraBd r = ler(QStringLiteral("select %1 from relatorio_posicoes order by rowid").arg(QLatin1String(kColunas)),
                      {}, QT_TR_NOOP("Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "));
    while (r.next()) {
        QStringList l{dataRelatorio(r.valor(0).toString())};
        for (int i = 1; i < kNColunas; ++i)
            l << r.valor(i).toString();
        linhas << l;
    }
    return linhas;
}

// Reads the report in pages: linha is the last rowid already received and n the most rows to
// return, heading included. With linha -1 and n 50 the result is the heading and up to 49 rows.
QList<QStringList> dados::getRelatorioPosicoesDepois(qint64 linha, int n)
{
    QList<QStringList> linhas;
    if (linha < 0 && n > 0) {
        // The heading gets the same two extra cells as the data rows; its "0" lets a caller
        // continue from it when no data row came.
        linhas << cabecalhoRelatorioPosicoes() + QStringList{QString(), QStringLiteral("0")};
        --n;
    }
    leituraBd r = ler(QStringLiteral("select %1, rowid from relatorio_posicoes where rowid > ? order by rowid limit ?")
                          .arg(QLatin1String(kColunas)),
                      {linha, n}, QT_TR_NOOP("Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "));
    while (r.next()) {
        QStringList l{dataRelatorio(r.valor(0).toString())};
        for (int i = 1; i < kNColunas; ++i)
            l << r.valor(i).toString();
        // A blank cell, then the rowid to pass as linha for the next page.
        l << QString() << r.valor(kNColunas).toString();
        linhas << l;
    }
    return linhas;
}
