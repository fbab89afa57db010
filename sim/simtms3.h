#pragma once
// The service's TMS3 keyboard layouts: the list of layouts (353: id, name, login) and one
// layout's keys (354: one text of lines "layout key macro text", a blank in a text as "^",
// lines joined by CR LF).
#include <QList>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simTMS3 : public simModulo
{
public:
    struct tecla {
        uint32_t tecla, macro;
        QString texto;
    };
    struct layout {
        uint32_t id;
        QString nome, login;
        QList<tecla> teclas;
    };

    explicit simTMS3(simServidor& servidor);
    static const QList<layout>& layouts();

private:
    void detalhes(const simQuadro& q);
};
