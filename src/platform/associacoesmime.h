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

// The file of that program's desktop entry; empty when there is none.
QString entradaPara(const QString& tipo);

// The command a desktop entry runs to open `alvo` (a file's path or an address), as a list
// whose first item is the program: its Exec line unquoted as desktop entries quote it, with
// `alvo` in place of the file or address field (%f, %F, %u, %U; after the rest when the line
// has none), %i, %c and %k filled from the entry, %% a percent sign and every other field
// left out. Empty when the entry has no usable Exec line.
QStringList comandoDaEntrada(const QString& entrada, const QString& alvo);
// The same for an Exec line itself (the entry's icon, name and file given).
QStringList comandoExec(const QString& exec, const QString& alvo, const QString& icone = QString(),
                        const QString& nome = QString(), const QString& entrada = QString());

// The MIME type of a file by its name ("application/vnd.google-earth.kml+xml" for a .kml);
// empty when the name does not tell.
QString tipoDoArquivo(const QString& arquivo);

}  // namespace associacoesMime
