#pragma once
// One budget per pass of the GUI thread's event loop, shared by every sliced job. Several jobs
// whose slices fall due in the same pass would each take their whole slice, and the operator
// feels their sum: a slice asks how long it may run (its own budget less what earlier slices of
// the pass spent, never under a quarter of it, so every job still moves) and reports what it
// spent when it ends. The pass ends where the loop is about to wait and where it wakes (a call of
// processEvents by hand signals the latter as it begins: what the caller spent just before counts
// in the pass it starts when it says so with levarAoPasse).
// Off the GUI thread a slice has its whole budget and counts for nothing.
#include <QElapsedTimer>
#include <QtGlobal>
#include <limits>

class turnoLaco
{
public:
    static turnoLaco emMs(qint64 orcamentoMs) { return turnoLaco(emNsDe(orcamentoMs)); }
    static turnoLaco emNs(qint64 orcamentoNs) { return turnoLaco(orcamentoNs); }
    ~turnoLaco();
    turnoLaco(const turnoLaco&) = delete;
    turnoLaco& operator=(const turnoLaco&) = delete;

    bool resta() const { return m_relogio.nsecsElapsed() < m_prazoNs; }
    bool esgotado() const { return !resta(); }
    qint64 prazoNs() const { return m_prazoNs; }
    qint64 prazoMs() const { return m_prazoNs / (1000 * 1000); }
    qint64 nsecsElapsed() const { return m_relogio.nsecsElapsed(); }
    qint64 elapsed() const { return m_relogio.elapsed(); }

    // For a slice kept in a member across calls: what it may run now, and what it spent.
    static qint64 prazoNs(qint64 orcamentoNs);
    static qint64 prazoMs(qint64 orcamentoMs) { return prazoNs(emNsDe(orcamentoMs)) / (1000 * 1000); }
    static void gastou(qint64 ns);
    static void levarAoPasse(qint64 ns);
    static qint64 gastoNoPasse();
    // The GUI thread's own CPU since the pass began, whatever ran (a window's paint, the window
    // system's events): a job that reads as it comes (the network) takes only what is left of
    // its slice after it. 0 off the GUI thread.
    static qint64 cpuNoPasseNs();

private:
    explicit turnoLaco(qint64 orcamentoNs);
    // "All of it" budgets are given as huge numbers of ms.
    static constexpr qint64 emNsDe(qint64 ms)
    {
        return ms > std::numeric_limits<qint64>::max() / (1000 * 1000) ? std::numeric_limits<qint64>::max()
                                                                       : ms * 1000 * 1000;
    }
    static qint64 gastoAgora();

    QElapsedTimer m_relogio;
    qint64 m_prazoNs = 0;
    qint64 m_gastoAntes = 0;  // of the pass, when this slice began
    quint64 m_passe = 0;
    bool m_conta = false;
    turnoLaco* m_externa = nullptr;
};
