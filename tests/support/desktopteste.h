#pragma once
// The desktop of one test: its programs and the folders where the desktop keeps which program
// opens what, moved into a temporary folder, so this machine's own programs are never started.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTemporaryDir>

// A shell script at `caminho`, executable by the user.
inline bool escreverPrograma(const QString& caminho, const QString& corpo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(("#!/bin/sh\n" + corpo).toUtf8());
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// config, etc, local and usr stand for the user's and the system's folders, and the desktop is
// named "teste". The system's MIME database stays reachable, its applications do not.
class desktopDeTeste
{
public:
    desktopDeTeste()
    {
        QDir().mkpath(m_raiz.filePath(QStringLiteral("sistema")));
        QFile::link(QStringLiteral("/usr/share/mime"), m_raiz.filePath(QStringLiteral("sistema/mime")));
        const QString r = m_raiz.path() + QLatin1Char('/');
        fixar("XDG_CONFIG_HOME", r + QStringLiteral("config"));
        fixar("XDG_CONFIG_DIRS", r + QStringLiteral("etc"));
        fixar("XDG_DATA_HOME", r + QStringLiteral("local"));
        fixar("XDG_DATA_DIRS", r + QStringLiteral("usr:") + r + QStringLiteral("sistema"));
        fixar("XDG_CURRENT_DESKTOP", QStringLiteral("TESTE"));
    }
    ~desktopDeTeste()
    {
        for (const antes& a : m_antes)
            a.havia ? qputenv(a.nome, a.valor) : qunsetenv(a.nome);
    }
    desktopDeTeste(const desktopDeTeste&) = delete;
    desktopDeTeste& operator=(const desktopDeTeste&) = delete;

    // A file of the desktop, `caminho` relative to its folder.
    bool escrever(const QString& caminho, const QString& texto)
    {
        const QString completo = m_raiz.filePath(caminho);
        QDir().mkpath(QFileInfo(completo).path());
        QFile f(completo);
        return f.open(QIODevice::WriteOnly) && f.write(texto.toUtf8()) == texto.toUtf8().size();
    }
    // A program for .kml files whose command is `exec`.
    bool programaKml(const QString& exec)
    {
        return escrever(QStringLiteral("local/applications/globo.desktop"),
                        QStringLiteral("[Desktop Entry]\nType=Application\nName=Globo\nExec=%1\n"
                                       "MimeType=application/vnd.google-earth.kml+xml;\n")
                            .arg(exec));
    }
    QString caminho(const QString& nome) const { return m_raiz.filePath(nome); }

private:
    void fixar(const char* nome, const QString& valor)
    {
        m_antes.append({nome, qEnvironmentVariableIsSet(nome), qgetenv(nome)});
        qputenv(nome, valor.toUtf8());
    }
    struct antes {
        const char* nome;
        bool havia;
        QByteArray valor;
    };
    QTemporaryDir m_raiz;
    QList<antes> m_antes;
};
