
/*
 * Queues boxes and other work while a gate is closed and runs them later from the event loop. The
 * gate is two counters, reads under way and a box that must come first; depoisDaLeitura() queues
 * while either is above zero or older work still waits. Whatever reopens the gate calls agendar(),
 * which posts one rodar() to drain the queue in order. The overrides either call destino() at once
 * or hand the box to adiar(). Every apresentadorAdiado on a thread shares this state.
 */
#include <algorithm>

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "base/sdebug.h"
#include "platform/apresentadoradiado.h"

namespace {

struct tarefa {
    // Turns null when its object is destroyed, and rodar() then skips the task; a task queued with
    // a null contexto is skipped the same way.
    QPointer<QObject> contexto;
    std::function<void()> f;
    int sessao;  // apresentador::sessoesEncerradas() when it was queued
    bool devida;  // a box the operator is owed, whatever becomes of the session
};

// Handlers running now on this thread. A handler stopped between two arrays is not one: what
// it asked waits only for the end of its own slice.
thread_local int t_leituras = 0;
// A box that must come first (the loss box) is up: what waits comes after it.
thread_local int t_retidas = 0;
thread_local bool t_primeiroLivre = false;  // that box is still to be asked

bool adiando()
{
    return t_leituras > 0;
}

// Whether a box that only tells, asked now, shows at once.
bool mostrarJa()
{
    if (adiando())
        return false;
    if (t_retidas == 0)
        return true;
    // The exchange spends the permission, so a second box asked while the first is still up is
    // queued.
    return std::exchange(t_primeiroLivre, false);
}
// A rodar() is posted and has not started; this keeps agendar() from posting another.
thread_local bool t_agendado = false;
thread_local bool t_rodando = false;
thread_local int t_sessaoDaTarefa = -1;  // of the queued work running now; -1: none

QList<tarefa>& fila()
{
    thread_local QList<tarefa> f;
    return f;
}

void rodar();

void agendar()
{
    // While rodar() drains the queue its own loop picks up new work, and without an application
    // object there is no loop to post to, so the work just stays queued.
    if (t_agendado || t_rodando || fila().isEmpty() || !QCoreApplication::instance())
        return;
    t_agendado = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &rodar, Qt::QueuedConnection);
}

// From the event loop. A box or dialog run here has its own loop, where reads go on and may
// ask for more: this same run takes them once it is closed.
void rodar()
{
    // Cleared before the early return below; otherwise the end of the read would take a run for
    // pending and never post one.
    t_agendado = false;
    if (t_rodando || adiando() || t_retidas > 0)  // their ends schedule again
        return;
    t_rodando = true;
    while (!fila().isEmpty() && !adiando() && t_retidas == 0) {
        // Taken off the list before it runs, since t.f() may open a box whose loop queues more
        // work meanwhile.
        const tarefa t = fila().takeFirst();
        if (!t.contexto)
            continue;
        // daSessaoEncerrada() compares this with the current count: a task queued at count 2 that
        // asks its question at count 3 gets the negative answer.
        const int antes = std::exchange(t_sessaoDaTarefa, t.sessao);
        t.f();
        t_sessaoDaTarefa = antes;
    }
    t_rodando = false;
    if (!adiando() && t_retidas == 0)
        agendar();
}

// The match is exact: a lone Ok or no button only tells, while a lone Cancel counts as a question.
bool soInforma(QMessageBox::StandardButtons botoes)
{
    return botoes == QMessageBox::NoButton || botoes == QMessageBox::Ok;
}

}  // namespace

apresentadorAdiado::leitura::leitura()
{
    ++t_leituras;
}

apresentadorAdiado::leitura::~leitura()
{
    // Only the outermost end releases the queue: with two nested reads the inner one takes the
    // count from 2 to 1 and schedules nothing.
    if (--t_leituras == 0)
        agendar();
}

bool apresentadorAdiado::lendo()
{
    return t_leituras > 0;
}

void apresentadorAdiado::leituraSuspensa::iniciar()
{
    m_leituras = 0;
    m_sessao = t_sessaoDaTarefa;
}

// Puts this handler's reads on top of those of the loop that called it, so each call needs its
// suspender(). With 1 outside and 2 of its own the count becomes 3; suspender() then stores 3 - 1
// = 2 and puts back 1.
void apresentadorAdiado::leituraSuspensa::retomar()
{
    m_base = t_leituras;
    t_leituras += m_leituras;
    m_sessaoFora = std::exchange(t_sessaoDaTarefa, m_sessao);
}

void apresentadorAdiado::leituraSuspensa::suspender()
{
    m_leituras = t_leituras - m_base;
    t_leituras = m_base;
    m_sessao = std::exchange(t_sessaoDaTarefa, m_sessaoFora);
    // If the loop it returns to is itself inside a read, the end of that read schedules instead.
    if (!adiando())
        agendar();
}

apresentadorAdiado::primeiro::primeiro()
{
    ++t_retidas;
    t_primeiroLivre = true;
}

apresentadorAdiado::primeiro::~primeiro()
{
    // A permission nobody used ends here, so it cannot let a later box pass ahead.
    t_primeiroLivre = false;
    if (--t_retidas == 0 && !adiando())
        agendar();
}

void apresentadorAdiado::depoisDaLeitura(QObject* contexto, std::function<void()> f, bool devida)
{
    // The empty queue is part of the test so that new work does not overtake work still waiting
    // for its posted rodar().
    if (!adiando() && t_retidas == 0 && fila().isEmpty()) {
        if (contexto)
            f();
        return;
    }
    tarefa t{contexto, std::move(f), apresentador::sessoesEncerradas(), devida};
    // The box that comes first, asked inside a read: at the head of what waits.
    if (devida && std::exchange(t_primeiroLivre, false))
        fila().prepend(std::move(t));
    else
        fila().append(std::move(t));
    if (!adiando())
        agendar();
}

bool apresentadorAdiado::adiarSeLendo(QObject* contexto, std::function<void()> f)
{
    if (!lendo())
        return false;
    // Queued without `devida`, so descartar() drops it if the session ends first.
    depoisDaLeitura(contexto, std::move(f));
    return true;
}

int apresentadorAdiado::esperando()
{
    return fila().size();
}

void apresentadorAdiado::descartar()
{
    const int antes = fila().size();
    // remove_if keeps the remaining tasks in their order, so the owed boxes still show as they
    // were asked.
    fila().erase(std::remove_if(fila().begin(), fila().end(), [](const tarefa& t) { return !t.devida; }), fila().end());
    if (antes > fila().size())
        SLOG(LOG_TESTE, " %d diálogos adiados da sessão descartados", antes - int(fila().size()));
}

apresentadorAdiado::apresentadorAdiado(apresentador* alvo) : m_alvo(alvo) {}

apresentadorAdiado::~apresentadorAdiado() = default;

apresentador& apresentadorAdiado::destino()
{
    return m_alvo ? *m_alvo : m_proprio;
}

// A window gone meanwhile leaves its box without a parent, never with a dangling one.
void apresentadorAdiado::adiar(QWidget* pai, std::function<void(apresentador&, QWidget*)> mostrar)
{
    // destino() is resolved when the box shows, not now. With m_contexto as context, destroying
    // this object makes rodar() skip the box, so the captured `this` is not used afterwards.
    depoisDaLeitura(
        &m_contexto, [this, p = QPointer<QWidget>(pai), mostrar = std::move(mostrar)] { mostrar(destino(), p.data()); },
        true);
}

void apresentadorAdiado::respostaNaLeitura(const char* tipo, const QString& titulo)
{
    SLOG(LOG_ERRO, " %s \"%s\" aberto durante a leitura de um quadro", tipo, SL1(titulo));
}

bool apresentadorAdiado::daSessaoEncerrada(const QString& titulo)
{
    // Outside queued work the value is -1, and the question is tied to no session.
    if (t_sessaoDaTarefa < 0 || t_sessaoDaTarefa == apresentador::sessoesEncerradas())
        return false;
    SLOG(LOG_TESTE, " pergunta \"%s\" de uma sessão encerrada: respondida \"Não\"", SL1(titulo));
    return true;
}

QMessageBox::StandardButton apresentadorAdiado::mensagem(QMessageBox::Icon icone, QWidget* pai,
                                                         const QString& titulo, const QString& texto,
                                                         QMessageBox::StandardButtons botoes,
                                                         QMessageBox::StandardButton padrao)
{
    // Tested before mostrarJa(), which would let the question show and could spend the first box's
    // permission. Yes|No gives No; Save|Cancel has no No and gives Cancel.
    if (!soInforma(botoes) && daSessaoEncerrada(titulo))
        return botoes.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel;
    if (mostrarJa())
        return destino().mensagem(icone, pai, titulo, texto, botoes, padrao);
    if (!soInforma(botoes)) {
        if (lendo())
            respostaNaLeitura("pergunta", titulo);
        return destino().mensagem(icone, pai, titulo, texto, botoes, padrao);
    }
    adiar(pai, [=](apresentador& a, QWidget* p) { a.mensagem(icone, p, titulo, texto, botoes, padrao); });
    // The caller goes on before the box is seen, so it gets the one answer possible: Ok, or
    // `padrao` when no button was named.
    return botoes == QMessageBox::NoButton ? padrao : QMessageBox::Ok;
}

bool apresentadorAdiado::mensagemComMarca(const QPixmap& figura, QWidget* pai, const QString& titulo,
                                          const QString& texto, const QString& marca)
{
    if (mostrarJa())
        return destino().mensagemComMarca(figura, pai, titulo, texto, marca);
    // With a check box the caller needs the answer, so the box opens even during a read; without
    // one the result can only be false and the box can wait.
    if (!marca.isEmpty()) {
        if (lendo())
            respostaNaLeitura("caixa com marca", titulo);
        return destino().mensagemComMarca(figura, pai, titulo, texto, marca);
    }
    adiar(pai, [=](apresentador& a, QWidget* p) { a.mensagemComMarca(figura, p, titulo, texto, marca); });
    return false;
}

void apresentadorAdiado::sobre(QWidget* pai, const QString& titulo, const QString& texto)
{
    if (mostrarJa())
        return destino().sobre(pai, titulo, texto);
    adiar(pai, [=](apresentador& a, QWidget* p) { a.sobre(p, titulo, texto); });
}

QString apresentadorAdiado::abrirArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                         const QString& filtro)
{
    // A chooser has to return a value, so a read under way only adds a log line and the dialog
    // still opens.
    if (lendo())
        respostaNaLeitura("arquivo", titulo);
    return destino().abrirArquivo(pai, titulo, pasta, filtro);
}

QString apresentadorAdiado::salvarArquivo(QWidget* pai, const QString& titulo, const QString& pasta,
                                          const QString& filtro)
{
    if (lendo())
        respostaNaLeitura("arquivo", titulo);
    return destino().salvarArquivo(pai, titulo, pasta, filtro);
}

QString apresentadorAdiado::escolherPasta(QWidget* pai, const QString& titulo, const QString& pasta)
{
    if (lendo())
        respostaNaLeitura("pasta", titulo);
    return destino().escolherPasta(pai, titulo, pasta);
}

QColor apresentadorAdiado::escolherCor(QWidget* pai, const QColor& inicial, const QString& titulo)
{
    if (lendo())
        respostaNaLeitura("cor", titulo);
    return destino().escolherCor(pai, inicial, titulo);
}

QString apresentadorAdiado::pedirTexto(QWidget* pai, const QString& titulo, const QString& rotulo,
                                       const QString& inicial)
{
    if (lendo())
        respostaNaLeitura("texto", titulo);
    return destino().pedirTexto(pai, titulo, rotulo, inicial);
}

bool apresentadorAdiado::escolher(QWidget* pai, const QString& titulo, const QString& texto,
                                  const QString& primeiro, const QString& segundo)
{
    // False stands for the second button, the negative answer.
    if (daSessaoEncerrada(titulo))
        return false;
    if (lendo())
        respostaNaLeitura("pergunta", titulo);
    return destino().escolher(pai, titulo, texto, primeiro, segundo);
}

bool apresentadorAdiado::imprimir(QWidget* pai, QPrinter* impressora)
{
    if (lendo())
        respostaNaLeitura("impressão", QString());
    return destino().imprimir(pai, impressora);
}
