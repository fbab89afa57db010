#pragma once
// Files that only the user may read (mode 0600): pages and feeds written where other users
// can look, such as the shared temporary folder or a working directory.
#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace arquivoPrivado {
enum class modo {
    novo,        // the file must not exist yet (a fresh name in a shared folder)
    substituir,  // created or emptied; an existing file is narrowed to 0600 first
};
// Writes `conteudo` whole; false with the system's reason in `erro` (a failed write removes
// a new file). A symbolic link in place of the file is refused.
bool gravar(const QString& caminho, const QByteArray& conteudo, modo m, QString* erro);
// The same for a content made of pieces (start, length), written in order without being
// joined first.
bool gravar(const QString& caminho, const QVector<QPair<const char*, int>>& partes, modo m, QString* erro);
}  // namespace arquivoPrivado
