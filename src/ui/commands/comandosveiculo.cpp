// The grid's commands about the vehicle window's matters: the last camera picture, which opens
// the window on its picture, and putting a vehicle under panic test.
#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/quadrocomando.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/vehicle/frmveiculo.h"

// Its answer fills the vehicle window's picture page: the window opens on the vehicle, and the
// picture loads on that page alone, bounded and told there; one that comes is shown.
void comandosGrade::ultimaImagem(tabelaMonitor& grade, cliConf* conf)
{
    const uint32_t veioid = grade.getVeioidSelecionado();
    if (veioid == 0 || !conf)
        return;
    const auto pedir = [&grade, veioid] { emit grade.getUltimaImagem(&grade, veioid, 0); };
    for (QWidget* j : grade.window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* janela = qobject_cast<frmVeiculo*>(j)) {
            janela->abrirNaImagem(veioid, pedir);
            return;
        }
    pedir();
}

void comandosGrade::panicoTeste(tabelaMonitor& grade, cliConf* conf)
{
    const quadroComando q(grade, conf);
    if (!conf || q.veioid() == 0)
        return;
    const QString placa = conf->getVeiculo(q.veioid()).getVeiplaca();
    const QString texto = tabelaMonitor::tr("Tem certeza que deseja atribuir pânico teste para este veí\xC2\xAD" "culo(Placa: ")
                          + placa + QStringLiteral(") ?");
    // Its answer is a plain acceptance; the report of the vehicles in test is asked apart.
    if (q.perguntar(tabelaMonitor::tr("Pânico teste"), texto) && q.enviavel())
        emit grade.insPanicoTeste(&grade, q.veioid(), placa);
}
