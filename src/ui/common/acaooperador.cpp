/*
 * Finds the operator action a request is sent for. Open scopes sit on one shared stack, while
 * marks are dynamic properties on the requester itself. The lookup tries the stack first, so an
 * open scope overrides its requester's mark until it ends.
 */
#include "ui/common/acaooperador.h"

#include <QObject>
#include <QVariant>
#include <QVector>
#include <utility>

namespace {

constexpr const char* kVeiculo = "_acaoOperadorVeiculo";
constexpr const char* kNome = "_acaoOperadorNome";

struct emCurso {
    const QObject* remetente;
    acaoOperador acao;
};

// The scopes open now, innermost last: the GUI thread's only.
QVector<emCurso>& pilha()
{
    static QVector<emCurso> p;
    return p;
}

}  // namespace

acaoOperador::escopo::escopo(const QObject* remetente, acaoOperador acao) : m_remetente(remetente)
{
    pilha().append({remetente, std::move(acao)});
}

acaoOperador::escopo::~escopo()
{
    // Scopes end in the reverse order they began, a nested loop's included.
    QVector<emCurso>& p = pilha();
    // Searched from the end so the inner scope goes first: with requesters A, B, A stacked, index
    // 2 is removed and A's outer scope at 0 holds again.
    for (int i = p.size() - 1; i >= 0; --i)
        if (p.at(i).remetente == m_remetente) {
            p.remove(i);
            return;
        }
}

void acaoOperador::marcar(QObject* remetente, const acaoOperador& acao)
{
    if (!remetente)
        return;
    remetente->setProperty(kVeiculo, uint(acao.veioid));
    remetente->setProperty(kNome, acao.nome);
}

acaoOperador acaoOperador::de(const QObject* solicitante)
{
    if (!solicitante)
        return {};
    const QVector<emCurso>& p = pilha();
    for (int i = p.size() - 1; i >= 0; --i)
        if (p.at(i).remetente == solicitante)
            return p.at(i).acao;
    const QVariant nome = solicitante->property(kNome);
    // The name decides whether a mark exists, since vehicle 0 is a valid value.
    if (!nome.isValid())
        return {};
    return {solicitante->property(kVeiculo).toUInt(), nome.toString()};
}
