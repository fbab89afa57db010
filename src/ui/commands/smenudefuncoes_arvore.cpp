// Which entries a vehicle's menu holds: the decision tree on its model (M), class (C),
// accessories, block, satellite link and operation.
#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "store/equipamentoveiculo.h"
#include "ui/commands/modelosequipamento.h"
#include "ui/commands/smenudefuncoes.h"
#include "ui/grid/tabelamonitor.h"

using modelosEquipamento::em;
using modelosEquipamento::grupoD;
using modelosEquipamento::grupoT;

// The entries are added before the empty check, so removerMenuAtuacaoVazio sees a filled menu, and
// both steps read the same record v. The caller gets the menu only after the last of them and has
// nothing left to call before showing it.
sMenuDeFuncoes* sMenuDeFuncoes::montar(QWidget* grade, cliConf* conf, const dadosVeiculo& v)
{
    auto* menu = new sMenuDeFuncoes(v.getVeiplaca(), grade, conf, v.getVeiEquipModelo(),
                                    v.getVeiEquipClasse(), v.getVeioid());
    menu->adicionarEntradas(v);
    menu->removerMenuAtuacaoVazio(temAtuacao(v));
    return menu;
}

void sMenuDeFuncoes::adicionarEntradas(const dadosVeiculo& v)
{
    const int M = v.getVeiEquipModelo(), C = v.getVeiEquipClasse();
    // Model 24 has a fixed list and leaves here, so its class, block, devices and operation flag
    // are not looked at and codes 9 and 59 are not added.
    if (M == 24) {
        addComandosOutros({17, 54, 48, 61, 32, 33});
        return;
    }
    // The twin operation entries: a flag of 0 gives code 11, any other value gives 12, so a menu
    // holds one of the two.
    const uint8_t operacao = v.getVeioperacao() != 0 ? 12 : 11;
    addComandosOutros({9});
    switch (tipoDoMenu(uint8_t(M), uint8_t(C))) {
    case tipoMenu::completo:
        adicionarEntradasCompleto(v);
        break;
    case tipoMenu::soBloqueio:
        // The block entry is asked for with an mpba of 0 here and in the next case; only the
        // complete menu passes the vehicle's own value.
        if (temBloqueio(v))
            addComandoOutros(1, 0);
        addComandosOutros({27, 6, 17, 32, 33, 34, 35, 36, 37});
        break;
    case tipoMenu::atuacaoInibicao:
        if (temBloqueio(v))
            addComandoOutros(1, 0);
        addComandosOutros({operacao});
        addDispositivos(v);
        addComandosOutros({27, 6, 17, 32, 33, 34, 35, 36, 37});
        break;
    case tipoMenu::reduzido:
        // The class is tested before the model: class 103 on model 20 gets 17, 27 and the
        // operation entry but not 54. A vehicle matching neither test goes straight to the shared
        // codes below.
        if (em({103, 106, 162}, C))
            addComandosOutros({17, 27, operacao});
        else if (M == 20 || M == 26)
            addComandosOutros({17, 27, 54, operacao});
        addComandosOutros({32, 33, 34, 35, 36, 37});
        break;
    }
    addComandosOutros({59, 61});
}

void sMenuDeFuncoes::adicionarEntradasCompleto(const dadosVeiculo& v)
{
    const int M = v.getVeiEquipModelo(), C = v.getVeiEquipClasse();
    auto tem = [&v](uint8_t acessorio) { return equipamentoVeiculo::temAcessorio(v, acessorio); };
    const bool satelital = v.getVeisatelital() != 0;
    // These four classes lose 55, 57, 58 and the whole safe-mode sensor submenu. Classes 116 and
    // 117 also lose 34 to 37 further down, while 107 and 108 keep them.
    const bool classeRestrita = em({107, 108, 116, 117}, C);
    const uint8_t operacao = v.getVeioperacao() != 0 ? 12 : 11;

    // Class 34 gets no block entry here even when temBloqueio holds.
    if (C != 34 && temBloqueio(v))
        addComandoOutros(1, v.getMpba());
    addComandosOutros({operacao});
    addDispositivos(v);

    if (grupoT(M)) {
        if (M == 1)
            addComandosOutros({46});
        if (!classeRestrita)
            addComandosOutros({55});
        // The submenu is registered before the loops below, which add the safe-mode entries meant
        // for it. Keep that order when moving these lines.
        setMenuModoSeguroAtuadores(menuComandos->addMenu(tabelaMonitor::tr("Modo Seguro Atuadores")));
        if (!classeRestrita) {
            setMenuModoSeguroSensores(menuComandos->addMenu(tabelaMonitor::tr("Modo Seguro Sensores")));
            for (uint8_t s : equipamentoVeiculo::sensores(v))
                addComandoModoSeguro(s);
        }
        for (uint8_t a : equipamentoVeiculo::atuadores(v))
            addComandoModoSeguro(a);
    }

    if (tem(235) || tem(236) || tem(239) || tem(238) || tem(203))
        addComandosOutros({5});
    if (tem(224))
        addComandosOutros({47});
    if (tem(202))
        addComandosOutros({64});
    // Model 10 gets neither code, model 0 gets 6 alone, and the others get 6 and 42.
    if (M != 10) {
        addComandosOutros({6});
        if (M != 0)
            addComandosOutros({42});
    }
    addComandosOutros({32, 33});
    if (C != 116 && C != 117 && M != 10)
        addComandosOutros({34, 35, 36, 37});
    // Both accessories are also in the test for code 5, so a menu with 15 holds 5 as well.
    if (tem(235) || tem(238))
        addComandosOutros({15});
    if (satelital && tem(235))
        addComandosOutros({38});
    if (tem(203))
        addComandosOutros({63});
    if (C != 130)
        addComandosOutros({17});
    // The classes spelled out here are those of classeRestrita, so a new restricted class has to
    // be added in both places.
    if (C != 116 && C != 117 && grupoT(M) && C != 107 && C != 108) {
        addComandosOutros({51, 52});
        if (M != 15 && M != 18)
            addComandosOutros({49, 50});
    }
    if (em({0, 6, 12, 14}, M))
        addComandosOutros({20, 21});
    if (grupoD(M))
        addComandosOutros({45});
    addComandosOutros({53});
    if (M == 10)
        addComandosOutros({62});
    addComandosOutros({48, 54, 27});
    if (satelital && C != 130)
        addComandosOutros({31});
    if (grupoT(M)) {
        if (M != 15 && M != 18)
            addComandosOutros({39});
        addComandosOutros({56});
        if (M == 1) {
            setMenuImagens(addMenu(tabelaMonitor::tr("Imagens")));
            addComandosOutros({40, 41});
        }
        if (!classeRestrita)
            addComandosOutros({57, 58});
    }
    // Code 60 goes with 12: a vehicle whose operation flag is 0 does not get it.
    if (operacao == 12 && M != 10)
        addComandosOutros({60});
}

// Passes an mpba of 0 for each code, so code 1 must go through addComandoOutros directly where the
// vehicle's value counts.
void sMenuDeFuncoes::addComandosOutros(std::initializer_list<uint8_t> codigos)
{
    for (uint8_t c : codigos)
        addComandoOutros(c, 0);
}

// Actuators, the all-sensors pair, sensors.
void sMenuDeFuncoes::addDispositivos(const dadosVeiculo& v)
{
    // Codes 28 and 29 are added even when the vehicle has no sensors.
    for (uint8_t a : equipamentoVeiculo::atuadores(v))
        addComandoAtuador(a);
    addComandosOutros({28, 29});
    for (uint8_t s : equipamentoVeiculo::sensores(v))
        addComandoAtuador(s);
}
