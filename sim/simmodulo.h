#pragma once
// A part of the simulated service that answers one area's requests (map, alerts, reports...).
// Each area keeps its own state and registers its answers with the server; the server's
// standing rules (refuse, silence, scripted answer) still come first, so tests can override
// any registered answer.
#include <memory>
#include <vector>

class simServidor;

class simModulo
{
public:
    explicit simModulo(simServidor& servidor) : srv(servidor) {}
    virtual ~simModulo() = default;
    simModulo(const simModulo&) = delete;
    simModulo& operator=(const simModulo&) = delete;

protected:
    simServidor& srv;
};

// Every area's module, built once per server (simmodulos.cpp: one line per area).
std::vector<std::unique_ptr<simModulo>> criarModulos(simServidor& servidor);
