#pragma once
// The list a vehicle's on-board layout shows in: a label with the layout's name, its lines,
// a button that accepts with the chosen line and "&Fechar". Its caller runs it again after
// each accepted line until it is closed.
#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;

class listaLayoutEmbarcado : public QDialog
{
    Q_OBJECT
public:
    listaLayoutEmbarcado(QWidget* parent, const QString& titulo, const QString& rotulo, const QStringList& linhas,
                         const QString& textoAceitar);

    int linhaEscolhida() const;  // -1 when none is chosen
    QString textoEscolhido() const;

private:
    QListWidget* m_lista;
};
