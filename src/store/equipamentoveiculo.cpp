/*
 * Gathers a vehicle record's numbered getters into fixed-size arrays returned by value, so index i
 * holds slot i + 1, and tests an accessory code against the record's two serial fields.
 */
#include "store/equipamentoveiculo.h"

#include "store/dadosveiculo.h"

std::array<uint8_t, 8> equipamentoVeiculo::atuadores(const dadosVeiculo& v)
{
    return {v.getVeiatuador1(), v.getVeiatuador2(), v.getVeiatuador3(), v.getVeiatuador4(),
            v.getVeiatuador5(), v.getVeiatuador6(), v.getVeiatuador7(), v.getVeiatuador8()};
}

std::array<uint8_t, 12> equipamentoVeiculo::sensores(const dadosVeiculo& v)
{
    return {v.getVeisensor1(), v.getVeisensor2(),  v.getVeisensor3(),  v.getVeisensor4(),
            v.getVeisensor5(), v.getVeisensor6(),  v.getVeisensor7(),  v.getVeisensor8(),
            v.getVeisensor9(), v.getVeisensor10(), v.getVeisensor11(), v.getVeisensor12()};
}

bool equipamentoVeiculo::temAcessorio(const dadosVeiculo& v, uint8_t codigo)
{
    // Code 0 gets no special treatment: it matches when either field holds 0.
    return v.getVeiserial0() == codigo || v.getVeiserial1() == codigo;
}
