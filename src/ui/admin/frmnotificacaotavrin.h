#pragma once
// The service's notifications: the pending ones, which the dispatcher inserts and removes
// (login list and event 9), and the history searched on demand. The dialog tells the main
// window how the pending count moved.
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

#include "store/notificacaotavrin.h"

class FrameNotificacaoTavrin;
class cliConf;
class tcpClient;
namespace Ui { class frmNotificacaoTavrin; }

class frmNotificacaoTavrin : public QDialog
{
    Q_OBJECT
public:
    frmNotificacaoTavrin(QWidget* parent, cliConf* conf, tcpClient* tcp);
    ~frmNotificacaoTavrin() override;

    FrameNotificacaoTavrin* pendentes() const { return m_pendentes; }
    FrameNotificacaoTavrin* historico() const { return m_historico; }

public slots:
    void insereNotificacaoTavrin(notificacaoTavrin notificacao);
    void insereNotificacoesTavrin(QList<notificacaoTavrin> notificacoes);
    // The count goes down only when a row went.
    void removeNotificacaoTavrin(notificacaoTavrin notificacao);
    void getNotificacaoTavrinOk(notificacaoTavrin notificacao);
    void clearNotificacoes();
    // An empty history over the last 24 hours; the pending rows stay.
    void show();

signals:
    // The change of the pending count, as a 32-bit two's complement value.
    void atualizarNotificacoes(uint32_t cont);

private slots:
    void on_pushOk_clicked();

private:
    std::unique_ptr<Ui::frmNotificacaoTavrin> ui;
    tcpClient* m_tcp;
    FrameNotificacaoTavrin* m_pendentes;
    FrameNotificacaoTavrin* m_historico;
};
