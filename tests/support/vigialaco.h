#pragma once
// The longest time the event loop went without turning while an action ran (a 10 ms timer, as
// the benches measure it). A FIFO the action must never open is given here: should the loop
// stop turning for a second, a watchdog thread opens it from the other side, so that a reader
// or writer blocked in open() goes on and the test fails on the stall instead of hanging.
// What counts is the stall the program made, working or blocked: the time the thread stood
// ready while the machine's other work held every core (its run-queue wait, from the kernel's
// schedstat) is taken off, so that a loaded machine does not fail the test.
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "esperafila.h"

// The longest stall the operator may meet (a sanitizer build runs everything a few times slower).
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kParadaMaxima = 150;
#else
constexpr qint64 kParadaMaxima = 50;
#endif

class vigiaLaco
{
public:
    explicit vigiaLaco(const QStringList& fifos = QStringList())
    {
        for (const QString& f : fifos)
            m_fifos.push_back(QFile::encodeName(f).toStdString());
        m_tique.setInterval(10);
        m_tique.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tique, &QTimer::timeout, [this] { marcar(); });
        m_relogio.start();
        m_ultimo = m_relogio.elapsed();
        m_esperaUltima = esperaNaFila();
        m_tique.start();
        m_vigia = std::thread([this] { vigiar(); });
    }
    ~vigiaLaco()
    {
        {
            std::lock_guard<std::mutex> trava(m_mutex);
            m_fim = true;
        }
        m_acordar.notify_all();
        m_vigia.join();
        for (int fd : m_leitores)
            ::close(fd);
    }
    // The longest stall in milliseconds, counted up to now.
    qint64 maior()
    {
        marcar();
        return m_maior;
    }

private:
    void marcar()
    {
        const qint64 agora = m_relogio.elapsed();
        const qint64 espera = esperaNaFila();
        m_maior = std::max(m_maior, agora - m_ultimo.load() - (espera - m_esperaUltima));
        m_ultimo = agora;
        m_esperaUltima = espera;
    }

    // The GUI thread's run-queue wait (then the whole wall time counts where none is kept).
    qint64 esperaNaFila() const { return qint64(m_fila.ms()); }

    void vigiar()
    {
        std::unique_lock<std::mutex> trava(m_mutex);
        while (!m_acordar.wait_for(trava, std::chrono::milliseconds(20), [this] { return m_fim; })) {
            for (int fd : m_leitores) {  // a writer let through is drained, so it never blocks again
                char lixo[4096];
                while (::read(fd, lixo, sizeof lixo) > 0) {
                }
            }
            const qint64 agora = m_relogio.elapsed();
            if (agora - m_ultimo.load() < 1000 || agora - m_resgate < 1000)
                continue;
            m_resgate = agora;
            for (const std::string& f : m_fifos) {
                // A reader waiting in open() takes this writer and reads its end at once.
                const int escritor = ::open(f.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (escritor >= 0) {
                    ::close(escritor);
                    continue;
                }
                // Otherwise a writer may be waiting for a reader.
                const int leitor = ::open(f.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (leitor >= 0)
                    m_leitores.push_back(leitor);
            }
        }
    }

    QTimer m_tique;
    QElapsedTimer m_relogio;
    std::atomic<qint64> m_ultimo{0};
    qint64 m_esperaUltima = 0;
    esperaFila m_fila;  // made where the watcher is, on the GUI thread: that thread's wait
    qint64 m_maior = 0;
    std::vector<std::string> m_fifos;
    std::vector<int> m_leitores;
    qint64 m_resgate = -1000;
    std::mutex m_mutex;
    std::condition_variable m_acordar;
    bool m_fim = false;
    std::thread m_vigia;
};
