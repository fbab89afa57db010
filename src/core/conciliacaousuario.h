#pragma once
// The language and zone the service keeps for the user, set against this client's own (what
// its settings file holds): whether the login asks to restart into the service's, and what the
// service is told otherwise. The service holding a new user's configuration (the system's
// language, id 1, and no zone) holds nothing of its own: the client keeps its own and tells it.
// A language is compared only when both sides can be named (the service's id needs the
// language list, this client's own is its locale), a zone only when this machine knows it.
#include <QList>
#include <QString>
#include <cstdint>

#include "base/stidioma.h"

class conciliacaoUsuario
{
public:
    struct dados {
        stIdioma idiomaProprio;  // this client's own (its id 0 when not known)
        QString fusoProprio;     // empty: the system's zone
        uint16_t idiomaServico = 1;
        QString fusoServico;     // empty: none
        bool fusoServicoValido = true;  // a zone this machine does not know is never applied
        QList<stIdioma> idiomas;  // the service's list, as loaded
        QString fusoSistema;     // the id of the system's zone
    };

    explicit conciliacaoUsuario(const dados& d);

    bool servicoTemPropria() const;
    bool idiomaDifere() const;
    bool fusoDifere() const;
    // The question comes only for a configuration of the service's own that differs.
    bool perguntar() const { return servicoTemPropria() && (idiomaDifere() || fusoDifere()); }
    // The service holds a new user's configuration and the client's own is another: it is told.
    bool informar() const;

    // This client's own language, its id taken from the list where it is there.
    stIdioma idiomaProprio() const { return m_proprio; }
    // The language a restart into the service's configuration runs in (the client's own when
    // the service's cannot be named).
    stIdioma idiomaServico() const { return m_servicoConhecido ? m_servico : m_proprio; }
    // The zone a restart into the service's configuration runs in.
    QString fusoServico() const { return m_d.fusoServicoValido ? m_d.fusoServico : m_d.fusoProprio; }

private:
    QString fuso(const QString& texto) const;

    dados m_d;
    stIdioma m_proprio;
    stIdioma m_servico;
    bool m_servicoConhecido = false;
};
