/*
 * Maps a language to a supported locale and installs the program's and Qt's translators for a
 * locale. The two loads are independent: when one fails, the other still stays installed.
 */
#include "core/carregadortraducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QLocale CarregadorTraducao::normalizarLocale(const QLocale& locale)
{
    const QString nome = locale.name();
    if (nome.startsWith(QLatin1String("en")))
        return QLocale(QStringLiteral("en_GB"));
    if (nome.startsWith(QLatin1String("es")))
        return QLocale(QStringLiteral("es_AR"));
    return QLocale(QStringLiteral("pt_BR"));
}

bool CarregadorTraducao::carregarTraducoes(const QLocale& locale)
{
    bool ok = true;
    // Translators stay installed for the whole run (the application owns them); the newest
    // one wins.
    auto* programa = new QTranslator(QCoreApplication::instance());
    // QTranslator also tries shortened names, so a "pt" file can serve pt_BR. The locale is used
    // as given, so callers normalise it first.
    if (programa->load(m_prefixo + QLatin1Char('_') + locale.name(), m_pasta))
        QCoreApplication::installTranslator(programa);
    else {
        // Not installed, so it is freed now instead of staying with the application.
        delete programa;
        ok = false;
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLatin1String("qt_") + locale.name(),
                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else {
        delete qt;
        ok = false;
    }
    return ok;
}
