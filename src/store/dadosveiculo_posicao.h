/*
 * Keeps the latest state of a vehicle apart from its lasting data, which is in dadosVeiculo. The
 * record refers to its vehicle by the number in veipveioid and holds no pointer to it, so a reader
 * that needs the plate or the customer looks the vehicle up by that id. One constructor call fills
 * the record and the getters read it. It describes a single moment and has no list of earlier
 * positions.
 */
#pragma once
// A vehicle's last known position and state as the store keeps it: one row of table
// veiculo_posicao.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

// Temperatures appear twice, as text in veiptemperatura1 to 3 and as double in tempDig1 to 3. The
// two sets come from separate parameters and neither is filled from the other, so a reader has to
// choose the set it needs.
class dadosVeiculo_posicao
{
public:
    // Leaves the strings empty. An empty veipdata is a better sign of an unfilled record than the
    // coordinates, because 0, 0 is a valid place.
    dadosVeiculo_posicao() = default;
    // veippontoreferencia_cod is signed while the two values after it are not: -1 is kept in the
    // first, but would become 4294967295 in veippontoreferencia_dist and 65535 in
    // veippontoreferencia_graus. veipGps2 comes before veipBateria2, the reverse of the order in
    // dadosRelatorioPosicoes.
    dadosVeiculo_posicao(
        uint32_t veipveioid, const QString& veipdata, uint8_t veipvelocidade, uint8_t veipignicao,
        uint8_t veipbloqueio, uint8_t veipbateria, double veiplatitude, double veiplongitude,
        const QString& veippais, const QString& veipestado, const QString& veipmunicipio,
        const QString& veiprua, const QString& veipbairro, uint16_t veipnumero,
        uint8_t veipsatelite, uint8_t veipmemoria, const QString& veipporenome, int16_t sensor1,
        int16_t sensor2, int16_t sensor3, int16_t sensor4, int16_t sensor5, int16_t sensor6,
        int16_t sensor7, int16_t sensor8, int16_t sensor9, int16_t sensor10, int16_t sensor11,
        int16_t sensor12, int16_t atuador1, int16_t atuador2, int16_t atuador3, int16_t atuador4,
        int16_t atuador5, int16_t atuador6, int16_t atuador7, int16_t atuador8, uint8_t gps,
        const QString& veiphodometro, uint32_t veiphorimetro, const QString& veiprpm,
        const QString& veiptemperatura1, const QString& veiptemperatura2,
        const QString& veiptemperatura3, int32_t veippontoreferencia_cod,
        uint32_t veippontoreferencia_dist, uint16_t veippontoreferencia_graus,
        uint32_t veipmotoristalogin, const QString& veipGps2, const QString& veipBateria2,
        double tempDig1, double tempDig2, double tempDig3, double umidDig1, double umidDig2,
        double umidDig3);

    // The odometer, rpm and temperature texts need converting before they are compared or added
    // up: as strings, "10" sorts before "9". veiphorimetro, between them, is already a number. The
    // sensor and actuator fields are int16_t, from -32768 to 32767, wider than the uint8_t
    // veisensor and veiatuador fields of dadosVeiculo. A value such as 300 or -1 is kept here, but
    // would turn into 44 or 255 if copied into a uint8_t.
    DADOS_CAMPO(uint32_t, veipveioid, getVeipveioid)
    DADOS_CAMPO(QString, veipdata, getVeipdata)
    DADOS_CAMPO(uint8_t, veipvelocidade, getVeipvelocidade)
    DADOS_CAMPO(uint8_t, veipignicao, getVeipignicao)
    DADOS_CAMPO(uint8_t, veipbloqueio, getVeipbloqueio)
    DADOS_CAMPO(uint8_t, veipbateria, getVeipbateria)
    DADOS_CAMPO(double, veiplatitude, getVeiplatitude)
    DADOS_CAMPO(double, veiplongitude, getVeiplongitude)
    DADOS_CAMPO(QString, veippais, getVeippais)
    DADOS_CAMPO(QString, veipestado, getVeipestado)
    DADOS_CAMPO(QString, veipmunicipio, getVeipmunicipio)
    DADOS_CAMPO(QString, veiprua, getVeiprua)
    DADOS_CAMPO(QString, veipbairro, getVeipbairro)
    DADOS_CAMPO(uint16_t, veipnumero, getVeipnumero)
    DADOS_CAMPO(uint8_t, veipsatelite, getVeipsatelite)
    DADOS_CAMPO(uint8_t, veipmemoria, getVeipmemoria)
    DADOS_CAMPO(QString, veipporenome, getVeipporenome)
    DADOS_CAMPO(int16_t, sensor1, getSensor1)
    DADOS_CAMPO(int16_t, sensor2, getSensor2)
    DADOS_CAMPO(int16_t, sensor3, getSensor3)
    DADOS_CAMPO(int16_t, sensor4, getSensor4)
    DADOS_CAMPO(int16_t, sensor5, getSensor5)
    DADOS_CAMPO(int16_t, sensor6, getSensor6)
    DADOS_CAMPO(int16_t, sensor7, getSensor7)
    DADOS_CAMPO(int16_t, sensor8, getSensor8)
    DADOS_CAMPO(int16_t, sensor9, getSensor9)
    DADOS_CAMPO(int16_t, sensor10, getSensor10)
    DADOS_CAMPO(int16_t, sensor11, getSensor11)
    DADOS_CAMPO(int16_t, sensor12, getSensor12)
    DADOS_CAMPO(int16_t, atuador1, getAtuador1)
    DADOS_CAMPO(int16_t, atuador2, getAtuador2)
    DADOS_CAMPO(int16_t, atuador3, getAtuador3)
    DADOS_CAMPO(int16_t, atuador4, getAtuador4)
    DADOS_CAMPO(int16_t, atuador5, getAtuador5)
    DADOS_CAMPO(int16_t, atuador6, getAtuador6)
    DADOS_CAMPO(int16_t, atuador7, getAtuador7)
    DADOS_CAMPO(int16_t, atuador8, getAtuador8)
    DADOS_CAMPO(uint8_t, gps, getGps)
    DADOS_CAMPO(QString, veiphodometro, getVeiphodometro)
    DADOS_CAMPO(uint32_t, veiphorimetro, getVeiphorimetro)
    DADOS_CAMPO(QString, veiprpm, getVeiprpm)
    DADOS_CAMPO(QString, veiptemperatura1, getVeiptemperatura1)
    DADOS_CAMPO(QString, veiptemperatura2, getVeiptemperatura2)
    DADOS_CAMPO(QString, veiptemperatura3, getVeiptemperatura3)
    DADOS_CAMPO(int32_t, veippontoreferencia_cod, getVeippontoreferencia_cod)
    DADOS_CAMPO(uint32_t, veippontoreferencia_dist, getVeippontoreferencia_dist)
    DADOS_CAMPO(uint16_t, veippontoreferencia_graus, getVeippontoreferencia_graus)
    DADOS_CAMPO(uint32_t, veipmotoristalogin, getVeipmotoristalogin)
    DADOS_CAMPO(QString, veipGps2, getVeipGps2)
    DADOS_CAMPO(QString, veipBateria2, getVeipBateria2)
    DADOS_CAMPO(double, tempDig1, getTempDig1)
    DADOS_CAMPO(double, tempDig2, getTempDig2)
    DADOS_CAMPO(double, tempDig3, getTempDig3)
    DADOS_CAMPO(double, umidDig1, getUmidDig1)
    DADOS_CAMPO(double, umidDig2, getUmidDig2)
    DADOS_CAMPO(double, umidDig3, getUmidDig3)
};
