#include "platform/areatrabalho.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {
constexpr int kEsperaXdgMs = 3000;  // a desktop that does not answer by then has no default
}

bool areaTrabalho::abrirUrl(const QUrl& endereco)
{
    return QDesktopServices::openUrl(endereco);
}

bool areaTrabalho::iniciarDesanexado(const QString& programa, const QStringList& argumentos)
{
    return QProcess::startDetached(programa, argumentos);
}

QString areaTrabalho::navegadorPadrao()
{
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-settings"),
              {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    if (!xdg.waitForFinished(kEsperaXdgMs)) {
        xdg.kill();
        xdg.waitForFinished(kEsperaXdgMs);
        return QString();
    }
    if (xdg.exitStatus() != QProcess::NormalExit || xdg.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(xdg.readAllStandardOutput()).trimmed();
}
