#pragma once
// A job that would hold the event loop too long runs on a worker thread while the loop keeps
// turning; the caller gets control back when it is done, with the job's results in its own
// variables. The job must touch nothing the GUI thread uses meanwhile (never the store).
#include <QEventLoop>
#include <QThread>
#include <functional>
#include <memory>

class trabalhoParalelo
{
public:
    static void executar(const std::function<void()>& trabalho)
    {
        std::unique_ptr<QThread> linha(QThread::create(trabalho));
        QEventLoop laco;
        QObject::connect(linha.get(), &QThread::finished, &laco, &QEventLoop::quit, Qt::QueuedConnection);
        linha->start();
        laco.exec();
        linha->wait();
    }
};
