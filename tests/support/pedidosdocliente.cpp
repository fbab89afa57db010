/*
 * Reads the client's C++ sources as text and collects request codes with regular expressions. The
 * files of src/net are matched in one pass, while those of src/ui are read once and matched twice:
 * first for the signals that carry a code, then for the places that pass one.
 */
#include "pedidosdocliente.h"

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A file that cannot be opened is skipped and its name left in `erro`; a later failure overwrites
// an earlier one, and the list still holds the files that could be read.
QList<QPair<QString, QString>> fontes(const QString& pasta, const QStringList& filtros, bool subpastas, QString& erro)
{
    QList<QPair<QString, QString>> r;
    QDirIterator it(pasta, filtros, QDir::Files,
                    subpastas ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) {
            erro = f.fileName();
            continue;
        }
        r << qMakePair(f.fileName(), QString::fromUtf8(f.readAll()));
    }
    return r;
}

}  // namespace

pedidosDoCliente pedidosDoCliente::ler()
{
    pedidosDoCliente p;
    static const QRegularExpression pedido(QStringLiteral("\"(\\w+)\"\\s*,\\s*(\\d+)\\s*,"));
    for (const auto& f : fontes(QStringLiteral(NELVI_SOURCE_DIR "src/net"),
                                {QStringLiteral("tcpclient*.h"), QStringLiteral("tcpclient*.cpp")}, false, p.erro))
        for (auto m = pedido.globalMatch(f.second); m.hasNext();) {
            const QRegularExpressionMatch r = m.next();
            p.codigos.insert(r.captured(2).toInt(), r.captured(1));
        }
    static const QRegularExpression declarado(QStringLiteral("void (\\w+)\\(QObject\\* solicitante, uint16_t"));
    static const QRegularExpression passado(QStringLiteral("(?:emit (\\w+)\\(this, |proximoPasso\\()(\\d+)[,)]"));
    const auto ui = fontes(QStringLiteral(NELVI_SOURCE_DIR "src/ui"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                           true, p.erro);
    QStringList comCodigo;
    // Every declaration is gathered before an emit is matched, since a signal's header may be read
    // after the file that emits it.
    for (const auto& f : ui)
        for (auto m = declarado.globalMatch(f.second); m.hasNext();)
            comCodigo << m.next().captured(1);
    for (const auto& f : ui)
        for (auto m = passado.globalMatch(f.second); m.hasNext();) {
            const QRegularExpressionMatch r = m.next();
            // Group 1 is empty for `proximoPasso(12)`, which is taken as it stands; an emit counts
            // only if its signal was found above.
            if (r.captured(1).isEmpty() || comCodigo.contains(r.captured(1))) {
                p.codigos.insert(r.captured(2).toInt(),
                                 r.captured(1).isEmpty() ? QStringLiteral("proximoPasso") : r.captured(1));
                // Counts matches, not codes: one code passed in two places adds 2 here but keeps
                // one entry in `codigos`, under the later name.
                ++p.porArgumento;
            }
        }
    return p;
}
