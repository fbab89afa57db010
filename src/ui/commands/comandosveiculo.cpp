// The grid's commands about the vehicle window's matters: the last camera picture, which opens
// the window on its picture, and putting a vehicle under panic test.
#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "ui/commands/comandosgrade.h"
#include "ui/commands/quadrocomando.h"
#include "ui/common/esperaabertura.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/vehicle/frmveiculo.h"

// Its answer fills the vehicle's window, which opens first and waits on it (the shortcut opens
// it before it asks; from the menu it is opened here): a picture never answered is bounded and
// told there, and one that comes is shown.
void comandosGrade::ultimaImagem(tabelaMonitor& grade, cliConf* conf)
{
    const uint32_t veioid = grade.getVeioidSelecionado();
    if (veioid == 0 || !conf)
        return;
    for (QWidget* j : grade.window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        auto* janela = qobject_cast<frmVeiculo*>(j);
        if (!janela)
            continue;
        const esperaAbertura* e = esperaAbertura::da(janela);
        if (!e || !e->aguardando()) {
            if (!esperaAbertura::de(janela, conf)->abrir())
                return;
            janela->aguardarVeiculo(veioid);
        }
        break;
    }
    emit grade.getUltimaImagem(&grade, veioid, 0);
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
