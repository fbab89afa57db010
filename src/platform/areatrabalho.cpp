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

// xdg-open may run a browser in the foreground until it is closed: the process has no parent,
// so leaving the program never kills the browser, and it is released when it ends.
void areaTrabalho::abrirUrlAvisando(const QUrl& endereco, QObject* contexto, std::function<void()> falhou)
{
    auto* xdg = new QProcess;
    xdg->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto fim = qOverload<int, QProcess::ExitStatus>(&QProcess::finished);
    QObject::connect(xdg, fim, xdg, &QObject::deleteLater);
    QObject::connect(xdg, fim, contexto, [falhou](int codigo, QProcess::ExitStatus estado) {
        if (estado != QProcess::NormalExit || codigo != 0)
            falhou();
    });
    QObject::connect(xdg, &QProcess::errorOccurred, contexto, [this, xdg, endereco, falhou](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        xdg->deleteLater();
        if (!abrirUrl(endereco))  // no xdg-open: whatever handler Qt finds
            falhou();
    });
    xdg->start(QStringLiteral("xdg-open"), {endereco.toString(QUrl::FullyEncoded)});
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
