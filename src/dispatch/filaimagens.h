#pragma once
// Map pictures decoded on a worker: a big one held the event loop for tens of ms. Each result
// is handed back on the owner's thread in the order the pictures arrived, whatever order the
// workers finish in.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>

class filaImagens : public QObject
{
    Q_OBJECT
public:
    // `pronto` gets the picture, null when the bytes are no picture.
    using entrega = std::function<void(QImage)>;

    // The queue of `dono`, made on first use; it lives as long as `dono`.
    static filaImagens* de(QObject* dono);

    void decodificar(QByteArray bytes, entrega pronto);
    bool vazia() const { return m_pendentes.empty(); }

private:
    explicit filaImagens(QObject* dono);
    struct pendente;
    void entregarProntas();

    std::deque<std::shared_ptr<pendente>> m_pendentes;
};
