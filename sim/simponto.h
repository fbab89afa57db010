#pragma once
// The service's timekeeping: each account's justifications (one name with an accent), the
// absence types, and per driver the absences (one with a day the client cannot read) and the
// journey macros of the last days (journeys of types 4, 5, 7 and 9, pauses ending exactly 7
// hours before and 7 hours and one second before the next macro, one macro justified, one from
// a vehicle the fleet does not hold). Every change shows in the next list.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simPonto : public simModulo
{
public:
    struct justificativa {
        uint32_t id = 0;
        QString nome;
    };
    struct ausencia {
        uint32_t id = 0, tipo = 0;
        QString inicio, fim;  // "yyyy-MM-dd", as sent
    };
    struct macro {
        uint32_t origem = 1, id = 0, tipo = 0, veiculo = 0, justificativa = 0;
        QDateTime data;
        QString placa;
    };
    struct conta {
        QList<justificativa> justificativas;
        QHash<uint32_t, QList<ausencia>> ausencias;  // by driver
        QHash<uint32_t, QList<macro>> macros;        // by driver
        uint32_t proximoId = 100;
    };
    static constexpr uint32_t kVeiculoDesconhecido = 999999;

    explicit simPonto(simServidor& servidor);

    QList<justificativa> tiposAusencia;
    conta& contaSessao();
    QList<macro>& macrosDe(uint32_t motorista);
    QList<ausencia>& ausenciasDe(uint32_t motorista);

private:
    void gravarJustificativa(const simQuadro& q);
    void apagarJustificativa(const simQuadro& q);
    void listarAusencias(const simQuadro& q);
    void gravarAusencia(const simQuadro& q);
    void listarMacros(const simQuadro& q);
    void gravarMacro(const simQuadro& q);
    void apagarMacro(const simQuadro& q);
    QString tipoTexto(uint32_t tipo) const;
    QString placa(uint32_t veiculo) const;
    void aceitar(const simQuadro& q);

    QHash<QString, conta> m_contas;
};
