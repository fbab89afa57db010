#pragma once
// The service's spoken route guide, per account: layouts (394; 397 saves, 398 deletes), the
// spoken messages (399, kinds R, r, C and one the client drops), groups with their settings and
// rule flag (395; 378 saves, 379 deletes, 396 sets the settings) and memberships (414; 415
// replaces a group's). It accepts embarking and removing a layout (382, 383), and gives the
// report filters the layouts of every client or of one (459).
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simRotograma : public simModulo
{
public:
    struct grupo {
        uint32_t id = 0, layout = 0;
        QString nome;
        // Wire order: entry dry, entry rain, delay, entry audio, entry limit, exit dry, exit
        // rain, exit audio, exit limit.
        uint32_t acoes[9] = {0};
        uint8_t restaurar = 0;
        uint32_t regra = 0;
    };
    struct membro {
        uint32_t grupo = 0, id = 0;
        char tipo = 'P';
        QString tipoArea;
    };
    struct conta {
        QMap<uint32_t, QString> layouts;
        QMap<uint32_t, grupo> grupos;
        QList<membro> membros;
        uint32_t proximoLayout = 100, proximoGrupo = 1000;
    };

    // A spoken message: 'R' entering, 'r' leaving, 'C' both, any other kind neither.
    struct mensagem {
        uint32_t id;
        char classe;
        QString texto;
    };

    static constexpr uint32_t kLayoutGrande = 4;  // seeded with simConfig::rotogramaGrande

    explicit simRotograma(simServidor& servidor);
    static conta inicial(bool grande = false);
    static QList<mensagem> mensagens();
    conta& contaSessao();  // the logged user's account, seeded on first use

private:
    bool layoutDoCliente(const conta& c, uint32_t layout, uint32_t cliente) const;
    void salvarLayout(const simQuadro& q);
    void excluirLayout(const simQuadro& q);
    void salvarGrupo(const simQuadro& q, bool excluir);
    void associar(const simQuadro& q);
    void salvarAcoes(const simQuadro& q);
    void responderGrupos(const simQuadro& q);

    QHash<QString, conta> m_contas;
};
