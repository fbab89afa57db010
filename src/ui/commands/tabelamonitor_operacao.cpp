// The operation of a vehicle: its end is one confirmed request; its start is a chain the grid
// drives. The boarded drivers come first (a vehicle with the driver keypad starts only with a
// driver on board), then the point groups, routes and macro sequences, whose arrival (all
// three) opens the start dialog for the vehicle the start was chosen on. Each start is the requester of its
// own requests, so a boarded-driver answer that is not a start's opens the report instead.
#include <QCoreApplication>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "store/dadosveiculo.h"
#include "ui/common/acaooperador.h"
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
    // Its requests, sent from their answers' handlers, are this start's: the boxes name the
    // vehicle, and a list asked for two vehicles' starts goes for each.
    acaoOperador::marcar(inicio, {veioid, QCoreApplication::translate("sMenuDeFuncoes", "Início de operação")});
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
    // The dialog opens once all three are in, whatever order they come in.
    inicio->faltam = {46, 26, 261};
    emit getGrupo(inicio);
    emit getRotas(inicio);
    emit getSequenciaMacroTd50(inicio);
    return true;
}

void tabelaMonitor::getGrupoOk(uint16_t nrTicket, QList<uint32_t> ids, QStringList nomes, QList<uint8_t> alvos)
{
    SLOG(LOG_ES, "getGrupoOk()");
    if (!conf)
        return;
    if (inicioOperacao* inicio = inicioDoTicket(nrTicket)) {
        inicio->grpooids = ids;
        inicio->grponomes = nomes;
        inicio->grpoalvos = alvos;
        listaDoInicio(inicio, 46);
        return;
    }
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    SLOG(LOG_ES, "continuando");
    grpooids = ids;
    grponomes = nomes;
    grpoalvos = alvos;
}

void tabelaMonitor::getRotasOk(uint16_t nrTicket)
{
    if (inicioOperacao* inicio = inicioDoTicket(nrTicket))
        listaDoInicio(inicio, 26);
}

void tabelaMonitor::getSequenciaMacroTd50Ok(uint16_t nrTicket)
{
    if (inicioOperacao* inicio = inicioDoTicket(nrTicket))
        listaDoInicio(inicio, 261);
}

// One of a start's lists is in: with the last, the start's dialog opens on its groups.
void tabelaMonitor::listaDoInicio(inicioOperacao* inicio, int codigo)
{
    inicio->faltam.remove(codigo);
    if (!inicio->faltam.isEmpty())
        return;
    const uint32_t veioid = inicio->veioid;
    const inicioOperacao::grupos grupos{inicio->grpooids, inicio->grponomes, inicio->grpoalvos};
    encerrarInicioOperacao(inicio);
    abrirInicioOperacao(veioid, grupos);
}

// The start's dialog and question run once the answer's read is over: their loops would hold
// the connection.
void tabelaMonitor::abrirInicioOperacao(uint32_t veioid, const inicioOperacao::grupos& grupos)
{
    if (apresentadorAdiado::adiarSeLendo(this, [this, veioid, grupos] { abrirInicioOperacao(veioid, grupos); }))
        return;
    if (buscarLinhaVeiculo(veioid) < 0)
        return;  // the vehicle is gone: no start
    dialogoInicioOperacao dialogo(*this, conf, conf->getVeiculo(veioid), grupos.ids, grupos.nomes, grupos.alvos);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    if (conf->getApresentador().perguntar(this, tr("Envio de comando"), tr("Tem certeza que deseja iniciar operação?"))
        && buscarLinhaVeiculo(veioid) >= 0) {
        const acaoOperador::escopo escopo(this, {veioid, QCoreApplication::translate("sMenuDeFuncoes", "Início de operação")});
        dialogo.enviar(*this);
    }
}

void tabelaMonitor::pedidoSemResposta(uint16_t nrTicket)
{
    if (inicioOperacao* inicio = inicioDoTicket(nrTicket))
        encerrarInicioOperacao(inicio);
}

// The start cannot go on without its drivers or any of its lists: its dialog never opens
// without them (the refusal's box names the step).
void tabelaMonitor::comandoRecusado(uint16_t nrComando, uint16_t nrTicket)
{
    Q_UNUSED(nrComando)
    if (inicioOperacao* inicio = inicioDoTicket(nrTicket))
        encerrarInicioOperacao(inicio);
}
