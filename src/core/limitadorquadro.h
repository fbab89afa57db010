#pragma once
// Runs a piece of work at most once per display frame (or a longer interval), however often it
// is asked for: the first request runs it at the next pass of the event loop, requests
// meanwhile join it. Work that costs more than a frame waits a few times its own duration
// between runs, so it never takes more than a fraction of the time while a flood lasts.
#include <QElapsedTimer>
#include <QObject>
#include <functional>

class QTimer;

class limitadorQuadro : public QObject
{
    Q_OBJECT
public:
    static constexpr int kQuadroMs = 33;

    // `intervaloMinimoMs`: the least time between two runs.
    limitadorQuadro(QObject* parent, std::function<void()> trabalho, int intervaloMinimoMs = kQuadroMs);

    void agendar();
    // Runs the pending work now (nothing when none is pending).
    void executarPendente();
    bool pendente() const;

private:
    void executar();

    std::function<void()> m_trabalho;
    QTimer* m_timer;
    QElapsedTimer m_ultimo;  // start of the last run
    qint64 m_intervaloMs = 0;
    int m_minimoMs;
};
