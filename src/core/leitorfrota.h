#pragma once
// Reads every vehicle of the store without holding the event loop: the first slice in the call
// itself (a small fleet is there at once), the rest by id between turns of the event loop, a
// few slices per turn. pronto() fires once the fleet is whole; tomar() then gives it in plate
// order, as cliConf::getVeiculos() does. A new ler() drops a read under way and starts over.
#include <QObject>
#include <QVector>
#include <cstdint>

#include "store/dadosveiculo.h"

class QTimer;
class cliConf;

class leitorFrota : public QObject
{
    Q_OBJECT
public:
    explicit leitorFrota(QObject* parent, cliConf* conf, int porFatia = 500);

    void ler();
    bool lendo() const { return m_lendo; }
    // The fleet of the last finished read, by plate; empty before pronto() and once taken.
    QVector<dadosVeiculo> tomar();

signals:
    void pronto();

private:
    void lerFatias();
    bool lerFatia();  // false once the store has no more
    void terminar();

    cliConf* conf;
    const int porFatia;
    QTimer* proxima;
    bool m_lendo = false;
    uint32_t ultimoId = 0;
    int leitura = 0;  // a read started again drops the end of an older one
    QVector<dadosVeiculo> lidos;
};
