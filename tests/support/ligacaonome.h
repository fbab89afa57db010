#pragma once
// Wires a window to a headless client by name, as the main window's rows do: every request
// signal to the main connection's slot of the same signature, and every dispatcher signal to the
// window's slot of the same signature. Returns the number of connections made.
#include <QMetaMethod>
#include <QObject>

inline int ligarPorNome(QObject* emissor, QObject* receptor)
{
    int n = 0;
    const QMetaObject* me = emissor->metaObject();
    const QMetaObject* mr = receptor->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < me->methodCount(); ++i) {
        const QMetaMethod sinal = me->method(i);
        if (sinal.methodType() != QMetaMethod::Signal)
            continue;
        const int j = mr->indexOfSlot(sinal.methodSignature().constData());
        if (j >= 0 && QObject::connect(emissor, sinal, receptor, mr->method(j)))
            ++n;
    }
    return n;
}

// The window's requests to the connection, the dispatcher's answers to the window.
template <class C>
int ligarJanela(QObject* janela, C& cliente)
{
    return ligarPorNome(janela, cliente.principal) + ligarPorNome(cliente.cmds, janela);
}
