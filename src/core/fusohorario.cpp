#include "core/fusohorario.h"

namespace {

// The wall clock taken as UTC, moved back by the zone's offset; a second look corrects the
// result when that move crossed a daylight-saving change.
QDateTime paraUtc(const QDateTime& lido, const QTimeZone& de)
{
    QDateTime u(lido.date(), lido.time(), Qt::UTC);
    const int o1 = de.offsetFromUtc(u);
    u = u.addSecs(-o1);
    const int o2 = de.offsetFromUtc(u);
    if (o2 != o1)
        u = u.addSecs(o1 - o2);
    return u;
}

}  // namespace

QString formatarOffset(int segundos)
{
    const int horas = segundos / 3600;
    const int minutos = (qAbs(segundos) % 3600) / 60;
    QString texto = QLatin1Char(segundos < 0 ? '-' : '+')
                    + QStringLiteral("%1").arg(qAbs(horas), 2, 10, QLatin1Char('0'));
    if (minutos != 0)
        texto += QStringLiteral(":%1").arg(minutos, 2, 10, QLatin1Char('0'));
    return texto;
}

QString textoOffsetUtc(const QTimeZone& fuso, bool comHorarioVerao)
{
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const int offset = comHorarioVerao ? fuso.offsetFromUtc(agora) : fuso.standardTimeOffset(agora);
    return QStringLiteral("UTC") + formatarOffset(offset);
}

QString textoOffsetUtcEm(const QDateTime& em, const QTimeZone& fuso)
{
    return QStringLiteral("UTC") + formatarOffset(fuso.offsetFromUtc(em));
}

QString converterFusoHorario(const QString& texto, const QString& formato, const QTimeZone& de,
                             const QTimeZone& para)
{
    const QDateTime lido = QDateTime::fromString(texto, formato);
    if (!lido.isValid())
        return QString();
    const QDateTime u = paraUtc(lido, de);
    return u.addSecs(para.offsetFromUtc(u)).toString(formato);
}

QDateTime dataHoraAtualNoFuso(const QTimeZone& fuso)
{
    const QTimeZone zona = fuso.id().isEmpty() ? QTimeZone::systemTimeZone() : fuso;
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const QDateTime n = agora.addSecs(zona.offsetFromUtc(agora));
    return QDateTime(n.date(), n.time(), zona);
}

qint64 dataHoraParaUtcMs(const QString& texto, const QString& formato, const QTimeZone& fuso)
{
    const QDateTime lido = QDateTime::fromString(texto, formato);
    if (!lido.isValid())
        return QDateTime().toMSecsSinceEpoch();
    return paraUtc(lido, fuso).toMSecsSinceEpoch();
}

qint64 agoraMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
