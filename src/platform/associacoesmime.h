#pragma once
// Which program the desktop gives a file type to, read from the desktop's own association
// files as every desktop keeps them: the mimeapps.list files of the user and the system, the
// applications folders' mimeinfo.cache, and the desktop entries of the folders that have no
// cache. It reads a few small files and starts nothing, so it answers at once; xdg-open, when
// no program is there, tries every browser it knows before it fails.
#include <QString>
#include <QStringList>

namespace associacoesMime {

// The desktop entry ("globo.desktop") of the program for files of `tipo` or of one of its
// aliases: the user's or the system's default first, then any program that says it opens
// them; empty when there is none, or when every one was removed from the type or is not
// installed.
QString programaPara(const QString& tipo);

// The MIME type of a file by its name ("application/vnd.google-earth.kml+xml" for a .kml);
// empty when the name does not tell.
QString tipoDoArquivo(const QString& arquivo);

}  // namespace associacoesMime
