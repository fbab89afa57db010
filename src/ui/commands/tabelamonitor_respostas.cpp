// Answers to the grid's own queries: the name of a reference point its rows refer to, and the
// point-group layout a vehicle carries.
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadospontoreferencia.h"
#include "ui/common/janelaresposta.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/reports/frmrelatoriogrupopontosatual.h"

// The name is kept with the point and rewrites only the rows near that point; a name of
// blanks changes nothing.
void tabelaMonitor::getPontoReferenciaOk(uint16_t nrTicket, const QString& porenome)
{
    SLOG(LOG_ES, "getPontoReferenciaOk()");
    if (!conf)
        return;
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante != this || porenome.trimmed().isEmpty())
        return;
    const uint32_t poreoid = c.dados.toUInt();
    conf->insPontoReferencia(dadosPontoReferencia(poreoid, 0, porenome, QString(), 0, 0, 0, 0, QString(), 0,
                                                  QString(), 0));
    if (!conf->nomesPontosReferencia.contains(poreoid))
        conf->nomesPontosReferencia.insert(poreoid, porenome);
    pontoReferenciaRecebido(poreoid);
}

void tabelaMonitor::getLayoutGruposPontoAtualOk(uint16_t nrTicket, uint32_t lgpoid, QString nomeLayout,
                                                const QList<uint32_t>& ids, const QStringList& nomes,
                                                const QStringList& grupos)
{
    if (!conf || conf->getComando(nrTicket).solicitante != this
        || !janelaResposta::concluir(window(), QStringLiteral("layoutGruposPontoAtual"), nrTicket))
        return;
    auto* relatorio = new frmRelatorioGrupoPontosAtual(this, conf);
    relatorio->montarRelatorio(lgpoid, nomeLayout, ids, nomes, grupos);
}
