#include "ui/common/esperaabertura.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "base/sdebug.h"
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/veucarregamento.h"

namespace {

QList<esperaAbertura*>& vivas()
{
    static QList<esperaAbertura*> v;
    return v;
}

int& limitePadrao()
{
    static int ms = esperaResposta::kLimiteMs;
    return ms;
}

// Tickets wrap at 16 bits: a ticket is "after" another within half the range.
bool naoAntes(uint16_t ticket, uint16_t inicio)
{
    return uint16_t(ticket - inicio) < 0x8000;
}

bool entrada(QEvent::Type tipo)
{
    switch (tipo) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

}  // namespace

// While an opening waits, the input meant for what its veil covers goes nowhere: one filter on
// the application, there only while some opening waits, so mouse, keys, mnemonics and rows
// made during the wait are all kept out alike.
class bloqueioAberturas : public QObject
{
public:
    static bloqueioAberturas& instancia()
    {
        static auto* b = new bloqueioAberturas;  // lives as long as the program
        return *b;
    }

    void entrar(esperaAbertura* e)
    {
        if (m_ativas.isEmpty())
            qApp->installEventFilter(this);
        if (!m_ativas.contains(e))
            m_ativas << e;
    }

    void sair(esperaAbertura* e)
    {
        m_ativas.removeAll(e);
        if (m_ativas.isEmpty() && qApp)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (!entrada(evento->type()))
            return false;
        QObject* o = objeto;
        while (o && !o->isWidgetType())
            o = o->parent();  // a QAction's or QShortcut's widget
        if (!o)
            return false;
        auto* w = static_cast<QWidget*>(o);
        for (esperaAbertura* e : qAsConst(m_ativas)) {
            if (w->window() != e->m_janela || w == e->m_veu)
                continue;
            if (e->eSaida(w))
                return false;
            // Escape rejects the dialog: a way out like "Fechar".
            if ((evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)
                && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape)
                return false;
            return true;
        }
        return false;
    }

private:
    QList<esperaAbertura*> m_ativas;
};

esperaAbertura::esperaAbertura(QWidget* janela, cliConf* conf)
    : QObject(janela), m_janela(janela), m_conf(conf), m_veu(new veuCarregamento(janela)),
      m_limite(new QTimer(this))
{
    vivas() << this;
    m_limite->setSingleShot(true);
    connect(m_limite, &QTimer::timeout, this, &esperaAbertura::esgotada);
    janela->installEventFilter(this);
}

esperaAbertura::~esperaAbertura()
{
    vivas().removeOne(this);
    bloqueioAberturas::instancia().sair(this);
}

esperaAbertura* esperaAbertura::de(QWidget* janela, cliConf* conf)
{
    if (esperaAbertura* e = da(janela))
        return e;
    return new esperaAbertura(janela, conf);
}

esperaAbertura* esperaAbertura::da(const QWidget* janela)
{
    return janela ? janela->findChild<esperaAbertura*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget* esperaAbertura::veu() const
{
    return m_veu;
}

void esperaAbertura::manter(QWidget* saida)
{
    m_mantidas << saida;
}

void esperaAbertura::setLimiteMs(int ms)
{
    m_limiteMs = ms;
}

void esperaAbertura::setLimitePadraoMs(int ms)
{
    limitePadrao() = ms;
}

QList<QWidget*> esperaAbertura::saidas() const
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& m : m_mantidas)
        if (m)
            r << m;
    for (QAbstractButton* b : m_janela->findChildren<QAbstractButton*>()) {
        QString texto = b->text();
        texto.remove(QLatin1Char('&'));
        const QString nome = b->objectName();
        if (nome.startsWith(QLatin1String("btnFechar")) || nome == QLatin1String("btnSair")
            || texto == QLatin1String("Fechar") || texto == QLatin1String("Sair") || texto == tr("Fechar")
            || texto == tr("Sair"))
            r << b;
    }
    return r;
}

bool esperaAbertura::eSaida(const QWidget* w) const
{
    for (const QWidget* s : saidas())
        if (s == w || s->isAncestorOf(w))
            return true;
    return false;
}

bool esperaAbertura::abrir()
{
    if (m_aguardando && m_janela->isVisible()) {
        // A second opening of a window still loading: the first one is all there is.
        m_janela->setWindowState(m_janela->windowState() & ~Qt::WindowMinimized);
        m_janela->raise();
        m_janela->activateWindow();
        return false;
    }
    m_houveAbertura = true;
    m_fechada = false;
    m_disse = false;
    m_inicio = m_conf->proximoTicket();
    m_fimAbertura = -1;
    // Whatever the opening call asks goes out before the loop turns again.
    QTimer::singleShot(0, this, [this, inicio = m_inicio] {
        if (m_inicio == inicio && m_fimAbertura < 0)
            m_fimAbertura = m_conf->proximoTicket();
    });
    m_aguardando = true;
    m_janela->show();  // the plain show, not the window's own opening
    m_janela->setWindowState(m_janela->windowState() & ~Qt::WindowMinimized);
    m_janela->raise();
    const QList<QWidget*> s = saidas();
    m_veu->setSaidas(s);
    m_veu->cobrir();
    for (QWidget* w : s)
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus();
            break;
        }
    bloqueioAberturas::instancia().entrar(this);
    const int limite = m_limiteMs >= 0 ? m_limiteMs : limitePadrao();
    if (limite > 0)
        m_limite->start(limite);
    SLOG(LOG_TESTE, " abertura de %s", qPrintable(m_janela->metaObject()->className()));
    return true;
}

void esperaAbertura::terminar()
{
    m_aguardando = false;
    m_fim = m_conf->proximoTicket();
    m_limite->stop();
    m_veu->hide();
    bloqueioAberturas::instancia().sair(this);
}

bool esperaAbertura::aceita(uint16_t ticket) const
{
    if (m_houveAbertura && !naoAntes(ticket, m_inicio))
        return false;  // asked by an earlier opening
    return m_janela->isVisible();
}

bool esperaAbertura::carregada(uint16_t ticket)
{
    return aceita(ticket) && carregada();
}

bool esperaAbertura::carregada()
{
    if (!m_janela->isVisible())
        return false;
    if (m_aguardando)
        terminar();
    return true;
}

bool esperaAbertura::aplicar(uint16_t ticket)
{
    if (m_conf->getComando(ticket).solicitante == m_janela)
        return carregada(ticket);
    return m_janela->isVisible();
}

// The window's requests while its opening waited, and every request its opening call sent.
bool esperaAbertura::pertence(uint16_t ticket, const QObject* solicitante) const
{
    if (!m_houveAbertura || !naoAntes(ticket, m_inicio))
        return false;
    const uint16_t desde = uint16_t(ticket - m_inicio);
    if (m_fimAbertura >= 0 && desde < uint16_t(uint16_t(m_fimAbertura) - m_inicio))
        return true;
    return solicitante == m_janela && (m_aguardando || desde < uint16_t(m_fim - m_inicio));
}

bool esperaAbertura::recusado(QObject* solicitante, uint16_t ticket, const QString& motivo)
{
    const QList<esperaAbertura*> todas = vivas();
    for (esperaAbertura* e : todas) {
        if (!vivas().contains(e) || !e->pertence(ticket, solicitante))
            continue;
        if (e->m_aguardando) {
            e->terminar();
            emit e->interrompida();
        }
        if (!e->m_disse && !e->m_fechada) {
            e->m_disse = true;
            const QString titulo = e->m_janela->windowTitle();
            e->dizer(tr("Não foi possível carregar \"%1\": o servidor recusou o pedido.\n%2").arg(titulo, motivo));
        }
        return true;
    }
    return false;
}

// Out of the handler that brought it: a box is never opened inside a connection's read loop.
void esperaAbertura::dizer(const QString& texto)
{
    const bool recusa = !texto.isEmpty();
    QTimer::singleShot(0, this, [this, texto, recusa] {
        if (!m_janela->isVisible())
            return;
        apresentador& a = m_conf->getApresentador();
        if (recusa)
            a.critico(m_janela, m_janela->windowTitle(), texto);
        else
            a.aviso(m_janela, m_janela->windowTitle(),
                    esperaResposta::textoEsgotado(qMax(1, m_limite->interval() / 1000)));
    });
}

void esperaAbertura::esgotada()
{
    if (!m_aguardando)
        return;
    SLOG(LOG_TESTE, " abertura esgotada: %s", qPrintable(m_janela->metaObject()->className()));
    terminar();
    m_disse = true;
    emit interrompida();
    dizer(QString());
}

void esperaAbertura::sessaoEncerrada()
{
    const QList<esperaAbertura*> todas = vivas();
    for (esperaAbertura* e : todas) {
        if (!vivas().contains(e))
            continue;
        e->m_houveAbertura = false;
        if (!e->m_aguardando)
            continue;
        e->terminar();
        e->m_fechada = true;
        emit e->interrompida();
        e->m_janela->close();
    }
}

bool esperaAbertura::eventFilter(QObject* objeto, QEvent* evento)
{
    // Closed (not minimised): the opening ends here and says nothing more.
    if (objeto == m_janela && evento->type() == QEvent::Hide && !m_janela->isVisible()) {
        m_fechada = true;
        if (m_aguardando) {
            terminar();
            // Said a turn later: a window hidden by its own destructor is gone by then, and
            // this object with it, so no listener reaches into a half-destroyed window.
            QTimer::singleShot(0, this, [this, abertura = m_inicio] {
                if (m_fechada && abertura == m_inicio)
                    emit interrompida();
            });
        }
    }
    return QObject::eventFilter(objeto, evento);
}
