#pragma once
// Reads every vehicle of the store without holding the event loop: the first slice in the call
// itself (a small fleet is there at once), the rest by id between turns of the event loop, a
// few slices per turn. pronto() fires once the fleet is whole; tomar() then gives it in plate
// order, as cliConf::getVeiculos() does. A new ler() drops a read under way and starts over.
// A reader that uses the vehicles as they come takes them at each avancou() instead.
#include <QObject>
#include <QVector>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "store/dadosveiculo.h"

class QTimer;
class cliConf;

class leitorFrota : public QObject
{
    Q_OBJECT
public:
    // Slices of a few hundred: a turn overshoots its budget by at most one.
    explicit leitorFrota(QObject* parent, cliConf* conf, int porFatia = 200);

    // porPlaca false: tomar() gives them by id, and the sort is not paid for.
    void ler(bool porPlaca = true);
    bool lendo() const { return m_lendo; }
    // Drops a read under way: no pronto() for it, its records freed off the event loop.
    void parar();
    // The fleet of the last finished read, by plate; empty before pronto() and once taken.
    QVector<dadosVeiculo> tomar();
    // While reading: what has come since the last call, by id; taken from the read.
    QVector<dadosVeiculo> tomarLidos();
    // A taken fleet freed a slice per turn (descarteFatiado); from a worker it is handed to the
    // GUI thread.
    static void descartar(QVector<dadosVeiculo>&& frota);
    // Keeps, in their order, the records fica accepts; takes the others out, in order, to be
    // freed with descartar. Touches only the records: a worker may run it.
    template <typename Predicado>
    static QVector<dadosVeiculo> separar(QVector<dadosVeiculo>& frota, Predicado fica)
    {
        const auto fim = std::stable_partition(frota.begin(), frota.end(), fica);
        QVector<dadosVeiculo> outros;
        outros.reserve(int(frota.end() - fim));
        std::move(fim, frota.end(), std::back_inserter(outros));
        frota.erase(fim, frota.end());
        return outros;
    }

signals:
    // After the slices of a turn (and of the first one, inside ler()), before pronto().
    void avancou();
    void pronto();

private:
    void lerFatias();
    bool lerFatia();  // false once the store has no more
    void terminar(bool jaAgora = true);  // jaAgora false: by plate, sorted on a worker

    cliConf* conf;
    const int porFatia;
    QTimer* proxima;
    bool m_lendo = false;
    uint32_t ultimoId = 0;
    int leitura = 0;  // a read started again drops the end of an older one
    bool porPlaca = true;
    QList<QList<dadosVeiculo>> fatias;  // as read, by id
    QVector<dadosVeiculo> prontos;
};
