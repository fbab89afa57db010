// The report file request: its values are known only at run time.
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "base/stidioma.h"
#include "net/tcpclient.h"

#define TLOG(nivel, ...) SLOG_EM(m_nomeLog.constData(), nivel, __VA_ARGS__)

// Every value goes out as a text, in order, however many there are; the number after them is
// 0 and keeps the three session texts at their places.
void tcpClient::getRelatorio2(QObject* solicitante, uint32_t reloid, uint32_t veioid, QString strV,
                              QStringList strlValores, uint8_t reltipo)
{
    const QVariantList ticket{reloid, veioid, strV + QStringLiteral("Usss"), strlValores, int(reltipo)};
    QByteArray formato("UUu");
    std::vector<valorParametro> valores{reloid, veioid, reltipo};
    valores.reserve(strlValores.size() + 7);
    for (const QString& v : qAsConst(strlValores)) {
        formato += 's';
        valores.emplace_back(v);
    }
    formato += "Usss";
    valores.emplace_back(0u);
    valores.emplace_back(m_conf->flagRelatorio);
    valores.emplace_back(QString::number(configUsuario::instancia().getIdioma().getIdEfetivo()));
    valores.emplace_back(QString::fromLatin1(m_conf->getTimeZone().id()));
    TLOG(LOG_REDE, " %s", formato.constData());
    requisitar({"getRelatorio2", 124, formato.constData()}, solicitante, ticket, valores);
}

// The rows of the newest request are the report's: the hub keeps which one that is.
void tcpClient::relatorioPosicoes(QObject* solicitante, uint32_t veioid, const QString& dtIni, const QString& dtFim,
                                  uint16_t quantidade)
{
    const int ticket = requisitar({"relatorioPosicoes", 15, "Ussh"}, solicitante, QVariant(),
                                  {veioid, dtIni.left(511), dtFim.left(511), quantidade});
    if (ticket >= 0)
        m_conf->setPedidoRelatorioPosicoes(uint16_t(ticket));
}
