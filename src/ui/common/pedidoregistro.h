#pragma once
// A list window's request for one record whose answer opens an editor or a dialog on it. What
// was asked (the record, the mode: edit, copy, new) travels as the request's ticket parameters,
// so the answer opens that, never what is chosen when it comes. While the answer is out the
// window waits under its sign (esperaResposta::bloquear): its exits usable, every other control
// off, the bound running (its box says to try again, as a load's does), one request at a time.
// A refusal, the bound, the session's end or the window closed end the wait, and its answer,
// when it comes after, opens nothing.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class QWidget;
class cliConf;
class esperaResposta;

class pedidoRegistro : public QObject
{
    Q_OBJECT
public:
    // The window's own, made on first use.
    static pedidoRegistro* de(QWidget* janela, cliConf* conf);

    // Sends what `emitir` emits unless a request of it still waits (false: nothing sent). The
    // window waits once the request took its ticket (true); one that took none (no connection,
    // no right), or a window not on screen, waits for nothing and its answer opens nothing.
    bool pedir(const std::function<void()>& emitir);
    // Whether `ticket` is the request waited for, its window open.
    bool aceita(uint16_t ticket) const;
    // What the answer opens opens now: the wait ends. False when it ended otherwise first (the
    // window closed, a refusal, the bound): nothing is to open.
    bool concluir(uint16_t ticket);
    bool aguardando() const;
    // The wait itself (tests shorten its bound).
    esperaResposta* espera() const { return m_espera; }

private:
    pedidoRegistro(QWidget* janela, cliConf* conf);

    QWidget* m_janela;
    cliConf* m_conf;
    esperaResposta* m_espera;
    uint16_t m_bilhete = 0;
};
