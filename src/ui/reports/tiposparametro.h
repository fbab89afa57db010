#pragma once
// The kinds of report parameters, one row each: how the kind's widget is built and what it
// gives when the window is read (each value one text). A kind another window brings is one
// more row of the table in tiposparametro.cpp.
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;
class janelaParametros;
struct itemParametro;

struct tipoParametro {
    int tipo;
    // The widget, parented to the window's dialog; nullptr abandons the window.
    QWidget* (*criar)(janelaParametros& janela, const itemParametro& item);
    void (*ler)(janelaParametros& janela, QWidget* widget, QStringList& valores);
    bool ocupaLinha;  // from its column to the last one
    // The lists of the widget that the service sends, asked once the window shows under its
    // loading sign (janelaParametros::montar); the answers it waits on. nullptr: none.
    int (*pedir)(janelaParametros& janela, QWidget* widget) = nullptr;
};
// The row of a kind; nullptr for a kind the window does not know.
const tipoParametro* procurarTipoParametro(int tipo);

// The selection widgets filled from the store. novoCombo gives nullptr when a driver list
// (type 4) finds no driver.
QComboBox* novoCombo(janelaParametros& janela, int tipo);
QListWidget* novoList(janelaParametros& janela, int tipo);
QLineEdit* novoLine(QWidget* pai);
