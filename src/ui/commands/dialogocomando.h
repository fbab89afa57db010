#pragma once
// A command's parameter dialog, built in code for one request: modal over the grid, with a
// button "&Ok" that accepts and "&Cancelar" that rejects; the caller lays out its rows. It opens
// with the keyboard on its first field as laid out, the buttons last in the tab order: the
// buttons are made before the fields, and "&Ok" would take typed keys and a space otherwise.
#include <QDialog>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;

class dialogoComando : public QDialog
{
    Q_OBJECT
public:
    dialogoComando(QWidget* grade, const QString& titulo);

    // A whole-number box stepping by 1 (object name "valor"); an empty hint sets none.
    QSpinBox* novaCaixa(int minimo, int maximo, int inicial, const QString& dica = QString());
    QLabel* novoRotulo(const QString& texto);
    // "Desativar" (object name "desativar"): while it is ticked the given widgets are disabled.
    QCheckBox* novoDesativar(std::initializer_list<QWidget*> desligados);
    // A row with a stretch, "&Ok", "&Cancelar" and a stretch.
    QHBoxLayout* linhaBotoes();
    // Runs the dialog; true when it was accepted.
    bool executar();

    QPushButton* const ok;
    QPushButton* const cancelar;

protected:
    void showEvent(QShowEvent* evento) override;
};
