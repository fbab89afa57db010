/*
 * Keeps the arguments of a `dadosVeiculo_posicao` as plain members with defaults. `registro()`
 * reads their current values on each call, so one object can be changed and built again without
 * touching the records it gave before.
 */
#pragma once
// A position record with every field set; tests change what they look at, then build it.
#include <QString>
#include <cstdint>

#include "store/dadosveiculo_posicao.h"

struct posicaoTeste {
    uint32_t veioid = 1;
    QString data = QStringLiteral("2024-01-15 10:00:00");
    // `satelite` and `memoria` reach the constructor after `numero`, not next to `bloqueio` as
    // declared here.
    uint8_t velocidade = 80, ignicao = 1, bloqueio = 0, memoria = 0, satelite = 1;
    double latitude = -23.5, longitude = -46.625;
    QString pais = QStringLiteral("Brasil"), estado = QStringLiteral("SP"),
            municipio = QStringLiteral("São Paulo"), rua = QStringLiteral("Rua A"),
            bairro = QStringLiteral("Centro");
    uint16_t numero = 123;
    QString ponto = QStringLiteral("Garagem");
    QString hodometro = QStringLiteral("12345.6");
    uint32_t horimetro = 7384;
    QString rpm = QStringLiteral("1500");
    QString temper[3] = {QStringLiteral(" 21.5 "), QStringLiteral("-125"), QString()};
    int32_t pontoCod = 0;
    uint32_t pontoDist = 0;
    uint16_t pontoGraus = 0;
    uint32_t motorista = 0;
    QString gps = QStringLiteral("1"), bateria = QStringLiteral("12.5");
    double tempDig[3] = {-40, 200, -125};
    double umidDig[3] = {100, 55.5, -125};

    dadosVeiculo_posicao registro() const
    {
        // Arguments match by position, and neighbours of like type would swap without a compile
        // error. The 1 after `bloqueio`, the twenty zeros after `ponto` and the 1 before
        // `hodometro` are fixed here, so no member changes them.
        return dadosVeiculo_posicao(
            veioid, data, velocidade, ignicao, bloqueio, 1, latitude, longitude, pais, estado,
            municipio, rua, bairro, numero, satelite, memoria, ponto, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, hodometro, horimetro, rpm, temper[0], temper[1],
            temper[2], pontoCod, pontoDist, pontoGraus, motorista, gps, bateria, tempDig[0],
            tempDig[1], tempDig[2], umidDig[0], umidDig[1], umidDig[2]);
    }
};
