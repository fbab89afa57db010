#pragma once
// One command ticket: what was asked, with which parameters, by whom.
#include <QVariant>
#include <cstdint>

class QObject;

struct stComando {
    stComando() = default;
    stComando(int32_t c, uint16_t t, const QVariant& d, QObject* s)
        : comando(c), ticket(t), dados(d), solicitante(s) {}

    int32_t comando = 0;
    uint16_t ticket = 0;
    QVariant dados;
    QObject* solicitante = nullptr;
};
