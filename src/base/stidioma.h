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

    // 1 means "follow the system": 4 English, 3 Spanish, 2 anything else.
    uint16_t getIdEfetivo() const;

private:
    uint16_t m_id = 0;
    QString m_locale;
    QString m_nome;
};

class configUsuario
{
public:
    static configUsuario& instancia();

    stIdioma getIdioma() const { return m_idioma; }
    void setIdioma(const stIdioma& i) { m_idioma = i; }
    QString getTimeZone() const { return m_timeZone; }
    void setTimeZone(const QString& tz) { m_timeZone = tz; }

private:
    configUsuario() = default;
    stIdioma m_idioma;
    QString m_timeZone;
};
