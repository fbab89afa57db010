#pragma once
// The bound of a wait on the service. It measures the service's silence, never the operator's
// reading time: while a box or dialog of the client's own is up (the presenter's, told through
// apresentador::naTela), every bound stands still, and once the last one closes each goes on
// with what it had left. A box opened in the middle of a load holds what the load does next
// for as long as the operator reads it; the service is not silent meanwhile.
//
// Every wait's bound is one of these (esperaAbertura, esperaResposta, esperaEnvio,
// listasCompletas and the windows' own steps); it reads as a single-shot QTimer does.
#include <QObject>
#include <QtGlobal>

class QTimer;

class limiteEspera : public QObject
{
    Q_OBJECT
public:
    explicit limiteEspera(QObject* pai = nullptr, int ms = 0);
    ~limiteEspera() override;

    // A bound under way starts again with it, from now (as a running QTimer does).
    void setInterval(int ms);
    int interval() const { return m_intervalo; }
    void start();  // interval() from now
    void start(int ms);
    void stop();
    // Under way: running, or standing still while a box is up.
    bool isActive() const { return m_ativo; }
    // What is left of it, in the silence clock's milliseconds (0 when not under way).
    int restante() const;

    // The clock of the service's silence: milliseconds that stand still while a box is up.
    static qint64 agora();
    // A box of the client's own opened and closed (nested boxes count each): the first stands
    // every bound still, the last to close lets them all run again.
    static void pausar();
    static void retomar();
    static bool pausado();

signals:
    void timeout();

private:
    void armar();
    void vencer();

    QTimer* m_relogio;
    qint64 m_prazo = 0;  // when it runs out, on agora()'s clock
    int m_intervalo;
    bool m_ativo = false;
};
