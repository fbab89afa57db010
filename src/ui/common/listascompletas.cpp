/*
 * Tracks which lists of a window have arrived whole, and keeps the controls that depend on them
 * disabled until then. Each request adds a part to its list, under its ticket or a local number;
 * an answer removes it, and a list is complete once asked, not failed and with no parts left.
 * Refusals, missed deadlines, hiding and the session's end drop parts, so a later answer with that
 * ticket is not accepted. Every change of state ends in atualizar, which sets the controls and
 * signals when the set of complete lists differs.
 */
#include "ui/common/listascompletas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "base/sdebug.h"
#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "platform/limiteespera.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/moldurahabilitacao.h"

namespace {
// The trackers alive now, kept by constructor and destructor, so that the static recusado and
// sessaoEncerrada reach them without knowing their windows.
QList<listasCompletas*>& vivas()
{
    static QList<listasCompletas*> v;
    return v;
}

// Local parts share m_donoParte with tickets. A ticket is a uint16_t, at most 65535, and this is
// 65536, so the two ranges cannot meet.
constexpr int kPrimeiraParteLocal = 0x10000;
}  // namespace

listasCompletas::listasCompletas(QWidget* janela, cliConf* conf)
    : QObject(janela), m_janela(janela), m_conf(conf), m_limite(new limiteEspera(this)),
      m_limiteMs(esperaResposta::kLimiteMs)
{
    vivas() << this;
    connect(m_limite, &limiteEspera::timeout, this, &listasCompletas::prazos);
    janela->installEventFilter(this);
}

listasCompletas::~listasCompletas()
{
    vivas().removeOne(this);
}

// One tracker per window: a second call returns the existing one, and its conf is then not used.
listasCompletas* listasCompletas::de(QWidget* janela, cliConf* conf)
{
    if (auto* l = janela->findChild<listasCompletas*>(QString(), Qt::FindDirectChildrenOnly))
        return l;
    return new listasCompletas(janela, conf);
}

QList<listasCompletas*> listasCompletas::todas()
{
    return vivas();
}

void listasCompletas::declarar(int lista, alcance a)
{
    m_listas[lista].a = a;
    atualizar();
}

void listasCompletas::proteger(const QList<QWidget*>& controles, const QList<int>& listas)
{
    for (QWidget* w : controles)
        m_protecoes << protecao{molduraHabilitacao::emoldurar(w), listas};
    atualizar();
}

// Back to never asked, which counts as incomplete. The list keeps its scope, and the caller must
// run atualizar afterwards.
void listasCompletas::esquecer(lista& l)
{
    for (int p : qAsConst(l.partes)) {
        m_donoParte.remove(p);
        m_prazo.remove(p);
    }
    l.partes.clear();
    l.pedida = false;
    l.falha = false;
}

void listasCompletas::abrir()
{
    for (lista& l : m_listas)
        esquecer(l);
    atualizar();
}

void listasCompletas::escolher()
{
    for (lista& l : m_listas)
        if (l.a == daEscolha)
            esquecer(l);
    atualizar();
}

void listasCompletas::recomecar(int lista)
{
    if (m_listas.contains(lista))
        esquecer(m_listas[lista]);
    atualizar();
}

// Sends through emitir and binds the list to the ticket read just before. Returns that ticket, or
// -1 when nothing went out, with the list already marked as failed.
int listasCompletas::pedir(int lista, const std::function<void()>& emitir)
{
    // A request takes the next ticket when it goes out, and only then.
    const uint16_t ticket = m_conf->proximoTicket();
    const int antes = m_conf->quantidadeComandos();
    auto& l = m_listas[lista];
    l.pedida = true;
    emitir();
    // The request counts as sent only if the command count moved and the command under the
    // expected ticket belongs to this window; otherwise the list would wait for an answer that is
    // not its own.
    if (m_conf->quantidadeComandos() == antes || m_conf->getComando(ticket).solicitante != m_janela) {
        SLOG(LOG_ERRO, " lista %d: o pedido não saiu", lista);
        falhar({lista}, false);
        return -1;
    }
    // Looked up again because emitir runs the caller's code, which may have changed m_listas since
    // the reference was taken.
    m_listas[lista].partes.insert(ticket);
    m_donoParte.insert(ticket, lista);
    m_prazo.insert(ticket, limiteEspera::agora() + m_limiteMs);
    prazos();
    atualizar();
    return ticket;
}

// A part with no request behind it. It gets no entry in m_prazo, so no deadline ends it: the
// caller must pass the returned number to concluir.
int listasCompletas::pedirLocal(int lista)
{
    const int parte = m_proximaParte++;
    if (m_proximaParte < kPrimeiraParteLocal)
        m_proximaParte = kPrimeiraParteLocal;
    auto& l = m_listas[lista];
    l.pedida = true;
    l.partes.insert(parte);
    m_donoParte.insert(parte, lista);
    atualizar();
    return parte;
}

// Asked with no parts to wait for, so the list is complete at once; parts still pending from
// before are dropped.
void listasCompletas::semPedido(int lista)
{
    esquecer(m_listas[lista]);
    m_listas[lista].pedida = true;
    atualizar();
}

void listasCompletas::concluir(int parte)
{
    const auto dono = m_donoParte.constFind(parte);
    if (dono == m_donoParte.constEnd())
        return;
    // The list's number is read through the iterator before the entry it points to is removed from
    // m_donoParte.
    m_listas[dono.value()].partes.remove(parte);
    m_donoParte.remove(parte);
    m_prazo.remove(parte);
    atualizar();
}

bool listasCompletas::atual(uint16_t ticket) const
{
    return m_donoParte.contains(ticket);
}

// True only for a ticket still awaited, and only once: the part is removed here, so a repeated or
// dropped answer gets false.
bool listasCompletas::chegou(uint16_t ticket)
{
    if (!atual(ticket))
        return false;
    concluir(ticket);
    return true;
}

// An empty set of parts is not enough: a list never asked for has none either, hence the test of
// pedida.
bool listasCompletas::completa(int lista) const
{
    const auto l = m_listas.constFind(lista);
    return l != m_listas.constEnd() && l->pedida && !l->falha && l->partes.isEmpty();
}

bool listasCompletas::completas(const QList<int>& listas) const
{
    // No lists named means every list the tracker knows; when it knows none, the result is true.
    if (listas.isEmpty()) {
        for (auto l = m_listas.constBegin(); l != m_listas.constEnd(); ++l)
            if (!completa(l.key()))
                return false;
        return true;
    }
    return std::all_of(listas.begin(), listas.end(), [this](int l) { return completa(l); });
}

bool listasCompletas::falhou(int lista) const
{
    return m_listas.value(lista).falha;
}

void listasCompletas::setLimiteMs(int ms)
{
    m_limiteMs = ms;
    // Parts already waiting get the new bound counted from now, not from when they were sent.
    const qint64 prazo = limiteEspera::agora() + ms;
    for (auto p = m_prazo.begin(); p != m_prazo.end(); ++p)
        p.value() = prazo;
    prazos();
}

// The lists are marked and the controls updated before perdida goes out, so a handler sees the
// failed state and may ask again from there.
void listasCompletas::falhar(const QList<int>& listas, bool avisar)
{
    for (int id : listas) {
        lista& l = m_listas[id];
        // Clears falha as well, so both flags are set after it.
        esquecer(l);
        l.pedida = true;
        l.falha = true;
    }
    atualizar();
    for (int id : listas)
        emit perdida(id);
    // A list nothing waits on fails without a word: its window says what it needs.
    const bool guarda = std::any_of(listas.begin(), listas.end(), [this](int id) {
        return std::any_of(m_protecoes.begin(), m_protecoes.end(),
                           [id](const protecao& p) { return p.listas.isEmpty() || p.listas.contains(id); });
    });
    if (!avisar || !guarda)
        return;
    // An opening or a choice that waits says it at its own bound: one box per opening or choice.
    if (const esperaAbertura* e = esperaAbertura::da(m_janela); e && e->fala())
        return;
    const QString texto = QCoreApplication::translate("esperaResposta",
                                                      "O servidor não respondeu em %1 segundos. Tente novamente.")
                              .arg(m_limiteMs / 1000);
    m_conf->getApresentador().aviso(m_janela, m_janela->windowTitle(), texto);
}

// The parts past their bound fail their lists, with one message; the timer waits for the next.
void listasCompletas::prazos()
{
    const qint64 agora = limiteEspera::agora();
    QList<int> vencidas;
    qint64 proximo = -1;
    // With deadlines 900, 1500 and 2000 and the clock at 1000, the first part's list has expired
    // and the timer is set for 500 ms, up to 1500. A list with several expired parts is noted
    // once.
    for (auto p = m_prazo.constBegin(); p != m_prazo.constEnd(); ++p) {
        if (p.value() <= agora) {
            const int l = m_donoParte.value(p.key());
            if (!vencidas.contains(l))
                vencidas << l;
        } else if (proximo < 0 || p.value() < proximo) {
            proximo = p.value();
        }
    }
    // Lists held behind a change of the window go once it is answered, late included: the
    // change's wait bounds them meanwhile, and their own bound runs again from then.
    if (const esperaPedido* e = esperaPedido::da(m_janela); !vencidas.isEmpty() && e && e->retidos() > 0) {
        m_limite->stop();
        return;
    }
    if (!vencidas.isEmpty()) {
        SLOG(LOG_TESTE, " %s\n", "listas sem resposta no prazo");
        falhar(vencidas, m_janela->isVisible());
        // The failed lists' parts are gone and handlers of perdida may have sent new requests, so
        // the next deadline is worked out afresh.
        prazos();
        return;
    }
    if (proximo >= 0)
        m_limite->start(int(std::min<qint64>(proximo - agora, INT32_MAX)));
    else
        m_limite->stop();
}

void listasCompletas::atualizar()
{
    QSet<int> agora;
    for (auto l = m_listas.constBegin(); l != m_listas.constEnd(); ++l)
        if (completa(l.key()))
            agora.insert(l.key());
    for (const protecao& p : qAsConst(m_protecoes)) {
        const bool livre = completas(p.listas);
        p.caixa->setEnabled(livre);
        bool falha = false;
        for (auto l = m_listas.constBegin(); l != m_listas.constEnd(); ++l)
            falha = falha || (l->falha && (p.listas.isEmpty() || p.listas.contains(l.key())));
        p.caixa->setToolTip(livre ? QString()
                            : falha ? tr("A lista não veio inteira do servidor: escolha de novo ou reabra a janela.")
                                    : tr("Aguardando a lista inteira do servidor."));
    }
    // A list going from waiting to failed changes the tooltips above but not this set, so mudou
    // stays silent; perdida reports it.
    if (agora == m_completas)
        return;
    // Stored before the signal, so a handler that leads back here compares with the new set.
    m_completas = agora;
    emit mudou();
}

// A hidden window waits for nothing: what it asked for is asked again when it opens.
void listasCompletas::abandonar()
{
    // Lists already complete or failed keep their state while the window is hidden; only those
    // still waiting are reset.
    for (lista& l : m_listas)
        if (!l.partes.isEmpty())
            esquecer(l);
    m_limite->stop();
    atualizar();
}

bool listasCompletas::eventFilter(QObject* o, QEvent* e)
{
    // Minimizing also delivers a hide event, but the window still counts as visible to Qt, so its
    // requests go on.
    if (o == m_janela && e->type() == QEvent::Hide && !m_janela->isVisible())
        abandonar();
    return QObject::eventFilter(o, e);
}

bool listasCompletas::recusado(uint16_t ticket)
{
    bool esperava = false;
    const QList<listasCompletas*> todas = vivas();  // a handler may make or end trackers
    // Walks a copy and checks each tracker against the live list before touching it, since falhar
    // emits signals that may destroy others.
    for (listasCompletas* l : todas)
        if (vivas().contains(l) && l->atual(ticket)) {
            esperava = true;
            l->falhar({l->m_donoParte.value(ticket)}, false);
        }
    return esperava;
}

void listasCompletas::sessaoEncerrada()
{
    const QList<listasCompletas*> todas = vivas();
    for (listasCompletas* l : todas)
        if (vivas().contains(l)) {
            l->m_limite->stop();
            // Forgets every list, complete ones too, so guarded controls that depend on them are
            // disabled until the lists are asked for again.
            l->abrir();
        }
}
