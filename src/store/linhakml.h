#pragma once
// What the globe viewer's document shows of one vehicle, read in one joined statement: only
// the vehicle's shown fields, its last position, customer name and occurrence count.
#include <QString>
#include <cstdint>

#include "store/dadosveiculo_posicao.h"

struct linhaKml {
    uint32_t veioid = 0;
    QString placa, descricao, modelo, cor, rota, nota1, nota2, descr1, descr2, frota, grupo;
    uint8_t operacao = 0;
    QString cliente;           // empty when the customer is not stored
    dadosVeiculo_posicao pos;  // an empty record when the vehicle has no position
    int ocorrencias = 0;
};
