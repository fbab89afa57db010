#pragma once
// Base of the windows whose subsystems are not built yet: a hidden dialog with the
// constructor the main window uses, so the object graph of a run is whole. Each later window
// replaces its empty class.
#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;

class janelaPendente : public QDialog
{
    Q_OBJECT
public:
    janelaPendente(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf) {}

protected:
    cliConf* conf;
};
