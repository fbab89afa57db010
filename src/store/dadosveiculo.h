/*
 * Holds the lasting data of a vehicle: its identity, customer, sensor and actuator settings, free
 * texts and equipment. The changing state, such as position and speed, is kept in
 * dadosVeiculo_posicao. One constructor call fills the record and the getters read it. Sensors and
 * actuators are numbered fields, not arrays, so code that goes over them has to name each getter.
 */
#pragma once
// A vehicle of the fleet as the store keeps it: one row of table veiculo.
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

// The long constructor takes 26 uint8_t values in a row, from porta_panico to veioperacao, then
// seven strings and five more uint8_t values. One argument too few does not compile, but two
// exchanged ones of the same type do, so check a call against the parameter names.
class dadosVeiculo
{
public:
    // Gives an unfilled record: its strings are empty and its creation date is null.
    dadosVeiculo() = default;
    // The creation date comes as "yyyy-MM-dd HH:mm:ss" text (null when it does not match); the
    // video-surveillance flag, which the service never sends, comes last.
    dadosVeiculo(
        uint32_t veioid, uint32_t veiclioid, const QString& veiplaca,
        const QString& veimodelo_marca, const QString& veicor, const QString& veidescricao,
        uint8_t porta_panico, uint8_t porta_bloqueio, uint8_t veiserial0, uint8_t veiserial1,
        uint8_t veisensor1, uint8_t veisensor2, uint8_t veisensor3, uint8_t veisensor4,
        uint8_t veisensor5, uint8_t veisensor6, uint8_t veisensor7, uint8_t veisensor8,
        uint8_t veisensor9, uint8_t veisensor10, uint8_t veisensor11, uint8_t veisensor12,
        uint8_t veiatuador1, uint8_t veiatuador2, uint8_t veiatuador3, uint8_t veiatuador4,
        uint8_t veiatuador5, uint8_t veiatuador6, uint8_t veiatuador7, uint8_t veiatuador8,
        uint8_t veisatelital, uint8_t veioperacao, const QString& veirota, const QString& veinota1,
        const QString& veinota2, const QString& veidescr1, const QString& veidescr2,
        const QString& veifrota, const QString& veigrupo, uint8_t veiEquipModelo,
        uint8_t veicameras, uint8_t veiEquipClasse, uint8_t mpba, uint8_t veiCorIcone,
        const QString& veidtcriacao, uint32_t veiEquipClasseNova, uint8_t veivideovigilancia);

    // veiEquipClasse and veiEquipClasseNova are stored separately, and neither is worked out from
    // the other. The first has 8 bits and the second 32, so a class of 300 fits the second but
    // would arrive in the first as 44. getVeidtcriacao returns a QDateTime although the
    // constructor took text; test isValid() before using it, as a blank date is normal.
    // Initialisation follows the order of these declarations, so a field moved here must also move
    // in the initialiser list of the .cpp.
    DADOS_CAMPO(uint32_t, veioid, getVeioid)
    DADOS_CAMPO(uint32_t, veiclioid, getVeiclioid)
    DADOS_CAMPO(QString, veiplaca, getVeiplaca)
    DADOS_CAMPO(QString, veimodelo_marca, getVeimodelo_marca)
    DADOS_CAMPO(QString, veicor, getVeicor)
    DADOS_CAMPO(QString, veidescricao, getVeidescricao)
    DADOS_CAMPO(uint8_t, porta_panico, getPorta_panico)
    DADOS_CAMPO(uint8_t, porta_bloqueio, getPorta_bloqueio)
    DADOS_CAMPO(uint8_t, veiserial0, getVeiserial0)
    DADOS_CAMPO(uint8_t, veiserial1, getVeiserial1)
    DADOS_CAMPO(uint8_t, veisensor1, getVeisensor1)
    DADOS_CAMPO(uint8_t, veisensor2, getVeisensor2)
    DADOS_CAMPO(uint8_t, veisensor3, getVeisensor3)
    DADOS_CAMPO(uint8_t, veisensor4, getVeisensor4)
    DADOS_CAMPO(uint8_t, veisensor5, getVeisensor5)
    DADOS_CAMPO(uint8_t, veisensor6, getVeisensor6)
    DADOS_CAMPO(uint8_t, veisensor7, getVeisensor7)
    DADOS_CAMPO(uint8_t, veisensor8, getVeisensor8)
    DADOS_CAMPO(uint8_t, veisensor9, getVeisensor9)
    DADOS_CAMPO(uint8_t, veisensor10, getVeisensor10)
    DADOS_CAMPO(uint8_t, veisensor11, getVeisensor11)
    DADOS_CAMPO(uint8_t, veisensor12, getVeisensor12)
    DADOS_CAMPO(uint8_t, veiatuador1, getVeiatuador1)
    DADOS_CAMPO(uint8_t, veiatuador2, getVeiatuador2)
    DADOS_CAMPO(uint8_t, veiatuador3, getVeiatuador3)
    DADOS_CAMPO(uint8_t, veiatuador4, getVeiatuador4)
    DADOS_CAMPO(uint8_t, veiatuador5, getVeiatuador5)
    DADOS_CAMPO(uint8_t, veiatuador6, getVeiatuador6)
    DADOS_CAMPO(uint8_t, veiatuador7, getVeiatuador7)
    DADOS_CAMPO(uint8_t, veiatuador8, getVeiatuador8)
    DADOS_CAMPO(uint8_t, veisatelital, getVeisatelital)
    DADOS_CAMPO(uint8_t, veioperacao, getVeioperacao)
    DADOS_CAMPO(QString, veirota, getVeirota)
    DADOS_CAMPO(QString, veinota1, getVeinota1)
    DADOS_CAMPO(QString, veinota2, getVeinota2)
    DADOS_CAMPO(QString, veidescr1, getVeidescr1)
    DADOS_CAMPO(QString, veidescr2, getVeidescr2)
    DADOS_CAMPO(QString, veifrota, getVeifrota)
    DADOS_CAMPO(QString, veigrupo, getVeigrupo)
    DADOS_CAMPO(uint8_t, veiEquipModelo, getVeiEquipModelo)
    DADOS_CAMPO(uint8_t, veicameras, getVeicameras)
    DADOS_CAMPO(uint8_t, veiEquipClasse, getVeiEquipClasse)
    DADOS_CAMPO(uint8_t, mpba, getMpba)
    DADOS_CAMPO(uint8_t, veiCorIcone, getVeiCorIcone)
    DADOS_CAMPO(uint8_t, veivideovigilancia, getVeivideovigilancia)
    DADOS_CAMPO(QDateTime, veidtcriacao, getVeidtcriacao)
    DADOS_CAMPO(uint32_t, veiEquipClasseNova, getVeiEquipClasseNova)
};
