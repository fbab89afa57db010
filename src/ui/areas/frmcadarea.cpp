/*
 * Adds the area buttons to the shared list window and turns each into a signal carrying the
 * selected ids. Opening emits getAreas() with this window as requester; the list is read when
 * getAreasOk() recognises its own ticket, or whenever the configuration object signals
 * carregaAreas.
 */
#include "ui/areas/frmcadarea.h"

#include <QListWidget>

#include "core/cliconf.h"
#include "ui/drivers/itenslista.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/common/retiradaconfirmada.h"

frmCadArea::frmCadArea(QWidget* parent, cliConf* conf)
    : dialogoListaCentral(parent, conf, tr("Lista de Áreas:"), true)
{
    setWindowTitle(tr("Cadastro de Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_area.png")));
    novoBotao(tr("&Adicionar"), ":/main/imagens/adicionar.png", SLOT(adicionar()));
    novoBotao(tr("&Selecionar todos"), nullptr, SLOT(btnSelTodos_clicked()));
    novoBotao(tr("Exibir no mapa"), ":/main/imagens/mapa_exibir.png", SLOT(exibir()));
    novoBotao(tr("&Remover do mapa"), ":/main/imagens/mapa_remover.png", SLOT(remover()));
    novoBotao(tr("E&xcluir"), ":/main/imagens/excluir.png", SLOT(excluir()));
    novoBotao(tr("&Fechar"), ":/main/imagens/fechar.png", SLOT(reject()));
    fecharColunaBotoes();
    connect(conf, &cliConf::carregaAreas, this, &frmCadArea::carregaAreas);
    // A row whose fields 0, 1 and 3 are "12", "Porto" and "Sul" shows as "Sul: Porto" and keeps
    // "12" as the id that idsSelecionados() reads. Missing fields come out empty. The function
    // captures nothing, as it may run on a worker.
    lerDoArmazem(listaCentral::areas, [](const QStringList& l) {
        auto* item = new QListWidgetItem(l.value(3) + QStringLiteral(": ") + l.value(1));
        item->setData(Qt::UserRole, l.value(0));
        return item;
    });
}

void frmCadArea::show()
{
    if (!abrirComDireito(kDireitoAreas))
        return;
    emit getAreas(this);
}

void frmCadArea::getAreasOk(uint16_t ticket)
{
    if (!respostaPropria(ticket, "getAreasOk"))
        return;
    carregaAreas();
}

void frmCadArea::carregaAreas()
{
    SLOG(LOG_ES, "carregaAreas()");
    recarregar();
}

void frmCadArea::adicionar()
{
    SLOG(LOG_ES, "adicionar()");
    hide();
    emit adicionarArea();
}

void frmCadArea::exibir()
{
    const QList<uint32_t> ids = idsSelecionados();
    // With nothing selected the window stays open and no signal is sent.
    if (ids.isEmpty())
        return;
    hide();
    emit exibirArea(ids);
}

void frmCadArea::remover()
{
    const QList<uint32_t> ids = idsSelecionados();
    if (ids.isEmpty())
        return;
    hide();
    emit removerArea(ids);
}

// One question covers the whole selection, and then each selected row gets its own delete request.
// The window stays open, as rows leave one by one.
void frmCadArea::excluir()
{
    if (!lista()->currentItem()
        || !conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta Área?")))
        return;
    // Each row leaves once the service accepts its delete: a refused one stays.
    for (const QListWidgetItem* item : lista()->selectedItems()) {
        const uint32_t id = item->data(Qt::UserRole).toUInt();
        // The id is captured by value, so the request does not depend on the list item still
        // existing.
        retiradaConfirmada::enviar(this, conf, 34, lista(), id, [this, id] { emit excluirArea(this, id); });
    }
}
