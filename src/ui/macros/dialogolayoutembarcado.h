#pragma once
// The list of what a vehicle carries on board (a TMCD layout's macros, an AVL layout's lines):
// a label, the lines and two buttons, the first accepting with the chosen line. The main
// window builds one per display and runs it until it is closed.
#include <QDialog>
#include <QStringList>

class QListWidget;

class dialogoLayoutEmbarcado : public QDialog
{
    Q_OBJECT
public:
    dialogoLayoutEmbarcado(QWidget* parent, const QString& titulo, const QString& rotulo, const QStringList& linhas,
                           const QString& textoAceitar);

    int linhaEscolhida() const;  // -1 when none is chosen
    QString textoEscolhido() const;

private:
    QListWidget* lista;
};
