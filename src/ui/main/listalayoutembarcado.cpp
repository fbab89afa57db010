/*
 * Shows a list of lines in a dialog whose two buttons end it as accepted or rejected. The choice
 * is not copied out: it stays in the list widget, so linhaEscolhida and textoEscolhido must be
 * read while the dialog still exists.
 */
#include "ui/main/listalayoutembarcado.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

listaLayoutEmbarcado::listaLayoutEmbarcado(QWidget* parent, const QString& titulo, const QString& rotulo,
                                           const QStringList& linhas, const QString& textoAceitar)
    : QDialog(parent), m_lista(new QListWidget(this))
{
    setWindowTitle(titulo);
    m_lista->setObjectName(QStringLiteral("lstLinhas"));
    m_lista->addItems(linhas);
    auto* aceitar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), textoAceitar, this);
    aceitar->setObjectName(QStringLiteral("btnAceitar"));
    aceitar->setDefault(true);
    auto* fechar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(aceitar, &QPushButton::clicked, this, &QDialog::accept);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(rotulo, this), 0, 0, 1, 2);
    g->addWidget(m_lista, 1, 0, 1, 2);
    g->addWidget(aceitar, 2, 0);
    g->addWidget(fechar, 2, 1);
    resize(420, 360);
}

int listaLayoutEmbarcado::linhaEscolhida() const
{
    // An item can be current without being selected, for instance after Ctrl+click takes the
    // selection off, so both are checked; an empty list has no current item and gives -1.
    return m_lista->currentItem() && m_lista->currentItem()->isSelected() ? m_lista->currentRow() : -1;
}

QString listaLayoutEmbarcado::textoEscolhido() const
{
    const int i = linhaEscolhida();
    // Accepting does not require a choice, so the text can be null even then.
    return i < 0 ? QString() : m_lista->item(i)->text();
}
