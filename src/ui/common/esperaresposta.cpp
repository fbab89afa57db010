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
#include "platform/caixasabertas.h"
#include "platform/limiteespera.h"
#include "ui/common/embarqueaguarde.h"
#include "platform/eventosentrada.h"
#include "ui/common/veucarregamento.h"
#include "ui/common/veujanela.h"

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

void esperaResposta::iniciar(bool comCaixa, tipo t)
{
    if (m_ativa || !m_caixa)
        return;
    m_ativa = true;
    m_alteracao = t == tipo::alteracao;
    m_semConfirmacao = false;  // a new wait: an answer now is taken as its own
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

void esperaResposta::bloquear(QWidget* janela, tipo t)
{
    if (m_bloqueada && m_bloqueada != janela)
        soltarJanela();
    m_bloqueada = janela;
    if (!m_veu || m_veu->janela() != janela) {
        delete m_veu;
        m_veu = new veuJanela(janela, QStringLiteral("veuEspera"));
    }
    if (janela != m_dono)
        janela->installEventFilter(this);
    m_veu->veu()->carregando();
    m_veu->cobrir(veuJanela::ativacaoDevida(janela));
    iniciar(false, t);
}

void esperaResposta::soltarJanela()
{
    if (m_veu)
        m_veu->descobrir();
    m_bloqueada.clear();
}

void esperaResposta::terminar()
{
    if (m_ativa) {
        fechar();
        return;
    }
    if (!m_semConfirmacao)
        return;
    // The operator was told the change may still be carried out: now it was.
    m_semConfirmacao = false;
    SLOG(LOG_TESTE, " %s\n", "alteração confirmada depois do limite");
    const QString titulo = m_dono ? m_dono->windowTitle() : QString();
    // In the place of the box that said it was not confirmed, if it is still up.
    static apresentador semConf;
    confirmadaTarde(this, m_conf ? m_conf->getApresentador() : semConf, m_dono, titulo, m_naoConfirmouDito);
}

void esperaResposta::descartar()
{
    m_semConfirmacao = false;
    if (m_ativa)
        fechar();
}

void esperaResposta::fechar()
{
    m_ativa = false;
    m_limite->stop();
    soltarJanela();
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
        if (vivas().contains(e) && e->m_dono == solicitante && e->m_semConfirmacao) {
            e->m_semConfirmacao = false;  // refused after all: its refusal's box says so
        } else if (vivas().contains(e) && e->m_ativa && e->m_dono == solicitante) {
            esperava = true;
            e->fechar();
            emit e->desistiu();
        }
    return esperava;
}

QStringList esperaResposta::sessaoEncerrada()
{
    QStringList alteracoes;
    const QList<esperaResposta*> todas = vivas();
    for (esperaResposta* e : todas) {
        if (!vivas().contains(e))
            continue;
        if (e->m_ativa && e->m_alteracao && e->m_dono)
            alteracoes << e->m_dono->window()->windowTitle();
        e->descartar();
    }
    return alteracoes;
}

// The window closed while it waited (under its box or its sign): the operator left the wait
// with it, and nothing is said of it. The box goes at once; the owner hears of it a turn
// later, since a window hidden by its own destructor is gone by then, and this object with it.
bool esperaResposta::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* janela = qobject_cast<QWidget*>(objeto);
    if (janela && (objeto == m_dono || objeto == m_bloqueada) && evento->type() == QEvent::Hide && m_ativa
        && !janela->isVisible()) {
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

QString esperaResposta::textoNaoConfirmado(int segundos)
{
    return tr("O servidor não confirmou a operação em %1 segundos e ainda pode executá-la. "
              "Verifique se ela foi feita antes de repeti-la.")
        .arg(segundos);
}

QString esperaResposta::textoConfirmadoTarde()
{
    return tr("O servidor confirmou a operação que não havia confirmado a tempo: ela foi feita. Não é preciso repeti-la.");
}

QString esperaResposta::textoSessaoEncerrada(const QString& assunto)
{
    return tr("\"%1\": a sessão terminou antes de o servidor confirmar a alteração, que pode ter sido feita. "
              "Verifique se ela foi feita antes de repeti-la.")
        .arg(assunto);
}

QString esperaResposta::textoDoLimite(bool alteracao, int segundos)
{
    return alteracao ? textoNaoConfirmado(segundos) : textoEsgotado(segundos);
}

void esperaResposta::confirmadaTarde(QObject* contexto, apresentador& a, QWidget* pai, const QString& titulo,
                                     const QString& dito)
{
    caixasAbertas::substituir(contexto, a, dito, QMessageBox::Information, pai, titulo, textoConfirmadoTarde());
}

void esperaResposta::esgotada()
{
    if (!m_ativa)
        return;
    if (m_dono && !m_dono->window()->isVisible()) {
        fechar();  // a closed window's wait ends as it closed: in silence
        emit desistiu();
        return;
    }
    SLOG(LOG_TESTE, " %s\n", "espera esgotada");
    const bool alteracao = m_alteracao;
    fechar();
    const QPointer<esperaResposta> viva(this);
    emit desistiu();  // the owner gives its window back; no answer has come
    if (!viva)
        return;
    m_semConfirmacao = alteracao && !m_ativa;
    const QString texto = textoDoLimite(alteracao, qMax(1, m_limite->interval() / 1000));
    if (m_semConfirmacao)
        m_naoConfirmouDito = texto;
    const QString titulo = m_dono ? m_dono->windowTitle() : QString();
    if (m_conf)
        m_conf->getApresentador().aviso(m_dono, titulo, texto);
    else
        apresentador().aviso(m_dono, titulo, texto);
}
