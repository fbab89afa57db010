#pragma once
// A modal pick list of named items, each with a 32-bit id; any number may be chosen.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

#include "ui/areas/carregadorlista.h"

class QLabel;
class QPushButton;
class QListWidget;
class QListWidgetItem;

class frmSelecaoListWidget : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelecaoListWidget(QWidget* parent);
    void carregarLista(const QStringList& nomes, const QList<uint32_t>& ids, const QString& titulo);
    // The items of one of the central's lists, read in slices while the dialog is up:
    // "Selecionar" waits for the whole list.
    void carregarDoArmazem(cliConf* conf, listaCentral lista, carregadorLista::fazerItem fazer, const QString& titulo);
    bool carregando() const { return m_carregador && m_carregador->carregando(); }
    QList<QListWidgetItem*> getItensSelecionados() const;
    QListWidget* lista() const { return lstwLista; }

private:
    QLabel* lblNome;
    QListWidget* lstwLista;
    QPushButton* btnSelecionar;
    carregadorLista* m_carregador = nullptr;
};
