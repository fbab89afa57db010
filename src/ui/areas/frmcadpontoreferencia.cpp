/*
 * Lists the stored reference points and turns the buttons into signals for the map, the editor and
 * the service. Opening the window asks for the list; the accepted answer, or the hub's own notice,
 * makes the rows be read again from the store. Each row carries its point's id, and the actions on
 * chosen points work from those ids, not from the row text.
 */
#include "ui/areas/frmcadpontoreferencia.h"

#include <QListWidget>

#include "core/cliconf.h"
#include "ui/drivers/itenslista.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui/common/retiradaconfirmada.h"

frmCadPontoReferencia::frmCadPontoReferencia(QWidget* parent, cliConf* conf)
    : dialogoListaCentral(parent, conf, tr("Lista de pontos de referência:"), true,
                          Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setWindowTitle(tr("Cadastro de Pontos de Referência"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_ponto_referencia.png")));
    // SLOT() hands over the method's name as text, so renaming one of these slots still compiles
    // and the button fails only at run time.
    novoBotao(tr("&Adicionar"), ":/main/imagens/adicionar.png", SLOT(adicionar()));
    novoBotao(tr("&Editar"), ":/main/imagens/editar.png", SLOT(editar()));
    novoBotao(tr("&Selecionar todos"), nullptr, SLOT(btnSelTodos_clicked()));
    novoBotao(tr("Exi&bir no mapa"), ":/main/imagens/mapa_exibir.png", SLOT(exibir()));
    novoBotao(tr("&Remover do mapa"), ":/main/imagens/mapa_remover.png", SLOT(remover()));
    novoBotao(tr("E&xcluir"), ":/main/imagens/excluir.png", SLOT(excluir()));
    novoBotao(tr("&Fechar"), ":/main/imagens/fechar.png", SLOT(reject()));
    fecharColunaBotoes();
    // The hub's notice shares the slot used by the window's own answer, so points changed
    // elsewhere also refresh the list.
    connect(conf, &cliConf::carregaPontosReferencia, this, &frmCadPontoReferencia::carregaPontosReferencia);
    // Column 10 "A" and column 2 "B" show as "A: B". A short row gives empty text instead of
    // failing, and an id that is not a number becomes 0. The id kept under Qt::UserRole is what
    // excluir() reads back.
    lerDoArmazem(listaCentral::pontosReferencia, [](const QStringList& l) {
        auto* item = new QListWidgetItem(l.value(10) + QStringLiteral(": ") + l.value(2));
        item->setData(Qt::UserRole, l.value(0).toUInt());
        return item;
    });
}

// The store's points are replaced by the answer, not emptied before it: a refused list keeps
// what the map and the grid read.
void frmCadPontoReferencia::show()
{
    // When the opening is turned down, no list is requested.
    if (!abrirComDireito(kDireitoPontos))
        return;
    emit getPontosReferencia(this);
}

// Answers that respostaPropria does not accept as this window's leave the rows alone.
void frmCadPontoReferencia::getPontosReferenciaOk(uint16_t ticket)
{
    if (!respostaPropria(ticket, "getPontosReferenciaOk"))
        return;
    carregaPontosReferencia();
}

void frmCadPontoReferencia::carregaPontosReferencia()
{
    SLOG(LOG_ES, "carregaPontosReferencia()");
    recarregar();
}

void frmCadPontoReferencia::adicionar()
{
    SLOG(LOG_ES, "adicionar()");
    emit adicionarPontoReferencia();
}

// Exactly one row must be selected; none and several get different messages. The point is fetched
// from the hub by id, because the row holds only its label and id.
void frmCadPontoReferencia::editar()
{
    const QList<uint32_t> ids = idsSelecionados();
    if (ids.size() != 1) {
        conf->getApresentador().critico(this, tr("Editar"), ids.isEmpty() ? tr("Selecione um ponto para editar!")
                                                                          : tr("Selecione somente um ponto para editar!"));
        return;
    }
    dadosPontoReferencia ponto = conf->getPontoReferencia(ids.first());
    emit editar_ponto_referencia(ponto);
}

void frmCadPontoReferencia::exibir()
{
    const QList<uint32_t> ids = idsSelecionados();
    if (ids.isEmpty())
        return;
    // Hidden before the signal, so a directly connected receiver already finds the window out of
    // the way. With nothing selected it stays open.
    hide();
    emit exibirPontoReferencia(ids);
}

// Also the first step of excluir(), hence the silent return on an empty selection.
void frmCadPontoReferencia::remover()
{
    const QList<uint32_t> ids = idsSelecionados();
    if (!ids.isEmpty())
        emit removerPontoReferencia(ids);
}

void frmCadPontoReferencia::excluir()
{
    // Without a current row the operator is not even asked.
    if (!lista()->currentItem()
        || !conf->getApresentador().perguntar(this, windowTitle(),
                                              tr("Tem certeza que deseja excluir este(s) ponto(s)?")))
        return;
    // Must run while the rows are still selected, since it reads the selection itself. The points
    // leave the map at once, before the service has answered any delete.
    remover();
    // Each row leaves once the service accepts its delete: a refused one stays.
    for (const QListWidgetItem* item : lista()->selectedItems()) {
        // The id is copied out of the row and captured by value, so the request does not depend on
        // an item that may be gone by then. Each selected row gets a request of its own, so one
        // can be refused while others are accepted.
        const uint32_t id = item->data(Qt::UserRole).toUInt();
        retiradaConfirmada::enviar(this, conf, 40, lista(), id, [this, id] { emit excluirPontoReferencia(this, id); });
    }
}
