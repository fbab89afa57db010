#pragma once
// The local KML server of the globe viewer. Not built yet: it listens nowhere.
#include <QObject>

class cliConf;

class miniServidor : public QObject
{
    Q_OBJECT
public:
    miniServidor(QObject* parent, cliConf* conf) : QObject(parent), conf(conf) {}

private:
    cliConf* conf;
};
