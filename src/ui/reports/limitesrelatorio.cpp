/*
 * Checks a report's request values against the limits for its number and words the refusal for the
 * user. verificarLimites returns the first limit exceeded, and textoLimite turns it into a
 * message, empty for nenhum. The values are read by position, so their order must match what each
 * case expects.
 */
#include "ui/reports/limitesrelatorio.h"

#include "base/relogioparede.h"

#include "ui/grid/tabelamonitor.h"

namespace {

constexpr qint64 kDiasPeriodo = 31;
constexpr int kMesesIdade = 6;
constexpr int kMaximoLista = 15;

// Days counted as midnights passed: the times of day do not count.
bool periodoLongo(const QStringList& v, const QString& formato)
{
    const QDate inicio = relogioParede::ler(v.value(0), formato).date();
    const QDate fim = relogioParede::ler(v.value(1), formato).date();
    // From 01/03 to 01/04 is 31 days and passes; to 02/04 is 32 and fails. daysTo gives 0 when
    // either date is invalid, which passes.
    return inicio.daysTo(fim) > kDiasPeriodo;
}

// Empty pieces count too: 14 separators make 15 pieces and pass, 15 separators fail, and an empty
// text counts as 1.
bool listaLonga(const QString& ids) { return ids.split(QLatin1Char(';')).size() > kMaximoLista; }

}  // namespace

limiteRelatorio verificarLimites(uint32_t reloid, const QStringList& v, const QDateTime& agora)
{
    switch (reloid) {
    case 11: case 23: case 47: case 48: case 53:
        if (periodoLongo(v, QStringLiteral("dd/MM/yyyy hh:mm:ss")))
            return limiteRelatorio::periodo;
        break;
    case 50:
        if (periodoLongo(v, QStringLiteral("dd/MM/yyyy")))
            return limiteRelatorio::periodo;
        if (v.value(2) == QLatin1String("0") && v.value(3) == QLatin1String("0"))
            return limiteRelatorio::grupoMotoristas;
        break;
    case 45: {
        // The value is already in the service's zone; it is compared as it is.
        // Wall clock against wall clock, neither through the machine's zone.
        const QDateTime inicio = relogioParede::ler(v.value(0), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        // addMonths stops at the month's end: a start on 31/08 is refused only past the same time
        // on 28/02, or 29/02 in a leap year.
        if (inicio.isValid() && relogioParede::campos(agora) > inicio.addMonths(kMesesIdade))
            return limiteRelatorio::idade;
        break;
    }
    case 49: case 51:
        if (listaLonga(v.value(3)))
            return limiteRelatorio::veiculos;
        if (listaLonga(v.value(4)))
            return limiteRelatorio::layouts;
        break;
    default:
        break;
    }
    return limiteRelatorio::nenhum;
}

QString textoLimite(limiteRelatorio limite)
{
    switch (limite) {
    case limiteRelatorio::periodo:
        // These texts repeat the limits as literals, so a change to the constants above must be
        // made here too.
        return tabelaMonitor::tr("Não foi possível gerar o relatório. \nLimite de dias para geração do relatório é 31 dias.");
    case limiteRelatorio::idade:
        return tabelaMonitor::tr("Não foi possível gerar o relatório. \nLimite de tempo para geração do relatório é 6 meses.");
    case limiteRelatorio::veiculos:
        return tabelaMonitor::tr("Não foi possível gerar o relatório. \nLimite de veiculos é 15.");
    case limiteRelatorio::layouts:
        return tabelaMonitor::tr("Não foi possível gerar o relatório. \nLimite de layouts é 15.");
    case limiteRelatorio::grupoMotoristas:
        return tabelaMonitor::tr("Não foi possível gerar o relatório. \n Selecione um grupo de motoristas.");
    case limiteRelatorio::nenhum:
        break;
    }
    return QString();
}
