/*
 * Shows progress and an optional cancel button, both hidden at first, and vetoes close events
 * until the owner's flag allows them.
 */
#include "ui/common/embarqueaguarde.h"

#include <QCloseEvent>
#include <QPushButton>

#include "ui_embarqueaguarde.h"

EmbarqueAguarde::EmbarqueAguarde(QWidget* parent)
    : QDialog(parent), ui(new Ui::EmbarqueAguarde)
{
    ui->setupUi(this);
    ui->pBProgresso->hide();
    ui->btnCancelar->hide();
    // reject() hides the dialog without a close event, so the veto in closeEvent() does not stop
    // it.
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

EmbarqueAguarde::~EmbarqueAguarde()
{
    delete ui;
}

void EmbarqueAguarde::setBarraProgressoVisivel(bool visivel) { ui->pBProgresso->setVisible(visivel); }
// QProgressBar ignores a value outside its range, so a larger maximum must be set first.
void EmbarqueAguarde::setProgresso(int valor) { ui->pBProgresso->setValue(valor); }
void EmbarqueAguarde::setProgressoMaximo(int maximo) { ui->pBProgresso->setMaximum(maximo); }
void EmbarqueAguarde::setFormatoProgresso(const QString& formato) { ui->pBProgresso->setFormat(formato); }

void EmbarqueAguarde::setCancelavel(bool cancelavel) { ui->btnCancelar->setVisible(cancelavel); }
QPushButton* EmbarqueAguarde::botaoCancelar() const { return ui->btnCancelar; }

// QDialog's own handler would call reject(); bypassing it, an allowed close emits no rejected().
void EmbarqueAguarde::closeEvent(QCloseEvent* event)
{
    if (m_podeFechar)
        event->accept();
    else
        event->ignore();
}
