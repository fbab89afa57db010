/*
 * Shows a list of lines with an accepting and a closing button; the caller reads the choice after
 * the dialog ends.
 */
#include "ui/macros/dialogolayoutembarcado.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

dialogoLayoutEmbarcado::dialogoLayoutEmbarcado(QWidget* parent, const QString& titulo, const QString& rotulo,
                                               const QStringList& linhas, const QString& textoAceitar)
    : QDialog(parent)
{
    setWindowTitle(titulo);
    lista = new QListWidget(this);
    lista->setObjectName(QStringLiteral("lstLinhas"));
    lista->addItems(linhas);
    auto* aceitar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), textoAceitar, this);
    aceitar->setObjectName(QStringLiteral("btnAceitar"));
    // Enter triggers this button. Accepting does not require a chosen line, so the caller must
    // still handle -1 or an empty text.
    aceitar->setDefault(true);
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(aceitar, &QPushButton::clicked, this, &QDialog::accept);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto* grade = new QGridLayout(this);
    grade->addWidget(new QLabel(rotulo, this), 0, 0, 1, 2);
    grade->addWidget(lista, 1, 0, 1, 2);
    grade->addWidget(aceitar, 2, 0);
    grade->addWidget(fechar, 2, 1);
}

int dialogoLayoutEmbarcado::linhaEscolhida() const
{
    // A row can be current without being selected, for instance when the list merely receives the
    // focus, so both are checked before a row counts as chosen.
    return lista->currentItem() && lista->currentItem()->isSelected() ? lista->currentRow() : -1;
}

QString dialogoLayoutEmbarcado::textoEscolhido() const
{
    // The row is tested first because item(-1) would give a null pointer.
    const int i = linhaEscolhida();
    return i < 0 ? QString() : lista->item(i)->text();
}
