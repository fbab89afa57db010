#pragma once
// The service's side of the vehicle commands the grid sends: each vehicle's pending commands
// (one of them with an id past 32 bits) that a cancel takes away, the command groups that
// saving and deleting change, reference-point groups, AVD audio messages, notes, the small
// reports and queries of one vehicle and camera requests.
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simComandos : public simModulo
{
public:
    struct pendente {
        uint64_t id = 0;
        uint32_t login = 0;
        QString usuario, comando, data, parametros;
    };
    struct grupoComando {
        uint32_t id = 0;
        QString nome, configuracao;
    };

    explicit simComandos(simServidor& servidor);

    QList<pendente> pendentes(uint32_t veiculo);
    const QList<grupoComando>& gruposComando() const { return grupos; }
    // Keeps a group as a save would (replacing the one of its id), for a test's fixture.
    void guardarGrupo(const grupoComando& g);

private:
    QHash<uint32_t, QList<pendente>> porVeiculo;  // made on the first list of a vehicle
    QList<grupoComando> grupos;
    uint32_t proximoGrupo = 100;

    void responder(const simQuadro& q, const QByteArray& corpo);
    void listarPendentes(const simQuadro& q);
    void cancelar(const simQuadro& q);
    void salvarGrupo(const simQuadro& q);
    void excluirGrupo(const simQuadro& q);
    void listarGrupos(const simQuadro& q);
    void relatorioPosicoes(const simQuadro& q);
};
