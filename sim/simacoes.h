#pragma once
// The service's embedded actions: the classic four-macro actions (list 88, detail 89, save 86,
// delete 87, embark 92, unembark 91), the AVD actions (list 168, detail 169, save 166, delete 167),
// their layouts (list 175, detail 177, save 173, delete 174), what each vehicle carries
// (embark 172, unembark 171, report 176 with the last embark's status, one action's HTML 170)
// and the lookups of the rule editor: point-group names (182, 15 joined by "@|@"),
// point-group layouts (184), TD50 keypad layouts (138) and their buttons (139).
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simAcoes : public simModulo
{
public:
    struct acaoAvd {
        QString nome;
        uint16_t tempo = 0;
        QString condicao, acao;
    };

    explicit simAcoes(simServidor& servidor);

    struct layoutAvd {
        QString nome;
        QList<uint32_t> acoes;
    };
    struct bordo {
        uint32_t layout = 0;
        char status = 'N';
        QString data;
    };

    struct macro {
        uint8_t tempo = 1;
        QString condicao, acao;
    };
    struct acaoClassica {
        QString nome, login;
        macro macros[4];
    };

    QMap<uint32_t, acaoClassica> acoesClassicas;  // by id
    QMap<uint32_t, uint32_t> classicaABordo;      // vehicle -> action
    QMap<uint32_t, acaoAvd> acoesAvd;  // by id
    QMap<uint32_t, layoutAvd> layoutsAvd;
    QMap<uint32_t, bordo> aBordo;      // by vehicle
    QStringList gruposPonto;           // names sent by 182

private:
    void salvarAcaoAvd(const simQuadro& q);
    void detalheAcaoAvd(const simQuadro& q);
    void salvarLayout(const simQuadro& q);
    void salvarClassica(const simQuadro& q);
    void detalheClassica(const simQuadro& q);
    void detalheLayout(const simQuadro& q);
    void relatorioBordo(const simQuadro& q);
    uint32_t proximoId = 100;
};
