#pragma once
// The dialogs and menus that ran a loop of their own inside a connection's read: shown while a
// read was under way (apresentadorAdiado::lendo()) as a modal window or a popup, and closed
// from a deeper loop than the one that showed them, so the read waited on them (an exec(): a
// dialog, a message box, a menu, a file dialog) for as long as they stayed open. A modal
// window merely shown there, which lets the read go on, is not one. While this lives it
// watches every window of the program; any found when it goes fails the test under way.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

class lacosNaLeitura : public QObject
{
public:
    lacosNaLeitura();
    ~lacosNaLeitura() override;
    lacosNaLeitura(const lacosNaLeitura&) = delete;
    lacosNaLeitura& operator=(const lacosNaLeitura&) = delete;

    // "class: title" of each one found; a test that opens one inside a read on purpose empties it.
    QStringList encontrados;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct aberta {
        QPointer<QWidget> janela;
        int nivel;  // the loop level it showed at
    };
    QList<aberta> m_abertas;
};
