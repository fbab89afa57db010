// The route-guide window's other half: a group's analysis settings and embarking the layout.
#include <QListWidget>
#include <QToolBox>
#include <QTreeWidget>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "store/dadosveiculo.h"
#include "ui/common/sucessounico.h"
#include "ui/drivers/frmselecionarveiculos.h"
#include "ui/routeguide/frmitensanaliserotograma.h"
#include "ui/routeguide/frmmsgpopup.h"
#include "ui/routeguide/frmrotogramafalado.h"
#include "ui/routeguide/inputdialog.h"
#include "ui_frmrotogramafalado.h"

namespace {
// Writes the texts in order into column 1 of the children of one top-level item. A missing item,
// or more texts than children, is passed over silently, and children beyond the texts keep what
// they had.
void valores(QTreeWidget* t, int topo, const QStringList& textos)
{
    QTreeWidgetItem* item = t->topLevelItem(topo);
    for (int i = 0; item && i < textos.size() && i < item->childCount(); ++i)
        item->child(i)->setText(1, textos[i]);
}
}  // namespace

// In both trees, top item 0 takes the limits and top item 1 the message and an on/off state. The
// trees are filled even when the rule hides them, so what they hold still follows the group.
void frmRotogramaFalado::mostrarAcoes(const acoesEmbarcadas& a, uint32_t regra)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->treeAcoesEntrar, ui->treeAcoesSair, ui->label, ui->btnEditarAcoes})
        w->setVisible(regra != 1);
    const QString inalterado = tr("NÃO SERÁ ALTERADO");
    // With limiteEntrada set, speeds of 80 and 60 and a time of 5 show as "80 km/h", "60 km/h" and
    // "5 segundos"; without it the stored numbers are not shown.
    if (a.limiteEntrada)
        valores(ui->treeAcoesEntrar, 0, {tr("%1 km/h").arg(a.velEntradaSeco), tr("%1 km/h").arg(a.velEntradaChuva),
                                         tr("%1 segundos").arg(a.tempoAtivar)});
    else
        valores(ui->treeAcoesEntrar, 0, {inalterado, inalterado, tr("---")});
    // restaurarConfPadrao counts only together with limiteSaida, so this case must be tested
    // before the plain exit limit, which would otherwise show the speeds.
    if (a.limiteSaida && a.restaurarConfPadrao)
        valores(ui->treeAcoesSair, 0, {tr("PADRÃO"), tr("PADRÃO"), tr("Sim")});
    else if (a.limiteSaida)
        valores(ui->treeAcoesSair, 0, {tr("%1km/h").arg(a.velSaidaSeco), tr("%1km/h").arg(a.velSaidaChuva), tr("Não")});
    else
        valores(ui->treeAcoesSair, 0, {inalterado, inalterado, tr("---")});
    // Id 0 means no message; an id the map lacks gives an empty text instead of "DESLIGADO".
    auto audio = [this](uint32_t id, const MapIntStr& mensagens) {
        return id != 0 ? mensagens.value(id) : tr("DESLIGADO");
    };
    valores(ui->treeAcoesEntrar, 1, {audio(a.audioEntrada, mensagensEntrada), a.limiteEntrada ? tr("LIGADO") : tr("DESLIGADO")});
    valores(ui->treeAcoesSair, 1, {audio(a.audioSaida, mensagensSaida), a.limiteSaida ? tr("LIGADO") : tr("DESLIGADO")});
    ui->btnEditarAcoes->setEnabled(true);
}

// The state without a group: placeholders everywhere and no editing, until mostrarAcoes fills the
// trees and enables the button again.
void frmRotogramaFalado::zerarAcoes()
{
    for (QTreeWidget* t : {ui->treeAcoesEntrar, ui->treeAcoesSair}) {
        valores(t, 0, {tr("---"), tr("---"), tr("---")});
        valores(t, 1, {QString(), QString()});
    }
    ui->btnEditarAcoes->setEnabled(false);
}

// The dialog edits a copy; only a saved one reaches the group and the service.
void frmRotogramaFalado::on_btnEditarAcoes_clicked()
{
    const int pagina = ui->tbGrupos->currentIndex();
    const uint32_t id = grupoAtual();
    // The page, its id and the stored group must all exist, since the title and the values to edit
    // come from them.
    if (pagina < 0 || id == 0 || !grupos.contains(id))
        return;
    acoesEmbarcadas copia = grupos.value(id).acoes;
    frmItensAnaliseRotograma dialogo(conf, this, ui->tbGrupos->itemText(pagina), &copia, &mensagensEntrada,
                                     &mensagensSaida);
    // Closing the window also rejects the dialog, so exec() returns and the copy is dropped.
    connect(this, &QDialog::rejected, &dialogo, &QDialog::reject);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    mostrarAcoes(copia, grupos.value(id).regra());
    // The group is updated here, at the moment the request goes out, not when its answer comes.
    grupos[id].acoes = copia;
    emit setAcoesRotograma(this, id, copia);
}

// ---- embarking

void frmRotogramaFalado::on_btnEmbarcarLayout_clicked()
{
    // One picker at a time, and only with a layout selected.
    if (seletorVeiculos || !ui->lstwLayouts->currentItem())
        return;
    seletorVeiculos = new frmSelecionarVeiculos(this, conf, tr("Layout de Rotograma Falado"), QList<uint32_t>{18, 22});
    seletorVeiculos->ocultarFiltroIgnicao();
    seletorVeiculos->configurarValidadores(20, QString::fromLatin1(InputDialog::kPadraoNome));
    // Both slots run while exec() is still going, which is why they can read the selected vehicles
    // from the picker.
    connect(seletorVeiculos, &frmSelecionarVeiculos::embarcar, this, &frmRotogramaFalado::embarcar);
    connect(seletorVeiculos, &frmSelecionarVeiculos::desembarcar, this, &frmRotogramaFalado::desembarcar);
    connect(this, &QDialog::rejected, seletorVeiculos, &QDialog::reject);
    seletorVeiculos->exec();
    delete seletorVeiculos;
}

// Command 382 embarks. The groups are checked first, so a layout with an empty group sends
// nothing.
void frmRotogramaFalado::embarcar()
{
    if (seletorVeiculos && validarGruposLayout())
        emit embarqueRotograma(this, 382, layoutAtual(), seletorVeiculos->getVeiculosSelecionados());
}

// Command 383 takes the layout off the vehicles; what its groups hold does not matter here, so
// they are not checked.
void frmRotogramaFalado::desembarcar()
{
    if (seletorVeiculos)
        emit embarqueRotograma(this, 383, layoutAtual(), seletorVeiculos->getVeiculosSelecionados());
}

// A group passes with at least one point or one area. The first empty group of the current layout
// shows the error and ends the search; groups of other layouts are skipped.
bool frmRotogramaFalado::validarGruposLayout()
{
    const uint32_t layout = layoutAtual();
    for (const grupoRotograma& g : qAsConst(grupos))
        if (g.idLayout == layout && g.pontos.isEmpty() && g.areas.isEmpty()) {
            conf->getApresentador().critico(this, tr("Erro"),
                                            tr("Layout de rotograma não pode ter grupo vazio!\nVerificar e realizar um novo embarque!"));
            return false;
        }
    return true;
}

// Only this window's embarks; one that comes after the picker closed is told without the
// picker's vehicles.
void frmRotogramaFalado::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    if ((nrComando != 382 && nrComando != 383) || !meu(nrTicket))
        return;
    // A late answer's wait tells it was done: the window's own box would tell it twice.
    embarqueAceito(nrComando, sucessoUnico::ditoPelaEspera(nrTicket));
}

void frmRotogramaFalado::embarqueAceito(uint16_t nrComando, bool ditoPelaEspera)
{
    // Its boxes and the warning window: once the answer's read is over.
    if (apresentadorAdiado::adiarSeLendo(this, [this, nrComando, ditoPelaEspera] { embarqueAceito(nrComando, ditoPelaEspera); }))
        return;
    if (nrComando == 383) {
        if (!ditoPelaEspera)
            conf->getApresentador().informacao(this, tr("Comando Enviado"),
                                               tr("Comando para Desembarque de Layout de Rotograma Falado enviado!"));
        return;
    }
    // Both lists are members, so the names left by an earlier embark must go first.
    gruposNaoEmbarcados.clear();
    veiculosNaoEmbarcados.clear();
    for (uint32_t id : qAsConst(gruposPagina))
        if (grupos.value(id).regra() == 1)
            gruposNaoEmbarcados << grupos.value(id).nome;
    // Without the picker no vehicle is listed, so the warning below cannot show and the plain
    // confirmation is used.
    if (!gruposNaoEmbarcados.isEmpty() && seletorVeiculos)
        for (uint32_t v : seletorVeiculos->getVeiculosSelecionados()) {
            const dadosVeiculo d = conf->getVeiculo(v);
            // With a group of rule 1 and selected vehicles of models 18 and 22, only the plate of
            // the model 18 one is listed.
            if (d.getVeiEquipModelo() != 22)
                veiculosNaoEmbarcados << d.getVeiplaca();
        }
    // It takes both a group with rule 1 and a vehicle of another model. The warning then replaces
    // the confirmation, even when the wait has already told the outcome.
    if (!gruposNaoEmbarcados.isEmpty() && !veiculosNaoEmbarcados.isEmpty()) {
        frmMsgPopup aviso(this, ui->tbGrupos->count());
        aviso.exec();
        return;
    }
    if (!ditoPelaEspera)
        conf->getApresentador().informacao(this, tr("Comando Enviado"),
                                           tr("Comando para Embarque de Layout de Rotograma Falado enviado!"));
}
