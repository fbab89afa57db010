/*
 * Converts wall-clock texts between zones by way of UTC: the source zone's offset is taken off,
 * the target's is added, and the text is written from fields tagged UTC. The free function looks
 * offsets up on every call; conversorFusoHorario does the same sums but remembers the span over
 * which an offset holds, and falls back to the free function for other layouts and years. The
 * remaining functions format offsets and give the present moment in a zone.
 */
#include "core/fusohorario.h"

#include "base/relogioparede.h"

#include <limits>

namespace {

// The wall clock taken as UTC, moved back by the zone's offset; a second look corrects the
// result when that move crossed a daylight-saving change.
QDateTime paraUtc(const QDateTime& lido, const QTimeZone& de)
{
    // Say the zone goes from -3 h to -2 h at 03:00 UTC and the clock reads 01:00. The first
    // offset, -3 h, gives 04:00 UTC; there the offset is -2 h, so an hour comes off and 03:00 UTC
    // results.
    QDateTime u(lido.date(), lido.time(), Qt::UTC);
    const int o1 = de.offsetFromUtc(u);
    u = u.addSecs(-o1);
    const int o2 = de.offsetFromUtc(u);
    if (o2 != o1)
        u = u.addSecs(o1 - o2);
    return u;
}

// For years 1000 to 9999, which the callers check first.
QString escreverLayoutDoBanco(const QDateTime& u)
{
    const QDate d = u.date();
    const QTime h = u.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                             h.hour(), h.minute(), h.second());
}

}  // namespace

// The sign comes from the seconds, not the hours, which are 0 for -1800: that gives "-00:30".
// Minutes appear only when there are any: -10800 gives "-03".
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

// Without comHorarioVerao the zone's standard offset is shown, even while daylight saving is in
// force.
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
    QDateTime rapido;
    if (relogioParede::layoutBanco(formato) && relogioParede::lerLayoutBanco(texto, &rapido)) {
        const QDateTime u = paraUtc(rapido, de);
        const QDateTime local = u.addSecs(para.offsetFromUtc(u));
        if (local.date().year() >= 1000 && local.date().year() <= 9999)
            return escreverLayoutDoBanco(local);
    }
    // Reached for other layouts, for texts the quick reader refuses and for results outside
    // four-digit years. Unreadable text gives a null string.
    const QDateTime lido = relogioParede::ler(texto, formato);
    if (!lido.isValid())
        return QString();
    const QDateTime u = paraUtc(lido, de);
    return u.addSecs(para.offsetFromUtc(u)).toString(formato);
}

// The offset at a UTC second, kept with the half-open span [inicio, fim) in which it holds. A zone
// without transitions keeps it for all time.
int conversorFusoHorario::faixa::em(const QTimeZone& fuso, qint64 segundos)
{
    const QByteArray id = fuso.id();
    if (valida && id == zona && segundos >= inicio && segundos < fim)
        return offset;
    const QDateTime instante = QDateTime::fromSecsSinceEpoch(segundos, Qt::UTC);
    zona = id;
    offset = fuso.offsetFromUtc(instante);
    inicio = std::numeric_limits<qint64>::min();
    fim = std::numeric_limits<qint64>::max();
    if (fuso.hasTransitions()) {
        // previousTransition looks strictly before its argument, so a second is added to include a
        // change at this very instant; nextTransition already looks strictly after.
        const QTimeZone::OffsetData antes = fuso.previousTransition(instante.addSecs(1));
        const QTimeZone::OffsetData depois = fuso.nextTransition(instante);
        if (antes.atUtc.isValid())
            inicio = antes.atUtc.toSecsSinceEpoch();
        if (depois.atUtc.isValid())
            fim = depois.atUtc.toSecsSinceEpoch();
        // Only a span the zone's own data vouches for is kept.
        if ((antes.atUtc.isValid() && antes.offsetFromUtc != offset) || inicio > segundos || fim <= segundos) {
            // Otherwise the offset is kept for this one second only, and the next different second
            // asks the zone again.
            inicio = segundos;
            fim = segundos + 1;
        }
    }
    valida = true;
    return offset;
}

QString conversorFusoHorario::converter(const QString& texto, const QString& formato,
                                        const QTimeZone& de, const QTimeZone& para)
{
    QDateTime lido;
    if (!relogioParede::layoutBanco(formato) || !relogioParede::lerLayoutBanco(texto, &lido))
        return converterFusoHorario(texto, formato, de, para);
    // As paraUtc: the wall clock moved back by the zone's offset, corrected once.
    const qint64 parede = lido.toSecsSinceEpoch();
    // Source and target have a span each, so converting a run of texts does not make the two zones
    // evict one another.
    const int o1 = m_de.em(de, parede);
    qint64 u = parede - o1;
    const int o2 = m_de.em(de, u);
    if (o2 != o1)
        u += o1 - o2;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(u + m_para.em(para, u), Qt::UTC);
    if (local.date().year() < 1000 || local.date().year() > 9999)
        return converterFusoHorario(texto, formato, de, para);
    return escreverLayoutDoBanco(local);
}

QDateTime dataHoraAtualNoFuso(const QTimeZone& fuso)
{
    // A default-constructed zone has an empty id and stands for the system's.
    const QTimeZone zona = fuso.id().isEmpty() ? QTimeZone::systemTimeZone() : fuso;
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    const QDateTime n = agora.addSecs(zona.offsetFromUtc(agora));
    return QDateTime(n.date(), n.time(), zona);
}

qint64 dataHoraParaUtcMs(const QString& texto, const QString& formato, const QTimeZone& fuso)
{
    const QDateTime lido = relogioParede::ler(texto, formato);
    if (!lido.isValid())
        return QDateTime().toMSecsSinceEpoch();
    return paraUtc(lido, fuso).toMSecsSinceEpoch();
}

// The result is the instant in UTC, not a date-time tagged with the zone; unreadable text gives an
// invalid one.
QDateTime instanteNoFuso(const QString& texto, const QString& formato, const QTimeZone& fuso)
{
    const QDateTime lido = relogioParede::ler(texto, formato);
    return lido.isValid() ? paraUtc(lido, fuso) : QDateTime();
}

QTimeZone fusoServico()
{
    return QTimeZone(QByteArrayLiteral("America/Sao_Paulo"));
}

QDateTime agoraNoServico()
{
    return dataHoraAtualNoFuso(fusoServico());
}

QDateTime camposAgoraNoServico()
{
    const QDateTime agora = agoraNoServico();
    // The service's clock reading, tagged as the machine's local time: good for its date and time
    // fields, but not the present instant where the two zones differ.
    return QDateTime(agora.date(), agora.time());
}

qint64 agoraMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
