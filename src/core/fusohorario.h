#pragma once
// Time-zone helpers: the service keeps and sends wall-clock texts of "America/Sao_Paulo";
// the user reads them in a zone of his choice. No state, no logging.
#include <QDateTime>
#include <QString>
#include <QTimeZone>

// A UTC offset in seconds as sign, two-digit hours and ":mm" only when the minutes are not
// zero: -10800 "-03", 19800 "+05:30", -1800 "-00:30", 0 "+00".
QString formatarOffset(int segundos);
// "UTC" and the zone's offset now: the full one (daylight saving included) or the standard one.
QString textoOffsetUtc(const QTimeZone& fuso, bool comHorarioVerao);
// "UTC" and the zone's full offset at the instant `em`.
QString textoOffsetUtcEm(const QDateTime& em, const QTimeZone& fuso);

// The wall clock of zone `para` at the instant when zone `de`'s wall clock shows `texto`,
// written with `formato` (also the format `texto` is read with); empty when it does not parse.
QString converterFusoHorario(const QString& texto, const QString& formato, const QTimeZone& de,
                             const QTimeZone& para);
// The same conversion for many texts in a row: each zone's offset is kept with the span of
// instants it holds for (up to the zone's next change), so texts near one another skip the
// zone lookups.
class conversorFusoHorario
{
public:
    QString converter(const QString& texto, const QString& formato, const QTimeZone& de,
                      const QTimeZone& para);

private:
    struct faixa {
        QByteArray zona;
        bool valida = false;
        qint64 inicio = 0, fim = 0;  // [inicio, fim) in seconds since 1970 UTC
        int offset = 0;
        int em(const QTimeZone& fuso, qint64 segundos);
    };
    faixa m_de, m_para;
};
// The zone's wall clock now, tagged with the zone; the system's zone for a zone without id.
QDateTime dataHoraAtualNoFuso(const QTimeZone& fuso);
// The instant, in milliseconds since 1970-01-01 UTC, when zone `fuso`'s wall clock shows
// `texto` (read with `formato`); the date-time library's invalid value when it does not parse.
qint64 dataHoraParaUtcMs(const QString& texto, const QString& formato, const QTimeZone& fuso);
// The same instant as a UTC date-time; invalid when the text does not parse.
QDateTime instanteNoFuso(const QString& texto, const QString& formato, const QTimeZone& fuso);
// The zone whose wall clock the service's texts show.
QTimeZone fusoServico();
// The service's wall clock now, tagged with its zone: what a time sent to the service, or a
// period it is asked for counted back from now, is written in.
QDateTime agoraNoServico();
// The same fields untagged: a date-time field set from it shows them as they are, for a field
// whose value goes to the service as it shows.
QDateTime camposAgoraNoServico();
// Now, in milliseconds since 1970-01-01 UTC.
qint64 agoraMs();
