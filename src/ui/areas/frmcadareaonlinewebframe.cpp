/*
 * Runs the service's area page inside a dialog and tells it by script which stored areas to show.
 * The constructor builds the address from the credentials and starts the load; when the load ends,
 * loadFinished sends the page the statements that chamadas prepares. Windows opened by that page
 * come back through createWindow. Both kinds of page take their proxy values from the hub through
 * the same source, when a hub was given.
 */
#include "ui/areas/frmcadareaonlinewebframe.h"

#include <QGridLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "core/carregadortraducao.h"
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "platform/configuracoes.h"
#include "platform/paginaweb.h"
#include "platform/proxysessao.h"

namespace {
const QString kMapaPublicoPadrao = QStringLiteral("https://www.google.com/maps");

// The hub's proxy values read at each challenge; none once the hub is gone.
proxySessao::fonteValores fonteProxy(const cliConf* conf)
{
    // The returned function outlives this call, so it keeps a QPointer, which Qt clears when the
    // hub is destroyed; a raw pointer would dangle.
    QPointer<const cliConf> hub(conf);
    return [hub]() { return hub ? hub->getValoresProxy() : valoresProxy(); };
}
}

frmPublicGoogleMaps::frmPublicGoogleMaps(QObject* parent, const cliConf* conf) : QWebEnginePage(parent), m_conf(conf)
{
    if (m_conf)
        proxySessao::ligarPagina(this, fonteProxy(m_conf));
}

frmPublicGoogleMaps::~frmPublicGoogleMaps() = default;

// The engine loads the new window into whatever page is returned here, whichever window type was
// asked for. The new view has a plain page of its own, so windows opened from that one do not pass
// through this override.
QWebEnginePage* frmPublicGoogleMaps::createWindow(QWebEnginePage::WebWindowType)
{
    // No parent owns this dialog: WA_DeleteOnClose frees it, and the view and page go with it as
    // its children.
    auto* d = new QDialog(nullptr);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowModality(Qt::ApplicationModal);
    d->setWindowTitle(tr("Google Maps"));
    auto* vista = new QWebEngineView(d);
    (new QVBoxLayout(d))->addWidget(vista);
    // Linked before the page is returned, so the proxy source is in place when its first request
    // goes out.
    if (m_conf)
        proxySessao::ligarPagina(vista->page(), fonteProxy(m_conf));
    d->showMaximized();
    return vista->page();
}

frmCadAreaOnlineWebFrame::frmCadAreaOnlineWebFrame(QWidget* parent, const QList<Areas>& lista, uint32_t login,
                                                   QString chave, QString url, cliConf* conf)
    : QDialog(parent), areas(lista), m_conf(conf)
{
    // A dialog still (without its type it is a bare widget that nothing sizes or places).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("frmCadAreaOnlineWebFrame"));
    setWindowTitle(tr("Cadastro de Áreas"));
    resize(986, 532);
    wvAreasOnline = paginaWeb::criar(this, conf ? &conf->getApresentador() : nullptr,
                                     [conf](QObject* dono) { return new frmPublicGoogleMaps(dono, conf); });
    wvAreasOnline->widget()->setObjectName(QStringLiteral("wvAreasOnline"));
    (new QGridLayout(this))->addWidget(wvAreasOnline->widget(), 0, 0);
    m_endereco = endereco(url, login, chave);
    // Connected before load() so that the end of the first load cannot be missed.
    connect(wvAreasOnline, &paginaWeb::loadFinished, this, &frmCadAreaOnlineWebFrame::loadFinished);
    wvAreasOnline->load(m_endereco);
}

frmCadAreaOnlineWebFrame::~frmCadAreaOnlineWebFrame() = default;

// The address given must not carry a query yet, since "?" is appended: base "U", login 7 and key
// "K" on a Brazilian system give "U?nelvi=true&locale=Brazil&login=7&key=K&lang=" plus the
// language name. One arg() call fills all six places, so a "%1" inside a value is not replaced
// again. Tolerant parsing encodes the space in a country such as "United States".
QUrl frmCadAreaOnlineWebFrame::endereco(const QString& url, uint32_t login, const QString& chave)
{
    const QString lingua = CarregadorTraducao::normalizarLocale(QLocale()).name();
    return QUrl(QStringLiteral("%1?nelvi=%2&locale=%3&login=%4&key=%5&lang=%6")
                    .arg(url, QStringLiteral("true"), QLocale::countryToString(QLocale::system().country()),
                         QString::number(login), chave, lingua),
                QUrl::TolerantMode);
}

// Read from the settings at each call, so a changed address counts from the next page load.
QString frmCadAreaOnlineWebFrame::enderecoMapaPublico()
{
    return abrirConfiguracoes()->value(QStringLiteral("enderecoMapaPublico"), kMapaPublicoPadrao).toString();
}

// Areas 5 ("AREA") and 9 ("CIRCULAR") give "add_area(5);" and "add_circular(9);", then the
// statement with initMap. An area of another type is skipped, and an empty list still starts the
// map.
QStringList frmCadAreaOnlineWebFrame::chamadas(const QList<Areas>& areas, const QString& mapaPublico)
{
    QStringList r;
    for (const Areas& a : areas) {
        if (a.tipo == QLatin1String("AREA AVD"))
            r << QStringLiteral("add_area_avd(%1);").arg(a.id);
        else if (a.tipo == QLatin1String("AREA"))
            r << QStringLiteral("add_area(%1);").arg(a.id);
        else if (a.tipo == QLatin1String("CIRCULAR"))
            r << QStringLiteral("add_circular(%1);").arg(a.id);
    }
    // The map button: transparent over the page's own corner control, which stays visible.
    r << QStringLiteral(
             "initMap();"
             "var b = document.createElement('button');"
             "b.style.position = 'fixed'; b.style.bottom = '29px'; b.style.right = '15px';"
             "b.style.zIndex = '9999'; b.style.width = '40px'; b.style.height = '40px';"
             "b.style.border = 'none'; b.style.cursor = 'pointer'; b.style.backgroundColor = 'rgba(0, 0, 0, 0)';"
             "b.title = '%1';"
             "b.onclick = function() { window.open('%2', '_blank'); };"
             "document.body.appendChild(b);")
             .arg(tr("Abrir Google Maps"), mapaPublico);
    return r;
}

// Whatever the load's outcome the page is told its areas; a failure is also reported.
void frmCadAreaOnlineWebFrame::loadFinished(bool ok)
{
    // A reload wipes what earlier scripts did to the page, so the full set is sent after each
    // load. Each statement is a script of its own: an error in one add call does not keep the map
    // from starting.
    for (const QString& c : chamadas(areas, enderecoMapaPublico()))
        wvAreasOnline->runJavaScript(c);
    if (!ok && m_conf)
        m_conf->getApresentador().aviso(this, windowTitle(),
                                        tr("Não foi possível abrir a página em %1.").arg(m_endereco.toString()));
}
