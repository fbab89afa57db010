#include "core/leitorfrota.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "core/cliconf.h"

namespace {
// Slices read in one turn of the event loop while it has taken less than this.
constexpr qint64 kTurnoNs = 10 * 1000 * 1000;
}  // namespace

leitorFrota::leitorFrota(QObject* parent, cliConf* conf, int porFatia)
    : QObject(parent), conf(conf), porFatia(std::max(1, porFatia)), proxima(new QTimer(this))
{
    proxima->setSingleShot(true);
    proxima->setInterval(0);
    connect(proxima, &QTimer::timeout, this, &leitorFrota::lerFatias);
}

void leitorFrota::ler()
{
    proxima->stop();
    ++leitura;
    m_lendo = true;
    ultimoId = 0;
    lidos.clear();
    if (lerFatia())
        proxima->start();
    else
        terminar();
}

void leitorFrota::lerFatias()
{
    QElapsedTimer turno;
    turno.start();
    bool resta;
    do
        resta = lerFatia();
    while (resta && turno.nsecsElapsed() < kTurnoNs);
    if (resta)
        proxima->start();
    else  // the sort and what the window makes of it, in a turn of their own
        QTimer::singleShot(0, this, [this, esta = leitura] {
            if (esta == leitura)
                terminar();
        });
}

// By id, so a vehicle added or removed between slices neither stops the walk nor comes twice.
bool leitorFrota::lerFatia()
{
    QList<dadosVeiculo> fatia = conf->getVeiculosDepois(ultimoId, porFatia);
    if (fatia.isEmpty())
        return false;
    ultimoId = fatia.last().getVeioid();
    for (dadosVeiculo& v : fatia)
        lidos.append(std::move(v));
    return fatia.size() == porFatia;
}

// The store's order of veiplaca (its bytes), ties by id.
void leitorFrota::terminar()
{
    std::vector<QByteArray> placas;
    placas.reserve(size_t(lidos.size()));
    for (const dadosVeiculo& v : qAsConst(lidos))
        placas.push_back(v.getVeiplaca().toUtf8());
    std::vector<int> ordem(placas.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return placas[size_t(a)] < placas[size_t(b)]; });
    QVector<dadosVeiculo> ordenados;
    ordenados.reserve(lidos.size());
    for (int i : ordem)
        ordenados.append(std::move(lidos[i]));
    lidos = std::move(ordenados);
    m_lendo = false;
    emit pronto();
}

QVector<dadosVeiculo> leitorFrota::tomar()
{
    return std::exchange(lidos, {});
}
