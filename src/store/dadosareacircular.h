#pragma once
// A circular area (centre and radius in metres): one row of table area_circular. It exists
// only as read from the store or built whole, so it has no default constructor.
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class dadosAreaCircular
{
public:
    dadosAreaCircular(uint32_t id_area, QString nome, QString descricao, double latitude,
                      double longitude, double raio, QString login, QString data_alteracao,
                      uint32_t regra, uint32_t classe)
        : id_area(id_area), nome(std::move(nome)), descricao(std::move(descricao)),
          latitude(latitude), longitude(longitude), raio(raio), login(std::move(login)),
          data_alteracao(std::move(data_alteracao)), regra(regra), classe(classe)
    {
    }
    dadosAreaCircular(const dadosAreaCircular&) = default;
    dadosAreaCircular& operator=(const dadosAreaCircular&) = default;
    virtual ~dadosAreaCircular() = default;

    DADOS_CAMPO(uint32_t, id_area, getId_area)
    DADOS_CAMPO(QString, nome, getNome)
    DADOS_CAMPO(QString, descricao, getDescricao)
    DADOS_CAMPO(double, latitude, getLatitude)
    DADOS_CAMPO(double, longitude, getLongitude)
    DADOS_CAMPO(double, raio, getRaio)
    DADOS_CAMPO(QString, login, getLogin)
    DADOS_CAMPO(QString, data_alteracao, getData_alteracao)
    DADOS_CAMPO(uint32_t, regra, getRegra)  // 0 or 1
    DADOS_CAMPO(uint32_t, classe, getClasse)
};
