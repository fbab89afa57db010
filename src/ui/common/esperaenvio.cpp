/*
 * Follows batches of requests by counts alone: the connection's signals raise a batch's sent
 * count, and the outcomes handed to the static functions raise its answered count. Each outcome
 * reaches the waiter whose owner sent the ticket, then its oldest batch still short of answers, so
 * correct attribution rests on answers coming in sending order. A visible batch drives the box and
 * restarts the time bound as it moves. Giving up or running out of time only hides it, and it
 * stays queued to absorb its remaining answers.
 */
#include "ui/common/esperaenvio.h"

#include <QWidget>

#include "base/sdebug.h"
#include "core/cliconf.h"
#include "platform/limiteespera.h"
#include "ui/common/embarqueaguarde.h"
#include "ui/common/esperaresposta.h"

namespace {
// Registry of the live waiters, kept by constructor and destructor, through which the static
// functions find the one a ticket belongs to.
QList<esperaEnvio*>& todas()
{
    static QList<esperaEnvio*> t;
    return t;
}

constexpr int kEscala = 1000;  // the bar's steps
}  // namespace

esperaEnvio::esperaEnvio(QWidget* dono, cliConf* conf, std::initializer_list<uint16_t> codigos,
                         EmbarqueAguarde* caixa)
    : QObject(dono), m_dono(dono), m_conf(conf), m_codigos(codigos), m_espera(new esperaResposta(dono, conf, caixa)),
      m_limite(new limiteEspera(this, kLimiteMs))
{
    todas() << this;
    m_espera->setLimiteMs(0);  // bounded here: by what moves, not from the start
    connect(m_espera, &esperaResposta::desistiu, this, &esperaEnvio::desistiu);
    connect(m_limite, &limiteEspera::timeout, this, &esperaEnvio::parado);
    connect(conf, &cliConf::pedidoEnviado, this, &esperaEnvio::enviado);
    connect(conf, &cliConf::pedidoEnviando, this, &esperaEnvio::avancou);
}

esperaEnvio::~esperaEnvio()
{
    todas().removeOne(this);
}

void esperaEnvio::setLimiteMs(int ms)
{
    m_limite->setInterval(ms);
}

int esperaEnvio::limiteMs() const
{
    return m_limite->interval();
}

// Looking at the last batch is enough, because iniciar hides the earlier one before it appends
// another.
bool esperaEnvio::ativa() const
{
    return !m_lotes.isEmpty() && m_lotes.constLast().visivel;
}

void esperaEnvio::iniciar(int quantos)
{
    if (ativa())
        m_lotes.last().visivel = false;  // never two waits at once: the older goes on quietly
    if (quantos <= 0) {
        emit concluido(0, {});
        return;
    }
    lote l;
    l.total = quantos;
    m_lotes << l;
    m_parcial = 0;
    m_espera->iniciar();
    EmbarqueAguarde* caixa = m_espera->caixa();
    caixa->setBarraProgressoVisivel(true);
    caixa->setProgressoMaximo(kEscala);
    mostrar();
    m_limite->start();
}

// Ownership is read from the connection's record of the ticket: both the requester and the command
// code must match.
bool esperaEnvio::meu(uint16_t ticket) const
{
    const stComando c = m_conf->getComando(ticket);
    return c.solicitante == m_dono && m_codigos.contains(uint16_t(c.comando));
}

// The pointer leads into m_lotes, so it must not be used after a batch is added or removed.
esperaEnvio::lote* esperaEnvio::respondendo()
{
    for (lote& l : m_lotes)
        if (l.respondidos < l.total)
            return &l;
    return nullptr;
}

// May differ from respondendo: with a first batch sent 3 of 3 but answered 1, and a second sent 0
// of 2, the next departure counts for the second and the next answer for the first.
esperaEnvio::lote* esperaEnvio::enviando()
{
    for (lote& l : m_lotes)
        if (l.enviados < l.total)
            return &l;
    return nullptr;
}

void esperaEnvio::enviado(uint16_t ticket)
{
    if (!meu(ticket))
        return;
    lote* l = enviando();
    if (!l)
        return;
    ++l->enviados;
    // The request now counts whole, so keeping its fraction would count it twice in the bar.
    m_parcial = 0;
    if (l->visivel) {
        mostrar();
        m_limite->start();
    }
}

void esperaEnvio::avancou(uint16_t ticket, qint64 enviados, qint64 total)
{
    if (total <= 0 || !meu(ticket))
        return;
    lote* l = enviando();
    // Bytes of an older, quiet batch neither move the newer one's bar nor extend its bound.
    if (!l || !l->visivel)
        return;
    m_parcial = double(enviados) / double(total);
    mostrar();
    m_limite->start();
}

// While bytes leave, the bar is what has left; then, the answers come in.
void esperaEnvio::mostrar()
{
    if (!ativa())
        return;
    const lote& l = m_lotes.constLast();
    EmbarqueAguarde* caixa = m_espera->caixa();
    if (!caixa)
        return;
    if (l.enviados < l.total) {
        caixa->setFormatoProgresso(tr("Enviando: %p%"));
        // With 1 of 4 sent and half of the next gone, this gives 1000 * 1.5 / 4 = 375.
        caixa->setProgresso(int(kEscala * (l.enviados + m_parcial) / l.total));
    } else {
        caixa->setFormatoProgresso(tr("Respostas do servidor: %1 de %2").arg(l.respondidos).arg(l.total));
        caixa->setProgresso(int(qint64(kEscala) * l.respondidos / l.total));
    }
}

void esperaEnvio::responder(bool aceito, const QString& erro)
{
    lote* l = respondendo();
    if (!l)
        return;
    // The place is the count before the increment, so the third answer gets place 2.
    const int lugar = l->respondidos++;
    // An answer also says its request arrived whole, if the system had not yet told.
    l->enviados = qMax(l->enviados, l->respondidos);
    if (aceito)
        ++l->aceitos;
    else
        l->recusas << qMakePair(lugar, erro);
    if (l->respondidos < l->total) {
        if (l->visivel) {
            mostrar();
            m_limite->start();
        }
        return;
    }
    // Copied because removal invalidates l; the batch leaves the list before any signal, so a slot
    // that starts another finds the queue settled.
    const lote fim = *l;
    for (int i = 0; i < m_lotes.size(); ++i)
        if (&m_lotes[i] == l) {
            m_lotes.removeAt(i);
            break;
        }
    // Tested before visivel, since parado cleared that flag too and the late outcome would
    // otherwise be lost.
    if (fim.esgotado) {
        emit confirmadoTarde(fim.aceitos, fim.recusas);
        return;
    }
    if (!fim.visivel)
        return;
    fecharEspera();
    emit concluido(fim.aceitos, fim.recusas);
}

void esperaEnvio::aceito(uint16_t comando, uint16_t ticket)
{
    Q_UNUSED(comando)
    for (esperaEnvio* e : todas())
        if (e->meu(ticket)) {
            e->responder(true, QString());
            return;
        }
}

bool esperaEnvio::recusado(uint16_t comando, uint16_t ticket, const QString& erro)
{
    Q_UNUSED(comando)
    for (esperaEnvio* e : todas())
        if (e->meu(ticket)) {
            const lote* l = e->respondendo();
            // Read before responder, which may remove the batch l points to.
            const bool dito = l && (l->visivel || l->esgotado);
            e->responder(false, erro);
            return dito;
        }
    return false;
}

QString esperaEnvio::textoAindaPodem()
{
    return tr("Elas ainda podem ser gravadas pelo servidor: verifique a lista antes de importá-las de novo.");
}

void esperaEnvio::sessaoEncerrada()
{
    const QList<esperaEnvio*> lista = todas();  // an owner's box may end or make waits
    for (esperaEnvio* e : lista) {
        // Compares the pointer without dereferencing it, as an earlier turn may have destroyed
        // this waiter.
        if (!todas().contains(e))
            continue;
        const bool esperava = e->ativa();
        const lote l = esperava ? e->m_lotes.constLast() : lote();
        // Quiet and timed-out batches are dropped too, so they report nothing later.
        e->m_lotes.clear();
        e->m_limite->stop();
        if (!esperava)
            continue;
        e->fecharEspera();
        SLOG(LOG_TESTE, " envio interrompido: %d de %d respondidos", l.respondidos, l.total);
        // Said once the session's end is over, not in the middle of it.
        QMetaObject::invokeMethod(
            e, [e, aceitos = l.aceitos, total = l.total] { emit e->interrompido(aceitos, total); },
            Qt::QueuedConnection);
    }
}

void esperaEnvio::fecharEspera()
{
    m_limite->stop();
    m_espera->terminar();
}

// The operator stopped waiting (or the window closed): the batch goes on quietly.
void esperaEnvio::desistiu()
{
    if (!ativa())
        return;
    // The batch keeps its place in the queue; without it, its remaining answers would be counted
    // for a later batch.
    m_lotes.last().visivel = false;
    m_limite->stop();
    emit abandonado();
}

void esperaEnvio::parado()
{
    if (!ativa())
        return;
    const lote l = m_lotes.constLast();
    // Hidden before the box closes, so ativa is already false for whatever the closing or the
    // signal sets off.
    m_lotes.last().visivel = false;
    m_lotes.last().esgotado = true;
    fecharEspera();
    SLOG(LOG_TESTE, " envio parado: %d de %d respondidos", l.respondidos, l.total);
    emit esgotado(l.aceitos, l.total);
}
