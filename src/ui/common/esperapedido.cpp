#include "ui/common/esperapedido.h"

#include <QEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "base/sdebug.h"
#include "core/cliconf.h"
#include "core/porteiropedidos.h"
#include "core/tipospedido.h"
#include "platform/apresentador.h"
#include "platform/limiteespera.h"
#include "ui/common/acoestravadas.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperaenvio.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/listascompletas.h"
#include "ui/common/ouvintepedidos.h"
#include "ui/common/veucarregamento.h"
#include "ui/common/veujanela.h"

namespace {

// The windows whose requests the operator does not wait on: what they ask follows a stream
// or the session itself. By class (the window's own or one it inherits), with the reason.
const struct {
    const char* classe;
    const char* porque;
} kIsentas[] = {
    {"frmMain", "the main window: the session's loads, the grid's and the map's, which follow the events"},
    {"QDockWidget", "a dock of the main window floated off it: the map, alerts and messages follow the events"},
    {"janelaMapa", "a map in a window of its own, as the docked one: what it asks follows the view and the events"},
};

// The window's opening, or a choice's load, under way.
bool aberturaEmCurso(const QWidget* janela)
{
    const esperaAbertura* a = esperaAbertura::da(janela);
    if (!a)
        return false;
    if (a->aguardando())
        return true;
    for (int i = 0; i < a->escolhas(); ++i)
        if (a->carregando(i))
            return true;
    return false;
}

// A wait of the window's own of kind T (a box, a batch) under way.
template <class T>
bool algumaAtiva(const QWidget* janela)
{
    for (const T* e : janela->findChildren<T*>())
        if (e->ativa())
            return true;
    return false;
}

int s_limitePadraoMs = esperaResposta::kLimiteMs;
constexpr char kLote[] = "nelviLotePedidos";
constexpr char kForaDaEspera[] = "nelviPedidoForaDaEspera";

}  // namespace

// The gate itself: one per main window, whose tickets it keeps.
class porteiroJanelas : public QObject, public porteiroPedidos
{
public:
    porteiroJanelas(cliConf* conf, QWidget* principal)
        : QObject(principal), m_conf(conf), m_chave(conf), m_principal(principal)
    {
        porteiroPedidos::definir(conf, this);
        atual = this;
    }
    ~porteiroJanelas() override
    {
        if (porteiroPedidos::de(m_chave) == this)
            porteiroPedidos::definir(m_chave, nullptr);
        if (atual == this)
            atual = nullptr;
    }

    bool admitir(QObject* solicitante, int codigo) override
    {
        if (!tiposPedido::seguraJanela(codigo))
            return true;
        QWidget* janela = esperaPedido::janelaDe(solicitante);
        esperaPedido* e = janela ? esperaPedido::da(janela) : nullptr;
        if (!e || !e->ativa() || foraDaEspera(janela))
            return true;
        return e->admite(m_tratando.isEmpty() ? -1 : m_tratando.last());
    }

    bool admitirQuadro(QObject* solicitante, int codigo, const QByteArray& corpo) override
    {
        return admitir(solicitante, codigo) && (!m_ouvinte || m_ouvinte->admitirQuadro(solicitante, codigo, corpo));
    }

    void enviado(QObject* solicitante, uint16_t ticket, int codigo) override
    {
        // Heard once the window's wait took it, however it leaves here.
        const auto ouvido = qScopeGuard([this, solicitante, ticket, codigo] {
            if (m_ouvinte)
                m_ouvinte->enviado(solicitante, ticket, codigo);
        });
        m_descartados.remove(ticket);  // tickets come round again
        m_foraDaEspera.remove(ticket);
        if (!tiposPedido::seguraJanela(codigo))
            return;
        QWidget* janela = esperaPedido::janelaDe(solicitante);
        if (!janela || !janela->isVisible())
            return;  // nothing on screen waits: a window's lists asked before it shows
        if (foraDaEspera(janela)) {
            m_foraDaEspera.insert(ticket, janela);
            return;
        }
        esperaPedido* e = esperaPedido::da(janela);
        if (!e)
            e = new esperaPedido(janela, m_conf);
        // A later answer of an earlier wait (one that ran out, or was left) ends nothing now.
        if (esperaPedido* antes = m_donos.value(ticket)) {
            antes->m_bilhetes.remove(ticket);
            antes->m_naoConfirmados.remove(ticket);
        }
        m_donos.insert(ticket, e);
        e->juntar(ticket, codigo);
    }

    // A list asked while its window's wait holds a change goes once the change is answered.
    bool segurar(QObject* solicitante, uint16_t ticket, int codigo, std::function<void()> enviar) override
    {
        if (!tiposPedido::seguraJanela(codigo) || tiposPedido::de(codigo) != tiposPedido::carga)
            return false;
        QWidget* janela = esperaPedido::janelaDe(solicitante);
        if (!janela || !janela->isVisible() || foraDaEspera(janela))
            return false;
        esperaPedido* e = esperaPedido::da(janela);
        if (!e || !e->alteracaoEmCurso(tratandoAgora()))
            return false;
        e->m_retidos << esperaPedido::retido{ticket, std::move(enviar)};
        return true;
    }

    // A dialog closed as it sent: its requests are waited on by the window it was opened over.
    void entregar(esperaPedido* de, QWidget* janela)
    {
        esperaPedido* para = esperaPedido::da(janela);
        if (!para)
            para = new esperaPedido(janela, m_conf);
        const QHash<uint16_t, int> bilhetes = de->m_bilhetes;
        de->m_bilhetes.clear();
        for (auto i = bilhetes.cbegin(); i != bilhetes.cend(); ++i) {
            m_donos.insert(i.key(), para);
            para->juntar(i.key(), i.value());
        }
        // The activation was the editor's: its window's now.
        para->m_ativar = para->m_ativar || de->m_ativar;
    }

    int tratandoAgora() const { return m_tratando.isEmpty() ? -1 : m_tratando.last(); }
    esperaPedido* dono(uint16_t ticket) const { return m_donos.value(ticket); }

    void tratando(uint16_t ticket) override { m_tratando << ticket; }
    bool descartado(uint16_t ticket) const override { return m_descartados.contains(ticket); }
    QObject* semDestino() override { return this; }
    void descartar(uint16_t ticket) { m_descartados.insert(ticket); }

    // Answers of two connections may be handled in turns: each takes its own ticket out.
    bool suspensa(uint16_t ticket) override
    {
        const int i = m_tratando.lastIndexOf(ticket);
        if (i >= 0)
            m_tratando.removeAt(i);
        return i >= 0;
    }
    void retomada(uint16_t ticket) override { m_tratando << ticket; }

    void tratada(uint16_t ticket, bool aceita) override
    {
        const auto ouvido = qScopeGuard([this, ticket, aceita] {
            if (m_ouvinte)
                m_ouvinte->tratada(ticket, aceita);
        });
        suspensa(ticket);
        m_foraDaEspera.remove(ticket);
        const QPointer<esperaPedido> e = m_donos.take(ticket);
        if (e)
            e->respondido(ticket, aceita);
    }

    // Its tickets lead nowhere now, but the changes whose late answer it is to tell.
    void esquecer(const esperaPedido* e)
    {
        for (auto i = m_donos.begin(); i != m_donos.end();)
            i = i.value().data() == e && !e->m_naoConfirmados.contains(i.key()) ? m_donos.erase(i) : std::next(i);
    }

    void esquecerTudo()
    {
        m_donos.clear();
        m_descartados.clear();
        m_tratando.clear();
        m_foraDaEspera.clear();
    }

    QWidget* principal() const { return m_principal; }

    static porteiroJanelas* atual;
    ouvintePedidos* m_ouvinte = nullptr;

private:
    // Sent inside foraDaEspera, or while the answer of such a request is handled.
    bool foraDaEspera(const QWidget* janela) const
    {
        return janela->property(kForaDaEspera).toBool()
               || (!m_tratando.isEmpty() && m_foraDaEspera.value(uint16_t(m_tratando.last())) == janela);
    }

    QPointer<cliConf> m_conf;
    const cliConf* m_chave;
    QPointer<QWidget> m_principal;
    QHash<uint16_t, QPointer<esperaPedido>> m_donos;
    QSet<uint16_t> m_descartados;
    QList<int> m_tratando;  // the answers being handled, nested
    QHash<uint16_t, QPointer<QWidget>> m_foraDaEspera;  // requests sent outside the wait, by window
};

porteiroJanelas* porteiroJanelas::atual = nullptr;

void esperaPedido::instalar(cliConf* conf, QWidget* principal)
{
    new porteiroJanelas(conf, principal);
}

void esperaPedido::ouvir(const cliConf* conf, ouvintePedidos* o)
{
    if (auto* p = dynamic_cast<porteiroJanelas*>(porteiroPedidos::de(conf)))
        p->m_ouvinte = o;
}

ouvintePedidos* esperaPedido::ouvinte(const cliConf* conf)
{
    const auto* p = dynamic_cast<const porteiroJanelas*>(porteiroPedidos::de(conf));
    return p ? p->m_ouvinte : nullptr;
}

QStringList esperaPedido::sessaoEncerrada()
{
    QStringList alteracoes;
    if (!porteiroJanelas::atual || !porteiroJanelas::atual->principal())
        return alteracoes;
    const auto todas = porteiroJanelas::atual->principal()->findChildren<esperaPedido*>();
    for (esperaPedido* e : todas) {
        if (e->m_ativa && e->alteracaoEmCurso())
            alteracoes << e->m_janela->windowTitle();
        e->m_naoConfirmados.clear();
        e->m_recusadasTarde.clear();
        e->m_retidos.clear();
        e->encerrar();
    }
    porteiroJanelas::atual->esquecerTudo();
    return alteracoes;
}

void esperaPedido::lote(QWidget* janela, bool emCurso)
{
    if (janela)
        janela->setProperty(kLote, emCurso ? QVariant(true) : QVariant());
}

void esperaPedido::foraDaEspera(QWidget* janela, const std::function<void()>& enviar)
{
    const QVariant antes = janela->property(kForaDaEspera);
    janela->setProperty(kForaDaEspera, true);
    enviar();
    janela->setProperty(kForaDaEspera, antes);
}

bool esperaPedido::ocupada(const QWidget* janela)
{
    const esperaPedido* e = janela ? da(janela->window()) : nullptr;
    return e && e->segura();
}

const char* esperaPedido::isencao(const QWidget* janela)
{
    if (porteiroJanelas::atual && janela == porteiroJanelas::atual->principal())
        return kIsentas[0].porque;
    for (const auto& i : kIsentas)
        if (janela->inherits(i.classe))
            return i.porque;
    return nullptr;
}

QWidget* esperaPedido::janelaDe(QObject* solicitante)
{
    for (QObject* o = solicitante; o; o = o->parent())
        if (o->isWidgetType()) {
            QWidget* janela = static_cast<QWidget*>(o)->window();
            return isencao(janela) ? nullptr : janela;
        }
    return nullptr;
}

esperaPedido* esperaPedido::da(const QWidget* janela)
{
    return janela ? janela->findChild<esperaPedido*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool esperaPedido::esperaPropria(const QWidget* janela)
{
    return aberturaEmCurso(janela) || algumaAtiva<esperaResposta>(janela) || algumaAtiva<esperaEnvio>(janela);
}

bool esperaPedido::alteracaoPendente(const QWidget* janela)
{
    const esperaPedido* e = janela ? da(janela->window()) : nullptr;
    return e && e->alteracaoEmCurso(porteiroJanelas::atual ? porteiroJanelas::atual->tratandoAgora() : -1);
}

bool esperaPedido::confirmaTarde(uint16_t ticket)
{
    const esperaPedido* e = porteiroJanelas::atual ? porteiroJanelas::atual->dono(ticket) : nullptr;
    return e && e->m_naoConfirmados.contains(ticket);
}

bool esperaPedido::respostaTardia()
{
    const int agora = porteiroJanelas::atual ? porteiroJanelas::atual->tratandoAgora() : -1;
    return agora >= 0 && confirmaTarde(uint16_t(agora));
}

void esperaPedido::setLimitePadraoMs(int ms)
{
    s_limitePadraoMs = ms;
}

int esperaPedido::limitePadraoMs()
{
    return s_limitePadraoMs;
}

esperaPedido::esperaPedido(QWidget* janela, cliConf* conf)
    : QObject(janela), m_janela(janela), m_conf(conf), m_limite(new limiteEspera(this, s_limitePadraoMs))
{
    connect(m_limite, &limiteEspera::timeout, this, &esperaPedido::esgotada);
    janela->installEventFilter(this);
}

void esperaPedido::setLimiteMs(int ms)
{
    m_limite->setInterval(ms);
}

// While it waits, the window sends only what joins the wait.
bool esperaPedido::admite(int tratandoAgora)
{
    if (tratandoAgora >= 0 && m_bilhetes.contains(uint16_t(tratandoAgora)))
        return true;
    if (segura()) {
        SLOG(LOG_TESTE, " %s\n", "pedido recusado: a janela espera outro");
        return false;
    }
    // The window's own wait spoke for this one and is over (given up, or out of its bound):
    // the window is the operator's again, and this request begins a wait of its own.
    if (!m_naVez && !vezPropria())
        encerrar();
    return true;
}

// A change of this wait still unanswered; the one whose answer is being handled is answered.
bool esperaPedido::alteracaoEmCurso(int tratandoAgora) const
{
    if (!m_ativa)
        return false;
    for (auto i = m_bilhetes.cbegin(); i != m_bilhetes.cend(); ++i)
        if (int(i.key()) != tratandoAgora && tiposPedido::de(i.value()) == tiposPedido::alteracao)
            return true;
    return false;
}

// A wait box or a batch of the window says its own bound.
bool esperaPedido::respostaPropria() const
{
    return algumaAtiva<esperaResposta>(m_janela) || algumaAtiva<esperaEnvio>(m_janela);
}

// The change they waited on is answered: the lists go out now, in the order asked, and each
// wait that shows them has its bound from now.
void esperaPedido::soltarRetidos()
{
    if (m_retidos.isEmpty())
        return;
    const QList<retido> soltos = std::exchange(m_retidos, {});
    SLOG(LOG_TESTE, " %s\n", "pedidos retidos enviados após a alteração");
    if (m_ativa)
        m_limite->start();
    if (esperaAbertura* a = esperaAbertura::da(m_janela))
        a->limiteDeNovo();
    for (listasCompletas* l : m_janela->findChildren<listasCompletas*>())
        l->setLimiteMs(l->limiteMs());
    for (const retido& r : soltos)
        r.enviar();
}

// A request of a later turn is held back: neither the turn the wait began in, nor a send the
// window's own wait governs, nor a wait its own sign or box no longer speaks for.
bool esperaPedido::segura() const
{
    return m_ativa && !m_naVez && !vezPropria() && (m_sinal || esperaPropria(m_janela));
}

// A batch, an opening, a choice's load or a send over several turns: its own wait keeps it to
// one at a time and drops what an earlier one asked.
bool esperaPedido::vezPropria() const
{
    return m_janela->property(kLote).toBool() || aberturaEmCurso(m_janela) || algumaAtiva<esperaEnvio>(m_janela);
}

void esperaPedido::juntar(uint16_t ticket, int codigo)
{
    m_bilhetes.insert(ticket, codigo);
    if (m_ativa)
        return;
    m_ativa = true;
    m_naVez = true;
    m_sinal = false;
    m_ativar = veuJanela::ativacaoDevida(m_janela);
    ++m_vez;
    m_limite->setInterval(s_limitePadraoMs);
    m_limite->start();
    // What the window does in the rest of this turn (more requests, a wait of its own) is
    // seen before the sign is chosen.
    QTimer::singleShot(0, this, [this, vez = m_vez] {
        if (vez == m_vez)
            fimDaVez();
    });
}

void esperaPedido::fimDaVez()
{
    m_naVez = false;
    if (!m_ativa)
        return;
    if (!m_janela->isVisible()) {
        encerrar();  // it closed itself as it sent: what follows is for whoever it handed on to
        return;
    }
    // A change covers the whole window, whatever part an opening or a choice veils.
    if (!esperaPropria(m_janela) || (alteracaoEmCurso() && !respostaPropria()))
        cobrir();
}

void esperaPedido::respondido(uint16_t ticket, bool aceita)
{
    if (m_naoConfirmados.contains(ticket)) {
        // The wait's changes are one operation to the operator: told once, when the last of
        // them is confirmed; a refused one is told as refusals are.
        const int vez = m_naoConfirmados.take(ticket);
        if (!aceita)
            m_recusadasTarde.insert(vez);
        const bool ultima = std::find(m_naoConfirmados.cbegin(), m_naoConfirmados.cend(), vez) == m_naoConfirmados.cend();
        if (ultima && !m_recusadasTarde.remove(vez)) {
            // The operator was told it was not confirmed: now it is.
            const QString titulo = m_janela->windowTitle();
            QWidget* pai = m_janela->isVisible() ? m_janela : nullptr;
            // In the place of the box that said it was not confirmed, if it is still up.
            if (m_conf)
                esperaResposta::confirmadaTarde(this, m_conf->getApresentador(), pai, titulo, m_naoConfirmouDito);
        }
        // The lists asked beside it go now: they show what the service holds after it.
        if (m_naoConfirmados.isEmpty())
            soltarRetidos();
        return;
    }
    if (!m_bilhetes.remove(ticket))
        return;
    if (!alteracaoEmCurso())
        soltarRetidos();  // accepted or refused alike: the list shows the service's word
    if (m_bilhetes.isEmpty())
        encerrar();
}

void esperaPedido::esgotada()
{
    if (!m_ativa)
        return;
    // A change speaks for the window's opening and choices too; a wait box or batch, and the
    // window's own wait on a load, say their own bound.
    const bool alteracao = alteracaoEmCurso() && !respostaPropria();
    const bool fala = alteracao || (m_sinal && !esperaPropria(m_janela));
    if (!fala || !m_janela->isVisible()) {
        m_retidos.clear();
        encerrar();  // the window's own wait says it, or the window went
        return;
    }
    // A change may still be carried out: its ticket keeps leading here, for its late answer,
    // which sends the lists held behind it.
    bool mudanca = false;
    QList<uint16_t> mudancas;
    for (auto i = m_bilhetes.cbegin(); i != m_bilhetes.cend(); ++i)
        if (tiposPedido::de(i.value()) == tiposPedido::alteracao) {
            m_naoConfirmados.insert(i.key(), m_vez);
            mudancas << i.key();
            mudanca = true;
        }
    if (!mudanca) {
        m_retidos.clear();
        // A load's answer after "Tente novamente" fills nothing behind the box: the operator
        // asks again.
        if (porteiroJanelas::atual)
            for (auto i = m_bilhetes.cbegin(); i != m_bilhetes.cend(); ++i)
                porteiroJanelas::atual->descartar(i.key());
    }
    SLOG(LOG_TESTE, " %s\n", "espera do pedido esgotada");
    const int segundos = m_limite->interval() / 1000;
    encerrar();
    if (esperaAbertura* a = esperaAbertura::da(m_janela); a && alteracao)
        a->ceder();
    QString texto = esperaResposta::textoDoLimite(alteracao, segundos);
    // An editor that closed as it sent gets back what was typed in it.
    if (const QString mantido = alteracao ? edicaoDevolvida::esgotados(mudancas) : QString(); !mantido.isEmpty())
        texto += QStringLiteral("\n\n") + mantido;
    if (alteracao)
        m_naoConfirmouDito = texto;
    if (m_conf)
        m_conf->getApresentador().aviso(m_janela, m_janela->windowTitle(), texto);
}

void esperaPedido::encerrar()
{
    const bool estava = m_ativa;
    m_ativa = false;
    m_naVez = false;
    m_limite->stop();
    m_bilhetes.clear();
    if (porteiroJanelas::atual)
        porteiroJanelas::atual->esquecer(this);
    descobrir();
    if (estava)
        emit terminou();
}

void esperaPedido::cobrir()
{
    m_sinal = true;
    if (!m_veu)
        m_veu = new veuJanela(m_janela, QStringLiteral("veuPedido"));
    m_veu->veu()->carregando();
    m_veu->cobrir(m_ativar);
}

void esperaPedido::descobrir()
{
    if (!m_sinal)
        return;
    m_sinal = false;
    if (m_veu)
        m_veu->descobrir();
}

// Closed while it waits: the operator left the wait with it. Nothing is said, and the answers
// still to come reach none of the window's slots (their requester reads as none).
bool esperaPedido::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_janela && evento->type() == QEvent::Hide && m_ativa && !m_janela->isVisible()) {
        QWidget* sobre = m_janela->parentWidget() ? janelaDe(m_janela->parentWidget()) : nullptr;
        if (m_naVez && alteracaoEmCurso() && sobre && sobre->isVisible() && porteiroJanelas::atual) {
            // It closed as it sent a change: the window it was opened over waits on it.
            porteiroJanelas::atual->entregar(this, sobre);
            m_retidos.clear();
            encerrar();
        } else if (m_naVez) {
            m_retidos.clear();
            encerrar();  // it closed itself as it sent: the answer is for whoever it handed on to
        } else {
            SLOG(LOG_TESTE, " %s\n", "espera do pedido encerrada com a janela");
            if (porteiroJanelas::atual)
                for (auto i = m_bilhetes.cbegin(); i != m_bilhetes.cend(); ++i)
                    porteiroJanelas::atual->descartar(i.key());
            m_retidos.clear();
            encerrar();
        }
    }
    return QObject::eventFilter(objeto, evento);
}
