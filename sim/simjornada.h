#pragma once
// The service's driving time: each account's driving-time rules (id 0 "Padrão" and id 1 are
// the service's own, one rule in force) with the driver group each group follows, the
// driving-time types, and the TD50 macros with the type each marks and the sequences they
// belong to. Every change request changes the state, so the next list shows it.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simJornada : public simModulo
{
public:
    struct regra {
        int32_t id = 0;
        QString nome;
        int32_t jornada = 0, conducaoDiaria = 0, conducaoContinua = 0, descansoAnterior = 0, paradas = 0,
                jornadasSemana = 0, descansoSemana = 0, trocaJornada = 0, almoco = 0, hrsTrabSemana = 0,
                hrsDirSemana = 0, limJornada = 0, trocaTurno = 0, hrExPermTbt = 0, tempoEspera = 0;
        uint8_t ativa = 0;
    };
    struct conta {
        QList<regra> regras;
        QHash<uint32_t, int32_t> regraDoGrupo;  // driver group -> rule; absent: the seeded rule
    };
    struct macro {
        uint32_t id = 0;
        QString nome, conteudo, texto;
        uint32_t tipo = 0, sequencia = 0;
        QList<std::array<uint16_t, 4>> campos;  // kind, parameter, column, mandatory
    };
    struct tipo {
        uint32_t id = 0;
        QString descricao;
    };
    struct sequencia {
        uint32_t id = 0;
        QString nome;
        QString descricao = QStringLiteral("(Sem Descrição)");
        QList<uint32_t> veiculos = {};  // the vehicles that carry it
        QByteArray arquivo = {};        // the uploaded file, as received
    };

    explicit simJornada(simServidor& servidor);

    QList<tipo> tipos;
    QList<macro> macros;
    QList<sequencia> sequencias;

    // The logged user's account, seeded on first use.
    conta& contaSessao();
    // Drivers of the groups that follow the rule.
    int motoristasVinculados(const conta& c, int32_t regraId) const;
    int32_t regraDoGrupo(const conta& c, uint32_t grupo, const QString& nome) const;

private:
    static QList<regra> regrasIniciais();
    void semear();
    void listarRegras(const simQuadro& q, bool completa);
    void gravarRegra(const simQuadro& q, bool atualizacao);
    void ativar(const simQuadro& q);
    void gruposDaRegra(const simQuadro& q);
    void vincularGrupo(const simQuadro& q);
    void tipoDaMacro(const simQuadro& q);
    void aceitarSemCorpo(const simQuadro& q);
    regra* procurar(conta& c, int32_t id);

    QHash<QString, conta> m_contas;
};
