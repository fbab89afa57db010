#include "ui/common/esperaresposta.h"

#include <QList>
#include <QTimer>
#include <QWidget>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/common/embarqueaguarde.h"

namespace {
QList<esperaResposta*>& vivas()
{
    static QList<esperaResposta*> v;
    return v;
}
}  // namespace

esperaResposta::esperaResposta(QWidget* dono, cliConf* conf, EmbarqueAguarde* caixa)
    : QObject(dono), m_dono(dono), m_conf(conf), m_caixa(caixa), m_limite(new QTimer(this))
{
    vivas() << this;
    if (!m_caixa)
        m_caixa = new EmbarqueAguarde(dono);
    m_limite->setSingleShot(true);
    m_limite->setInterval(kLimiteMs);
    connect(m_limite, &QTimer::timeout, this, &esperaResposta::esgotada);
    // Escape and "Cancelar" reject the box: the operator gives up.
    connect(m_caixa, &QDialog::rejected, this, &esperaResposta::cancelada);
}

esperaResposta::~esperaResposta()
{
    vivas().removeOne(this);
    if (m_caixa && m_ativa) {
        m_caixa->disconnect(this);
        fechar();
    }
}

EmbarqueAguarde* esperaResposta::caixa() const
{
    return m_caixa;
}

esperaResposta* esperaResposta::de(QWidget* dono, cliConf* conf)
{
    if (auto* e = dono->findChild<esperaResposta*>(QString(), Qt::FindDirectChildrenOnly))
        return e;
    return new esperaResposta(dono, conf);
}

void esperaResposta::setLimiteMs(int ms)
{
    m_limite->setInterval(ms);
}

void esperaResposta::iniciar(bool comCaixa)
{
    if (m_ativa || !m_caixa)
        return;
    m_ativa = true;
    m_comCaixa = comCaixa;
    if (m_limite->interval() > 0)
        m_limite->start();
    if (!comCaixa)
        return;
    m_caixa->setEmEspera(true);
    m_caixa->setPodeFechar(false);
    m_caixa->setCancelavel(true);
    m_caixa->setWindowFlags(Qt::SplashScreen);  // hides it: set before every showing
    m_caixa->open();
}

void esperaResposta::bloquear(QWidget* janela)
{
    m_bloqueada = janela;
    janela->setEnabled(false);
    iniciar(false);
}

void esperaResposta::terminar()
{
    if (!m_ativa)
        return;
    fechar();
}

void esperaResposta::fechar()
{
    m_ativa = false;
    m_limite->stop();
    if (m_bloqueada) {
        m_bloqueada->setEnabled(true);
        m_bloqueada.clear();
    }
    if (!m_caixa || !m_comCaixa)
        return;
    m_caixa->setEmEspera(false);
    m_caixa->setPodeFechar(true);
    m_caixa->close();
}

void esperaResposta::recusado(QObject* solicitante)
{
    if (!solicitante)
        return;
    const QList<esperaResposta*> todas = vivas();  // a handler may end or make waits
    for (esperaResposta* e : todas)
        if (vivas().contains(e) && e->m_ativa && e->m_dono == solicitante) {
            e->fechar();
            emit e->desistiu();
        }
}

void esperaResposta::sessaoEncerrada()
{
    const QList<esperaResposta*> todas = vivas();
    for (esperaResposta* e : todas)
        if (vivas().contains(e))
            e->terminar();
}

void esperaResposta::cancelada()
{
    if (!m_ativa)
        return;
    SLOG(LOG_TESTE, " %s\n", "espera cancelada pelo operador");
    fechar();
    emit desistiu();
}

QString esperaResposta::textoEsgotado(int segundos)
{
    return tr("O servidor não respondeu em %1 segundos. Tente novamente.").arg(segundos);
}

void esperaResposta::esgotada()
{
    if (!m_ativa)
        return;
    SLOG(LOG_TESTE, " %s\n", "espera esgotada");
    fechar();
    emit desistiu();
    const QString texto = textoEsgotado(m_limite->interval() / 1000);
    const QString titulo = m_dono ? m_dono->windowTitle() : QString();
    if (m_conf)
        m_conf->getApresentador().aviso(m_dono, titulo, texto);
    else
        apresentador().aviso(m_dono, titulo, texto);
}
