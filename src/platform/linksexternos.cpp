/*
 * Takes over the opening of a fixed set of URL schemes while the object lives, passing each
 * address to the given function.
 */
#include "platform/linksexternos.h"

#include <QDesktopServices>

namespace {
const char* const kEsquemas[] = {"http", "https", "file", "mailto", "ftp"};
}

linksExternos::linksExternos(std::function<void(const QUrl&)> abrir, QObject* pai)
    : QObject(pai), m_abrir(std::move(abrir))
{
    // Qt finds the slot by its name at run time.
    for (const char* e : kEsquemas)
        QDesktopServices::setUrlHandler(QString::fromLatin1(e), this, "abrir");
}

linksExternos::~linksExternos()
{
    for (const char* e : kEsquemas)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(e));
}

void linksExternos::abrir(const QUrl& endereco)
{
    if (m_abrir)
        m_abrir(endereco);
}
