#pragma once
// The spoken route guide's records: layouts, groups and their analysis settings, the members
// of a group and the service's answers about them. Plain values, never stored locally.
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <cstdint>

using MapIntStr = QMap<uint32_t, QString>;

// A group's analysis settings. On the wire the ten values travel in another order:
// velEntradaSeco, velEntradaChuva, tempoAtivar, audioEntrada, limiteEntrada, velSaidaSeco,
// velSaidaChuva, audioSaida, limiteSaida, restaurarConfPadrao (one byte).
struct acoesEmbarcadas {
    uint32_t velEntradaSeco = 0;
    uint32_t velEntradaChuva = 0;
    uint32_t velSaidaChuva = 0;
    uint32_t velSaidaSeco = 0;
    bool restaurarConfPadrao = false;
    uint32_t tempoAtivar = 0;
    uint32_t audioEntrada = 0;  // 0: no message
    uint32_t audioSaida = 0;
    uint32_t limiteEntrada = 0;  // 0: the limit is not changed on entering
    uint32_t limiteSaida = 0;
    bool comRegra = false;  // areas with road-direction arrows; not sent with the settings
};

// One point or area a group may hold: "PONTO", "AREA", "AREA AVD" or "CIRCULAR" and its id.
struct membroGrupoRotograma {
    QString tipo;
    uint32_t id = 0;

    membroGrupoRotograma() = default;
    membroGrupoRotograma(QString tipo, uint32_t id) : tipo(std::move(tipo)), id(id) {}
    explicit membroGrupoRotograma(const QString& texto);  // "tipo::id"
    QString toString() const;
    bool operator<(const membroGrupoRotograma& o) const { return id != o.id ? id < o.id : tipo < o.tipo; }
    bool operator==(const membroGrupoRotograma& o) const { return id == o.id && tipo == o.tipo; }
};

// What a layout pays for a member: its name, its vertices and whether it carries arrows.
struct infoMembroRotograma {
    QString nome;
    uint32_t vertices = 0;
    uint8_t sentidoVia = 0;

    infoMembroRotograma() = default;
    infoMembroRotograma(QString nome, uint32_t vertices, uint8_t sentidoVia)
        : nome(std::move(nome)), vertices(vertices), sentidoVia(sentidoVia)
    {
    }
};
using MapMembrosRotograma = QMap<membroGrupoRotograma, infoMembroRotograma>;

struct grupoRotograma {
    QString nome;
    uint32_t idLayout = 0;
    uint32_t idGrupo = 0;  // 0 only in an insert
    acoesEmbarcadas acoes;
    QList<membroGrupoRotograma> pontos;
    QList<membroGrupoRotograma> areas;

    // The rule flag lives in the settings: one value for both.
    uint32_t regra() const { return acoes.comRegra ? 1 : 0; }
    void setRegra(uint32_t r) { acoes.comRegra = r != 0; }
    // The name as windows show it: rule groups carry their mark.
    QString nomeExibido() const;
};
using GruposRotograma = QMap<uint32_t, grupoRotograma>;

// One embark entry of a route-guide layout, as the service lists it: two texts and four values.
struct rotogramaEmbarque {
    QString texto1;
    QString texto2;
    uint32_t valor1 = 0;
    uint32_t valor2 = 0;
    uint32_t valor3 = 0;
    uint32_t valor4 = 0;
};

// One membership as the service lists it: 'P' point, or 'A' with "AREA", "AVD" or "CIRCULAR".
struct RelacaoGrupoPontoArea {
    uint32_t idGrupo = 0;
    char tipo = 0;
    QString tipoArea;
    uint32_t idPontoArea = 0;

    // The member it makes; false for a combination the layouts do not know.
    bool membro(membroGrupoRotograma* m, bool* ehArea) const;
};

// Fills each group's points and areas from the memberships, in answer order; memberships of
// unknown groups and of unknown kinds are dropped.
void distribuirMembros(GruposRotograma& grupos, const QList<RelacaoGrupoPontoArea>& relacoes);

Q_DECLARE_METATYPE(acoesEmbarcadas)
Q_DECLARE_METATYPE(grupoRotograma)
Q_DECLARE_METATYPE(RelacaoGrupoPontoArea)
