#pragma once
// The service's TMS3 keyboard layouts: the list (353: id, name, login), one layout's keys
// (354: one text of lines "layout key macro text", a blank in a text as "^", lines joined by
// CR LF), saves (352, the id back) and deletes (355), the vehicles that carry a layout (356),
// embarking (357) and removing (358) by vehicle, and the layout a vehicle carries (361: the
// name, then "key macro text" lines). The seeded layouts start on a few TMS3 vehicles.
#include <QHash>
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
    // The layouts every server starts with.
    static const QList<layout>& layouts();

    QList<layout> atuais;                 // the layouts as saves and deletes left them
    QHash<uint32_t, uint32_t> embarcados;  // vehicle id to the layout it carries

private:
    void detalhes(const simQuadro& q);
    void salvar(const simQuadro& q);
    void veiculosDoLayout(const simQuadro& q);
    void layoutAtual(const simQuadro& q);
    const layout* achar(uint32_t id) const;
    uint32_t proximoId = 100;
};
