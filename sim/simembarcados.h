#pragma once
// What the terminals carry about places: point groups (45-49, 111, 235, 236), the names of the
// 15 point groups and of the 15 AVD-area groups (182, 183, 226, 227), point layouts (184-189),
// AVD-area groups (193-198), AVD-area layouts (228-233), point-sequence uploads (221) and
// embeddable routes (460-464). Saves change what later answers list; what each vehicle carries
// is kept by vehicle id.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simEmbarcados : public simModulo
{
public:
    explicit simEmbarcados(simServidor& servidor);

    struct grupo {
        uint32_t id = 0;
        QString nome;
        uint8_t alvo = 0;
        QList<uint32_t> itens;  // point or AVD-area ids
    };
    struct layout {
        uint32_t id = 0;
        QString nome;
        QList<QPair<uint32_t, uint16_t>> itens;  // item id, group number
    };
    struct rota {
        uint32_t id = 0;
        QByteArray nome;  // Windows-1252
        uint32_t tolerancia = 0, clioid = 0, geroid = 0;
        uint8_t reacao = 0, disponivel = 0;
    };

    QList<grupo> gruposPontos, gruposAreas;
    QList<layout> layoutsPontos, layoutsAreas;
    QList<rota> rotas;
    QString nomesPontos, nomesAreas;  // the 15 names joined by "@|@"
    // What each vehicle carries: "grupoPontos", "grupoAreas", "layoutPontos", "layoutAreas",
    // "rota" mapped to the id carried.
    QHash<uint32_t, QHash<QString, uint32_t>> embarcados;
    QList<QByteArray> sequencias;  // point-sequence files received, in order

private:
    void responderLista(const simQuadro& q, const QList<QByteArray>& linhas);
    void aceitar(const simQuadro& q);
    void resultado(const simQuadro& q, uint32_t valor);
    QList<QByteArray> linhasGrupos(const QList<grupo>& grupos, bool comAlvo) const;
    QList<QByteArray> linhasDetalhe(const layout& l, bool pontos) const;
    QString nomePonto(uint32_t id) const;
    QString nomeAreaAvd(uint32_t id) const;
    void salvarGrupoPontos(const simQuadro& q);
    void salvarGrupoAreas(const simQuadro& q);
    void salvarLayout(const simQuadro& q, QList<layout>& lista);
    void salvarRota(const simQuadro& q);
    void embarcarRota(const simQuadro& q, bool embarcar);
    uint32_t proximoId = 7000;
};
