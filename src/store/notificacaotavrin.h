#pragma once
// One notification of the service about a vehicle, carried by the dispatcher's notification
// signals to the notifications window; it mirrors no table.
#include <QMetaType>
#include <QString>
#include <cstdint>

#include "store/camporegistro.h"

class notificacaoTavrin
{
public:
    notificacaoTavrin() = default;
    notificacaoTavrin(uint32_t id, uint32_t tipo, const QString& descricaoTipo,
                      const QString& mensagem, const QString& placa, const QString& data,
                      const QString& dataConclusao, const QString& loginConclusao)
        : id(id), tipo(tipo), descricaoTipo(descricaoTipo), mensagem(mensagem), placa(placa),
          data(data), dataConclusao(dataConclusao), loginConclusao(loginConclusao)
    {
    }

    DADOS_CAMPO(uint32_t, id, getId)      // the service's id; below 1 withdraws it
    DADOS_CAMPO(uint32_t, tipo, getTipo)  // notifications of one type are grouped
    DADOS_CAMPO(QString, descricaoTipo, getDescricaoTipo)
    DADOS_CAMPO(QString, mensagem, getMensagem)
    DADOS_CAMPO(QString, placa, getPlaca)
    DADOS_CAMPO(QString, data, getData)
    DADOS_CAMPO(QString, dataConclusao, getDataConclusao)    // empty while pending
    DADOS_CAMPO(QString, loginConclusao, getLoginConclusao)  // empty while pending
};
Q_DECLARE_METATYPE(notificacaoTavrin)
