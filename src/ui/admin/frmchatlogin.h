#pragma once
// The chat dialog.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class frmChatLogin : public janelaPendente
{
    Q_OBJECT
public:
    frmChatLogin(QWidget* parent, const QString& endereco, cliConf* conf)
        : janelaPendente(parent, conf), m_endereco(endereco) {}

    QString endereco() const { return m_endereco; }

public slots:
    void mostraTelaLogin(const QString& = QString()) {}

private:
    QString m_endereco;
};
