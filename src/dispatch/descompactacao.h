#pragma once
// A report's zlib block restored on a worker thread while the event loop runs on: the answer's
// handler returns at once and what follows the block runs from the event loop once terminou()
// comes. The worker inflates a slice at a time and stops between slices when the object goes,
// so destroying it (the dispatcher going away with a report under way) joins it at once.
#include <QByteArray>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class QThread;

class descompactacao : public QObject
{
    Q_OBJECT
public:
    // `tamanho` bytes are expected from `bloco`; `destino` is the buffer, already that size,
    // they go into (allocated by the caller, who reports a failed allocation).
    descompactacao(QByteArray bloco, QByteArray destino, uint32_t tamanho, QObject* pai = nullptr);
    ~descompactacao() override;
    descompactacao(const descompactacao&) = delete;
    descompactacao& operator=(const descompactacao&) = delete;

    void iniciar();
    bool concluida() const { return m_concluida; }
    // Once concluida: whether the block was whole and gave exactly `tamanho` bytes.
    bool restaurado() const { return m_restaurado; }
    // Once concluida: the restored bytes (the block itself is already freed).
    QByteArray tomar() { return std::move(m_destino); }

    // Tests: while held, a worker waits before its first slice until released (or its object
    // goes); a report can then be overtaken by a closed viewer or an ended session.
    static void segurar(bool segura);
    static int emEspera();  // workers waiting for the release

signals:
    void terminou();

private:
    void restaurar();  // on the worker
    void fim();        // back on the object's thread

    QByteArray m_bloco;
    QByteArray m_destino;
    uint32_t m_tamanho;
    std::unique_ptr<QThread> m_trabalho;
    std::atomic<bool> m_parar{false};
    // Written by the worker, read after its end.
    bool m_ok = false;
    unsigned long m_produzidos = 0;
    int m_resultado = 0;
    bool m_concluida = false;
    bool m_restaurado = false;
};

// The blocks of one owner (the dispatcher), each restored on its worker and handed on in the
// order they came: one restored late holds those after it. Made on first use as a child of its
// owner; going with it, it stops and joins the workers still running. While blocks wait it
// counts as a load under way (cargaFatiada).
class filaDescompactacao : public QObject
{
    Q_OBJECT
public:
    using continuacao = std::function<void(bool restaurado, QByteArray dados)>;

    static filaDescompactacao* de(QObject* dono);
    ~filaDescompactacao() override;

    // Starts restoring (see descompactacao); `depois` runs from the event loop once done.
    void adicionar(QByteArray bloco, QByteArray destino, uint32_t tamanho, continuacao depois);
    int pendentes() const { return int(m_fila.size()); }

private:
    explicit filaDescompactacao(QObject* dono);
    void entregar();

    struct item {
        std::unique_ptr<descompactacao> trabalho;
        continuacao depois;
    };
    std::deque<item> m_fila;
};
