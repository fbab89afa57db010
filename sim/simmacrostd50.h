#pragma once
// The service's TD50 macros and keypad layouts: macro saves (132), deletes (133) and fields
// (135) over the driving-time module's macro list; layouts listed (138), detailed (139), saved
// (136), deleted (137) and locked (458); what each vehicle carries, embarked (140, status "P",
// then "E" a few seconds later), unembarked (141) and reported (142); one macro of a
// vehicle's layout (165); filled-in forms (143) are only accepted.
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;
class simJornada;

class simMacrosTd50 : public simModulo
{
public:
    struct botao {  // one entry: macro, name, position, next, shortcut, kind, default next, send
        uint32_t macro = 0;
        QString nome;
        uint8_t pos = 0;
        uint32_t proximo = 0;
        uint16_t atalho = 0;
        uint8_t tipo = 0;
        uint32_t proxDefault = 0;
        uint8_t enviar = 0;
    };
    struct layout {
        QString nome;
        uint8_t travado = 0;
        QList<botao> botoes;
    };
    struct bordo {
        uint32_t layout = 0;  // 0: none on board
        char status = 'E';
        QString data;
    };

    explicit simMacrosTd50(simServidor& servidor);

    QMap<uint32_t, layout> layouts;
    QHash<uint32_t, bordo> aBordo;  // by vehicle; a vehicle not listed carries layout 21
    int esperaExecucaoMs = 3000;    // from "P" to "E" after an embark

private:
    void semear();
    simJornada* jornada() const;
    void salvarMacro(const simQuadro& q);
    void excluirMacro(const simQuadro& q);
    void camposMacro(const simQuadro& q);
    void salvarLayout(const simQuadro& q);
    void detalheLayout(const simQuadro& q);
    void embarcar(const simQuadro& q);
    void layoutAtual(const simQuadro& q);
    void macroAtual(const simQuadro& q);
    void vazio(const simQuadro& q);
    bordo aBordoDe(uint32_t veioid) const;

    uint32_t m_proximoLayout = 30;
};
