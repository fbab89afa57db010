// Speed and idle limits: the AVD maximum and minimum speeds with their analysis times, the
// reference analysis, and the plain idle time and maximum speed. Accepting a dialog sends.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/dialogocomando.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/tabelamonitor.h"

namespace {

// Shared by velocidadeMaximaAvd and velocidadeMaxima, so both maximum speed dialogs open under the
// same right.
constexpr uint64_t kDireitoVelMax = 0x200;
constexpr uint64_t kDireitoTempoParado = 0x100;
constexpr uint64_t kDireitoVelMinAvd = 0x20000;
constexpr uint64_t kDireitoTempoVelMaxAvd = 0x40000;
constexpr uint64_t kDireitoTempoVelMinAvd = 0x80000;
constexpr uint8_t kDesligada = 255;  // an AVD speed of 255 switches the limit off

// An AVD speed box: "Velocidade (km/h)" from 1 to 254 starting at 10, then `extra` (the road
// type), a stretch, "Desativar" below and the buttons. Returns the speed to send, or -1.
int dialogoVelocidadeAvd(dialogoComando& d, QComboBox* extra)
{
    // The range stops at 254 because 255 is kept for kDesligada: a number typed in the box can't
    // be taken for switching off.
    QSpinBox* caixa = d.novaCaixa(1, 254, 10);
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Velocidade (km/h)")));
    linha->addWidget(caixa);
    if (extra)
        linha->addWidget(extra);
    linha->addStretch();
    coluna->addLayout(linha);
    // With a road type, the tick disables that combo as well as the speed; both keep their values
    // while disabled.
    QCheckBox* desativar = extra ? d.novoDesativar({caixa, extra}) : d.novoDesativar({caixa});
    coluna->addWidget(desativar);
    coluna->addLayout(d.linhaBotoes());
    // The dialog runs inside this helper, so anything the caller wants shown, such as the road
    // type combo, must be made before the call.
    if (!d.executar())
        return -1;
    // Callers test for zero or more, so 255 passes as a value to send and -1 remains for a
    // cancelled dialog. A box left at its start gives 10; ticking "Desativar" gives 255 whatever
    // the box holds.
    return desativar->isChecked() ? kDesligada : caixa->value();
}

// A grid of label and box, "Desativar" under the box, then "&Ok" and "&Cancelar". Returns the
// box's value, 0 when "Desativar" was ticked, or -1.
int dialogoLimite(dialogoComando& d, const QString& rotulo, int minimo, int maximo, const QString& dica)
{
    // The minimum has to be at least 1, as both callers pass, since 0 is the result that stands
    // for "Desativar".
    QSpinBox* caixa = d.novaCaixa(minimo, maximo, 10, dica);
    auto* grade = new QGridLayout(&d);
    grade->addWidget(d.novoRotulo(rotulo), 0, 0);
    grade->addWidget(caixa, 0, 1);
    QCheckBox* desativar = d.novoDesativar({caixa});
    grade->addWidget(desativar, 1, 1);
    grade->addWidget(d.ok, 2, 0);
    grade->addWidget(d.cancelar, 2, 1);
    if (!d.executar())
        return -1;
    // In tempoParado, for example, 30 in the box returns 30 and leads to the tempoParado signal,
    // while the tick returns 0 and leads to tempoParadoDel.
    return desativar->isChecked() ? 0 : caixa->value();
}

}  // namespace

// The vehicle is taken before the dialog opens; without one there is no dialog.
void comandosGrade::velocidadeMaximaAvd(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoVelMax) || q.veioid() == 0)
        return;
    dialogoComando d(&grade, tabelaMonitor::tr("Velocidade máxima"));
    // The combo belongs to the dialog, which lives until this method ends, so its index can still
    // be read after the dialog has closed.
    auto* tipo = new QComboBox(&d);
    tipo->setObjectName(QStringLiteral("tipo"));
    // The position in this list is what is sent, from 0 for "Rodoviária" to 3 for "Urbana na
    // chuva"; reordering or inserting entries would change the meaning of the number.
    tipo->addItems({tabelaMonitor::tr("Rodoviária"), tabelaMonitor::tr("Rodoviária na chuva"),
                    tabelaMonitor::tr("Urbana"), tabelaMonitor::tr("Urbana na chuva")});
    const int velocidade = dialogoVelocidadeAvd(d, tipo);
    // Both the speeds up to 254 and the 255 for off fit uint8_t. The road type goes along even
    // when the limit is switched off, as it stood when the combo was disabled.
    if (velocidade >= 0 && q.enviavel())
        emit grade.setVelocidadeMaximaAvd(&grade, q.veioid(), uint8_t(velocidade), uint8_t(tipo->currentIndex()));
}

void comandosGrade::velocidadeMinimaAvd(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoVelMinAvd))
        return;
    dialogoComando d(&grade, tabelaMonitor::tr("Velocidade mínima"));
    // No road type is offered for the minimum speed, and the signal's last argument is a fixed 0.
    const int velocidade = dialogoVelocidadeAvd(d, nullptr);
    if (velocidade >= 0 && q.enviavel())
        emit grade.setVelocidadeMinimaAvd(&grade, q.veioid(), uint8_t(velocidade), 0);
}

// The flag selects the right, the title and the signal; all three must agree, or one limit's time
// would be sent under the other's right.
void comandosGrade::tempoVelocidadeAvd(tabelaMonitor& grade, cliConf* conf, bool maxima)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(maxima ? kDireitoTempoVelMaxAvd : kDireitoTempoVelMinAvd))
        return;
    dialogoComando d(&grade, maxima ? tabelaMonitor::tr("Tempo de análise de velocidade máxima")
                                    : tabelaMonitor::tr("Tempo de análise de velocidade mínima"));
    // Zero is an ordinary value here and also the initial one: accepting the dialog untouched
    // sends 0. There is no "Desativar" and no separate delete signal.
    QSpinBox* caixa = d.novaCaixa(0, 65535, 0);
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Tempo (s)")));
    linha->addWidget(caixa);
    linha->addStretch();
    coluna->addLayout(linha);
    coluna->addLayout(d.linhaBotoes());
    if (!d.executar() || !q.enviavel())
        return;
    const auto tempo = uint32_t(caixa->value());
    if (maxima)
        emit grade.setTempoVelocidadeMaximaAvd(&grade, q.veioid(), tempo);
    else
        emit grade.setTempoVelocidadeMinimaAvd(&grade, q.veioid(), tempo);
}

// Acts on the grid's selection at once, without a dialog; on and off are two separate signals, not
// one with a flag.
void comandosGrade::analiseReferencia(tabelaMonitor& grade, bool ativar)
{
    const uint32_t veioid = grade.getVeioidSelecionado();
    if (veioid == 0)
        return;
    if (ativar)
        emit grade.atiAnaliseRef(&grade, veioid);
    else
        emit grade.desAnaliseRef(&grade, veioid);
}

void comandosGrade::tempoParado(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoTempoParado))
        return;
    dialogoComando d(&grade, tabelaMonitor::tr("Tempo parado"));
    // The lower limit of 1 leaves 0 to the "Desativar" tick, and the upper one of 65535 is the
    // most the uint16_t cast below can carry.
    const int tempo = dialogoLimite(d, tabelaMonitor::tr("Tempo (s)"), 1, 65535,
                                    tabelaMonitor::tr("Tempo em segundos de 1 a 65.535"));
    // The cancelled result must be dropped before the zero test and the cast: -1 as uint16_t would
    // become 65535, a valid idle time.
    if (tempo < 0 || !q.enviavel())
        return;
    if (tempo == 0)
        emit grade.tempoParadoDel(&grade, q.veioid());
    else
        emit grade.tempoParado(&grade, q.veioid(), uint16_t(tempo));
}

void comandosGrade::velocidadeMaxima(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoVelMax))
        return;
    dialogoComando d(&grade, tabelaMonitor::tr("Velocidade máxima"));
    // Unlike the AVD dialogs, 255 is an ordinary speed here and switching off is 0, which goes out
    // as velMaxDel. The range still fits the uint8_t of velMax.
    const int velocidade = dialogoLimite(d, tabelaMonitor::tr("Velocidade (km/h)"), 1, 255, QString());
    if (velocidade < 0 || !q.enviavel())
        return;
    if (velocidade == 0)
        emit grade.velMaxDel(&grade, q.veioid());
    else
        emit grade.velMax(&grade, q.veioid(), uint8_t(velocidade));
}
