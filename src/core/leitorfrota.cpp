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

void leitorFrota::ler(bool ordenar)
{
    proxima->stop();
    ++leitura;
    m_lendo = true;
    porPlaca = ordenar;
    ultimoId = 0;
    fatias.clear();
    prontos.clear();
    const bool resta = lerFatia();
    const int esta = leitura;
    emit avancou();
    if (esta != leitura)  // read again from the slot
        return;
    if (resta)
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
    const int esta = leitura;
    emit avancou();
    if (esta != leitura)
        return;
    if (resta)
        proxima->start();
    else  // the sort, then what the window makes of it, each in a turn of its own
        QTimer::singleShot(0, this, [this, esta = leitura] {
            if (esta == leitura)
                terminar(false);
        });
}

// By id, so a vehicle added or removed between slices neither stops the walk nor comes twice.
// The slice is kept as it came: moving each record into one growing array cost a fifth of the read.
bool leitorFrota::lerFatia()
{
    QList<dadosVeiculo> fatia = conf->getVeiculosDepois(ultimoId, porFatia);
    if (fatia.isEmpty())
        return false;
    ultimoId = fatia.last().getVeioid();
    const bool resta = fatia.size() == porFatia;
    fatias << std::move(fatia);
    return resta;
}

QVector<dadosVeiculo> leitorFrota::tomarLidos()
{
    int n = 0;
    for (const QList<dadosVeiculo>& f : qAsConst(fatias))
        n += f.size();
    QVector<dadosVeiculo> lidos;
    lidos.reserve(n);
    for (QList<dadosVeiculo>& f : fatias)
        for (dadosVeiculo& v : f)
            lidos.append(std::move(v));
    fatias.clear();
    return lidos;
}

// The store's order of veiplaca (its bytes), ties by id.
void leitorFrota::terminar(bool jaAgora)
{
    prontos = tomarLidos();
    if (porPlaca) {
        std::vector<QByteArray> placas;
        placas.reserve(size_t(prontos.size()));
        for (const dadosVeiculo& v : qAsConst(prontos))
            placas.push_back(v.getVeiplaca().toUtf8());
        std::vector<int> ordem(placas.size());
        std::iota(ordem.begin(), ordem.end(), 0);
        std::stable_sort(ordem.begin(), ordem.end(),
                         [&](int a, int b) { return placas[size_t(a)] < placas[size_t(b)]; });
        QVector<dadosVeiculo> ordenados;
        ordenados.reserve(prontos.size());
        for (int i : ordem)
            ordenados.append(std::move(prontos[i]));
        prontos = std::move(ordenados);
    }
    if (jaAgora || !porPlaca) {
        m_lendo = false;
        emit pronto();
        return;
    }
    QTimer::singleShot(0, this, [this, esta = leitura] {
        if (esta != leitura)
            return;
        m_lendo = false;
        emit pronto();
    });
}

QVector<dadosVeiculo> leitorFrota::tomar()
{
    return std::exchange(prontos, {});
}
