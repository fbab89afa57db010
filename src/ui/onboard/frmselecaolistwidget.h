#pragma once
// A modal pick list of named items, each with a 32-bit id; any number may be chosen.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

class QLabel;
class QListWidget;
class QListWidgetItem;

class frmSelecaoListWidget : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelecaoListWidget(QWidget* parent);
    void carregarLista(const QStringList& nomes, const QList<uint32_t>& ids, const QString& titulo);
    QList<QListWidgetItem*> getItensSelecionados() const;
    QListWidget* lista() const { return lstwLista; }

private:
    QLabel* lblNome;
    QListWidget* lstwLista;
};
