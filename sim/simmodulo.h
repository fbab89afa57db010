#pragma once
// A part of the simulated service that answers one area's requests (map, alerts, reports...).
// Each area keeps its own state and registers its answers with the server; the server's
// standing rules (refuse, silence, scripted answer) still come first, so tests can override
// any registered answer.
#include <memory>
#include <vector>

#include <QString>

class simServidor;

class simModulo
{
public:
    explicit simModulo(simServidor& servidor) : srv(servidor) {}
    virtual ~simModulo() = default;
    simModulo(const simModulo&) = delete;
    simModulo& operator=(const simModulo&) = delete;

protected:
    // The key of the logged-in user's account ("" before a login).
    QString chaveConta() const;

    // The session's account in a map by login, made by `inicial()` on first use.
    template <class Mapa, class Inicial>
    typename Mapa::mapped_type& daConta(Mapa& contas, Inicial inicial)
    {
        const QString chave = chaveConta();
        auto it = contas.find(chave);
        if (it == contas.end())
            it = contas.insert(chave, inicial());
        return *it;
    }

    simServidor& srv;
};

// Every area's module, built once per server (simmodulos.cpp: one line per area).
std::vector<std::unique_ptr<simModulo>> criarModulos(simServidor& servidor);
