// The operation of a vehicle: its end is one confirmed request; its start is a chain the grid
// drives. The boarded drivers come first (a vehicle with the driver keypad starts only with a
// driver on board), then the point groups, routes and macro sequences, whose arrival opens
// the start dialog for the vehicle the start was chosen on. Each start is the requester of its
// own requests, so a boarded-driver answer that is not a start's opens the report instead.
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "store/dadosveiculo.h"
#include "ui/commands/dialogoinicioperacao.h"
#include "ui/commands/inicioperacao.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/tabelamonitor.h"

namespace {
constexpr uint16_t kTecladoMotorista = 224;  // serial accessory: boarded driver required
}  // namespace

void tabelaMonitor::cmdIniOperacao()
{
    const uint32_t veioid = getVeioidSelecionado();
    if (veioid == 0 || !conf)
        return;
    // Chosen again while the vehicle's start waits: the same request of the same start, which
    // the bound of what no window waits on does not send twice.
    for (inicioOperacao* inicio : qAsConst(iniciosOperacao))
        if (inicio->veioid == veioid) {
            emit getMotoristasEmbarcados(inicio, veioid);
            return;
        }
    auto* inicio = new inicioOperacao(this, veioid);
    iniciosOperacao << inicio;
    emit getMotoristasEmbarcados(inicio, veioid);
}

void tabelaMonitor::cmdFimOperacao()
{
    quadroComando::confirmado(*this, conf, 0, tr("Tem certeza que deseja finalizar operação?"),
                              [this](uint32_t v) { emit fimOperacao(this, v); });
}

inicioOperacao* tabelaMonitor::inicioDoTicket(uint16_t nrTicket) const
{
    const QObject* solicitante = conf ? conf->getComando(nrTicket).solicitante : nullptr;
    for (inicioOperacao* i : iniciosOperacao)
        if (i == solicitante)
            return i;
    return nullptr;
}

void tabelaMonitor::encerrarInicioOperacao(inicioOperacao* inicio)
{
    iniciosOperacao.removeOne(inicio);
    inicio->deleteLater();
}

// The boarded drivers of an operation start: a vehicle with the driver keypad needs one on
// board; otherwise the start asks for its lists. False when the answer is not a start's.
bool tabelaMonitor::motoristasDoInicio(uint16_t nrTicket, const QList<uint32_t>& motoristas)
{
    inicioOperacao* inicio = conf ? inicioDoTicket(nrTicket) : nullptr;
    if (!inicio)
        return false;
    if (conf->temAcessorioSerial(inicio->veioid, kTecladoMotorista) && motoristas.isEmpty()) {
        encerrarInicioOperacao(inicio);
        conf->getApresentador().informacao(this, tr("Atenção!"),
                                           tr("Para Início de Operação é necessário embarcar motorista."));
        return true;
    }
    // Answered in this order on the one connection: the lists are in place when the
    // sequences open the dialog.
    emit getGrupo(inicio);
    emit getRotas(inicio);
    emit getSequenciaMacroTd50(inicio);
    return true;
}

void tabelaMonitor::getGrupoOk(uint16_t nrTicket, QList<uint32_t> ids, QStringList nomes, QList<uint8_t> alvos)
{
    SLOG(LOG_ES, "getGrupoOk()");
    if (!conf || (conf->getComando(nrTicket).solicitante != this && !inicioDoTicket(nrTicket)))
        return;
    SLOG(LOG_ES, "continuando");
    grpooids = ids;
    grponomes = nomes;
    grpoalvos = alvos;
}

void tabelaMonitor::getSequenciaMacroTd50Ok(uint16_t nrTicket)
{
    inicioOperacao* inicio = inicioDoTicket(nrTicket);
    if (!inicio)
        return;
    const uint32_t veioid = inicio->veioid;
    encerrarInicioOperacao(inicio);
    abrirInicioOperacao(veioid);
}

// The start's dialog and question run once the answer's read is over: their loops would hold
// the connection.
void tabelaMonitor::abrirInicioOperacao(uint32_t veioid)
{
    if (apresentadorAdiado::adiarSeLendo(this, [this, veioid] { abrirInicioOperacao(veioid); }))
        return;
    if (buscarLinhaVeiculo(veioid) < 0)
        return;  // the vehicle is gone: no start
    dialogoInicioOperacao dialogo(*this, conf, conf->getVeiculo(veioid), grpooids, grponomes, grpoalvos);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    if (conf->getApresentador().perguntar(this, tr("Envio de comando"), tr("Tem certeza que deseja iniciar operação?"))
        && buscarLinhaVeiculo(veioid) >= 0)
        dialogo.enviar(*this);
}

void tabelaMonitor::pedidoSemResposta(uint16_t nrTicket)
{
    if (inicioOperacao* inicio = inicioDoTicket(nrTicket))
        encerrarInicioOperacao(inicio);
}

// The start cannot go on without its drivers or its sequences.
void tabelaMonitor::comandoRecusado(uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando != 222 && nrComando != 261)
        return;
    if (inicioOperacao* inicio = inicioDoTicket(nrTicket))
        encerrarInicioOperacao(inicio);
}
