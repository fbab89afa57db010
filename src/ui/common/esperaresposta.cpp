#include "ui/common/esperaresposta.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/limiteespera.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/eventosentrada.h"

namespace {
QList<esperaResposta*>& vivas()
{
    static QList<esperaResposta*> v;
    return v;
}

// A wait box is modal to its own window only. Qt's window modality would block the window's
// parent too, the main window, and every window beside it (every window of the program is the
// main window's child): no menu, no logoff, for as long as the service takes. So the box is
// shown without modality, and while it is up its window takes no input and hands its
// activation on to the box. One filter on the application, there only while some box is up.
class modalNaJanela : public QObject
{
public:
    static modalNaJanela& instancia()
    {
        static auto* m = new modalNaJanela;  // lives as long as the program
        return *m;
    }

    void entrar(QWidget* janela, QWidget* caixa)
    {
        if (m_ativas.isEmpty())
            qApp->installEventFilter(this);
        m_ativas.append(par{janela, caixa});
    }

    void sair(QWidget* caixa)
    {
        for (int i = m_ativas.size() - 1; i >= 0; --i)
            if (m_ativas.at(i).caixa == caixa || !m_ativas.at(i).caixa || !m_ativas.at(i).janela)
                m_ativas.removeAt(i);
        if (m_ativas.isEmpty() && qApp)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::WindowActivate) {
            // Only the window itself made active: its parent's activation reaches it too. A
            // modal window up that the wait box is not part of (a box over its window) keeps
            // the activation: the wait box is blocked under it, and keys given to it are lost.
            for (const par& p : qAsConst(m_ativas))
                if (objeto == p.janela && p.caixa)
                    QTimer::singleShot(0, p.caixa.data(), [j = p.janela, c = p.caixa] {
                        if (c && c->isVisible() && j && QApplication::activeWindow() == j && !bloqueada(c)) {
                            c->raise();
                            c->activateWindow();
                        }
                    });
            return false;
        }
        if (!eventoDeEntrada(tipo))
            return false;
        QObject* o = objeto;
        while (o && !o->isWidgetType())
            o = o->parent();  // a QAction's or QShortcut's widget
        if (!o)
            return false;
        const QWidget* janela = static_cast<QWidget*>(o)->window();
        for (const par& p : qAsConst(m_ativas))
            if (janela == p.janela && janela != p.caixa)
                return true;
        return false;
    }

private:
    struct par {
        QPointer<QWidget> janela;
        QPointer<QWidget> caixa;
    };

    // Blocked by the modal window up, unless it is inside that window.
    static bool bloqueada(const QWidget* caixa)
    {
        const QWidget* modal = QApplication::activeModalWidget();
        for (const QWidget* w = caixa; w; w = w->parentWidget())
            if (w == modal)
                return false;
        return modal != nullptr;
    }
    QList<par> m_ativas;
};

}  // namespace

esperaResposta::esperaResposta(QWidget* dono, cliConf* conf, EmbarqueAguarde* caixa)
    : QObject(dono), m_dono(dono), m_conf(conf), m_caixa(caixa), m_limite(new limiteEspera(this, kLimiteMs))
{
    vivas() << this;
    if (!m_caixa)
        m_caixa = new EmbarqueAguarde(dono);
    connect(m_limite, &limiteEspera::timeout, this, &esperaResposta::esgotada);
    // Escape and "Cancelar" reject the box: the operator gives up.
    connect(m_caixa, &QDialog::rejected, this, &esperaResposta::cancelada);
    if (dono)
        dono->installEventFilter(this);
}

esperaResposta::~esperaResposta()
{
    vivas().removeOne(this);
    if (m_caixa && m_ativa) {
        m_caixa->disconnect(this);
        fechar();
    } else if (m_ativa && m_comCaixa) {
        modalNaJanela::instancia().sair(m_caixa);  // its box went first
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
    ++m_vez;
    m_comCaixa = comCaixa;
    if (m_limite->interval() > 0)
        m_limite->start();
    if (!comCaixa)
        return;
    m_caixa->setEmEspera(true);
    m_caixa->setPodeFechar(false);
    m_caixa->setCancelavel(true);
    m_caixa->setWindowFlags(Qt::SplashScreen);  // hides it: set before every showing
    m_caixa->setWindowModality(Qt::NonModal);
    // Named after the window it keeps waiting, wherever it is listed.
    m_caixa->setWindowTitle(apresentador::tituloDaCaixa(m_dono, QString()));
    QWidget* janela = m_dono ? m_dono->window() : nullptr;
    if (janela && !m_caixa->parentWidget() && janela->isVisible()) {
        // A box of its own window: over the one it keeps waiting.
        m_caixa->adjustSize();
        QRect lugar(QPoint(0, 0), m_caixa->size());
        lugar.moveCenter(janela->frameGeometry().center());
        m_caixa->move(lugar.topLeft());
    }
    if (janela)
        modalNaJanela::instancia().entrar(janela, m_caixa);
    m_caixa->show();
    m_caixa->raise();
    m_caixa->activateWindow();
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
    modalNaJanela::instancia().sair(m_caixa);
    m_caixa->setEmEspera(false);
    m_caixa->setPodeFechar(true);
    m_caixa->close();
}

bool esperaResposta::recusado(QObject* solicitante)
{
    if (!solicitante)
        return false;
    bool esperava = false;
    const QList<esperaResposta*> todas = vivas();  // a handler may end or make waits
    for (esperaResposta* e : todas)
        if (vivas().contains(e) && e->m_ativa && e->m_dono == solicitante) {
            esperava = true;
            e->fechar();
            emit e->desistiu();
        }
    return esperava;
}

void esperaResposta::sessaoEncerrada()
{
    const QList<esperaResposta*> todas = vivas();
    for (esperaResposta* e : todas)
        if (vivas().contains(e))
            e->terminar();
}

// The window closed while its box was up: the operator left the wait with it. The box goes at
// once; the owner hears of it a turn later, since a window hidden by its own destructor is gone
// by then, and this object with it.
bool esperaResposta::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_dono && evento->type() == QEvent::Hide && m_ativa && m_comCaixa && !m_dono->isVisible()) {
        SLOG(LOG_TESTE, " %s\n", "espera encerrada com a janela");
        fechar();
        QTimer::singleShot(0, this, [this, vez = m_vez] {
            if (vez == m_vez && !m_ativa)
                emit desistiu();
        });
    }
    return QObject::eventFilter(objeto, evento);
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
