#pragma once
// One command ticket: what was asked, with which parameters, by whom. The requester is
// watched: one destroyed before its answer or refusal comes reads as none, never as another
// object made since at the same address.
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <cstdint>

struct stComando {
    stComando() = default;
    stComando(int32_t c, uint16_t t, const QVariant& d, QObject* s)
        : comando(c), ticket(t), dados(d), solicitante(s) {}

    int32_t comando = 0;
    uint16_t ticket = 0;
    QVariant dados;
    QPointer<QObject> solicitante;
};
