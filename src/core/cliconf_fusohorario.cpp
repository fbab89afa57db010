// The session hub's time-zone conversions (the helpers applied to the user's configured zone
// and to the service's zone, read afresh on every call) and its datum shift.
#include "core/cliconf.h"
#include "core/coordenadas.h"
#include "core/fusohorario.h"
#include "base/relogioparede.h"

#include <QHash>

namespace {
const QString FORMATO_VALOR = QStringLiteral("yyyy-MM-dd hh:mm:ss");
QTimeZone zonaServidor() { return fusoServico(); }

// Service times converted lately: a flood of positions carries the same few seconds over and
// over, each shown in the grid's row. The result depends only on the text, the format and the
// user's zone, so the texts of one zone and format are kept until there are too many.
class cacheHorarios
{
public:
    QString converter(const QString& texto, const QString& formato, const QTimeZone& de, const QTimeZone& para)
    {
        if (para.id() != m_zona || formato != m_formato || m_textos.size() >= kMaximo) {
            m_textos.clear();
            m_zona = para.id();
            m_formato = formato;
        }
        auto it = m_textos.constFind(texto);
        if (it == m_textos.constEnd())
            it = m_textos.insert(texto, m_conversor.converter(texto, formato, de, para));
        return it.value();
    }

private:
    static constexpr int kMaximo = 4096;
    QByteArray m_zona;
    QString m_formato;
    QHash<QString, QString> m_textos;
    conversorFusoHorario m_conversor;  // a report's texts are all new, but close in time
};
}  // namespace

QString cliConf::textoFusoHorario()
{
    const QTimeZone fuso = getTimeZone();
    QString texto = ::textoOffsetUtc(fuso, true);
    if (fuso.isDaylightTime(QDateTime::currentDateTime()))
        texto += QStringLiteral(" * ") + tr("Horário de Verão");
    return texto;
}

QString cliConf::textoOffsetUtc(const QTimeZone& fuso)
{
    return ::textoOffsetUtc(fuso, false);
}

// The catalogues may give a zone a display name; otherwise its id.
QString cliConf::nomeFusoHorario(const QTimeZone& fuso)
{
    return tr(fuso.id().constData());
}

QDateTime cliConf::dataHoraAtual()
{
    return dataHoraAtualNoFuso(getTimeZone());
}

QString cliConf::textoOffsetUtcEm(const QDateTime& em)
{
    return ::textoOffsetUtcEm(em, getTimeZone());
}

QString cliConf::deHorarioServidor(const QString& texto, const QString& formato)
{
    static const QTimeZone servidor = zonaServidor();
    static cacheHorarios cache;
    return cache.converter(texto, formato, servidor, getTimeZone());
}

QString cliConf::paraHorarioServidor(const QString& texto, const QString& formato)
{
    return converterFusoHorario(texto, formato, getTimeZone(), zonaServidor());
}

// Only the value's date and time count, not its zone tag; milliseconds are lost. The result
// carries the converted wall clock in fields tagged UTC: read in the machine's zone, an hour
// its daylight saving skips would not exist.
QDateTime cliConf::paraUtc(const QDateTime& dataHora)
{
    const QString t = dataHora.toString(FORMATO_VALOR);
    return relogioParede::ler(converterFusoHorario(t, FORMATO_VALOR, getTimeZone(), QTimeZone::utc()),
                              FORMATO_VALOR);
}

QDateTime cliConf::deUtc(const QDateTime& dataHora)
{
    const QString t = dataHora.toString(FORMATO_VALOR);
    return relogioParede::ler(converterFusoHorario(t, FORMATO_VALOR, QTimeZone::utc(), getTimeZone()),
                              FORMATO_VALOR);
}

void cliConf::wgs84ParaSad69(double latitude, double longitude, double* latitudeSad69,
                             double* longitudeSad69)
{
    wgs84ParaSad69Graus(latitude, longitude, latitudeSad69, longitudeSad69);
}
