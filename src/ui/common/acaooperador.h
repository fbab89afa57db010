#pragma once
// The operator's action a request is sent for: the vehicle it is about (0 for none) and what
// the operator chose, as the entry or the record reads ("Requisitar posição", the point
// "Portão"). The boxes of what no window waits on name it, and a request whose body names no
// vehicle belongs to its vehicle. A requester says its action while it sends (escopo, around
// the slot that sends); a requester that is one action by itself (an operation start, whose
// requests go out from its answers' handlers) carries it (marcar).
#include <QString>
#include <cstdint>

class QObject;

struct acaoOperador {
    uint32_t veioid = 0;
    QString nome;

    bool vazia() const { return nome.isEmpty(); }

    // `remetente`'s requests while it lives are sent for `acao`; the innermost scope holds.
    class escopo
    {
    public:
        escopo(const QObject* remetente, acaoOperador acao);
        ~escopo();
        escopo(const escopo&) = delete;
        escopo& operator=(const escopo&) = delete;

    private:
        const QObject* m_remetente;
    };
    // `remetente` is this action for as long as it lives.
    static void marcar(QObject* remetente, const acaoOperador& acao);
    // The action of a request `solicitante` sends now; empty when it says none.
    static acaoOperador de(const QObject* solicitante);
};
