#pragma once
// The service's TD50 macro sequences beyond their list (simJornada keeps them): an upload
// (220) reads exactly the announced bytes and adds a sequence named from an MCX file's header,
// or "Sequência n" for a binary file; a detail (262) gives the description and the vehicles
// that carry it; delete (263), embark on (264) and removal from (265) vehicles. A binary file
// must start with "SEQ"; an MCX file is JSON with one zero byte after it.
#include "simmodulo.h"

struct simQuadro;

class simSequencias : public simModulo
{
public:
    static constexpr int kTamanhoMaximo = 524289;
    explicit simSequencias(simServidor& servidor);

private:
    void upload(const simQuadro& q);
    void detalhe(const simQuadro& q);
    void embarcar(const simQuadro& q, bool embarcar);
};
