// Blocking and unblocking a vehicle. Before it asks, the block judges from the last position
// whether the vehicle is moving: a moving dry-contact vehicle is refused, a moving progressive
// one gets a warning question, and otherwise the operator confirms in front of the last
// position's speed, ignition and time.
#include <QDateTime>
#include <QTimeZone>

#include "core/cliconf.h"
#include "core/fusohorario.h"
#include "store/dadosveiculo.h"
#include "store/dadosveiculo_posicao.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/tabelamonitor.h"

namespace {

constexpr uint64_t kDireitoBloqueio = 0x1;
constexpr int kVelocidadeParado = 5;     // km/h; above it the vehicle is moving
constexpr qint64 kIdadeRecente = 300;    // seconds a position stays recent
const char* const kFormato = "yyyy-MM-dd HH:mm:ss";

// The stored time is the service's wall clock: it is read in the service's zone and compared
// with the present instant, so the computer's own zone does not matter. A text that does not
// read as a date-time counts as old.
bool posicaoAntiga(const QString& veipdata)
{
    const qint64 quando = dataHoraParaUtcMs(veipdata, QString::fromLatin1(kFormato),
                                            QTimeZone(QByteArrayLiteral("America/Sao_Paulo")));
    if (quando == QDateTime().toMSecsSinceEpoch())
        return true;
    return quando + kIdadeRecente * 1000 < agoraMs();
}

// The five lines of a block confirmation: question, blank line, speed, ignition, time.
QString textoConfirmacao(const QString& pergunta, const dadosVeiculo_posicao& pos,
                         const QString& kmh, const QString& data)
{
    return pergunta + tabelaMonitor::tr("Velocidade: ") + QString::number(pos.getVeipvelocidade()) + kmh
           + tabelaMonitor::tr("Ignição: ")
           + (pos.getVeipignicao() != 0 ? tabelaMonitor::tr("Ligada") : tabelaMonitor::tr("Desligada"))
           + QStringLiteral("\n") + tabelaMonitor::tr("Data da última posição: ") + data;
}

}  // namespace

void comandosGrade::bloquear(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoBloqueio) || q.veioid() == 0)
        return;
    const dadosVeiculo vei = conf->getVeiculo(q.veioid());
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(q.veioid());
    const bool movimento = pos.getVeipvelocidade() > kVelocidadeParado;
    const bool antiga = posicaoAntiga(pos.getVeipdata());
    const bool progressivo = vei.getMpba() == 1;
    const QString titulo = vei.getVeiplaca() + QStringLiteral(" - ") + tabelaMonitor::tr("Envio de comando");

    bool sim;
    if (movimento && !antiga && !progressivo) {
        q.avisar(tabelaMonitor::tr("Envio de Comando"),
                 tabelaMonitor::tr("Não é possí\xC2\xAD" "vel enviar um comando de bloqueio para um veí\xC2\xAD"
                                   "culo em movimento com bloqueio do tipo seco (haltvolter)!"));
        return;
    } else if (movimento && !antiga) {
        // Shown as it stands, in every language.
        sim = q.perguntar(titulo, QStringLiteral("O veículo encontra-se em movimento. Deseja realmente enviar o "
                                                 "comando de bloqueio progressivo para o equipamento?"));
    } else if (!movimento && antiga) {
        sim = q.perguntar(titulo, tabelaMonitor::tr("Não foi detectado o veículo em movimento. Deseja realmente "
                                                    "enviar o comando de bloqueio para o equipamento?"));
    } else {
        const QString data = conf->deHorarioServidor(pos.getVeipdata(), QString::fromLatin1(kFormato));
        sim = q.perguntar(titulo, textoConfirmacao(tabelaMonitor::tr("Tem certeza que deseja bloquear este veículo?\n\n"),
                                                   pos, tabelaMonitor::tr("km/h\n"), data));
    }
    if (sim && q.enviavel())
        emit grade.bloquear(&grade, q.veioid());
}

void comandosGrade::desbloquear(tabelaMonitor& grade, cliConf* conf)
{
    quadroComando::confirmado(grade, conf, kDireitoBloqueio,
                              tabelaMonitor::tr("Tem certeza que deseja desbloquear este veí\xC2\xAD" "culo?"),
                              [&](uint32_t v) { emit grade.desbloquear(&grade, v); });
}

// Like the block's confirmation, but the time as stored. It tests the block's right as well:
// a command that blocks the vehicle never goes out without it.
void comandosGrade::bloquearGradual(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoBloqueio) || q.veioid() == 0)
        return;
    const dadosVeiculo vei = conf->getVeiculo(q.veioid());
    const dadosVeiculo_posicao pos = conf->getVeiculo_posicao(q.veioid());
    const QString texto = textoConfirmacao(
        tabelaMonitor::tr("Tem certeza que deseja bloquear este veí\xC2\xAD" "culo?\n\n"), pos,
        QStringLiteral("km/h\n"), pos.getVeipdata());
    if (q.perguntar(vei.getVeiplaca() + tabelaMonitor::tr(" - Envio de comando"), texto) && q.enviavel())
        emit grade.bloquearGradual(&grade, q.veioid());
}
