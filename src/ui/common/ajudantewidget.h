#pragma once
// A helper that lives as a child of the widget it serves and watches it and its parts (its
// viewport, header, scroll bar, model) through event filters, signals and timers.
//
// A widget's parts are destroyed after the widget has already stopped being what it was: its
// own destructor has run and it is only a QWidget, yet its viewport, header and model still
// send events and signals on their way out, to filters and slots that are still connected. A
// helper reaches into the widget only while `servidoInteiro()` holds: not a call, cast or
// read of the widget or of its parts otherwise. Its watched parts are compared as plain
// `QObject*`, never called to be recognised.
#include <QObject>
#include <QWidget>

class ajudanteWidget : public QObject
{
public:
    explicit ajudanteWidget(QWidget* servido) : QObject(servido), m_classe(servido->metaObject()) {}

protected:
    // The served widget is still at least the class it was when the helper came, so still the
    // view, combo or window the helper holds it as.
    bool servidoInteiro() const { return parent() && parent()->metaObject()->inherits(m_classe); }

private:
    const QMetaObject* const m_classe;
};
