// The grid's side of the boarded-drivers report: it asks for a vehicle's boarded drivers and
// opens a report window for each answer addressed to it.
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "ui/common/janelaresposta.h"
#include "ui/drivers/frmrelatoriomotoristasembarcados.h"
#include "ui/grid/tabelamonitor.h"

// The report's window stands in its place until the answer comes.
void tabelaMonitor::recuperaRelatorioMotoristasEmbarcados(uint32_t veioid)
{
    const QString titulo = frmRelatorioMotoristasEmbarcados::tr("Motoristas embarcados") + QStringLiteral(" - ")
                           + conf->getVeiculo(veioid).getVeiplaca();
    if (janelaResposta::abrir(window(), conf, QStringLiteral("motoristasEmbarcados"), titulo))
        emit getMotoristasEmbarcados(this, veioid);
}

void tabelaMonitor::getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> ids, const QStringList& nomes,
                                              QList<uint32_t> logins, const QStringList& clientes,
                                              const QStringList& gerenciadoras, const char embStatus,
                                              const QString embDtStatus)
{
    if (motoristasDoInicio(nrTicket, ids))
        return;
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante != this || !janelaResposta::concluir(window(), QStringLiteral("motoristasEmbarcados"), nrTicket))
        return;
    auto* relatorio = new frmRelatorioMotoristasEmbarcados(this, conf);
    relatorio->exibirMotoristasEmbarcados(c.dados.toUInt(), ids, nomes, logins, clientes, gerenciadoras, embStatus,
                                          embDtStatus);
}
