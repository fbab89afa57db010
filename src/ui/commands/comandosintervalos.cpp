// How a terminal reports: position intervals with the ignition on, off and in panic, the
// satellite interval, the automatic pause, the GPRS pause and the masking of inputs and
// outputs.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/dialogocomando.h"
#include "ui/commands/modelosequipamento.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/tabelamonitor.h"

namespace {

// Both rights are single-bit masks handed to autorizado; the three ignition and panic intervals
// share this one, and the satellite interval has its own.
constexpr uint64_t kDireitoIntervalo = 0x40;
constexpr uint64_t kDireitoSatelital = 0x2000;

// Range, initial value and hint of an interval box for one model.
struct faixaIntervalo {
    // Every maximo used in this file fits 16 bits, because the chosen value is narrowed to
    // uint16_t before it is sent; a larger range would need a wider signal argument.
    int minimo, maximo, inicial;
    const char* dica;  // context tabelaMonitor; nullptr for none
};

// The hints are only marked for translation here and looked up when a dialog opens, so the
// operator's language applies; the context must stay the one that tabelaMonitor::tr searches.
const char* const kDica10a3600 = QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 10 a 3600");
const char* const kDica0a255 = QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo em segundos de 0 a 255");

// The kind of interval is chosen first, then the model, and a model that no test names gets the
// short range. Model 15, if outside grupoD, gets 30 to 3600 starting at 120 with the ignition on;
// with it off, if outside grupoT too, it gets 0 to 255 starting at 120.
faixaIntervalo faixa(comandosGrade::intervalo tipo, int modelo)
{
    const faixaIntervalo curta{0, 255, 120, kDica0a255};
    switch (tipo) {
    case comandosGrade::intervalo::ignicaoLigada:
        if (modelosEquipamento::grupoD(modelo))
            return {10, 3600, 120, kDica10a3600};
        // Reached only when grupoD did not match, so a model in both tests would take the range
        // from 10 with its hint.
        if (modelo == 15 || modelo == 18)
            return {30, 3600, 120, nullptr};
        return curta;
    case comandosGrade::intervalo::ignicaoDesligada:
        if (modelosEquipamento::grupoT(modelo))
            return {10, 3600, 600, kDica10a3600};
        return curta;
    case comandosGrade::intervalo::panico:
        if (modelosEquipamento::grupoT(modelo))
            return {10, 3600, 120, kDica10a3600};
        return curta;
    }
    // Each case returns by itself; this line covers a value outside the three enumerators, so the
    // function has a result on every path.
    return curta;
}

// Returns the source text, not the translation: the caller must pass it through tabelaMonitor::tr.
const char* titulo(comandosGrade::intervalo tipo)
{
    switch (tipo) {
    case comandosGrade::intervalo::ignicaoLigada:
        return QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições");
    case comandosGrade::intervalo::ignicaoDesligada:
        return QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições ign desligada");
    case comandosGrade::intervalo::panico:
        return QT_TRANSLATE_NOOP("tabelaMonitor", "Tempo de envio de posições em pânico");
    }
    return "";
}

}  // namespace

// The box follows the vehicle's model, read before the dialog opens.
void comandosGrade::tempoEnvioPosicoes(tabelaMonitor& grade, cliConf* conf, intervalo tipo)
{
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoIntervalo) || q.veioid() == 0)
        return;
    // The model decides only the box's limits; a value is sent in the same way whatever range it
    // came from.
    const faixaIntervalo f = faixa(tipo, conf->getVeiculo(q.veioid()).getVeiEquipModelo());
    dialogoComando d(&grade, tabelaMonitor::tr(titulo(tipo)));
    auto* linha = new QHBoxLayout(&d);
    QSpinBox* caixa = d.novaCaixa(f.minimo, f.maximo, f.inicial, f.dica ? tabelaMonitor::tr(f.dica) : QString());
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Tempo (s)")));
    linha->addWidget(caixa);
    linha->addWidget(d.ok);
    linha->addWidget(d.cancelar);
    // Cancelling ends here without asking enviavel, which is asked after the dialog has closed and
    // right before the signal.
    if (!d.executar() || !q.enviavel())
        return;
    // Nothing is lost in the cast, as the widest range ends at 3600.
    const auto tempo = static_cast<uint16_t>(caixa->value());
    switch (tipo) {
    case intervalo::ignicaoLigada:
        emit grade.tempoEnvioPosicoes(&grade, q.veioid(), tempo);
        break;
    case intervalo::ignicaoDesligada:
        emit grade.tempoEnvioPosicoesIgnDesligada(&grade, q.veioid(), tempo);
        break;
    case intervalo::panico:
        emit grade.tempoEnvioPosicoesPanico(&grade, q.veioid(), tempo);
        break;
    }
}

// Minutes chosen with the arrows only, sent as seconds.
void comandosGrade::tempoReportSatelital(tabelaMonitor& grade, cliConf* conf)
{
    // The limits feed both the box and its hint, so changing one here keeps the text in step.
    constexpr int kMinimo = 5, kMaximo = 60;
    const quadroComando q(grade, conf);
    if (!q.autorizado(kDireitoSatelital))
        return;
    dialogoComando d(&grade, tabelaMonitor::tr("Intervalo de Posições Satelital"));
    QSpinBox* caixa = d.novaCaixa(kMinimo, kMaximo, 30,
                                  tabelaMonitor::tr("Tempo de ") + QString::number(kMinimo)
                                      + tabelaMonitor::tr(" a ") + QString::number(kMaximo)
                                      + QStringLiteral(" min"));
    // Makes the spin box's inner line edit read-only, which stops typing but leaves the arrows and
    // stepping keys working.
    caixa->findChild<QLineEdit*>()->setReadOnly(true);
    auto* coluna = new QVBoxLayout(&d);
    auto* linha = new QHBoxLayout;
    linha->addWidget(d.novoRotulo(tabelaMonitor::tr("Minutos")));
    linha->addWidget(caixa);
    coluna->addLayout(linha);
    coluna->addLayout(d.linhaBotoes());
    // The 5 to 60 minutes leave as 300 to 3600 seconds; the initial 30 is sent as 1800.
    if (d.executar() && q.enviavel())
        emit grade.setTempoReportSatelital(&grade, q.veioid(), uint32_t(caixa->value()) * 60);
}

// There is no dialog: the grid's current selection is used directly, zero means no vehicle and
// sends nothing, and the flag travels as 1 or 0.
void comandosGrade::pausaAutomatica(tabelaMonitor& grade, bool ativar)
{
    const uint32_t veioid = grade.getVeioidSelecionado();
    if (veioid != 0)
        emit grade.pausaAutomatica(&grade, veioid, ativar ? 1 : 0);
}

void comandosGrade::pausarGprs(tabelaMonitor& grade, cliConf* conf)
{
    quadroComando::confirmado(grade, conf, 0, tabelaMonitor::tr("Tem certeza que deseja pausar conexão GPRS?"),
                              [&](uint32_t v) { emit grade.pausarGprs(&grade, v); });
}

// The server link sends nothing for these two.
void comandosGrade::mascaramento(tabelaMonitor& grade, cliConf* conf, bool entradas)
{
    // The same flag picks the question and, in the callback, the signal, so the two must keep
    // matching. The callback captures by reference and therefore has to run before this method
    // returns.
    const QString pergunta = entradas ? tabelaMonitor::tr("Tem certeza que deseja mascarar entradas?")
                                      : tabelaMonitor::tr("Tem certeza que deseja mascarar saídas?");
    quadroComando::confirmado(grade, conf, 0, pergunta, [&](uint32_t v) {
        if (entradas)
            emit grade.mascaramentoEntradas(&grade, v);
        else
            emit grade.mascaramentoSaidas(&grade, v);
    });
}
