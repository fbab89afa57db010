#pragma once
// The service's driver register and vehicle groups (the report module lists these groups):
// drivers with their documents, photo and password, branches, driver groups and memberships,
// the drivers boarded on each vehicle with the state of the last boarding, the vehicle groups
// with their vehicles, and the vehicles' icon colours. Seeded from the fleet; every change
// request changes the state, so the next list shows it.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simMotoristas : public simModulo
{
public:
    struct motorista {
        uint32_t id = 0, cliente = 0, filial = 0, grupo = 0, login = 0, senha = 0, pais = 1;
        QString nome, contratacao, documento, cnh, vencimentoCnh, fone, celular, invalidacao;
        char tipo = 'F', tipoDocumento = 'F';
        uint64_t chaveiro = 0;
        uint8_t generico = 0;
        QByteArray foto;  // JPEG; empty: none
    };
    struct filial {
        uint32_t id = 0, cliente = 0;
        QString nome;
    };
    struct grupoMotoristas {
        uint32_t id = 0, cliente = 0, excluido = 0;
        QString nome;
    };
    struct embarcado {
        uint32_t motorista = 0;
        QString usuario;  // who boarded the driver (customer side)
    };
    struct embarque {
        QList<embarcado> motoristas;
        char status = 'N';
        QString data;
    };
    struct grupoVeiculos {
        uint32_t id = 0;
        QString nome;
        QList<uint32_t> veiculos;
        bool usadoPorOutroLogin = false;
    };

    explicit simMotoristas(simServidor& servidor);

    QList<motorista> motoristas;
    QList<filial> filiais;
    QList<grupoMotoristas> grupos;
    QHash<uint32_t, embarque> embarques;  // by vehicle
    QList<grupoVeiculos> gruposVeiculos;
    // Boarding on this vehicle is refused (verdict 2): its login is boarded by another user.
    uint32_t veiculoLoginEmUso = 0;

    // Answers, public so tests can build variants.
    QByteArray respostaMotoristas() const;             // 317 (32-bit array count)
    QByteArray respostaDetalhe(uint32_t motoid) const; // 315, the photo after the list
    static QByteArray fotoJpeg(int largura, int altura, uint32_t semente);

private:
    void salvar(const simQuadro& q);
    void embarcar(const simQuadro& q, bool todos);
    void embarcados(const simQuadro& q);
    void salvarGrupo(const simQuadro& q, bool excluir);
    void moverGrupo(const simQuadro& q);
    void gravarGrupoVeiculos(const simQuadro& q, bool novo);
    void veiculosGrupo(const simQuadro& q, bool doGrupo);
    void associarVeiculos(const simQuadro& q);
    void coresIcone(const simQuadro& q);
    motorista* procurar(uint32_t id);
    grupoVeiculos* grupoVeiculosDe(const simQuadro& q);
    void semear();
};
