// Questions about one vehicle's equipment, read from its cached record.
#include <array>

#include "core/cliconf.h"
#include "store/dadosveiculo.h"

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
    const dadosVeiculo v = getVeiculo(veioid);
    return algumIgual(std::array<uint8_t, 8>{v.getVeiatuador1(), v.getVeiatuador2(),
                                             v.getVeiatuador3(), v.getVeiatuador4(),
                                             v.getVeiatuador5(), v.getVeiatuador6(),
                                             v.getVeiatuador7(), v.getVeiatuador8()},
                      codigo);
}

bool cliConf::temSensor(uint32_t veioid, uint16_t codigo)
{
    const dadosVeiculo v = getVeiculo(veioid);
    return algumIgual(std::array<uint8_t, 8>{v.getVeisensor1(), v.getVeisensor2(),
                                             v.getVeisensor3(), v.getVeisensor4(),
                                             v.getVeisensor5(), v.getVeisensor6(),
                                             v.getVeisensor7(), v.getVeisensor8()},
                      codigo);
}
