/*
 * An application-wide event filter notes each modal window or popup shown during a read with the
 * loop level of that moment, compares the level when it hides, and reports the deeper ones at
 * destruction.
 */
#include "lacosnaleitura.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <algorithm>

#include "platform/apresentadoradiado.h"

lacosNaLeitura::lacosNaLeitura()
{
    qApp->installEventFilter(this);
}

lacosNaLeitura::~lacosNaLeitura()
{
    qApp->removeEventFilter(this);
    if (encontrados.isEmpty())
        return;
    const QByteArray o = (QStringLiteral("ran a loop of its own inside a connection's read: ")
                          + encontrados.join(QStringLiteral("; "))).toUtf8();
    // QTest::qFail needs a test function under way; outside one the finding goes to the log
    // instead.
    if (QTest::currentTestFunction())
        QTest::qFail(o.constData(), __FILE__, __LINE__);
    else
        qCritical("%s", o.constData());
}

bool lacosNaLeitura::eventFilter(QObject* o, QEvent* e)
{
    if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || !o->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow())
        return false;
    const int nivel = QThread::currentThread()->loopLevel();
    if (e->type() == QEvent::Show) {
        // An entry whose window was destroyed holds a null pointer that no later Hide can match,
        // so it goes first.
        m_abertas.erase(std::remove_if(m_abertas.begin(), m_abertas.end(), [](const aberta& a) { return !a.janela; }),
                        m_abertas.end());
        if (apresentadorAdiado::lendo() && (w->testAttribute(Qt::WA_ShowModal) || w->windowType() == Qt::Popup))
            m_abertas << aberta{w, nivel};
        return false;
    }
    for (int i = 0; i < m_abertas.size(); ++i) {
        if (m_abertas.at(i).janela != w)
            continue;
        // With exec(), Show arrives at level 1, say, and Hide at 2, so it counts; shown and closed
        // at 1, it does not.
        if (nivel > m_abertas.at(i).nivel && apresentadorAdiado::lendo())
            encontrados << QLatin1String(w->metaObject()->className()) + QStringLiteral(": ") + w->windowTitle();
        m_abertas.removeAt(i);
        break;
    }
    return false;
}
