#include "platform/entradaoperador.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <atomic>

#include "platform/eventosentrada.h"

namespace {

std::atomic<quint64> g_ultima{0};
std::atomic<quint64> g_atual{0};

bool noFioDaAplicacao()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// An application-wide filter sees each event as its delivery begins; it never keeps one.
class vigia : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const QEvent::Type tipo = e->type();
        if (eventoDeEntrada(tipo))
            g_atual = ++g_ultima;  // only the application's thread writes them
        else if (tipo == QEvent::Timer || tipo == QEvent::MetaCall || tipo == QEvent::SockAct
                 || tipo == QEvent::SockClose)
            g_atual = 0;
        return false;
    }
};

}  // namespace

void entradaOperador::instalar()
{
    static QPointer<vigia> instalado;
    if (instalado || !noFioDaAplicacao())
        return;
    QCoreApplication* app = QCoreApplication::instance();
    instalado = new vigia(app);
    app->installEventFilter(instalado);
}

// Off the application's thread nothing is the operator's doing.
quint64 entradaOperador::atual()
{
    return noFioDaAplicacao() ? g_atual.load() : 0;
}

quint64 entradaOperador::ultima()
{
    return g_ultima;
}
