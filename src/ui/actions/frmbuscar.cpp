/*
 * Fills a picker dialog with areas, reference points or point groups and keeps the id and text of
 * the row accepted with Ok. Areas and points come by way of the reader, whose rows listarLidos
 * hands to the item builder, while groups are listed straight from gruposPontos. The caller sets
 * the groups and any current layout before exec() and reads the choice through the getters
 * afterwards.
 */
#include "ui/actions/frmbuscar.h"

#include <QListWidgetItem>
#include <QRegExp>

#include "core/cliconf.h"
#include "core/leitorlistacentral.h"
#include "platform/apresentador.h"
#include "ui/drivers/montadoritens.h"
#include "ui_frmbuscar.h"

frmBuscar::frmBuscar(QWidget* parent, cliConf* conf, uint8_t tipoBusca)
    : QDialog(parent), ui(std::make_unique<Ui::dlgBuscar>()), conf(conf), tipoBusca(tipoBusca)
{
    ui->setupUi(this);
    setWindowTitle(tr("Formulário de busca"));
    ui->lstwRespostas->setUniformItemSizes(true);  // plain rows: tens of thousands laid out in one measure
    // For the other kinds leitor stays null, which is what listar and carregando test.
    if (tipoBusca == kAreas || tipoBusca == kPontos) {
        leitor = new leitorListaCentral(this, conf,
                                        tipoBusca == kAreas ? listaCentral::nomesAreasAvd : listaCentral::nomesPontos);
        montador = new montadorItens(this);
        connect(leitor, &leitorListaCentral::pronto, this, &frmBuscar::listarLidos);
        connect(montador, &montadorItens::pronta, this,
                [this] { montadorItens::trocar(ui->lstwRespostas, montador->tomar()); });
        // A read under way ends with the window.
        connect(this, &QDialog::finished, this, [this] {
            leitor->parar();
            montador->cancelar();
        });
    }
    if (tipoBusca == kGrupos)
        for (const QStringList& l : conf->getLayoutGrupoPonto())
            ui->cmbLayoutGrupoPontos->addItem(l.value(1), l.value(0));
    // Starts the first read of areas or points; groups are still unset here, so exec() or the
    // combo's handler lists them later.
    listar(nullptr);
}

// Defined here because unique_ptr needs the complete Ui::dlgBuscar to delete it.
frmBuscar::~frmBuscar() = default;

// The point groups are listed once a layout is current; the preselection happens while the
// combo is hidden, so its change handler lists nothing twice.
int frmBuscar::exec()
{
    if (tipoBusca != kGrupos) {
        ui->lblLayoutGrupoPontos->hide();
        ui->cmbLayoutGrupoPontos->hide();
    } else if (layoutSelecionado == 0) {
        ui->cmbLayoutGrupoPontos->setCurrentIndex(0);
    } else {
        for (int i = 0; i < ui->cmbLayoutGrupoPontos->count(); ++i)
            if (ui->cmbLayoutGrupoPontos->itemData(i).toInt() == layoutSelecionado) {
                ui->cmbLayoutGrupoPontos->setCurrentIndex(i);
                break;
            }
        listar(nullptr);
    }
    return QDialog::exec();
}

bool frmBuscar::carregando() const { return leitor && (leitor->lendo() || montador->montando()); }

void frmBuscar::listar(const QRegExp* filtro)
{
    ui->lstwRespostas->clear();
    if (leitor) {
        // The rows arrive after listar has returned and the caller's QRegExp is gone, so only its
        // pattern is kept.
        padrao = filtro ? filtro->pattern() : QString();
        montador->cancelar();
        leitor->ler();
        return;
    }
    if (tipoBusca != kGrupos)
        return;
    for (const QStringList& g : qAsConst(gruposPontos)) {
        // indexIn gives -1 when the pattern occurs nowhere in the name; a match at any position
        // keeps the group.
        if (filtro && filtro->indexIn(g.value(1)) < 0)
            continue;
        auto* item = new QListWidgetItem(g.value(1), ui->lstwRespostas);
        item->setData(Qt::UserRole, g.value(0));
    }
}

// An area's name is matched and shown simplified when filtered; a point's as stored.
void frmBuscar::listarLidos()
{
    const QList<QStringList> linhas = leitor->tomar();
    const bool areas = tipoBusca == kAreas;
    // The function runs on the worker, so it takes copies of the rows, the kind and the pattern,
    // builds its own QRegExp and touches no widget.
    montador->montar(
        linhas.size(),
        [linhas, areas, padrao = padrao] {
            QRegExp filtro(padrao, Qt::CaseInsensitive);
            const bool filtrar = !padrao.isEmpty();
            QList<QListWidgetItem*> itens;
            for (const QStringList& l : linhas) {
                // With the filter "posto sul", an area stored with two blanks between the words is
                // found and shown with one; a point stored that way is not found.
                QString texto = l.value(1);
                if (filtrar && areas)
                    texto = texto.simplified();
                if (filtrar && filtro.indexIn(texto) < 0)
                    continue;
                auto* item = new QListWidgetItem(texto);
                item->setData(Qt::UserRole, l.value(0).toUInt());
                itens << item;
            }
            return itens;
        },
        false);
}

void frmBuscar::on_btnBuscar_clicked()
{
    const QString texto = ui->ledtBuscar->text().simplified();
    if (texto.isEmpty()) {
        informar(tr("é necessário digitar um texto!"));
        return;
    }
    // Entry 0 of the combo counts as no layout chosen.
    if (tipoBusca == kGrupos && ui->cmbLayoutGrupoPontos->currentIndex() == 0) {
        informar(tr("é necessário selecionar um layout de grupo de pontos!"));
        return;
    }
    if (tipoBusca > kGrupos)
        return;
    const QRegExp filtro(texto, Qt::CaseInsensitive);
    listar(&filtro);
}

void frmBuscar::on_cmbLayoutGrupoPontos_currentIndexChanged(int index)
{
    // Filling the combo and preselecting a layout also raise this signal, but before the dialog is
    // shown, so they stop here.
    if (!ui->cmbLayoutGrupoPontos->isVisible())
        return;
    // Cleared before the index test, so going back to entry 0 leaves an empty list.
    ui->lstwRespostas->clear();
    if (index < 1)
        return;
    layoutSelecionado = ui->cmbLayoutGrupoPontos->itemData(index).toInt();
    listar(nullptr);
}

void frmBuscar::on_btnOk_clicked()
{
    QListWidgetItem* item = ui->lstwRespostas->currentItem();
    if (!item) {
        // An earlier choice is wiped, so the getters give 0 and an empty text if the dialog is
        // then cancelled.
        idSelecionado = 0;
        textoSelecionado.clear();
        informar(tr("é necessário selecionar um item da lista!"));
        return;
    }
    // Groups store their number as text and the other kinds as an unsigned number; toUInt reads
    // both.
    idSelecionado = item->data(Qt::UserRole).toUInt();
    textoSelecionado = item->text();
    accept();
}

void frmBuscar::informar(const QString& texto)
{
    conf->getApresentador().informacao(this, windowTitle(), texto);
}
