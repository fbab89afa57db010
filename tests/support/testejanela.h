#pragma once
// The fixture of a test program that drives list windows through the whole main window against
// the simulator: a main window of its own for each test function, its boxes printed when the
// function failed.
#include <QObject>
#include <QString>
#include <memory>

#include "janelasim.h"

class QWidget;

class testeJanela : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<janelaSim> m_j;

    // Logged in (unless the test did), the window of class `classe` the main window made, opened
    // as its menu entry opens it and loaded, the link idle after it; nullptr when it never got
    // there.
    QWidget* abrirCarregada(const QString& classe);

private slots:
    void initTestCase();
    void init();
    void cleanup();
};
