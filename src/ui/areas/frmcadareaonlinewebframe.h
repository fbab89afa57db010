#pragma once
// The service's online-area page in an embedded web view ("Cadastro de Áreas"). The address
// comes from the credentials answer (413) with the login, key, system country and program
// language; after every load the page is told which stored areas to show (add_area,
// add_area_avd, add_circular, in list order) and then starts its map (initMap), and a map button
// is put in its bottom-right corner that opens the public map page. The page saves on the
// service by itself; this window sends nothing.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <cstdint>

class cliConf;
class paginaWeb;

// The page object: every window the page opens becomes a maximised modal dialog of its own.
class frmPublicGoogleMaps : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit frmPublicGoogleMaps(QObject* parent, const cliConf* conf = nullptr);
    ~frmPublicGoogleMaps() override;

protected:
    QWebEnginePage* createWindow(QWebEnginePage::WebWindowType type) override;

private:
    const cliConf* m_conf;
};

class frmCadAreaOnlineWebFrame : public QDialog
{
    Q_OBJECT
public:
    struct Areas {
        uint32_t id = 0;
        QString tipo;  // "AREA", "AREA AVD" or "CIRCULAR"
    };

    frmCadAreaOnlineWebFrame(QWidget* parent, const QList<Areas>& areas, uint32_t login, QString chave, QString url,
                             cliConf* conf = nullptr);
    ~frmCadAreaOnlineWebFrame() override;

    static QUrl endereco(const QString& url, uint32_t login, const QString& chave);
    // The script statements a load runs: the add calls, then the map start.
    static QStringList chamadas(const QList<Areas>& areas, const QString& enderecoMapaPublico);
    static QString enderecoMapaPublico();  // the setting "enderecoMapaPublico"

    paginaWeb* wvAreasOnline;

public slots:
    void loadFinished(bool ok);

private:
    QList<Areas> areas;
    QUrl m_endereco;
    cliConf* m_conf;
};
