#pragma once
// The desktop keyring (secret service) through QtKeychain, waited for at most a bounded time.
#include <QByteArray>
#include <QString>

class chaveiro
{
public:
    enum class resultado { ok, naoEncontrado, indisponivel };

    // False when no session bus is there to reach a keyring at all.
    static bool disponivel();
    static resultado ler(const QString& servico, const QString& chave, int esperaMs, QByteArray& dados);
    static resultado gravar(const QString& servico, const QString& chave, int esperaMs, const QByteArray& dados);
};
