#pragma once
// The service's book of onboard alerts: per terminal family its alerts (condition and action
// strings, login, zone) and the vehicles each alert is linked to, answered by the family's
// request codes. Every family comes seeded with alerts on vehicles of its own; a family is one
// more row of simAlertas::familias(). Also the lists the AVD and truck-driver rows offer: TD50
// messages (153), AVD action layouts (175) and points embarked on AVD terminals (219).
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simAlertas : public simModulo
{
public:
    struct familia {
        uint8_t tipo;
        uint16_t inserir, excluir, atualizar, associar, lista, associacoes;
        uint16_t respostaExcluir;  // the code the service answers a delete of this family with
    };
    struct alerta {
        QString condicao, acao, login, fuso;
    };

    explicit simAlertas(simServidor& servidor);
    static const QList<familia>& familias();
    // The vehicles an alert of a family is linked to, as the service keeps them.
    QList<uint32_t> veiculosDoAlerta(uint8_t tipo, uint32_t alerta) const
    {
        return m_livros.value(tipo).veiculos.value(alerta);
    }
    static QStringList mensagensTD50();
    // One more alert of a family, as its form writes it, on no vehicle yet; its id.
    uint32_t guardar(uint8_t tipo, const alerta& a);

private:
    struct livro {
        QMap<uint32_t, alerta> alertas;
        QMap<uint32_t, QList<uint32_t>> veiculos;  // by alert
    };
    void semear();
    void semearFamilia(uint8_t tipo, const QList<alerta>& iniciais, bool (*daFamilia)(uint8_t, uint8_t));
    void pontosEmbarcadosAvd(const simQuadro& q);
    void inserir(const simQuadro& q, uint8_t tipo);
    void excluir(const simQuadro& q);
    void atualizar(const simQuadro& q, uint8_t tipo);
    void associar(const simQuadro& q, uint8_t tipo);
    void lista(const simQuadro& q, uint8_t tipo);
    void associacoes(const simQuadro& q, uint8_t tipo);

    QMap<uint8_t, livro> m_livros;  // by family type
    uint32_t m_proximoId = 1;
};
