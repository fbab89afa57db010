/*
 * Lets the user draw one route's path on a web page: a token is fetched over HTTP while the dialog
 * is being built, the page is loaded with it, and on closing the service is asked whether a path
 * is associated. The token from pedirToken() serves twice, in the page's address and in the header
 * verificarRota() sends. Both requests wait in esperar(), so construction and closing can each
 * block for up to kEsperaMs. m_verificada holds the closing check to one run, and a failed token
 * request sets it in advance. The outcome is left for RetAssociaMapa().
 */
#include "ui/onboard/frmcadrotaembarcadamapa.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTextCodec>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "base/stidioma.h"
#include "platform/apresentador.h"
#include "platform/limiteespera.h"
#include "platform/paginaweb.h"
#include "ui/onboard/enderecosroteamento.h"

bool frmCadRotaEmbarcadaMapa::usarNavegador = true;

namespace {
// Route names are held as Windows-1252 bytes and are decoded before they reach the window title or
// the JSON body; read as UTF-8, a lone byte such as 0xE3 (ã) would be lost.
QString nomeRota(const char* bytes)
{
    return QTextCodec::codecForName("Windows-1252")->toUnicode(bytes);
}

// setPath() replaces the whole path, so the base's own path is put in front: a base path of /api
// with /router gives /api/router.
QUrl comCaminho(QUrl base, const QString& caminho)
{
    base.setPath(base.path() + caminho);
    return base;
}
}  // namespace

frmCadRotaEmbarcadaMapa::frmCadRotaEmbarcadaMapa(QWidget* parent, const DadosMapa& dados, int ambiente,
                                                 cliConf* conf)
    : QDialog(parent), conf(conf), m_dados(dados), m_ambiente(ambiente), m_rede(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("frmCadRotaEmbarcadaMapa"));
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint);
    setWindowTitle(nomeRota(m_dados.rtenome));
    resize(1011, 608);
    m_layout = new QVBoxLayout(this);
    lineEdit = new QLineEdit;
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->hide();
    m_layout->addWidget(lineEdit);
    // Without the browser wvAreaMapa stays null, which the later uses test for.
    if (usarNavegador) {
        wvAreaMapa = paginaWeb::criar(this, &conf->getApresentador());
        wvAreaMapa->widget()->setObjectName(QStringLiteral("wvAreaMapa"));
        m_layout->addWidget(wvAreaMapa->widget(), 1);
    } else {
        m_layout->addStretch(1);
    }
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/fechar.png")), tr("&Fechar"));
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar);
    botoes->addStretch();
    m_layout->addLayout(botoes);
    // Comes last because it writes to lineEdit, loads wvAreaMapa and may show a box over this
    // window.
    pedirToken();
}

frmCadRotaEmbarcadaMapa::~frmCadRotaEmbarcadaMapa() = default;

// Any name other than the two tested gives pt-br. The same code goes into the token request, the
// page's address and the route check.
QString frmCadRotaEmbarcadaMapa::language() const
{
    const QString nome = configUsuario::instancia().getIdioma().getNome();
    if (nome == QLatin1String("English"))
        return QStringLiteral("en");
    if (nome == QString::fromUtf8("Español"))
        return QStringLiteral("es");
    return QStringLiteral("pt-br");
}

bool frmCadRotaEmbarcadaMapa::esperar(QNetworkReply* reply)
{
    QEventLoop laco;
    limiteEspera limite(nullptr, kEsperaMs);  // a box shown meanwhile is not the service's silence
    connect(reply, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    connect(&limite, &limiteEspera::timeout, &laco, &QEventLoop::quit);
    limite.start();
    // A reply already finished will not emit finished() again, and the loop would then run until
    // the limit.
    if (!reply->isFinished())
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    // Either signal ends the loop, so the reply's own state tells which one came. After a time-out
    // the reply is aborted but still exists, and the caller has to release it with deleteLater().
    if (reply->isFinished())
        return true;
    reply->abort();
    return false;
}

void frmCadRotaEmbarcadaMapa::pedirToken()
{
    QJsonObject corpo;
    corpo.insert(QStringLiteral("identify"), double(m_dados.idRota));
    corpo.insert(QStringLiteral("system"), QStringLiteral("nelvi"));
    corpo.insert(QStringLiteral("idClient"), double(m_dados.clioid));
    corpo.insert(QStringLiteral("name"), nomeRota(m_dados.rtenome));
    corpo.insert(QStringLiteral("idRiskManager"), double(m_dados.geroid));
    corpo.insert(QStringLiteral("tolerance"), double(m_dados.rtetolerancia));
    corpo.insert(QStringLiteral("language"), language());
    const QUrl endereco = comCaminho(enderecosRoteamento::servico(m_ambiente, conf->getPorta()), QStringLiteral("/security/generate-token"));
    lineEdit->setText(endereco.toString());
    QNetworkRequest pedido(endereco);
    pedido.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    m_token.clear();
    QNetworkReply* reply = m_rede->post(pedido, QJsonDocument(corpo).toJson(QJsonDocument::Indented));
    const bool chegou = esperar(reply);
    if (!chegou || reply->error() != QNetworkReply::NoError) {
        // The time-out gets a text of its own, since the aborted reply's error would only speak of
        // a cancelled operation.
        const QString erro = chegou ? reply->errorString() : tr("Tempo esgotado aguardando o serviço de rotas.");
        reply->deleteLater();
        conf->getApresentador().informacao(this, tr("Erro"), erro);
        // Without a token the route check can only fail: it is not made.
        m_semToken = m_verificada = true;
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    if (doc.isObject())
        m_token = doc.object().value(QStringLiteral("token")).toString();
    QUrl pagina = comCaminho(enderecosRoteamento::pagina(m_ambiente, conf->getPorta()), QStringLiteral("/oauth2/redirect"));
    // The values are percent-encoded, so a token cannot add parameters or change the address.
    pagina.setQuery(QStringLiteral("token=") + QString::fromLatin1(QUrl::toPercentEncoding(m_token)) +
                    QStringLiteral("&language=") + QString::fromLatin1(QUrl::toPercentEncoding(language())));
    m_pagina = pagina;
    lineEdit->setText(pagina.toString());
    lineEdit->setEnabled(false);
    if (wvAreaMapa) {
        connect(wvAreaMapa, &paginaWeb::loadFinished, this, &frmCadRotaEmbarcadaMapa::loadFinished);
        wvAreaMapa->load(pagina);
    }
}

void frmCadRotaEmbarcadaMapa::loadFinished(bool ok)
{
    if (!ok) {
        // Only the scheme and host are shown, as the query carries the token and must not appear
        // in the box.
        conf->getApresentador().critico(this, tr("Erro"),
                                        tr("Não foi possível abrir a página em %1.")
                                            .arg(m_pagina.toString(QUrl::RemovePath | QUrl::RemoveQuery |
                                                                   QUrl::RemoveUserInfo | QUrl::RemovePort)));
        return;
    }
    if (wvAreaMapa)
        wvAreaMapa->runJavaScript(QStringLiteral("initMap();"));
}

int frmCadRotaEmbarcadaMapa::exec()
{
    // pedirToken() has already told the user why, so the dialog is not run and m_associado keeps
    // its initial false.
    if (m_semToken)
        return Rejected;
    return QDialog::exec();
}

void frmCadRotaEmbarcadaMapa::verificarRota()
{
    if (m_verificada)
        return;
    // Set before the wait: esperar() runs an event loop, and a close arriving through it would
    // otherwise start a second check.
    m_verificada = true;
    m_associado = false;
    QNetworkRequest pedido(comCaminho(enderecosRoteamento::servico(m_ambiente, conf->getPorta()), QStringLiteral("/router")));
    pedido.setRawHeader("Authorization", QStringLiteral("token %1 language %2").arg(m_token, language()).toUtf8());
    QNetworkReply* reply = m_rede->get(pedido);
    const bool chegou = esperar(reply);
    const int status = chegou ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    const bool falhou = !chegou || reply->error() != QNetworkReply::NoError;
    const QString erro = chegou ? reply->errorString() : tr("Tempo esgotado aguardando o serviço de rotas.");
    reply->deleteLater();
    apresentador& caixas = conf->getApresentador();
    // Any status but 200 and 204 (none at all reads 0) gets its box; a failed reply, an HTTP
    // error status included, gets the reason's box after it.
    if (status == 200) {
        // A 200 whose transfer broke off still counts as not associated.
        m_associado = !falhou;
    } else if (status == 204) {
        // A 204 leaves m_associado false; the notice is given only when rtedisponivel is 0.
        if (m_dados.rtedisponivel == 0)
            caixas.informacao(this, tr("Aviso"), tr("Nenhum trajeto foi associado!"));
    } else {
        caixas.informacao(this, tr("Rotas Embarcadas"), tr("Erro(%1), ao associar o Mapa!").arg(status));
    }
    if (falhou) {
        m_associado = false;
        caixas.informacao(this, tr("Rotas Embarcadas"), tr("Erro ao associar Mapa! - %1").arg(erro));
    }
}

// Every way of closing checks the route once: the button, the title bar and Escape.
void frmCadRotaEmbarcadaMapa::closeEvent(QCloseEvent* e)
{
    // The base closeEvent() calls reject() on a visible dialog, which comes back to
    // verificarRota() and finds m_verificada set. Checking first settles m_associado before the
    // dialog ends.
    verificarRota();
    QDialog::closeEvent(e);
}

void frmCadRotaEmbarcadaMapa::reject()
{
    verificarRota();
    QDialog::reject();
}
