/*
 * Drives a window through its own controls against the simulator and returns what went wrong as
 * lines of text. reter makes the simulator withhold its answers; derivar finds which controls send
 * a request and what each needs beforehand; executar and teclasSobOSinal repeat one such action
 * and look at the window while it waits. soltar lets the withheld answers go, in order, reversed
 * or refused, until the wait is over. A timer shares m_agindo, m_atual and m_fechados with these
 * methods and deals with the dialogs and menus that would otherwise hold the walk in their loops.
 */
#include "passeioacoes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "apresentadorgravador.h"
#include "core/tipospedido.h"
#include "depoisdolimite.h"
#include "janelasim.h"
#include "janelasteste.h"
#include "net/tcpclient.h"
#include "ocioso.h"
#include "retidos.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/esperapedido.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/veucarregamento.h"
#include "ui/main/frmmain.h"

namespace {

// In milliseconds: executar cuts the waits to this bound and passes the same value to
// depoisDoLimite, so the two stay in step.
constexpr int kCurto = 40;
const QString kRecusa = QStringLiteral("Recusado no passeio");

// QObject::receivers is protected: reached through a member pointer of a class that names it.
struct alcance : QObject {
    using QObject::receivers;
};

// A request signal of `o` wired to something: its requester goes first.
bool temPedido(const QObject* o)
{
    // The pointer has the type of a QObject member, so it can be applied to an object that is no
    // `alcance` at all.
    int (QObject::*receptores)(const char*) const = &alcance::receivers;
    const QMetaObject* m = o->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < m->methodCount(); ++i) {
        const QMetaMethod s = m->method(i);
        // receivers() expects the signature as SIGNAL() writes it, with a "2" in front. value(0)
        // yields an empty type for a signal without parameters, which then simply does not match.
        if (s.methodType() == QMetaMethod::Signal && s.parameterTypes().value(0) == "QObject*"
            && (o->*receptores)(("2" + s.methodSignature()).constData()) > 0)
            return true;
    }
    return false;
}

QString codigos(const QList<int>& c)
{
    QStringList r;
    for (int i : c)
        r << QString::number(i);
    return r.join(QLatin1Char(','));
}

QStringList faltam(const QSet<QString>& antes, const QSet<QString>& depois)
{
    QStringList r = (antes - depois).values();
    r.sort();
    return r;
}


bool ehAviso(const caixaGravada& c)
{
    return c.icone == QMessageBox::Warning || c.icone == QMessageBox::Critical;
}

// The codes of the requests a window's wait holds that the service received from its `desde`-th
// frame on, on the main connection: keep-alives, the acknowledgements of its own events and
// what the map's and other timers ask come on their own clock and are no one's action.
QList<int> pedidosDesde(const simServidor& sim, int desde)
{
    QList<int> r;
    const QList<simQuadro> recebidos = sim.recebidos();
    for (int i = desde; i < recebidos.size(); ++i) {
        const simQuadro& q = recebidos.at(i);
        if (q.tipo == 'C' && q.conexao == sim.conexaoPrincipal() && tiposPedido::seguraJanela(q.codigo))
            r << q.codigo;
    }
    return r;
}

QStringList textos(const QList<caixaGravada>& cs)
{
    QStringList r;
    for (const caixaGravada& c : cs)
        r << c.titulo + QStringLiteral(": ") + c.texto;
    return r;
}

// Every wait of the window under way, given a bound of `ms`.
void encurtar(QWidget* w, int ms)
{
    // A negative `ms` stands for the usual bound: the reply and send waits get their constant for
    // it, the opening gets limitePadraoMs(), and esperaPedido is handed the negative value as it
    // is.
    if (esperaPedido* e = esperaPedido::da(w))
        if (e->ativa())
            e->setLimiteMs(ms);
    for (esperaResposta* e : w->findChildren<esperaResposta*>())
        if (e->ativa())
            e->setLimiteMs(ms < 0 ? esperaResposta::kLimiteMs : ms);
    for (esperaEnvio* e : w->findChildren<esperaEnvio*>())
        if (e->ativa())
            e->setLimiteMs(ms < 0 ? esperaResposta::kLimiteMs : ms);
    if (esperaAbertura* a = esperaAbertura::da(w))
        a->setLimiteMs(ms < 0 ? esperaAbertura::limitePadraoMs() : ms);
}

// A sign over the whole of `w`: its opening's or reload's, its requests', a held window's.
bool sobSinal(const QWidget* w)
{
    // Only direct children are looked at, so a sign that belongs to an inner widget does not count
    // as covering the window.
    for (const veuCarregamento* v : w->findChildren<veuCarregamento*>(QString(), Qt::FindDirectChildrenOnly))
        if (v->isVisible())
            return true;
    return false;
}

}  // namespace

// The timer ticks in whichever event loop is running, a dialog's exec() included. That is how
// acionar gets control back when the control it clicked opens something modal: the tick closes it
// and the nested loop returns.
passeioAcoes::passeioAcoes(janelaSim& j) : m_j(j), m_fecharModais(new QTimer)
{
    // A dialog or menu an action opens in a loop of its own is closed at once: the walk goes on.
    // A dialog the action under way opens is acted in first, as the operator would: its empty
    // fields typed in, then its controls clicked one by one until one sends or it closes.
    QObject::connect(m_fecharModais, &QTimer::timeout, [this] {
        if (QWidget* p = QApplication::activePopupWidget())
            p->close();
        // Guarded, because a control clicked below may close and delete the dialog. m_atual is the
        // window being walked: it may be modal itself and must not be rejected here.
        QPointer<QDialog> d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == m_atual)
            return;
        // A dialog is acted in only while acionar has m_agindo set. One that shows at another
        // time, during soltar or preparar for instance, goes straight to the reject below.
        if (m_agindo && !m_noDialogo) {
            // The operator acts in it once it has the keyboard.
            if (m_comoOperador && QGuiApplication::focusWindow() != d->windowHandle() && ++m_semTeclado < 500)
                return;
            // Waiting for the keyboard is bounded: up to 499 ticks of 20 ms, about 10 seconds, are
            // let pass and the next one acts without it. The count starts again for the next
            // dialog.
            m_semTeclado = 0;
            m_noDialogo = true;
            ++m_dialogosAgidos;
            const int antes = m_j.sim->recebidos().size();
            acoesJanela::preencher(d, QStringLiteral("Passeio %1").arg(++m_nomes));
            for (const acoesJanela::controle& c : acoesJanela::de(d)) {
                // The controls were listed before the first click, and each click may remove some
                // or close the dialog, so each is looked up again just before its turn.
                QObject* o = d ? acoesJanela::achar(d, c) : nullptr;
                if (!o || !d->isVisible())
                    break;
                acoesJanela::acionar(o, m_comoOperador);
                QApplication::processEvents();
                if (!pedidosDesde(*m_j.sim, antes).isEmpty())
                    break;
            }
            m_noDialogo = false;
        }
        if (d && d->isVisible()) {
            // Reached by a dialog that stayed open after being acted in as well as by one left
            // alone. executar compares m_fechados before and after its action to learn that a
            // dialog was closed this way.
            d->reject();
            ++m_fechados;
        }
    });
    m_fecharModais->start(20);
}

passeioAcoes::~passeioAcoes()
{
    // The timer has no parent and its handler uses this object, so it must not outlive it.
    delete m_fecharModais;
}

QString passeioAcoes::nome(modo m)
{
    switch (m) {
    case emOrdem:
        return QStringLiteral("in order");
    case invertida:
        return QStringLiteral("reversed");
    case recusada:
        return QStringLiteral("refused");
    case esgotada:
        return QStringLiteral("past the bound");
    }
    return QString();
}

// With these codes silenced a request stays unanswered until soltar has it answered. executar
// depends on this: it looks at the window between the request and the answer, and with immediate
// answers there would be no wait left to see.
void passeioAcoes::reter()
{
    for (int c : tiposPedido::codigos())
        m_j.sim->roteiroSilenciar(uint16_t(c));
}

bool passeioAcoes::conectada() const
{
    // The first main connection found among the window's own children decides; with none there the
    // answer is false.
    for (const tcpClient* t : m_j.janela->findChildren<tcpClient*>(QString(), Qt::FindDirectChildrenOnly))
        if (t->getTipo() == tcpClient::principal)
            return t->state() == QAbstractSocket::ConnectedState;
    return false;
}

QStringList passeioAcoes::nomeadas()
{
    // Class names separated by commas, which limit janelas to those windows. Empty parts are
    // dropped, so "frmA,,frmB" gives two names; with the variable unset the list is empty and
    // janelas applies no limit.
    return QString::fromLocal8Bit(qgetenv("NELVI_PASSEIO")).split(',', Qt::SkipEmptyParts);
}

QList<QPointer<QWidget>> passeioAcoes::janelas() const
{
    const QStringList so = nomeadas();
    QList<QPointer<QWidget>> r;
    for (QWidget* w : m_j.janela->findChildren<QWidget*>()) {
        if (!w->isWindow() || esperaPedido::isencao(w) || qobject_cast<QMenu*>(w) || janelasTeste::doLogin(w))
            continue;
        if (!so.isEmpty() && !so.contains(QLatin1String(w->metaObject()->className())))
            continue;
        // A window is walked only if it, or an object inside it, has a wired request signal.
        // janelaDe has to name this very window, so the requests of a window nested under another
        // are not credited to the outer one.
        bool pede = false;
        for (QObject* o : QList<QObject*>{w} + w->findChildren<QObject*>())
            if (!pede && esperaPedido::janelaDe(o) == w)
                pede = temPedido(o);
        if (pede)
            r << w;
    }
    return r;
}

bool passeioAcoes::quieto()
{
    return esperarOciosoNaVolta(*m_j.sim, m_j.janela.get());
}

bool passeioAcoes::parada(const QPointer<QWidget>& w) const
{
    // A window that is gone waits for nothing. Callers that need it alive have to check that
    // themselves, since true here covers both cases.
    if (!w)
        return true;
    const esperaPedido* e = esperaPedido::da(w);
    return (!e || !e->ativa()) && !esperaPedido::esperaPropria(w);
}

// Answers in rounds, because an answer may make the window ask again and that request is withheld
// too. If A's answer asks for B, the first round answers A, the second B, and the third finds
// nothing withheld and returns true once `w` has stopped waiting. After kEspera it gives up and
// returns whether `w` still waits or not.
bool passeioAcoes::soltar(const QPointer<QWidget>& w, bool inverso, const QString& recusa)
{
    QString recusar = recusa;
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < kEspera) {
        quieto();
        const QList<simQuadro> r = responderRetidos(*m_j.sim, recusar, inverso);
        quieto();
        QApplication::processEvents();
        if (r.isEmpty() && parada(w))
            return true;
    }
    return parada(w);
}

QList<QPointer<QWidget>> passeioAcoes::abertas() const
{
    QList<QPointer<QWidget>> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w))
            r << w;
    return r;
}

void passeioAcoes::fecharOutras(const QList<QPointer<QWidget>>& antes, QWidget* janela)
{
    for (const QPointer<QWidget>& w : abertas())
        if (w && w != janela && w != m_j.janela.get() && !antes.contains(w) && !janelasTeste::doLogin(w)) {
            // Closing one window can send requests or delete others of the list: soltar answers
            // what is withheld before the next is closed, and the guarded pointers skip those
            // already gone.
            w->close();
            soltar(w);
        }
}

void passeioAcoes::fechar(QWidget* janela)
{
    // Guarded before the close, since a window may delete itself on closing; soltar then receives
    // a null pointer instead of a dangling one.
    const QPointer<QWidget> w = janela;
    if (w && w->isVisible())
        w->close();
    soltar(w);
}

// Every try starts from here, so what an earlier action chose, typed or left unanswered does not
// leak into the next. It returns false when the window was deleted by its closing, or did not stay
// visible after opening.
bool passeioAcoes::abrirDoZero(const QPointer<QWidget>& w)
{
    fechar(w);
    if (!w)
        return false;
    // Set before the window opens: if it opens modal, the timer must already know it as the walked
    // one, or it would reject it.
    m_atual = w;
    janelasTeste::abrir(w);
    soltar(w);
    return w && w->isVisible();
}

QString passeioAcoes::descrever(const acao& a) const
{
    QStringList r;
    if (a.escolher)
        r << QStringLiteral("first row chosen");
    if (a.comPreparo)
        r << QStringLiteral("after ") + a.preparo.chave;
    if (a.preencher)
        r << QStringLiteral("typed in");
    // For a control "b" made ready by "p" and then typed in, this gives "b (after p, typed in)";
    // an action without preparation gives just "b".
    return a.controle.chave + (r.isEmpty() ? QString() : QStringLiteral(" (") + r.join(QStringLiteral(", ")) + ')');
}

// The order matters: a chosen row may switch on the readying control, and that control may open
// the fields to type in. Each step that asks something is answered in full before the next. False
// means the action cannot be repeated as recorded, which executar takes as nothing to test.
bool passeioAcoes::preparar(QWidget* janela, const acao& a)
{
    const QPointer<QWidget> w = janela;
    if (a.escolher) {
        if (!acoesJanela::escolherPrimeira(w))
            return false;
        soltar(w);
    }
    if (a.comPreparo && w) {
        QObject* p = acoesJanela::achar(w, a.preparo);
        if (!p)
            return false;
        // Up to four questions the click asks are answered with Yes. What is left over is cleared
        // right after, or it would answer a later, unrelated question.
        for (int i = 0; i < 4; ++i)
            m_j.caixas->respostas << QMessageBox::Yes;
        acoesJanela::acionar(p);
        m_j.caixas->respostas.clear();
        soltar(w);
    }
    // The growing number keeps the typed text different from that of earlier tries, so a record
    // made before does not clash with this one. No field filled counts as a failed preparation.
    if (a.preencher && w && acoesJanela::preencher(w, QStringLiteral("Passeio %1").arg(++m_nomes)) == 0)
        return false;
    return w && w->isVisible();
}

QList<int> passeioAcoes::acionar(QWidget* janela, const acao& a)
{
    QObject* c = acoesJanela::achar(janela, a.controle);
    if (!c)
        return {};
    const QString nome = QStringLiteral("Passeio %1").arg(++m_nomes);
    // Emptied so that the codes returned at the end, and the boxes executar reads, belong to this
    // action and not to its preparation.
    m_j.sim->limparRecebidos();
    m_j.caixas->caixas.clear();
    for (int i = 0; i < 4; ++i)
        m_j.caixas->respostas << QMessageBox::Yes;
    m_j.caixas->textosDigitados = QStringList{nome, nome};
    // Held until quieto returns, so a dialog that opens only after the click has come back is
    // still acted in by the timer rather than just closed.
    m_agindo = true;
    acoesJanela::acionar(c, m_comoOperador);
    QApplication::processEvents();
    quieto();
    m_agindo = false;
    m_j.caixas->respostas.clear();
    m_j.caixas->textosDigitados.clear();
    QList<int> r;
    for (const simQuadro& q : m_j.sim->recebidos())
        if (q.tipo == 'C' && q.conexao == m_j.sim->conexaoPrincipal() && tiposPedido::seguraJanela(q.codigo))
            r << q.codigo;
    return r;
}

// Finds the actions by trying them: each control is clicked as it stands, then with a row chosen,
// then with fields typed in, and the first way that sends a request is recorded. Controls that
// never sent are tried again after another control that changed the window. The window is left
// closed.
QList<passeioAcoes::acao> passeioAcoes::derivar(QWidget* janela)
{
    const QPointer<QWidget> w = janela;
    QList<acao> r;
    if (!abrirDoZero(w))
        return r;
    // Says that the window no longer is as it opened and has to be opened anew before the next
    // try. A click that neither sent nor changed anything clears it again, which saves the
    // reopening.
    bool sujo = false;
    // One try of `a`: true when it sent. `mudou`: the window changed without sending.
    const auto tentar = [&](acao& a, bool* mudou) {
        if (sujo && !abrirDoZero(w))
            return false;
        const acoesJanela::estado antes = acoesJanela::ler(w);
        const QList<QPointer<QWidget>> abertasAntes = abertas();
        sujo = true;
        if (!preparar(w, a))
            return false;
        // Two readings serve two questions: against this one, taken after the preparation, it
        // shows whether the click itself changed the window; against `antes` it shows whether the
        // window is still as it opened.
        const acoesJanela::estado preparado = acoesJanela::ler(w);
        a.codigos = acionar(w, a);
        soltar(w);
        const bool outras = abertas() != abertasAntes;
        fecharOutras(abertasAntes, w);
        // A closed window cannot be read. `sujo` is still true here, so the next try opens it
        // again.
        if (!w || !w->isVisible())
            return !a.codigos.isEmpty();
        const acoesJanela::estado depois = acoesJanela::ler(w);
        if (mudou)
            *mudou = a.codigos.isEmpty() && !(depois == preparado);
        sujo = !a.codigos.isEmpty() || outras || !(depois == antes);
        return !a.codigos.isEmpty();
    };
    // What the window opened offers to ready an action: a list with nothing chosen, empty fields.
    const acoesJanela::estado inicial = acoesJanela::ler(w);
    bool podeEscolher = false;
    // One list that has rows and no chosen one is enough.
    for (auto i = inicial.listas.cbegin(); i != inicial.listas.cend(); ++i)
        podeEscolher = podeEscolher || (!i.value().isEmpty() && !inicial.escolhas.contains(i.key()));
    const bool podePreencher = acoesJanela::preencher(w, QString(), true) > 0;
    // `mudam` gathers the controls that changed the window when clicked bare, without sending;
    // `restantes` those that sent in none of their tries. The second pass pairs the two.
    QList<acoesJanela::controle> mudam, restantes;
    for (const acoesJanela::controle& c : acoesJanela::de(w)) {
        bool achou = false;
        // The tries are 0 bare, 1 with the first row chosen, 2 with fields typed in and also a row
        // chosen where possible. With no row to choose but fields to fill, try 1 is skipped and
        // try 2 only types.
        for (int v = 0; v < 3 && !achou && w; ++v) {
            if ((v == 1 && !podeEscolher) || (v == 2 && !podePreencher))
                continue;
            acao a;
            a.controle = c;
            a.escolher = v >= 1 && podeEscolher;
            a.preencher = v == 2;
            bool mudou = false;
            achou = tentar(a, &mudou);
            if (achou)
                r << a;
            else if (v == 0 && mudou)
                mudam << c;
        }
        if (!achou)
            restantes << c;
    }
    for (const acoesJanela::controle& p : qAsConst(mudam))
        for (int i = 0; i < restantes.size() && w; ++i) {
            // A control is not readied by itself. Both key and index are compared, since controls
            // may share a key.
            if (restantes.at(i).chave == p.chave && restantes.at(i).indice == p.indice)
                continue;
            acao a;
            a.controle = restantes.at(i);
            a.comPreparo = true;
            a.preparo = p;
            a.preencher = true;
            if (tentar(a, nullptr)) {
                r << a;
                // The step back makes up for the removal: at i = 2 the third control goes, i
                // becomes 1, and the loop's increment returns to 2, where the next control now is.
                // Once removed, a control is not tried with further readying ones, so it is
                // recorded once.
                restantes.removeAt(i--);
            }
        }
    fechar(w);
    return r;
}

// Runs one derived action in one mode and returns its findings, empty when there are none or when
// the action could not be repeated. It checks the window while it waits, then the way the wait
// ends, and lastly the window against itself opened anew.
QStringList passeioAcoes::executar(QWidget* janela, const acao& a, modo m)
{
    const QPointer<QWidget> w = janela;
    const QString quem = descrever(a) + QStringLiteral(", ") + nome(m) + QStringLiteral(": ");
    QStringList f;
    if (!abrirDoZero(w))
        return {quem + QStringLiteral("the window did not open again")};
    if (!preparar(w, a))
        return f;  // nothing to choose or type in any more
    const acoesJanela::estado antes = acoesJanela::ler(w);
    const QList<QPointer<QWidget>> abertasAntes = abertas();
    const int fechadosAntes = m_fechados;
    const QList<int> enviados = acionar(w, a);
    // Sent from a dialog it opened, which the walk closed: that dialog's, walked as a window.
    if (enviados.isEmpty() || !(w && w->isVisible()) || m_fechados != fechadosAntes) {
        soltar(w);
        fecharOutras(abertasAntes, w);
        return f;  // nothing asked this time (what it acted on is gone), or it closed as it sent
    }
    bool mudanca = false;
    // One change among the requests sent makes the whole action a change, even if loads went with
    // it.
    for (int c : enviados)
        mudanca = mudanca || tiposPedido::de(c) == tiposPedido::alteracao;

    // It waits (the window, or one the action opened), under a sign, with nothing on but its exits.
    QPointer<QWidget> alvo = w;
    if (parada(w)) {
        alvo = nullptr;
        for (const QPointer<QWidget>& o : abertas())
            if (o && !abertasAntes.contains(o) && !parada(o))
                alvo = o;
    }
    // `e` is null when the window waits in a way of its own; such a window passes this step
    // without its controls being looked at.
    esperaPedido* e = alvo ? esperaPedido::da(alvo) : nullptr;
    if (!alvo)
        f << quem + QStringLiteral("sent %1 and waits on nothing").arg(codigos(enviados));
    else if (e && e->comSinal() && !acoesJanela::de(alvo).isEmpty()) {
        QStringList ligados;
        for (const acoesJanela::controle& c : acoesJanela::de(alvo))
            ligados << c.chave;
        f << quem + QStringLiteral("on while it waits: ") + ligados.join(QLatin1Char(' '));
    }
    // A load refused or past its bound leaves its window failed, as it should; a change's leaves
    // the window as it was.
    const bool comoAntes = mudanca && m != emOrdem && m != invertida;
    // A refused change sets `comoAntes` and is compared with the state before it; a refused load
    // sets `carga` and ends before the reopening; answered in order or reversed, both are false.
    const bool carga = !mudanca && m != emOrdem && m != invertida;

    // From here on the recorder holds only what the end of the wait says.
    m_j.caixas->caixas.clear();
    if (m == esgotada) {
        if (alvo)
            encurtar(alvo, kCurto);
        depoisDoLimite(kCurto);
        QList<int> ditas;
        for (const caixaGravada& c : qAsConst(m_j.caixas->caixas))
            if (esgotamento(c.texto))
                ditas << esgotamento(c.texto);
        const QString esperada =
            mudanca ? esperaResposta::textoNaoConfirmado(0) : esperaResposta::textoEsgotado(0);
        // Exactly one time-out box of the right kind is accepted: none, two, or a load's text for
        // a change are findings alike. `esperada` serves only the message.
        if (alvo && ditas != QList<int>{mudanca ? 2 : 1})
            f << quem + QStringLiteral("sent %1 and said [%2], not \"%3\"")
                            .arg(codigos(enviados), textos(m_j.caixas->caixas).join(QStringLiteral(" | ")), esperada);
        if (!parada(alvo))
            f << quem + QStringLiteral("still waits past its bound");
        else if (w && w->isVisible() && comoAntes) {
            const QStringList fora = faltam(antes.ligados, acoesJanela::ler(w).ligados);
            if (!fora.isEmpty())
                f << quem + QStringLiteral("left off past the bound: ") + fora.join(QLatin1Char(' '));
        }
        if (alvo)
            encurtar(alvo, -1);
        m_j.caixas->caixas.clear();
        // The request is still withheld although its wait ran out, so answering it now plays the
        // late answer. For a change the late confirmation must be told once; a load is not held to
        // that.
        if (!soltar(w))
            f << quem + QStringLiteral("still waits once answered late");
        QStringList tarde;
        for (const caixaGravada& c : qAsConst(m_j.caixas->caixas))
            if (c.texto == esperaResposta::textoConfirmadoTarde())
                tarde << c.texto;
        if (alvo && mudanca && tarde.size() != 1)
            f << quem + QStringLiteral("the late confirmation told %1 times: [%2]")
                            .arg(tarde.size())
                            .arg(textos(m_j.caixas->caixas).join(QStringLiteral(" | ")));
    } else {
        if (!soltar(w, m == invertida, m == recusada ? kRecusa : QString()))
            f << quem + QStringLiteral("still waits once answered");
        if (m == recusada) {
            // A window that closed on the refusal is not expected to say anything more here.
            if (m_j.caixas->caixas.isEmpty() && w && w->isVisible())
                f << quem + QStringLiteral("refused in silence");
            if (w && w->isVisible() && comoAntes) {
                const acoesJanela::estado depois = acoesJanela::ler(w);
                const QStringList mudou = acoesJanela::diferencas(antes, depois);
                if (!mudou.isEmpty())
                    f << quem + QStringLiteral("refused, yet its lists changed: ") + mudou.join(QStringLiteral("; "));
                const QStringList fora = faltam(antes.ligados, depois.ligados);
                if (!fora.isEmpty())
                    f << quem + QStringLiteral("refused, and left off: ") + fora.join(QLatin1Char(' '));
            }
        } else {
            // In order or reversed, the answers are ordinary ones, so a warning or error box among
            // them is a finding; other boxes are accepted.
            QList<caixaGravada> avisos;
            for (const caixaGravada& c : qAsConst(m_j.caixas->caixas))
                if (ehAviso(c))
                    avisos << c;
            if (!avisos.isEmpty())
                f << quem + QStringLiteral("answered, yet said ") + textos(avisos).join(QStringLiteral(" | "));
        }
    }
    fecharOutras(abertasAntes, w);
    if (!(w && w->isVisible()) || carga)
        return f;

    // The lists show what the service holds: the window opened anew, with the same rows
    // chosen, shows the same, and nothing on there is off here.
    const acoesJanela::estado depois = acoesJanela::ler(w);
    if (!abrirDoZero(w))
        return f << quem + QStringLiteral("the window did not open again");
    // The reopened window has lost its choices, and its lists may depend on them, so the rows
    // chosen before are chosen again and the requests that brings are answered before the reading.
    acoesJanela::escolher(w, depois);
    soltar(w);
    const acoesJanela::estado servico = acoesJanela::ler(w);
    // A filter set here changes every list; a row chosen here that is not there (a draft, one
    // deleted) changes what the lists beside its own show: those are compared only when the
    // same rows are chosen.
    if (servico.marcados != depois.marcados)
        return f;
    // With different rows chosen, a list without a choice on either side may depend on them and is
    // dropped from both copies. If A had a row chosen in one reading only and B in neither, B goes
    // and A is still compared.
    acoesJanela::estado comparado = depois, doServico = servico;
    if (servico.escolhas != depois.escolhas)
        for (const QString& k : depois.listas.keys())
            if (!depois.escolhas.contains(k) && !servico.escolhas.contains(k)) {
                comparado.listas.remove(k);
                doServico.listas.remove(k);
            }
    const QStringList diferentes = acoesJanela::diferencas(comparado, doServico);
    if (!diferentes.isEmpty())
        f << quem + QStringLiteral("lists not the service's (shown vs opened anew): ")
                 + diferentes.join(QStringLiteral("; "));
    // Which controls are on may depend on the chosen rows, so they are compared only between equal
    // choices.
    if (servico.escolhas != depois.escolhas)
        return f;
    // A load may leave the window in a mode of its own (a record being edited); a change
    // leaves it as the window opened anew is.
    const QStringList fora = faltam(servico.ligados, depois.ligados);
    if (mudanca && !fora.isEmpty())
        f << quem + QStringLiteral("left off once it ended: ") + fora.join(QLatin1Char(' '));
    return f;
}

// Checks that Space and Enter do nothing in a window that waits under its sign. `sinal` tells
// whether such a wait was really met, so no findings with `sinal` false means the keys were not
// tried; `doEditor` tells that a dialog was acted in on the way.
QStringList passeioAcoes::teclasSobOSinal(QWidget* janela, const acao& a, bool* sinal, bool* doEditor)
{
    *sinal = *doEditor = false;
    const QPointer<QWidget> w = janela;
    const QString quem = descrever(a) + QStringLiteral(", keys under the sign: ");
    if (!abrirDoZero(w))
        return {quem + QStringLiteral("the window did not open again")};
    if (!preparar(w, a))
        return {};
    // The operator acts in the window once it has the keyboard.
    (void)QTest::qWaitFor([&w] { return !w || QGuiApplication::focusWindow() == w->windowHandle(); }, kEspera);
    const QList<QPointer<QWidget>> abertasAntes = abertas();
    const int agidosAntes = m_dialogosAgidos;
    // Set for this one action: the timer then waits for a dialog to have the keyboard before
    // acting in it.
    m_comoOperador = true;
    const QList<int> enviados = acionar(w, a);
    m_comoOperador = false;
    QStringList f;
    QPointer<QWidget> alvo = w;
    if (parada(w)) {
        alvo = nullptr;
        for (const QPointer<QWidget>& o : abertas())
            if (o && !abertasAntes.contains(o) && !parada(o))
                alvo = o;
    }
    if (!enviados.isEmpty() && alvo && alvo->isVisible() && sobSinal(alvo)) {
        *sinal = true;
        *doEditor = m_dialogosAgidos != agidosAntes;
        const QString nome = janelasTeste::nome(alvo);
        if (!QTest::qWaitFor([&alvo] { return !alvo || QGuiApplication::focusWindow() == alvo->windowHandle(); }, kEspera)) {
            const QWindow* ativa = QGuiApplication::focusWindow();
            f << quem + QStringLiteral("%1 waits under its sign, and the active window is %2")
                            .arg(nome, ativa ? ativa->objectName() : QStringLiteral("none"));
        }
        QStringList clicados, mostradas;
        // The connections below end with this object. Declared after the lists their handlers
        // write to, it is destroyed before them.
        QObject vigia;
        for (QAbstractButton* b : alvo->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::clicked, &vigia, [&clicados, b] {
                clicados << (b->objectName().isEmpty() ? b->text() : b->objectName());
            });
        const QList<QPointer<QWidget>> antesDasTeclas = abertas();
        // Space presses the button that has the focus and Enter can press a dialog's default one,
        // so the two reach different buttons.
        for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return}) {
            quieto();  // what the action sent before the key is not the key's
            const int recebidos = m_j.sim->recebidos().size();
            // The key goes where the operator's would, to the window with the keyboard; the
            // waiting one gets it only when none has the focus.
            QWindow* destino = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : alvo->windowHandle();
            QTest::keyClick(destino, k);
            quieto();
            const QString tecla = k == Qt::Key_Space ? QStringLiteral("Space") : QStringLiteral("Enter");
            for (const QPointer<QWidget>& o : abertas())
                if (o && !antesDasTeclas.contains(o))
                    mostradas << janelasTeste::nome(o);
            if (!clicados.isEmpty() || !mostradas.isEmpty())
                f << quem + QStringLiteral("%1 in %2 pressed [%3], opened [%4]")
                                .arg(tecla, nome, clicados.join(QLatin1Char(' ')), mostradas.join(QLatin1Char(' ')));
            if (!alvo || !alvo->isVisible() || parada(alvo)) {
                f << quem + QStringLiteral("%1 in %2 ended its wait").arg(tecla, nome);
                break;
            }
            if (const QList<int> novos = pedidosDesde(*m_j.sim, recebidos); !novos.isEmpty()) {
                QStringList codigos;
                for (int c : novos)
                    codigos << QString::number(c);
                f << quem + QStringLiteral("%1 in %2 sent a request (%3)").arg(tecla, nome, codigos.join(QLatin1Char(' ')));
            }
            clicados.clear();
            mostradas.clear();
        }
    }
    soltar(w);
    // The wait may have been in a window the action opened, so that one is released as well before
    // it is closed.
    if (alvo && alvo != w)
        soltar(alvo);
    fecharOutras(abertasAntes, w);
    return f;
}

// The time-out box a text is: 1 a load's, 2 a change's, 0 neither (whatever seconds it gives).
int esgotamento(const QString& dito)
{
    QString texto = dito;
    // An editor that comes back, or a list that keeps its unsaved entry, adds its sentence.
    for (const QString& mantido : {edicaoDevolvida::textoMantido(), edicaoDevolvida::textoNaLista()})
        if (texto.endsWith(QStringLiteral("\n\n") + mantido))
            texto.chop(mantido.size() + 2);
    // The texts carry their number of seconds and a shortened bound gives a smaller one, so each
    // whole second from 0 up to the usual limit is tried. A text with more seconds than that
    // counts as neither kind.
    for (int n = 0; n <= esperaResposta::kLimiteMs / 1000; ++n) {
        if (texto == esperaResposta::textoEsgotado(n))
            return 1;
        if (texto == esperaResposta::textoNaoConfirmado(n))
            return 2;
    }
    return 0;
}
