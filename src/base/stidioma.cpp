/*
 * Resolves a language to a service id and creates the shared user configuration.
 */
#include "base/stidioma.h"

#include <QLocale>

uint16_t stIdioma::getIdEfetivo() const
{
    if (m_id > 1)
        return m_id;
    // Id 0 with an empty locale also falls back to the system's.
    const QLocale l = m_id == 0 && !m_locale.isEmpty() ? QLocale(m_locale) : QLocale::system();
    switch (l.language()) {
    case QLocale::English: return 4;
    case QLocale::Spanish: return 3;
    default: return 2;
    }
}

configUsuario& configUsuario::instancia()
{
    static configUsuario* unica = new configUsuario;  // never destroyed
    return *unica;
}
