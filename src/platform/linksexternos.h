#pragma once
// Links the toolkit follows by itself (a link in a box or a label that opens external links)
// go to the desktop layer given, never to the toolkit's own opener, which forks the client to
// start xdg-open. Installed for the web, mail and file schemes while the object lives.
#include <QObject>
#include <QUrl>
#include <functional>

class linksExternos : public QObject
{
    Q_OBJECT
public:
    linksExternos(std::function<void(const QUrl&)> abrir, QObject* pai = nullptr);
    ~linksExternos() override;

public slots:
    void abrir(const QUrl& endereco);

private:
    std::function<void(const QUrl&)> m_abrir;
};
