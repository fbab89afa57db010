#pragma once
// A language of the service, and the user's language and zone as the service keeps them.
#include <QString>
#include <cstdint>

class stIdioma
{
public:
    stIdioma() = default;
    stIdioma(uint16_t id, const QString& locale, const QString& nome)
        : m_id(id), m_locale(locale), m_nome(nome) {}

    uint16_t getId() const { return m_id; }
    void setId(uint16_t id) { m_id = id; }
    QString getLocale() const { return m_locale; }
    void setLocale(const QString& l) { m_locale = l; }
    QString getNome() const { return m_nome; }
    void setNome(const QString& n) { m_nome = n; }

    // 1 means "follow the system": 4 English, 3 Spanish, 2 anything else. 0 is a language
    // whose id is not known (the service's list did not load): taken by its locale the same way.
    uint16_t getIdEfetivo() const;

private:
    uint16_t m_id = 0;
    QString m_locale;
    QString m_nome;
};

// The user's language and zone: this client's own (its settings file's) until the operator or
// the service's configuration at login changes them.
class configUsuario
{
public:
    static configUsuario& instancia();

    stIdioma getIdioma() const { return m_idioma; }
    void setIdioma(const stIdioma& i) { m_idioma = i; }
    QString getTimeZone() const { return m_timeZone; }
    void setTimeZone(const QString& tz) { m_timeZone = tz; }

    // The language id the service keeps for the user (its answer at login, then what it was
    // last told); 0 when not known.
    uint16_t getIdiomaServico() const { return m_idiomaServico; }
    void setIdiomaServico(uint16_t id) { m_idiomaServico = id; }
    // Leaves the service the language it keeps: one of a list that did not load, which the
    // operator did not choose, is never sent back.
    void setManterIdiomaServico(bool manter) { m_manterIdiomaServico = manter; }
    // The language id the service is told: this one's, or the one it keeps when this one's id
    // is not known or is to be left alone; 0 when neither is known (nothing can be told).
    uint16_t idiomaParaServico() const
    {
        return m_manterIdiomaServico || m_idioma.getId() == 0 ? m_idiomaServico : m_idioma.getId();
    }

private:
    configUsuario() = default;
    stIdioma m_idioma;
    QString m_timeZone;
    uint16_t m_idiomaServico = 0;
    bool m_manterIdiomaServico = false;
};
