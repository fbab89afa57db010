#pragma once
// Hears from the windows' gate (esperaPedido::ouvir), once the windows' waits have, of each
// request it let out and each answer handled: what bounds the sends no window waits on. It
// only hears, so every call of the gate stays the gate's own, whatever calls the gate comes
// to have.
#include <QtGlobal>
#include <cstdint>

class QByteArray;
class QObject;

class ouvintePedidos
{
public:
    virtual ~ouvintePedidos() = default;
    // The one say it has, once the gate admitted the request: false keeps back a request the
    // same (`corpo`, its values) as one it still waits on.
    virtual bool admitirQuadro(QObject* solicitante, int codigo, const QByteArray& corpo)
    {
        Q_UNUSED(solicitante) Q_UNUSED(codigo) Q_UNUSED(corpo) return true;
    }
    virtual void enviado(QObject* solicitante, uint16_t ticket, int codigo) = 0;
    virtual void tratada(uint16_t ticket, bool aceita) = 0;
};
