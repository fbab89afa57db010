/*
 * Queues the id of each delete as it is sent and matches the service's answers to it. aceito and
 * recusado offer an answer to the live objects of the same conf, and tomar takes the matching id
 * off the queue; only aceito then runs m_retirar. The objects find each other through one static
 * list that their constructor and destructor keep.
 */
#include "ui/common/retiradaconfirmada.h"

#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include "base/sdebug.h"
#include "core/cliconf.h"

namespace {
QList<retiradaConfirmada*>& todas()
{
    static QList<retiradaConfirmada*> t;
    return t;
}

// The id a delete carries: its request's data, one value or a list led by it.
uint32_t idDoPedido(const QVariant& dados)
{
    // A list {7, 2} gives 7; an empty one gives 0, which tomar treats as no id.
    if (dados.type() == QVariant::List)
        return dados.toList().value(0).toUInt();
    return dados.toUInt();
}
}  // namespace

retiradaConfirmada::retiradaConfirmada(QWidget* dono, cliConf* conf, uint16_t codigo, retirar fazer)
    : QObject(dono), m_dono(dono), m_conf(conf), m_codigo(codigo), m_retirar(std::move(fazer))
{
    todas() << this;
}

retiradaConfirmada::retiradaConfirmada(QWidget* dono, cliConf* conf, uint16_t codigo, QListWidget* lista)
    : retiradaConfirmada(dono, conf, codigo, [lista = QPointer<QListWidget>(lista)](uint32_t id) {
          // The list may be destroyed before this object; the removal then does nothing.
          if (lista)
              tirarDaLista(lista, id);
      })
{
}

retiradaConfirmada::~retiradaConfirmada()
{
    todas().removeOne(this);
}

void retiradaConfirmada::enviar(QWidget* dono, cliConf* conf, uint16_t codigo, QListWidget* lista, uint32_t id,
                                const std::function<void()>& emitir)
{
    retiradaConfirmada* r = nullptr;
    for (retiradaConfirmada* e : todas())
        if (e->m_dono == dono && e->m_codigo == codigo)
            r = e;
    if (!r)
        r = new retiradaConfirmada(dono, conf, codigo, lista);
    // Queued before the request goes out, so its answer finds the id waiting.
    r->enviada(id);
    emitir();
}

void retiradaConfirmada::enviada(uint32_t id)
{
    m_enviadas << id;
}

void retiradaConfirmada::tirarDaLista(QListWidget* lista, uint32_t id)
{
    // Backwards, so a removal does not shift the rows still to be looked at.
    for (int i = lista->count() - 1; i >= 0; --i)
        if (lista->item(i)->data(Qt::UserRole).toUInt() == id)
            delete lista->takeItem(i);
}

uint32_t retiradaConfirmada::tomar(uint16_t comando, uint16_t ticket)
{
    if (comando != m_codigo || m_enviadas.isEmpty())
        return 0;
    const stComando c = m_conf->getComando(ticket);
    if (c.solicitante != m_dono || c.comando != comando)
        return 0;
    const uint32_t id = idDoPedido(c.dados);
    if (id != 0 && m_enviadas.removeOne(id))
        return id;
    // With 5 and 9 queued, a request carrying 9 takes 9 and leaves 5; one carrying neither takes
    // 5.
    return m_enviadas.takeFirst();
}

void retiradaConfirmada::aceito(cliConf* conf, uint16_t comando, uint16_t ticket)
{
    const QList<retiradaConfirmada*> lista = todas();  // a row's removal may close a window
    // The copy may hold objects destroyed by an earlier removal, so each is looked up in the live
    // list before it is used.
    for (retiradaConfirmada* r : lista)
        if (todas().contains(r) && r->m_conf == conf)
            if (const uint32_t id = r->tomar(comando, ticket)) {
                SLOG(LOG_ES, "exclusão %u aceita pelo servidor: a linha sai", id);
                r->m_retirar(id);
            }
}

void retiradaConfirmada::recusado(cliConf* conf, uint16_t comando, uint16_t ticket)
{
    for (retiradaConfirmada* r : todas())
        if (r->m_conf == conf)
            r->tomar(comando, ticket);
}

void retiradaConfirmada::sessaoEncerrada()
{
    for (retiradaConfirmada* r : todas())
        r->m_enviadas.clear();
}
