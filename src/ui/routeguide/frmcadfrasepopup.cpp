/*
 * Holds one phrase while it is typed, keeps both fields within their lengths as they change, and
 * closes as accepted once the checks pass. The setters fill the fields and so run the same length
 * handlers as typing. On saving, recusa asks the parent list whether a phrase is being added and
 * which titles are taken, then the predefined names are compared; a refusal leaves the editor open
 * with its values. Without an frmCadFrase as parent the list checks are skipped.
 */
#include "ui/routeguide/frmcadfrasepopup.h"

#include <QTextCursor>

#include "platform/apresentador.h"
#include "ui/routeguide/frmcadfrase.h"
#include "ui_frmcadfrasepopup.h"

namespace {
QString contagem(int n) { return frmCadFrasePopUp::tr("%1 caracteres").arg(n); }
}  // namespace

frmCadFrasePopUp::frmCadFrasePopUp(QWidget* parent, QStringList audiosPreDefinidos)
    : QDialog(parent), ui(new Ui::frmCadFrasePopUp), audiosPreDefinidos(std::move(audiosPreDefinidos))
{
    ui->setupUi(this);
}

frmCadFrasePopUp::~frmCadFrasePopUp() { delete ui; }

// Boxes go through the parent list's presenter; under another parent, or none, through one created
// at first use and shared by later calls.
apresentador& frmCadFrasePopUp::caixas() const
{
    if (auto* lista = qobject_cast<frmCadFrase*>(parentWidget()))
        return lista->caixas();
    static apresentador proprio;
    return proprio;
}

void frmCadFrasePopUp::setTitulo(const QString& titulo) { ui->ledtNome->setText(titulo); }
QString frmCadFrasePopUp::getTitulo() const { return ui->ledtNome->text(); }
void frmCadFrasePopUp::setFrase(const QString& frase) { ui->ldtFrase->setPlainText(frase); }
QString frmCadFrasePopUp::getFrase() const { return ui->ldtFrase->toPlainText(); }
void frmCadFrasePopUp::setInativo(bool inativo) { ui->chkInativo->setChecked(inativo); }
QString frmCadFrasePopUp::getSituacao() const { return ui->chkInativo->isChecked() ? QStringLiteral("I") : QStringLiteral("A"); }

// Putting the cut text back runs this again, which counts it.
void frmCadFrasePopUp::on_ledtNome_textChanged()
{
    // A copy, since clear() below empties the field. Pasting 25 characters shows 25 and the
    // message, then clear() counts 0 and the first 20 put back count 20 and pass.
    const QString titulo = ui->ledtNome->text();
    ui->carTitulo->hide();
    ui->carTitulo->setText(contagem(titulo.size()));
    ui->carTitulo->show();
    if (titulo.size() <= kMaxTitulo)
        return;
    caixas().informacao(this, tr("Frase"), tr("Tamanho máximo do titulo: 20 caracteres."));
    ui->ledtNome->clear();
    ui->ledtNome->setText(titulo.left(kMaxTitulo));
    ui->ledtNome->setFocus();
}

void frmCadFrasePopUp::on_ldtFrase_textChanged()
{
    const QString frase = ui->ldtFrase->toPlainText();
    ui->carFrase->hide();
    ui->carFrase->setText(contagem(frase.size()));
    ui->carFrase->show();
    if (frase.size() <= kMaxFrase)
        return;
    caixas().informacao(this, tr("Frase"), tr("Tamanho máximo da frase: 100 caracteres."));
    ui->ldtFrase->clear();
    ui->ldtFrase->setPlainText(frase.left(kMaxFrase));
    // setPlainText leaves the cursor at the start; typing goes on at the end.
    ui->ldtFrase->moveCursor(QTextCursor::End);
    ui->ldtFrase->setFocus();
}

// Titles are compared exactly, untrimmed.
QString frmCadFrasePopUp::recusa(const QString& titulo) const
{
    const auto* lista = qobject_cast<const frmCadFrase*>(parentWidget());
    if (titulo.trimmed().isEmpty())
        return tr("Título da frase não pode estar em branco");
    if (ui->ldtFrase->toPlainText().trimmed().isEmpty())
        return tr("Frase não pode estar em branco.");
    // An edited phrase keeps its title, which is itself in the list; that is why the duplicate
    // check below applies to additions alone.
    if (lista && !lista->isAdicionando() && titulo != lista->getTituloOriginal())
        return tr("Título da frase não pode ser alterado");
    if (lista && lista->isAdicionando() && lista->existeTitulo(titulo))
        return tr("Título da frase já utilizado");
    return QString();
}

void frmCadFrasePopUp::on_btnSalvar_clicked()
{
    tituloSalvo = ui->ledtNome->text();
    const QString motivo = recusa(tituloSalvo);
    if (!motivo.isEmpty()) {
        caixas().informacao(this, tr("Frase"), motivo);
        return;
    }
    if (audiosPreDefinidos.contains(tituloSalvo)) {
        caixas().critico(this, tr("Erro"), tr("Existe um áudio pré-definido com o mesmo nome: \"%1\" !").arg(tituloSalvo));
        return;
    }
    accept();
}

void frmCadFrasePopUp::on_btnCancelar_clicked()
{
    // An empty title closes without asking; otherwise the question comes even when nothing was
    // changed.
    if (ui->ledtNome->text().isEmpty()) {
        reject();
        return;
    }
    if (caixas().perguntar(this, tr("Cancelar"), tr("Confirma o cancelamento ? (as alterações serão perdidas)")))
        reject();
}
