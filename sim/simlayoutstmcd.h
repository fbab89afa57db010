#pragma once
// The service's TMCD macro layouts: the list (99: id, name, login), one layout's text (100),
// saves (97, the id back; id 0 a new layout of the session's login) and deletes (98),
// embarking (101) and removing (104) by vehicle, the layout a vehicle carries (103: id, name,
// text; id 0 when none) and the filled-in forms sent to a vehicle (102, kept in `formularios`).
// The seeded layouts start on every third TMCD vehicle.
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simLayoutsTMCD : public simModulo
{
public:
    struct layout {
        uint32_t id;
        QString nome, login, configuracao;
    };
    struct formulario {
        uint32_t veiculo, layout;
        QString texto;
    };

    explicit simLayoutsTMCD(simServidor& servidor);
    // The layouts every server starts with.
    static const QList<layout>& layouts();

    QList<layout> atuais;                  // as saves and deletes left them
    QHash<uint32_t, uint32_t> embarcados;  // vehicle id to the layout it carries
    QList<formulario> formularios;         // forms the vehicles were sent, in order

private:
    void salvar(const simQuadro& q);
    void excluir(const simQuadro& q);
    void embarcar(const simQuadro& q);
    void enviarFormulario(const simQuadro& q);
    void layoutAtual(const simQuadro& q);
    void aceitar(const simQuadro& q);
    const layout* achar(uint32_t id) const;
    uint32_t proximoId = 200;
};
