#pragma once
// A vehicle record's equipment read as lists: the ids in its actuator and sensor slots, in
// slot order, and its serial accessories.
#include <array>
#include <cstdint>

class dadosVeiculo;

namespace equipamentoVeiculo {
std::array<uint8_t, 8> atuadores(const dadosVeiculo& v);
std::array<uint8_t, 12> sensores(const dadosVeiculo& v);
// Either serial port holds the accessory code.
bool temAcessorio(const dadosVeiculo& v, uint8_t codigo);
}  // namespace equipamentoVeiculo
