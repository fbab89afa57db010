/*
 * Keeps a phrase list in step with the service by asking again after each change instead of
 * editing its rows. A request goes out as a signal with this window as requester, and the answer
 * comes back through getFraseOk, which drops what belongs to other windows. Adding and editing
 * share salvarDoEditor, which sends the editor's values and then asks for the list. The editor
 * reads adicionando and tituloOriginal back from here, so both are set before it runs.
 */
#include "ui/routeguide/frmcadfrase.h"

#include <QListWidgetItem>
#include <QPushButton>

#include "core/cliconf.h"
#include "ui/common/linhaescolhida.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "core/stcomando.h"
#include "platform/apresentador.h"
#include "ui/routeguide/frmcadfrasepopup.h"
#include "ui_frmcadfrase.h"

namespace {
// Bit 30 (1073741824) of perm_visualizacao; without it the window does not open.
constexpr uint64_t kBitJanela = uint64_t(1) << 30;
const QString kAtivos = QStringLiteral("A");
const QString kInativos = QStringLiteral("I");
const QString kPreDefinido = QStringLiteral("P");
}  // namespace

frmCadFrase::frmCadFrase(QWidget* parent, cliConf* conf) : QDialog(parent), ui(new Ui::frmCadFrase), conf(conf)
{
    ui->setupUi(this);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QWidget::close);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // This signal is not addressed to one window, so getFraseOk sorts out its own answers by
    // ticket.
    connect(conf, &cliConf::getFraseOk, this, &frmCadFrase::getFraseOk);
    connect(this, &frmCadFrase::carregaFrases, conf, &cliConf::carregaFrases);
    esperaAbertura::de(this, conf)->registro({ui->lstTitFrases});
}

frmCadFrase::~frmCadFrase() { delete ui; }

apresentador& frmCadFrase::caixas() const { return conf->getApresentador(); }

// Case-sensitive: with "Serra" listed, "serra" is still a free title.
bool frmCadFrase::existeTitulo(const QString& titulo) const
{
    for (int i = 0; i < ui->lstTitFrases->count(); ++i)
        if (ui->lstTitFrases->item(i)->text() == titulo)
            return true;
    return false;
}

QString frmCadFrase::situacaoListada() const { return ui->rdbInativos->isChecked() ? kInativos : kAtivos; }

void frmCadFrase::mostra_janela()
{
    if (!(conf->perm_visualizacao & kBitJanela)) {
        caixas().critico(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"));
        return;
    }
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    // setChecked does not emit clicked, so resetting the buttons asks for nothing; the one request
    // is the emit below, which by then reads the active state.
    ui->rdbAtivos->setChecked(true);
    ui->rdbInativos->setChecked(false);
    ui->lndFiltro->clear();
    linhaEscolhida::esquecer(ui->lstTitFrases);  // an opening chooses none
    emit carregaFrases(this, situacaoListada());
}

void frmCadFrase::getFraseOk(uint16_t nrTicket, QList<stFrase> lista)
{
    if (conf->getComando(nrTicket).solicitante != this || !esperaAbertura::de(this, conf)->carregada(nrTicket))
        return;
    ui->lstTitFrases->clear();
    audiosPreDefinidos.clear();
    frases.clear();
    for (const stFrase& f : qAsConst(lista)) {
        // A predefined audio gets no row; its title is kept so the editor can refuse it for a
        // custom phrase.
        if (f.situacao == kPreDefinido) {
            audiosPreDefinidos << f.titulo;
            continue;
        }
        auto* item = new QListWidgetItem(f.titulo);
        // Editing and deleting find the phrase by this id, since the row itself shows just the
        // title.
        item->setData(Qt::UserRole, f.id);
        ui->lstTitFrases->addItem(item);
        frases << f;
    }
    // After a change, the phrase worked on (or the one the operator chose since); else none.
    linhaEscolhida::escolher(ui->lstTitFrases, false);
    // Edit and delete look at the selected items, and a current item need not be selected.
    if (QListWidgetItem* atual = ui->lstTitFrases->currentItem())
        atual->setSelected(true);
}

void frmCadFrase::limpar()
{
    ui->lstTitFrases->clear();
    ui->lndFiltro->clear();
    frases.clear();
    audiosPreDefinidos.clear();
    tituloOriginal.clear();
    adicionando = false;
}

// Changes and the reload leave one after the other; the reload is waited on as the opening
// is, and a window closed meanwhile (logoff) stays closed.
void frmCadFrase::recarregar()
{
    if (esperaAbertura::de(this, conf)->recarregar())
        emit carregaFrases(this, situacaoListada());
}

void frmCadFrase::on_btnAdicionar_clicked()
{
    auto* editor = new frmCadFrasePopUp(this, audiosPreDefinidos);
    editor->setTitulo(QString());
    // Set before the editor runs: its checks then refuse a title already listed instead of a
    // changed one.
    adicionando = true;
    salvarDoEditor(editor, 0);
}

// A save that fails brings the editor back as the operator left it.
void frmCadFrase::salvarDoEditor(frmCadFrasePopUp* editor, int32_t id)
{
    edicaoDevolvida::executar(editor, [this, editor, id] {
        // Runs before the reload empties the list. An edited phrase is remembered by its id; a new
        // one has no id yet (0), so its title is used.
        linhaEscolhida::guardar(ui->lstTitFrases, id != 0 ? QVariant(id) : QVariant(), id != 0 ? QString() : editor->getTitulo());
        emit atualizaFrases(this, id, editor->getSituacao(), editor->getTitulo(), editor->getFrase());
        recarregar();
        ui->lndFiltro->clear();
    });
}

void frmCadFrase::on_btnEditar_clicked()
{
    adicionando = false;
    const QList<QListWidgetItem*> selecionados = ui->lstTitFrases->selectedItems();
    if (selecionados.isEmpty()) {
        caixas().informacao(this, tr("Editar Frase"), tr("Favor selecionar uma frase"));
        return;
    }
    auto* editor = new frmCadFrasePopUp(this, audiosPreDefinidos);
    const int32_t id = selecionados.first()->data(Qt::UserRole).toInt();
    for (const stFrase& f : qAsConst(frases)) {
        if (f.id != id || f.situacao == kPreDefinido)
            continue;
        editor->setTitulo(f.titulo);
        editor->setFrase(f.frase);
        // The editor refuses a title that differs from this one, so an edit changes the text and
        // the state alone.
        tituloOriginal = f.titulo;
        editor->setInativo(f.situacao == kInativos);
    }
    salvarDoEditor(editor, id);
}

void frmCadFrase::on_btnExcluir_clicked()
{
    const QList<QListWidgetItem*> selecionados = ui->lstTitFrases->selectedItems();
    if (selecionados.isEmpty()) {
        caixas().informacao(this, tr("Excluir Frase"), tr("Favor selecionar uma frase"));
        return;
    }
    const QListWidgetItem* item = selecionados.first();
    if (!caixas().perguntar(this, tr("Excluir Frase"),
                            tr("Deseja realmente excluir a frase, ") + QLatin1Char('"') + item->text()
                                + QStringLiteral("\"?")))
        return;
    linhaEscolhida::guardar(ui->lstTitFrases, item->data(Qt::UserRole));  // refused, it is still there
    emit apagaFrases(this, item->data(Qt::UserRole).toInt());
    recarregar();
}

// A title shows when it begins or ends with the filter, whatever the case.
void frmCadFrase::on_lndFiltro_textChanged(const QString& filtro)
{
    // Filter "ra" keeps "Rampa" and "Serra" but hides "Parada", where it stands in the middle; an
    // empty filter starts every title and shows them all.
    for (int i = 0; i < ui->lstTitFrases->count(); ++i) {
        QListWidgetItem* item = ui->lstTitFrases->item(i);
        const QString& t = item->text();
        item->setHidden(!t.startsWith(filtro, Qt::CaseInsensitive) && !t.endsWith(filtro, Qt::CaseInsensitive));
    }
}

void frmCadFrase::on_rdbAtivos_clicked() { recarregar(); }

void frmCadFrase::on_rdbInativos_clicked() { recarregar(); }
