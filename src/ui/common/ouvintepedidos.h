#pragma once
// Hears from the windows' gate (esperaPedido::ouvir), once the windows' waits have, of each
// request it let out and each answer handled: what bounds the sends no window waits on. It
// only hears, so every call of the gate stays the gate's own, whatever calls the gate comes
// to have.
#include <cstdint>

class QObject;

class ouvintePedidos
{
public:
    virtual ~ouvintePedidos() = default;
    virtual void enviado(QObject* solicitante, uint16_t ticket, int codigo) = 0;
    virtual void tratada(uint16_t ticket, bool aceita) = 0;
};
