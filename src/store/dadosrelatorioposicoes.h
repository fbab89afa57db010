/*
 * Carries report positions in two forms: a full row with address, vehicle state and sensor texts,
 * and a short one with just time and place for the map. The full form is filled in one go by its
 * constructor and read through getters; the short one is a plain struct whose members are set
 * directly. Neither has a field for the vehicle, so the code holding the rows has to know whose
 * they are.
 */
#pragma once
// One position of the last positions report: one row of table relatorio_posicoes.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosRelatorioPosicoes
{
public:
    dadosRelatorioPosicoes() = default;
    // temperatura3 comes last, after bateria2 and gps2, not beside temperatura2. All five are
    // strings, so a call in the wrong order compiles.
    dadosRelatorioPosicoes(const QString& data, uint8_t velocidade, uint8_t ignicao,
                           uint8_t bloqueio, uint8_t bateria, double latitude, double longitude,
                           const QString& estado, const QString& municipio, const QString& rua,
                           const QString& bairro, uint16_t numero, uint8_t satelite,
                           uint8_t memoria, uint8_t gps, uint16_t rpm,
                           const QString& ponto_referencia, uint32_t hodometro,
                           const QString& temperatura1, const QString& temperatura2,
                           const QString& bateria2, const QString& gps2,
                           const QString& temperatura3)
        : data(data), velocidade(velocidade), ignicao(ignicao), bloqueio(bloqueio),
          bateria(bateria), latitude(latitude), longitude(longitude), estado(estado),
          municipio(municipio), rua(rua), bairro(bairro), numero(numero), satelite(satelite),
          memoria(memoria), gps(gps), rpm(rpm), ponto_referencia(ponto_referencia),
          hodometro(hodometro), temperatura1(temperatura1), temperatura2(temperatura2),
          bateria2(bateria2), gps2(gps2), temperatura3(temperatura3)
    {
    }

    // The narrow types set the ranges: a speed of 300 would wrap to 44 in a uint8_t (300 - 256),
    // and a numero of 70000 to 4464 in a uint16_t (70000 - 65536).
    DADOS_CAMPO(QString, data, getData)
    DADOS_CAMPO(uint8_t, velocidade, getVelocidade)
    DADOS_CAMPO(uint8_t, ignicao, getIgnicao)
    DADOS_CAMPO(uint8_t, bloqueio, getBloqueio)
    DADOS_CAMPO(uint8_t, bateria, getBateria)
    DADOS_CAMPO(double, latitude, getLatitude)
    DADOS_CAMPO(double, longitude, getLongitude)
    DADOS_CAMPO(QString, estado, getEstado)
    DADOS_CAMPO(QString, municipio, getMunicipio)
    DADOS_CAMPO(QString, rua, getRua)
    DADOS_CAMPO(QString, bairro, getBairro)
    DADOS_CAMPO(uint16_t, numero, getNumero)
    DADOS_CAMPO(uint8_t, satelite, getSatelite)
    DADOS_CAMPO(uint8_t, memoria, getMemoria)
    DADOS_CAMPO(uint8_t, gps, getGps)
    DADOS_CAMPO(uint16_t, rpm, getRpm)
    DADOS_CAMPO(QString, ponto_referencia, getPonto_referencia)
    DADOS_CAMPO(uint32_t, hodometro, getHodometro)
    DADOS_CAMPO(QString, temperatura1, getTemperatura1)
    DADOS_CAMPO(QString, temperatura2, getTemperatura2)
    DADOS_CAMPO(QString, bateria2, getBateria2)
    DADOS_CAMPO(QString, gps2, getGps2)
    DADOS_CAMPO(QString, temperatura3, getTemperatura3)
};

// A position of a report for the map: only its time (the store's layout) and place; the row's
// other columns are stored empty.
struct posicaoParaMapa {
    // The coordinates below start at 0, which is itself a valid place, so only the empty time
    // shows that a struct has not been filled.
    QString data;
    double latitude = 0;
    double longitude = 0;
};
