/*
 * Fills a list window from the route rows kept in the store and turns its buttons into signals
 * that carry the work out. Opening it asks for the routes, and the answer comes back through
 * getRotasOk, which redraws the list from the store. Editing and viewing share one path that
 * differs only in a flag. Rows carry the route's id, which opening and deleting read back.
 */
#include "ui/areas/frmcadrota.h"

#include <QListWidget>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/common/retiradaconfirmada.h"

frmCadRota::frmCadRota(QWidget* parent, cliConf* conf)
    : dialogoListaCentral(parent, conf, tr("Lista de rotas:"), false,
                          Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setWindowTitle(tr("Cadastro de Rotas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_rota.png")));
    // SLOT() names are matched as text at run time: a slot renamed only in the class still
    // compiles, but its button stops working.
    novoBotao(tr("&Adicionar"), ":/main/imagens/adicionar.png", SLOT(adicionar()));
    novoBotao(tr("&Editar"), ":/main/imagens/editar.png", SLOT(editar()));
    novoBotao(tr("Exi&bir no mapa"), ":/main/imagens/mapa_exibir.png", SLOT(exibir()));
    novoBotao(tr("&Remover rotas do mapa"), ":/main/imagens/mapa_remover.png", SLOT(remover()));
    novoBotao(tr("E&xcluir"), ":/main/imagens/excluir.png", SLOT(excluir()));
    novoBotao(tr("&Fechar"), ":/main/imagens/fechar.png", SLOT(reject()));
    novoBotao(tr("&Importar e plotar..."), nullptr, SLOT(importar()));
    novoBotao(tr("Importar &várias..."), nullptr, SLOT(importarVarias()));
    novoBotao(tr("Aj&uda"), nullptr, SLOT(ajuda()));
    fecharColunaBotoes();
    connect(conf, &cliConf::carregaRotas, this, &frmCadRota::carregaRotas);
    // The texts are translated here: the items may be made on a worker.
    lerDoArmazem(listaCentral::rotas, [raio = tr(" Raio: "), metros = tr(" metros")](const QStringList& l) {
        // Fields 0 "12", 1 "Centro", 2 "300" and 5 "Norte" show as "Norte: Centro Raio: 300
        // metros", with "12" kept as the id. A field missing from a short row reads as empty text.
        auto* item = new QListWidgetItem(l.value(5) + QStringLiteral(": ") + l.value(1) + raio + l.value(2) + metros);
        item->setData(Qt::UserRole, l.value(0));
        return item;
    });
}

// The store's routes are replaced by the answer, not emptied before it: a refused list keeps
// what the grid's dialogs read.
void frmCadRota::show()
{
    if (!abrirComDireito(kDireitoRotas))
        return;
    emit getRotas(this);
}

void frmCadRota::getRotasOk(uint16_t ticket)
{
    if (!respostaPropria(ticket, "getRotasOk"))
        return;
    carregaRotas();
}

void frmCadRota::carregaRotas()
{
    SLOG(LOG_ES, "carregaRotas()");
    recarregar();
}

void frmCadRota::adicionar()
{
    SLOG(LOG_ES, "adicionar()");
    hide();
    emit adicionarRota();
}

void frmCadRota::abrirRota(bool editar)
{
    const QListWidgetItem* item = lista()->currentItem();
    // With no current row the window stays open and nothing is requested.
    if (!item)
        return;
    hide();
    // Cleared before the emit: a directly connected slot runs inside it, and a later clear would
    // wipe points it had stored.
    conf->limparPontosRota();
    emit getPontosRota(this, item->data(Qt::UserRole).toUInt(), editar);
}

void frmCadRota::editar()
{
    SLOG(LOG_ES, "editar()");
    abrirRota(true);
}

void frmCadRota::exibir()
{
    SLOG(LOG_ES, "exibir()");
    abrirRota(false);
}

void frmCadRota::remover()
{
    hide();
    emit removerRota();
}

void frmCadRota::excluir()
{
    QListWidgetItem* item = lista()->currentItem();
    if (!item || !conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta rota?")))
        return;
    // The row leaves once the service accepts the delete: refused, the list stays as it was.
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    // The id is captured by value, so the request doesn't depend on the row still existing.
    retiradaConfirmada::enviar(this, conf, 25, lista(), id, [this, id] { emit excluirRota(this, id); });
}
