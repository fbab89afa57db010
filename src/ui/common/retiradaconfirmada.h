#pragma once
// A row a list window's delete names leaves the list only on the service's word: once the
// service accepts the delete. A refused delete, one never answered or one of a session gone
// leaves the list as it was (the refusal's own box says why). The main window hands every
// acceptance and refusal here, as it does to the batches (esperaEnvio).
#include <QList>
#include <QObject>
#include <cstdint>
#include <functional>

class QListWidget;
class QWidget;
class cliConf;

class retiradaConfirmada : public QObject
{
    Q_OBJECT
public:
    using retirar = std::function<void(uint32_t id)>;

    // The delete is request `codigo` of `dono`; once accepted, `fazer` takes its id's row out
    // (or, for `lista`, the item whose Qt::UserRole is that id).
    retiradaConfirmada(QWidget* dono, cliConf* conf, uint16_t codigo, retirar fazer);
    retiradaConfirmada(QWidget* dono, cliConf* conf, uint16_t codigo, QListWidget* lista);
    ~retiradaConfirmada() override;

    // The delete of `id` from `lista` sent through `emitir`, by the one of `dono` for `codigo`
    // (made on first use).
    static void enviar(QWidget* dono, cliConf* conf, uint16_t codigo, QListWidget* lista, uint32_t id,
                       const std::function<void()>& emitir);
    // Called as the delete of `id` is sent: the service answers a connection's requests in
    // order, so an answer whose request does not carry the id takes the oldest sent.
    void enviada(uint32_t id);
    static void tirarDaLista(QListWidget* lista, uint32_t id);

    static void aceito(cliConf* conf, uint16_t comando, uint16_t ticket);
    // A refusal, or an answer that could not be read: the row stays.
    static void recusado(cliConf* conf, uint16_t comando, uint16_t ticket);
    static void sessaoEncerrada();  // nothing sent before is answered any more

private:
    // The pending id the answer of `ticket` is for; 0 when it is none of this one's.
    uint32_t tomar(uint16_t comando, uint16_t ticket);

    QWidget* m_dono;
    cliConf* m_conf;
    uint16_t m_codigo;
    retirar m_retirar;
    QList<uint32_t> m_enviadas;  // oldest first
};
