#pragma once
// The service's notifications.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include "ui/main/janelapendente.h"

class tcpClient;

class frmNotificacaoTavrin : public janelaPendente
{
    Q_OBJECT
public:
    frmNotificacaoTavrin(QWidget* parent, cliConf* conf, tcpClient* conexao)
        : janelaPendente(parent, conf) { Q_UNUSED(conexao) }

public slots:
    void clearNotificacoes() {}

signals:
    void atualizarNotificacoes(uint32_t quantidade);
};
