#pragma once
// The service's side of the client's settings: command expiry (125 reads, 126 writes), each
// user's language and time zone (423 stores what the next login's 422 brings back), the trace
// of a settings change (449) and the look context of each login (450, `simLogin::contexto`).
#include <QHash>
#include <QPair>
#include <QString>
#include <cstdint>

#include "simmodulo.h"

struct simQuadro;

class simConfiguracoes : public simModulo
{
public:
    explicit simConfiguracoes(simServidor& servidor);

    // What the service keeps for a user's login: its language id and zone ("0" for none), as
    // 423 stores them; set before a login, read after one (tests).
    void guardar(const QString& nome, const QString& login, uint16_t idioma, const QString& fuso);
    QPair<uint16_t, QString> guardada(const QString& nome, const QString& login) const;

private:
    // What a user keeps on the service: the system's language (1) and no zone ("0") at first.
    struct usuario {
        uint16_t idioma = 1;
        QString fuso = QStringLiteral("0");
    };

    QString chave() const;  // the logged-in user of the main connection
    void responder(const simQuadro& q, const QByteArray& corpo);
    void aceitar(const simQuadro& q);

    // "6 horas" for GPRS; two days, which the client's lists do not offer, for satellite.
    uint32_t m_gprs = 360;
    uint32_t m_satelital = 2880;
    uint8_t m_popup = 0;
    QHash<QString, usuario> m_usuarios;
};
