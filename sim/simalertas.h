#pragma once
// The service's book of onboard alerts: per terminal family its alerts (condition and action
// strings, login, zone) and the vehicles each alert is linked to, answered by the family's
// request codes. The classic family comes seeded from the fleet; a family is one more row of
// simAlertas::familias().
#include <QList>
#include <QMap>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simAlertas : public simModulo
{
public:
    struct familia {
        uint8_t tipo;
        uint16_t inserir, excluir, atualizar, associar, lista, associacoes;
    };
    struct alerta {
        QString condicao, acao, login, fuso;
    };

    explicit simAlertas(simServidor& servidor);
    static const QList<familia>& familias();

private:
    struct livro {
        QMap<uint32_t, alerta> alertas;
        QMap<uint32_t, QList<uint32_t>> veiculos;  // by alert
    };
    void semear();
    void inserir(const simQuadro& q, uint8_t tipo);
    void excluir(const simQuadro& q);
    void atualizar(const simQuadro& q, uint8_t tipo);
    void associar(const simQuadro& q, uint8_t tipo);
    void lista(const simQuadro& q, uint8_t tipo);
    void associacoes(const simQuadro& q, uint8_t tipo);

    QMap<uint8_t, livro> m_livros;  // by family type
    uint32_t m_proximoId = 1;
};
