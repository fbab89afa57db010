#pragma once
// The account's administration: its logins with their rights masks (62 lists them, 59, 66 and
// 61 change them), the managing company's vehicles (257), the vehicles and vehicle groups each
// login sees (68 and 67; 401, 402, 404 and 403), the AVD embedded actions (168) and the
// IP-restriction profiles with their addresses and logins (371 to 376). Every change shows
// in the next list.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simAdmin : public simModulo
{
public:
    struct login {
        uint32_t id = 0;
        QString login, nome, email, senha;
        uint64_t vis = 0, com = 0, esp = 0;
    };
    struct perfil {
        uint32_t id = 0;
        QString nome;
        QStringList ips;
    };

    explicit simAdmin(simServidor& servidor);

    QList<login> logins;
    QHash<uint32_t, QList<uint32_t>> veiculosDoLogin;  // login -> vehicle ids it sees
    QHash<uint32_t, QList<uint32_t>> gruposDoLogin;    // login -> vehicle groups it sees
    QList<perfil> perfis;
    QHash<uint32_t, uint32_t> perfilDoLogin;           // login -> profile (absent: none)
    int veiculosGerenciadora = -1;                     // -1: the whole fleet; else that many made up

    const login* procurar(uint32_t id) const;

private:
    void inserir(const simQuadro& q);
    void atualizar(const simQuadro& q);
    void excluir(const simQuadro& q);
    void gerenciadora(const simQuadro& q);
    void grupos(const simQuadro& q, bool permitidos);
    void filhos(const simQuadro& q);
    void salvarPerfil(const simQuadro& q);
    void removerPerfil(const simQuadro& q);
    QByteArray respostaLogins() const;
    uint32_t m_proximoLogin = 100;
    uint32_t m_proximoPerfil = 10;
};
