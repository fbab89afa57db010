// The store's read of the last positions report, as the report window and the map show it.
#include <QDateTime>

#include "base/sdebug.h"
#include "store/dados.h"
#include "store/dados_interno.h"

namespace {

// The stored date-time ("yyyy-MM-dd", then "T" or a blank and the time; a date alone is
// midnight) as "dd-MM-yyyy hh:mm:ss"; empty when it does not read as one.
QString dataRelatorio(const QString& texto)
{
    QString iso = texto.trimmed();
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDateTime quando = QDateTime::fromString(iso, Qt::ISODate);
    if (!quando.isValid() && iso.size() == 10)
        quando = QDateTime(QDate::fromString(iso, Qt::ISODate), QTime(0, 0));
    return quando.isValid() ? quando.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")) : QString();
}

}  // namespace

QStringList dados::getCabecalhoRelatorioPosicoes()
{
    return {tr("Data"), tr("Velocidade"), tr("Ignição"), tr("Bloqueio"), tr("Bateria"),
            tr("Latitude"), tr("Longitude"), tr("Estado"), tr("Municí­pio"), tr("Rua"),
            tr("Bairro"), tr("Número"), tr("Satélite"), tr("Memória"), tr("GPS"),
            tr("Ponto Ref. Emb."), tr("Temp. 1"), tr("Temp. 2"), tr("Temp. 3")};
}

QList<QStringList> dados::getRelatorioPosicoes()
{
    SLOG(LOG_BD, "getRelatorioPosicoes()");
    QList<QStringList> linhas;
    linhas << getCabecalhoRelatorioPosicoes();
    leituraBd r = ler(QStringLiteral("select data, velocidade, ignicao, bloqueio, bateria2, latitude, "
                                     "longitude, estado, municipio, rua, bairro, numero, satelite, "
                                     "memoria, gps2, ponto_referencia, temperatura1, temperatura2, "
                                     "temperatura3 from relatorio_posicoes"),
                      {}, QT_TR_NOOP("Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "));
    while (r.next()) {
        QStringList l{dataRelatorio(r.valor(0).toString())};
        for (int i = 1; i < 19; ++i)
            l << r.valor(i).toString();
        linhas << l;
    }
    return linhas;
}

QList<QStringList> dados::getRelatorioPosicoesApos(qint64* apos, int quantos)
{
    QList<QStringList> linhas;
    leituraBd r = ler(QStringLiteral("select rowid, data, velocidade, ignicao, bloqueio, bateria2, latitude, "
                                     "longitude, estado, municipio, rua, bairro, numero, satelite, "
                                     "memoria, gps2, ponto_referencia, temperatura1, temperatura2, "
                                     "temperatura3 from relatorio_posicoes where rowid > ? order by rowid limit ?"),
                      {*apos, quantos}, QT_TR_NOOP("Erro ao obter dados da tabela relatorio_posicoes.\nDetalhes: "));
    while (r.next()) {
        *apos = r.valor(0).toLongLong();
        QStringList l{dataRelatorio(r.valor(1).toString())};
        for (int i = 2; i < 20; ++i)
            l << r.valor(i).toString();
        linhas << l;
    }
    return linhas;
}
