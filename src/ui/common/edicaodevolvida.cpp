#include "ui/common/edicaodevolvida.h"

#include <QDialog>
#include <QWidget>
#include <utility>

#include "base/sdebug.h"
#include "core/tipospedido.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "platform/limiteespera.h"
#include "ui/common/esperapedido.h"

namespace {

QList<edicaoDevolvida*>& vivas()
{
    static QList<edicaoDevolvida*> v;
    return v;
}

// The changes sent while a watch's `salvar` runs are its own (innermost last), and the first
// window that waits on them.
struct captura {
    QSet<uint16_t> bilhetes;
    QPointer<QWidget> janela;
};
QList<captura*>& capturas()
{
    static QList<captura*> c;
    return c;
}

// The editor again, until it is cancelled or its save is accepted. True when this run was
// accepted.
bool rodarEditor(const QPointer<QDialog>& editor, const std::function<void()>& salvar, bool guardado)
{
    if (!editor)
        return false;
    bool aceito = false;
    const bool vigiado = edicaoDevolvida::vigiar(
        editor,
        [editor, salvar, &aceito] {
            aceito = editor->exec() == QDialog::Accepted && editor;
            if (aceito && salvar)
                salvar();
        },
        [editor, salvar, guardado] { rodarEditor(editor, salvar, guardado); },
        [editor, guardado] {
            // Confirmed late while it is back on screen: the operator decides on it.
            if (editor && !guardado && !editor->isVisible())
                editor->deleteLater();
        },
        edicaoDevolvida::textoMantido());
    if (!vigiado && editor && !guardado)
        editor->deleteLater();  // cancelled, or nothing went out
    return aceito;
}

}  // namespace

bool edicaoDevolvida::executar(QDialog* editor, const std::function<void()>& salvar, bool guardado)
{
    return rodarEditor(editor, salvar, guardado);
}

bool edicaoDevolvida::vigiar(QObject* dono, const std::function<void()>& salvar, const std::function<void()>& devolver,
                             const std::function<void()>& aceito, const QString& texto)
{
    captura enviados;
    capturas() << &enviados;
    {
        const QPointer<QObject> vivo(dono);
        salvar();
        capturas().removeOne(&enviados);
        if (!vivo)
            return false;
    }
    if (enviados.bilhetes.isEmpty())
        return false;
    // An earlier save of the same editor, past its bound, no longer speaks for it.
    const QList<edicaoDevolvida*> antes = vivas();
    for (edicaoDevolvida* a : antes)
        if (a->m_dono == dono)
            a->largar();
    auto* d = new edicaoDevolvida(dono, devolver, aceito, texto);
    d->m_bilhetes = enviados.bilhetes;
    // A dialog that closed as it sent handed its wait to the window it was opened over.
    QWidget* janela = enviados.janela;
    while (janela && !janela->isVisible() && janela->parentWidget())
        janela = janela->parentWidget()->window();
    if (janela)
        d->m_janela = janela;
    return true;
}

QString edicaoDevolvida::textoMantido()
{
    return tr("O que foi digitado foi mantido: o editor abre de novo com ele.");
}

QString edicaoDevolvida::textoNaLista()
{
    return tr("O que foi digitado continua na lista, ainda não salvo.");
}

edicaoDevolvida::edicaoDevolvida(QObject* dono, std::function<void()> devolver, std::function<void()> aceito,
                                 QString texto)
    : QObject(dono), m_dono(dono), m_devolver(std::move(devolver)), m_aceito(std::move(aceito)), m_texto(std::move(texto)),
      m_vez(new limiteEspera(this, 0))
{
    // The window that sent: an editor's is the one it was opened over.
    if (auto* w = qobject_cast<QWidget*>(dono))
        m_janela = w->isWindow() && !w->isVisible() && w->parentWidget() ? w->parentWidget()->window() : w->window();
    // A turn later and with no box up: the failure's box comes first.
    connect(m_vez, &limiteEspera::timeout, this,
            [this] { apresentadorAdiado::depoisDaLeitura(this, [this] { tentarDevolver(); }); });
    vivas() << this;
}

edicaoDevolvida::~edicaoDevolvida()
{
    vivas().removeOne(this);
}

edicaoDevolvida* edicaoDevolvida::dono(uint16_t ticket)
{
    for (edicaoDevolvida* d : qAsConst(vivas()))
        if (d->m_bilhetes.contains(ticket))
            return d;
    return nullptr;
}

int edicaoDevolvida::emCurso()
{
    return vivas().size();
}

void edicaoDevolvida::enviado(QObject* solicitante, uint16_t ticket, int codigo)
{
    if (edicaoDevolvida* d = dono(ticket))
        d->m_bilhetes.remove(ticket);  // tickets come round again
    if (capturas().isEmpty() || tiposPedido::de(codigo) != tiposPedido::alteracao)
        return;
    captura* c = capturas().last();
    c->bilhetes.insert(ticket);
    if (!c->janela)
        c->janela = esperaPedido::janelaDe(solicitante);
}

void edicaoDevolvida::tratada(uint16_t ticket, bool aceita)
{
    edicaoDevolvida* d = dono(ticket);
    if (!d)
        return;
    d->m_bilhetes.remove(ticket);
    if (!aceita) {
        // Told: it comes back. Not told (its window closed meanwhile): it goes with it. Refused
        // after its bound: it came back already.
        if (d->m_esgotado)
            return;
        if (d->m_falhou)
            d->devolverDepois();
        else
            d->largar();
        return;
    }
    if (d->m_bilhetes.isEmpty() && (!d->m_falhou || d->m_esgotado)) {
        const std::function<void()> aceito = std::move(d->m_aceito);
        d->largar();
        if (aceito)
            aceito();
    }
}

QString edicaoDevolvida::falhou(uint16_t ticket)
{
    edicaoDevolvida* d = dono(ticket);
    if (!d)
        return QString();
    d->m_falhou = true;
    return d->m_texto;
}

QString edicaoDevolvida::esgotados(const QList<uint16_t>& tickets)
{
    QString texto;
    for (uint16_t t : tickets)
        if (edicaoDevolvida* d = dono(t); d && !d->m_esgotado) {
            // It comes back now; a late confirmation still lets it go where nothing holds it.
            d->m_falhou = true;
            d->m_esgotado = true;
            d->devolverDepois();
            texto = d->m_texto;
        }
    return texto;
}

void edicaoDevolvida::sessaoEncerrada()
{
    const QList<edicaoDevolvida*> todas = vivas();
    for (edicaoDevolvida* d : todas)
        d->largar();
}

// Once the failure's box is shown and closed.
void edicaoDevolvida::devolverDepois()
{
    if (!m_esgotado)
        m_bilhetes.clear();
    m_vez->start();
}

void edicaoDevolvida::tentarDevolver()
{
    if (!vivas().contains(this) || !m_devolver)
        return;
    if (!m_dono || (m_janela && !m_janela->isVisible())) {
        SLOG(LOG_TESTE, " %s\n", "edição não devolvida: a janela fechou");
        largar();
        return;
    }
    if (apresentador::caixasNaTela() > 0) {
        m_vez->start();  // runs once the last box closes
        return;
    }
    // What the window still waits on (its list read again) comes first: the editor's next save
    // would not be let out meanwhile.
    if (esperaPedido* e = m_janela ? esperaPedido::da(m_janela) : nullptr; e && e->ativa()) {
        connect(e, &esperaPedido::terminou, this, &edicaoDevolvida::devolverDepois, Qt::UniqueConnection);
        return;
    }
    SLOG(LOG_TESTE, " %s\n", "edição devolvida");
    const std::function<void()> devolver = std::exchange(m_devolver, {});
    // Past the bound, it still hears the late answer.
    if (m_bilhetes.isEmpty())
        largar();
    devolver();
}

void edicaoDevolvida::largar()
{
    vivas().removeOne(this);
    m_bilhetes.clear();
    m_vez->stop();
    deleteLater();
}
