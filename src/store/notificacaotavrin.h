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
    notificacaoTavrin(int32_t id, int32_t tipo, const QString& descricaoTipo,
                      const QString& mensagem, const QString& placa, const QString& data,
                      const QString& dataConclusao, const QString& loginConclusao)
        : id(id), tipo(tipo), descricaoTipo(descricaoTipo), mensagem(mensagem), placa(placa),
          data(data), dataConclusao(dataConclusao), loginConclusao(loginConclusao)
    {
    }

    // The service's id; in an event, below 1 withdraws the notification whose id is its
    // negation.
    DADOS_CAMPO(int32_t, id, getId)
    DADOS_CAMPO(int32_t, tipo, getTipo)  // notifications of one type are grouped
    DADOS_CAMPO(QString, descricaoTipo, getDescricaoTipo)
    DADOS_CAMPO(QString, mensagem, getMensagem)
    DADOS_CAMPO(QString, placa, getPlaca)
    DADOS_CAMPO(QString, data, getData)
    DADOS_CAMPO(QString, dataConclusao, getDataConclusao)    // empty while pending
    DADOS_CAMPO(QString, loginConclusao, getLoginConclusao)  // empty while pending
};
Q_DECLARE_METATYPE(notificacaoTavrin)
