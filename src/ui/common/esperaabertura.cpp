#include "ui/common/esperaabertura.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "base/sdebug.h"
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/limiteespera.h"
#include "ui/common/acoestravadas.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/focoinicial.h"
#include "platform/eventosentrada.h"
#include "ui/common/moldurahabilitacao.h"
#include "ui/common/preenchimentofatiado.h"
#include "ui/common/registrovazio.h"
#include "ui/common/veucarregamento.h"
#include "ui/common/veujanela.h"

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

// The widgets of `l` still there.
QList<QWidget*> vivos(const QList<QPointer<QWidget>>& l)
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& w : l)
        if (w)
            r << w;
    return r;
}

// Tickets wrap at 16 bits: a ticket is "after" another within half the range.
bool naoAntes(uint16_t ticket, uint16_t inicio)
{
    return uint16_t(ticket - inicio) < 0x8000;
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
        if (!eventoDeEntrada(evento->type()))
            return false;
        QObject* o = objeto;
        while (o && !o->isWidgetType())
            o = o->parent();  // a QAction's or QShortcut's widget
        if (!o)
            return false;
        auto* w = static_cast<QWidget*>(o);
        for (esperaAbertura* e : qAsConst(m_ativas)) {
            if (w->window() != e->m_janela || w == e->m_sinal->veu())
                continue;
            if (e->m_sinal->eSaida(w))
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
    : QObject(janela), m_janela(janela), m_conf(conf), m_sinal(new veuJanela(janela)), m_limite(new limiteEspera(this))
{
    vivas() << this;
    m_limite->setObjectName(QStringLiteral("limiteAbertura"));
    connect(m_limite, &limiteEspera::timeout, this, &esperaAbertura::esgotada);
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

bool esperaAbertura::abrirJanela(QWidget* dono, cliConf* conf, const char* classe, const QVariant& pedido)
{
    for (QWidget* janela : dono->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (janela->inherits(classe))
            return de(janela, conf)->abrir(pedido);
    return true;
}

QWidget* esperaAbertura::veu() const
{
    return m_sinal->veu();
}

void esperaAbertura::registro(const QList<QWidget*>& partes)
{
    registroVazio::guardar(partes);
    for (QWidget* p : partes)
        m_registro << p;
}

QList<QWidget*> esperaAbertura::registro() const
{
    return vivos(m_registro);
}

void esperaAbertura::esvaziarRegistro()
{
    registroVazio::esvaziar(vivos(m_registro), true);
    emit registroEsvaziado();
}

void esperaAbertura::setTextoNaoCarregado(const QString& texto)
{
    m_naoCarregado = texto;
}

void esperaAbertura::setLimiteMs(int ms)
{
    m_limiteMs = ms;
    const auto deAgora = [this](limiteEspera* t) {
        if (t->isActive() && limite() > 0)
            t->start(limite());
        else
            t->stop();
    };
    deAgora(m_limite);
    for (const auto& c : m_escolhas)
        deAgora(c->limite);
}

void esperaAbertura::setLimitePadraoMs(int ms)
{
    limitePadrao() = ms;
}

int esperaAbertura::limitePadraoMs()
{
    return limitePadrao();
}

int esperaAbertura::limite() const
{
    return m_limiteMs >= 0 ? m_limiteMs : limitePadrao();
}

QList<QWidget*> esperaAbertura::saidas() const
{
    return m_sinal->saidas();
}

bool esperaAbertura::fala() const
{
    if (m_aguardando || disse())
        return true;
    for (const auto& c : m_escolhas)
        if (c->carregando || (c->falhou && c->disse))
            return true;
    return false;
}

// ---- the opening

bool esperaAbertura::abrir(const QVariant& pedido)
{
    bool carregando = m_aguardando;
    for (const auto& c : m_escolhas)
        carregando = carregando || c->carregando;
    // Its lists in, the window may still be putting them in its rows.
    for (const preenchimentoFatiado* p : m_janela->findChildren<preenchimentoFatiado*>())
        carregando = carregando || p->emCurso();
    if (carregando && m_janela->isVisible() && pedido == m_pedido) {
        // A second opening of a window still loading (as it opens, or a choice made in it): the
        // first one is all there is.
        m_janela->setWindowState(m_janela->windowState() & ~Qt::WindowMinimized);
        m_janela->raise();
        m_janela->activateWindow();
        return false;
    }
    comecar(pedido);
    // Nothing of what the window showed stays under the opening's sign; asked again beside a
    // change, the list shows what it showed until the service's word comes.
    if (!esperaPedido::alteracaoPendente(m_janela))
        esvaziarRegistro();
    m_janela->show();  // the plain show, not the window's own opening
    m_janela->setWindowState(m_janela->windowState() & ~Qt::WindowMinimized);
    m_janela->raise();
    m_sinal->cobrir(veuJanela::ativacaoDevida(m_janela));
    m_focoDaEspera = m_sinal->veu();  // the sign holds the keyboard: Enter or Space on an exit would close it
    SLOG(LOG_TESTE, " abertura de %s", qPrintable(m_janela->metaObject()->className()));
    return true;
}

bool esperaAbertura::recarregar()
{
    if (!m_janela->isVisible())
        return false;
    comecar(m_pedido);  // the list stays as it is until the reload's answer replaces it
    m_sinal->cobrir(veuJanela::ativacaoDevida(m_janela));
    SLOG(LOG_TESTE, " recarga de %s", qPrintable(m_janela->metaObject()->className()));
    return true;
}

// A new wait; one still waiting is replaced: the operator's last word wins, and the earlier
// one goes quietly.
void esperaAbertura::comecar(const QVariant& pedido)
{
    if (m_aguardando && m_janela->isVisible()) {
        const uint16_t agora = m_conf->proximoTicket();
        faixa chamada{m_inicio, m_fimAbertura >= 0 ? uint16_t(m_fimAbertura) : agora};
        m_substituidas.prepend(qMakePair(chamada, faixa{m_inicio, agora}));
        while (m_substituidas.size() > 8)
            m_substituidas.removeLast();
        SLOG(LOG_TESTE, " abertura substituída: %s", qPrintable(m_janela->metaObject()->className()));
    }
    m_pedido = pedido;
    m_houveAbertura = true;
    m_fechada = false;
    m_disse = false;
    m_falhou = false;
    m_partes = 1;
    m_catalogos.clear();
    m_catalogosRecusados.clear();
    soltarEscolhas();
    m_inicio = m_conf->proximoTicket();
    m_fimAbertura = -1;
    // Whatever the opening call asks goes out before the loop turns again, and before the next
    // frame's handler runs (several run in one turn): what they send is their own.
    disconnect(m_fimChamada);
    const auto fimDaChamada = [this, inicio = m_inicio] {
        disconnect(m_fimChamada);
        if (m_inicio == inicio && m_fimAbertura < 0)
            m_fimAbertura = m_conf->proximoTicket();
    };
    m_fimChamada = connect(m_conf, &cliConf::fronteiraQuadro, this, fimDaChamada);
    QTimer::singleShot(0, this, fimDaChamada);
    m_aguardando = true;
    m_sinal->veu()->carregando();
    bloqueioAberturas::instancia().entrar(this);
    if (limite() > 0)
        m_limite->start(limite());
}

void esperaAbertura::limiteDeNovo()
{
    if (limite() <= 0)
        return;
    if (m_aguardando)
        m_limite->start(limite());
    for (const auto& c : m_escolhas)
        if (c->carregando)
            c->limite->start(limite());
}

void esperaAbertura::ceder()
{
    for (const auto& c : m_escolhas)
        if (c->carregando) {
            c->disse = true;  // the change's box said it
            falharEscolha(*c, QString(), false);
        }
    if (m_aguardando)
        terminar(false);
}

void esperaAbertura::esperarPartes(int partes)
{
    m_partes = qMax(1, partes);
}

// Failed, the veil stays and says so, and the input stays kept from what it covers.
void esperaAbertura::terminar(bool falhou)
{
    m_aguardando = false;
    m_fim = m_conf->proximoTicket();
    m_limite->stop();
    m_falhou = falhou;
    if (falhou) {
        esvaziarRegistro();
        m_sinal->veu()->naoCarregado(!m_naoCarregado.isEmpty()
                                         ? m_naoCarregado
                                         : tr("A lista não foi carregada.") + QLatin1Char('\n')
                                               + tr("Abra a janela de novo para tentar outra vez."));
        m_sinal->cobrir(false);
        soltarEscolhas();
        m_catalogosRecusados.clear();
        bloqueioAberturas::instancia().entrar(this);
        return;
    }
    // The operator may have moved the keyboard off the sign meanwhile (Tab to an exit).
    const bool naAbertura = std::exchange(m_focoDaEspera, nullptr) && m_janela->focusWidget() == m_sinal->veu();
    m_sinal->descobrir();
    if (naAbertura)
        focoInicial::focar(m_janela, true);
    bloqueioAberturas::instancia().sair(this);
    dizerCatalogos();
    SLOG(LOG_TESTE, " carregada: %s", qPrintable(m_janela->metaObject()->className()));
}

bool esperaAbertura::aceita(uint16_t ticket) const
{
    if (m_falhou)
        return false;  // the window keeps saying it was not loaded until it opens again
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
    if (!m_janela->isVisible() || m_falhou)
        return false;
    if (m_aguardando && --m_partes <= 0)
        terminar(false);
    return true;
}

bool esperaAbertura::aplicar(uint16_t ticket)
{
    if (m_conf->getComando(ticket).solicitante == m_janela)
        return carregada(ticket);
    return m_janela->isVisible() && !m_falhou;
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

QString esperaAbertura::textoRecusa(const QString& titulo, const QString& motivo)
{
    return tr("Não foi possível carregar \"%1\": o servidor recusou o pedido.\n%2").arg(titulo, motivo);
}

bool esperaAbertura::recusado(QObject* solicitante, uint16_t ticket, const QString& motivo)
{
    return encerrarPedido(
        solicitante, ticket, [&motivo](const QString& titulo) { return textoRecusa(titulo, motivo); },
        [&motivo](const QString& naoCarregado) {
            return tr("%1: o servidor recusou o pedido.").arg(naoCarregado) + QLatin1Char('\n') + motivo;
        });
}

bool esperaAbertura::naoLida(QObject* solicitante, uint16_t ticket, const QString& motivo)
{
    return encerrarPedido(
        solicitante, ticket,
        [&motivo](const QString& titulo) { return tr("Não foi possível carregar \"%1\": %2").arg(titulo, motivo); },
        [&motivo](const QString& naoCarregado) { return QStringLiteral("%1: %2").arg(naoCarregado, motivo); });
}

bool esperaAbertura::encerrarPedido(QObject* solicitante, uint16_t ticket,
                                    const std::function<QString(const QString&)>& daJanela,
                                    const std::function<QString(const QString&)>& doCatalogo)
{
    const QList<esperaAbertura*> todas = vivas();
    // A choice's or a catalogue's request first: it may have gone out while the opening waited.
    for (esperaAbertura* e : todas) {
        if (!vivas().contains(e))
            continue;
        // A choice that failed already takes its other refusals without a word.
        for (const auto& c : e->m_escolhas)
            if ((c->carregando || c->falhou) && c->contem(ticket)) {
                e->falharEscolha(*c, c->naoCarregado.isEmpty() ? daJanela(e->m_janela->windowTitle())
                                                              : doCatalogo(c->naoCarregado),
                                 true);
                return true;
            }
        for (catalogoPedido& k : e->m_catalogos)
            if (k.tickets.contem(ticket)) {
                if (!k.recusado && !e->m_fechada) {
                    k.recusado = true;
                    e->m_catalogosRecusados << doCatalogo(k.naoCarregado);
                    if (!e->m_aguardando)
                        e->dizerCatalogos();
                }
                return true;
            }
    }
    for (esperaAbertura* e : todas) {
        if (!vivas().contains(e))
            continue;
        for (const auto& s : qAsConst(e->m_substituidas))
            if (s.first.contem(ticket) || (solicitante == e->m_janela && s.second.contem(ticket)))
                return true;  // a request the operator replaced: nothing to say of it
        if (!e->pertence(ticket, solicitante))
            continue;
        // Also a list the opening asked and did not wait for: the window lacks it.
        const bool aguardava = e->m_aguardando;
        if (!e->m_fechada && !e->m_falhou)
            e->terminar(true);
        if (aguardava)
            emit e->interrompida();
        if (!e->m_disse && !e->m_fechada) {
            e->m_disse = true;
            e->dizer(daJanela(e->m_janela->windowTitle()), true);
        }
        return true;
    }
    return false;
}

bool esperaAbertura::falha(QObject* solicitante, const QString& motivo)
{
    auto* janela = qobject_cast<QWidget*>(solicitante);
    esperaAbertura* e = da(janela);
    if (!e || !e->m_aguardando)
        return false;
    e->terminar(true);
    e->m_disse = true;  // said here, or by whoever read what failed
    emit e->interrompida();
    if (!motivo.isEmpty() && !e->m_fechada)
        e->dizer(tr("Não foi possível carregar \"%1\": %2").arg(janela->windowTitle(), motivo), true);
    return true;
}

// The catalogues refused while the window loaded, or since, in one box a turn later; nothing
// when the window failed meanwhile (its own box says it).
void esperaAbertura::dizerCatalogos()
{
    if (m_catalogosAgendados || m_catalogosRecusados.isEmpty())
        return;
    m_catalogosAgendados = true;
    QTimer::singleShot(0, this, [this] {
        m_catalogosAgendados = false;
        const QStringList textos = std::exchange(m_catalogosRecusados, {});
        if (m_falhou || m_fechada || textos.isEmpty())
            return;
        m_conf->getApresentador().critico(m_janela, m_janela->windowTitle(), textos.join(QStringLiteral("\n\n")));
    });
}

// Out of the handler that brought it: a box is never opened inside a connection's read loop.
// Asked in a read, it waits for the read's end, so a read that ends in a lost connection drops
// it with the session (only the loss is said).
void esperaAbertura::dizer(const QString& texto, bool recusa)
{
    const auto mostrar = [this, texto, recusa] {
        if (!m_janela->isVisible())
            return;
        apresentador& a = m_conf->getApresentador();
        if (recusa)
            a.critico(m_janela, m_janela->windowTitle(), texto);
        else
            a.aviso(m_janela, m_janela->windowTitle(), texto);
    };
    if (apresentadorAdiado::lendo())
        apresentadorAdiado::depoisDaLeitura(this, mostrar);
    else
        QTimer::singleShot(0, this, mostrar);
}

void esperaAbertura::esgotada()
{
    if (!m_aguardando || esperaPedido::alteracaoPendente(m_janela))
        return;  // a change's wait bounds the lists asked behind it
    SLOG(LOG_TESTE, " abertura esgotada: %s", qPrintable(m_janela->metaObject()->className()));
    terminar(true);
    m_disse = true;
    emit interrompida();
    dizer(esperaResposta::textoEsgotado(qMax(1, m_limite->interval() / 1000)), false);
}

void esperaAbertura::sessaoEncerrada()
{
    const QList<esperaAbertura*> todas = vivas();
    for (esperaAbertura* e : todas) {
        if (!vivas().contains(e))
            continue;
        e->m_houveAbertura = false;
        e->m_substituidas.clear();
        e->m_catalogos.clear();
        e->m_catalogosRecusados.clear();
        e->soltarEscolhas();
        if (e->m_falhou)
            e->terminar(false);  // nothing of the session stays, nor its failure
        if (!e->m_aguardando)
            continue;
        e->terminar(false);
        e->m_fechada = true;
        emit e->interrompida();
        e->m_janela->close();
    }
}

// ---- catalogues

void esperaAbertura::catalogo(const QString& naoCarregado, const std::function<void()>& emitir)
{
    catalogoPedido k;
    k.naoCarregado = naoCarregado;
    k.tickets.inicio = m_conf->proximoTicket();
    emitir();
    k.tickets.fim = m_conf->proximoTicket();
    if (k.tickets.fim != k.tickets.inicio)
        m_catalogos << k;
}

QList<QPair<QString, QList<uint16_t>>> esperaAbertura::catalogos() const
{
    QList<QPair<QString, QList<uint16_t>>> r;
    for (const catalogoPedido& k : m_catalogos) {
        QList<uint16_t> tickets;
        for (uint16_t t = k.tickets.inicio; t != k.tickets.fim; ++t)
            tickets << t;
        r << qMakePair(k.naoCarregado, tickets);
    }
    return r;
}

// ---- choices

int esperaAbertura::escolha(QWidget* origem, const QList<QWidget*>& areas, const QList<QWidget*>& acoes)
{
    auto c = std::make_unique<cargaEscolha>();
    c->origem = origem;
    registroVazio::guardar(areas);
    for (QWidget* a : areas) {
        c->areas << a;
        c->veus << new veuCarregamento(a, false);
    }
    for (QWidget* a : acoes) {
        c->acoes << a;
        c->molduras << molduraHabilitacao::emoldurar(a);
    }
    c->travadas = new acoesTravadas(m_janela);
    c->limite = new limiteEspera(this);
    cargaEscolha* p = c.get();
    connect(c->limite, &limiteEspera::timeout, this, [this, p] {
        // Asked beside a change, the load goes once the change is answered: the window's wait
        // on the change bounds it meanwhile.
        if (!p->carregando || esperaPedido::alteracaoPendente(m_janela))
            return;
        const QString esgotado = esperaResposta::textoEsgotado(qMax(1, p->limite->interval() / 1000));
        falharEscolha(*p, p->naoCarregado.isEmpty() ? esgotado : p->naoCarregado + QStringLiteral(".\n") + esgotado,
                      false);
    });
    m_escolhas.push_back(std::move(c));
    return int(m_escolhas.size()) - 1;
}

// The signs and the actions as the choice's state says. Loading or failed, everything in its
// areas is off (given back as the window left it) and the keyboard leaves them and its actions
// for the chooser: nothing typed there meanwhile is lost to the answer.
void esperaAbertura::mostrarEscolha(cargaEscolha& c)
{
    const bool livre = !c.carregando && !c.falhou;
    bool foco = false;
    const QList<QWidget*> areas = vivos(c.areas);
    if (const QWidget* f = m_janela->focusWidget(); f && !livre)
        for (const QWidget* p : areas + vivos(c.molduras))
            foco = foco || p == f || p->isAncestorOf(f);
    for (const QPointer<QWidget>& m : qAsConst(c.molduras))
        if (m)
            m->setEnabled(livre);
    if (livre)
        c.travadas->soltar();
    else
        c.travadas->travarPartes(areas, {c.origem});
    for (const QPointer<veuCarregamento>& v : qAsConst(c.veus)) {
        if (!v)
            continue;
        if (livre) {
            v->hide();
            continue;
        }
        if (c.falhou && !c.naoCarregado.isEmpty())
            v->naoCarregado(c.naoCarregado + QLatin1Char('.'));
        else if (c.falhou)
            v->naoCarregado(tr("A lista não foi carregada.") + QLatin1Char('\n')
                            + tr("Escolha de novo para tentar outra vez."));
        else
            v->carregando();
        v->cobrir();
    }
    if (foco && c.origem && c.origem->isEnabled() && c.origem->isVisible())
        c.origem->setFocus(Qt::OtherFocusReason);
}

bool esperaAbertura::cargaEscolha::contem(uint16_t ticket) const
{
    for (const faixa& f : tickets)
        if (f.contem(ticket))
            return true;
    return false;
}

void esperaAbertura::escolher(int escolha, const std::function<void()>& emitir)
{
    cargaEscolha& c = *m_escolhas.at(size_t(escolha));
    faixa f;
    f.inicio = m_conf->proximoTicket();
    emitir();
    f.fim = m_conf->proximoTicket();
    c.tickets = {f};
    c.disse = false;
    registroVazio::esvaziar(vivos(c.areas), false);
    c.carregando = f.fim != f.inicio;
    c.falhou = !c.carregando;  // nothing went out: nothing will come
    if (c.carregando && limite() > 0)
        c.limite->start(limite());
    else
        c.limite->stop();
    mostrarEscolha(c);
}

void esperaAbertura::pedirMais(int escolha, const std::function<void()>& emitir)
{
    cargaEscolha& c = *m_escolhas.at(size_t(escolha));
    faixa f;
    f.inicio = m_conf->proximoTicket();
    emitir();
    f.fim = m_conf->proximoTicket();
    if (f.fim == f.inicio)
        return;
    if (c.carregando) {
        c.tickets << f;
        return;
    }
    // A part of the chosen item's lists asked again (a tree rebuilt from what the window
    // keeps): the item is the same, so what its areas show stays, under the sign.
    c.tickets = {f};
    c.carregando = true;
    c.falhou = c.disse = false;
    if (limite() > 0)
        c.limite->start(limite());
    mostrarEscolha(c);
}

void esperaAbertura::livre(int escolha)
{
    cargaEscolha& c = *m_escolhas.at(size_t(escolha));
    c.carregando = c.falhou = c.disse = false;
    c.tickets.clear();
    c.limite->stop();
    mostrarEscolha(c);
}

void esperaAbertura::nomearEscolha(int escolha, const QString& naoCarregado)
{
    m_escolhas.at(size_t(escolha))->naoCarregado = naoCarregado;
}

bool esperaAbertura::aceita(int escolha, uint16_t ticket) const
{
    const cargaEscolha& c = *m_escolhas.at(size_t(escolha));
    return c.carregando && c.contem(ticket) && m_janela->isVisible() && !m_falhou;
}

bool esperaAbertura::carregada(int escolha, uint16_t ticket)
{
    return aceita(escolha, ticket) && carregada(escolha);
}

bool esperaAbertura::carregada(int escolha)
{
    cargaEscolha& c = *m_escolhas.at(size_t(escolha));
    if (!c.carregando || !m_janela->isVisible())
        return false;
    c.carregando = false;
    c.limite->stop();
    mostrarEscolha(c);
    return true;
}

bool esperaAbertura::carregando(int escolha) const
{
    return m_escolhas.at(size_t(escolha))->carregando;
}

bool esperaAbertura::falhou(int escolha) const
{
    return m_escolhas.at(size_t(escolha))->falhou;
}

QWidget* esperaAbertura::origem(int escolha) const
{
    return m_escolhas.at(size_t(escolha))->origem;
}

QList<QWidget*> esperaAbertura::areas(int escolha) const
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& a : m_escolhas.at(size_t(escolha))->areas)
        if (a)
            r << a;
    return r;
}

QList<QWidget*> esperaAbertura::acoes(int escolha) const
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& a : m_escolhas.at(size_t(escolha))->acoes)
        if (a)
            r << a;
    return r;
}

veuCarregamento* esperaAbertura::veuDe(int escolha, int area) const
{
    return m_escolhas.at(size_t(escolha))->veus.value(area);
}

void esperaAbertura::falharEscolha(cargaEscolha& c, const QString& texto, bool recusa)
{
    c.carregando = false;
    c.falhou = true;
    c.limite->stop();
    registroVazio::esvaziar(vivos(c.areas), false);
    mostrarEscolha(c);
    if (c.disse || m_fechada)
        return;
    c.disse = true;
    dizer(texto, recusa);
}

// Every choice free again: a new opening, a closed window, the session's end.
void esperaAbertura::soltarEscolhas()
{
    for (const auto& c : m_escolhas) {
        c->carregando = c->falhou = c->disse = false;
        c->tickets.clear();
        c->limite->stop();
        mostrarEscolha(*c);
    }
}

bool esperaAbertura::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_janela && evento->type() == QEvent::Show && m_falhou)
        bloqueioAberturas::instancia().entrar(this);  // shown again as it was left: failed
    // Closed (not minimised): the opening ends here and says nothing more.
    if (objeto == m_janela && evento->type() == QEvent::Hide && !m_janela->isVisible()) {
        m_fechada = true;
        soltarEscolhas();
        if (m_falhou)
            bloqueioAberturas::instancia().sair(this);
        if (m_aguardando) {
            terminar(false);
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
