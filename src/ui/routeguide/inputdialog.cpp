/*
 * Asks for one short text in a modal dialog and returns it as a string, with a marker character
 * appended when the rule box is ticked. The static getText builds the dialog, runs it and deletes
 * it; the constructor sets the limits, and the text slot keeps the OK button in step with the
 * typing.
 */
#include "ui/routeguide/inputdialog.h"

#include <QPointer>
#include <QRegExpValidator>

#include "ui/routeguide/frmrotogramafalado.h"
#include "ui_inputdialog.h"

const char* const InputDialog::kPadraoNome = "(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)";

InputDialog::InputDialog(QWidget* parent, const QString& titulo, const QString& rotulo, int tamanhoMaximo,
                         const QString& inicial)
    : QDialog(parent), ui(new Ui::InputDialog)
{
    ui->setupUi(this);
    connect(ui->btnOk, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QAbstractButton::clicked, this, &QDialog::reject);
    // The pattern also accepts an empty text, so the OK button is what demands a name.
    ui->lineEdit->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(kPadraoNome)), this));
    ui->lineEdit->setText(inicial);
    ui->lineEdit->setMaxLength(tamanhoMaximo);
    // Setting an empty text emits no textChanged, so the first state of the button is set here.
    ui->btnOk->setEnabled(!inicial.trimmed().isEmpty());  // blanks name nothing
    ui->label->setText(rotulo);
    setWindowTitle(titulo);
    auto* janela = qobject_cast<frmRotogramaFalado*>(parent);
    ui->ckbComRegra->setVisible(janela && janela->isAdicionandoGrupo());
}

InputDialog::~InputDialog() { delete ui; }

void InputDialog::on_lineEdit_textChanged(const QString& texto) { ui->btnOk->setEnabled(!texto.trimmed().isEmpty()); }

QString InputDialog::getText(QWidget* parent, const QString& titulo, const QString& rotulo, int tamanhoMaximo,
                             const QString& inicial)
{
    QPointer<InputDialog> d = new InputDialog(parent, titulo, rotulo, tamanhoMaximo, inicial);
    if (parent)
        connect(parent, SIGNAL(rejected()), d, SLOT(reject()));
    const bool aceito = d->exec() == QDialog::Accepted;
    // The parent may delete the dialog while exec() runs; the guarded pointer is then null.
    if (!d)
        return QString();
    const QString texto = aceito ? d->ui->lineEdit->text() : QString();
    const bool regra = d->ui->ckbComRegra->isChecked();
    delete d;
    return regra ? texto + kMarcaRegra : texto;
}
