#pragma once
// Runs `f` on the first modal dialog of class T from inside its own loop, however late it opens
// (some open only once a service's answer is read): a timer looks for it at every turn of
// whichever loop runs, the dialog's own included, and goes once it found it.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

template <class T>
void noModal(std::function<void(T*)> f)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            t->stop();
            t->deleteLater();
            f(d);
        }
    });
    t->start();
}

// Runs `f` on the first message box that shows `texto`, from inside its own loop, however late
// it opens; the box may be under another by then (a box opened over it). It looks for as long as
// the timer returned lives.
[[nodiscard]] inline std::unique_ptr<QTimer> naCaixa(const QString& texto, std::function<void(QMessageBox*)> f)
{
    auto t = std::make_unique<QTimer>();
    t->setInterval(5);
    QTimer* p = t.get();
    QObject::connect(p, &QTimer::timeout, [p, f, texto] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* caixa = qobject_cast<QMessageBox*>(w);
            if (!caixa || !caixa->isVisible() || caixa->text() != texto)
                continue;
            p->stop();
            f(caixa);
            return;
        }
    });
    t->start();
    return t;
}

// Clicks the box's OK with the mouse, as the operator does; true once the click closed it.
// A box the click did not close is closed all the same (false), so the test goes on.
inline bool clicarOk(QMessageBox* caixa)
{
    QAbstractButton* ok = caixa->button(QMessageBox::Ok);
    QTest::mouseClick(caixa->windowHandle(), Qt::LeftButton, Qt::NoModifier, ok->mapTo(caixa, ok->rect().center()));
    if (QTest::qWaitFor([caixa] { return !caixa->isVisible(); }, kEspera))
        return true;
    caixa->done(QMessageBox::Ok);
    return false;
}

// "title: text" of each message box on screen.
inline QStringList caixasNaTela()
{
    QStringList r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<QMessageBox*>(w); c && c->isVisible())
            r << c->windowTitle() + QStringLiteral(": ") + c->text();
    return r;
}

// Closes every message box on screen but `c`: one left under it would hold the test in its
// loop.
inline void fecharOutras(QMessageBox* c)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* outra = qobject_cast<QMessageBox*>(w); outra && outra != c && outra->isVisible())
            outra->done(QMessageBox::Ok);
}
