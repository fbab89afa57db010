/*
 * Shows a modal list from which several items can be picked and hands back the chosen rows. The
 * list is filled either at once, from names and ids the caller already holds, or gradually, by a
 * loader that turns stored rows into items with a function from the caller. One of the two fills
 * is called before exec(), and the selection is read after the dialog is accepted, while it still
 * exists.
 */
#include "ui/onboard/frmselecaolistwidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSelecaoListWidget::frmSelecaoListWidget(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgSelecaoListWidget"));
    setWindowTitle(QCoreApplication::translate("dlgSelecaoListWidget", "Dialog"));
    resize(400, 300);
    auto* v = new QVBoxLayout(this);
    v->setSpacing(6);
    v->setContentsMargins(9, 9, 9, 9);
    lblNome = new QLabel(QCoreApplication::translate("dlgSelecaoListWidget", "Nome:"));
    lblNome->setObjectName(QStringLiteral("lblNome"));
    lstwLista = new QListWidget;
    lstwLista->setObjectName(QStringLiteral("lstwLista"));
    // Each click toggles one row, so several can be chosen without holding a key.
    lstwLista->setSelectionMode(QAbstractItemView::MultiSelection);
    lstwLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* selecionar = btnSelecionar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")),
                                       QCoreApplication::translate("dlgSelecaoListWidget", "Selecionar"));
    selecionar->setObjectName(QStringLiteral("btnSelecionar"));
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                                     QCoreApplication::translate("dlgSelecaoListWidget", "Cancelar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    botoes->addStretch();
    botoes->addWidget(selecionar);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    v->addWidget(lblNome);
    v->addWidget(lstwLista);
    v->addLayout(botoes);
    connect(selecionar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSelecaoListWidget::carregarLista(const QStringList& nomes, const QList<uint32_t>& ids, const QString& titulo)
{
    setWindowTitle(titulo);
    lblNome->setText(titulo + QLatin1Char(':'));
    lstwLista->setUpdatesEnabled(false);
    lstwLista->clear();
    for (int i = 0; i < nomes.size(); ++i) {
        auto* item = new QListWidgetItem(nomes.at(i));
        // value() gives 0 when there are fewer ids than names, where at() would go out of range.
        item->setData(Qt::UserRole, ids.value(i));
        lstwLista->addItem(item);
    }
    lstwLista->setUpdatesEnabled(true);
}

void frmSelecaoListWidget::carregarDoArmazem(cliConf* conf, listaCentral lista, carregadorLista::fazerItem fazer,
                                             const QString& titulo)
{
    setWindowTitle(titulo);
    lblNome->setText(titulo + QLatin1Char(':'));
    // A loader left from an earlier fill is dropped before another one works on the same list.
    delete m_carregador;
    lstwLista->setLayoutMode(QListView::Batched);
    m_carregador = new carregadorLista(lstwLista, conf, lista, std::move(fazer));
    // Disabled and connected before carregar() starts, so the end of the load cannot be missed
    // even if it comes during that call.
    btnSelecionar->setEnabled(false);
    connect(m_carregador, &carregadorLista::carregada, btnSelecionar, [this] { btnSelecionar->setEnabled(true); });
    m_carregador->carregar();
}

QList<QListWidgetItem*> frmSelecaoListWidget::getItensSelecionados() const
{
    // The pointers still belong to the list: copy what is needed from them before the dialog is
    // destroyed.
    return lstwLista->selectedItems();
}
