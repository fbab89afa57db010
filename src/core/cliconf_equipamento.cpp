// Questions about one vehicle's equipment, read from its cached record.
#include <array>

#include "core/cliconf.h"
#include "store/dadosveiculo.h"
#include "store/equipamentoveiculo.h"

namespace {

// A slot byte matches a code only as the same unsigned number, so a code above 255 never does.
template <std::size_t N>
bool algumIgual(const std::array<uint8_t, N>& campos, uint16_t codigo)
{
    for (uint8_t s : campos) {
        if (s == codigo)
            return true;
    }
    return false;
}

}  // namespace

bool cliConf::temAcessorioSerial(uint32_t veioid, uint16_t codigo)
{
    const dadosVeiculo v = getVeiculo(veioid);
    return algumIgual(std::array<uint8_t, 2>{v.getVeiserial0(), v.getVeiserial1()}, codigo);
}

bool cliConf::temAtuador(uint32_t veioid, uint16_t codigo)
{
    return algumIgual(equipamentoVeiculo::atuadores(getVeiculo(veioid)), codigo);
}

// The first eight sensor slots only.
bool cliConf::temSensor(uint32_t veioid, uint16_t codigo)
{
    const std::array<uint8_t, 12> s = equipamentoVeiculo::sensores(getVeiculo(veioid));
    return algumIgual(std::array<uint8_t, 8>{s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]}, codigo);
}
