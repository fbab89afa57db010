#include "core/leitorfrota.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <memory>
#include <QTimer>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "base/cargafatiada.h"
#include "base/descartefatiado.h"
#include "base/turnoseguinte.h"
#include "base/turnolaco.h"
#include "core/cliconf.h"

namespace {
QVector<dadosVeiculo> juntar(QList<QList<dadosVeiculo>>& fatias);
// Slices read in one turn of the event loop while it has taken less than this.
constexpr qint64 kTurnoNs = 10 * 1000 * 1000;
// A window that reads the fleet as it opens paints first: the slices after the first wait so
// long, else they ran in the same pass as the first paint and the operator felt both at once.
constexpr int kPrimeiraPausaMs = 20;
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
    cargaFatiada::marcar(this, m_lendo);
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
        proxima->start(kPrimeiraPausaMs);
    else
        terminar();
}

void leitorFrota::parar()
{
    if (!m_lendo)
        return;
    proxima->stop();
    ++leitura;
    m_lendo = false;
    cargaFatiada::marcar(this, m_lendo);
    descartar(juntar(fatias));
}

void leitorFrota::lerFatias()
{
    auto turno = turnoLaco::emNs(kTurnoNs);
    bool resta;
    do
        resta = lerFatia();
    while (resta && turno.resta());
    const int esta = leitura;
    emit avancou();
    if (esta != leitura)
        return;
    if (resta)
        proxima->start(0);
    else  // the sort, then what the window makes of it, each in a turn of its own
        noTurnoSeguinte(this, [this, esta = leitura] {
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

namespace {

QVector<dadosVeiculo> juntar(QList<QList<dadosVeiculo>>& fatias)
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
QVector<dadosVeiculo> porPlacas(QVector<dadosVeiculo> lidos)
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
    return ordenados;
}

}  // namespace

QVector<dadosVeiculo> leitorFrota::tomarLidos() { return juntar(fatias); }

void leitorFrota::terminar(bool jaAgora)
{
    if (jaAgora) {
        prontos = porPlaca ? porPlacas(juntar(fatias)) : juntar(fatias);
        m_lendo = false;
        cargaFatiada::marcar(this, m_lendo);
        emit pronto();
        return;
    }
    // A whole fleet gathered (and sorted) is tens of ms even by id: done on a worker that holds
    // the only copy of the records, the result taken back here unless a newer read began meanwhile.
    auto lidas = std::make_shared<QList<QList<dadosVeiculo>>>(std::exchange(fatias, {}));
    auto feitos = std::make_shared<QVector<dadosVeiculo>>();
    QThread* trabalhador = QThread::create([lidas, feitos, ordenar = porPlaca] {
        *feitos = ordenar ? porPlacas(juntar(*lidas)) : juntar(*lidas);
    });
    connect(trabalhador, &QThread::finished, this, [this, esta = leitura, feitos] {
        if (esta != leitura) {
            descartar(std::move(*feitos));  // dropped meanwhile
            return;
        }
        prontos = std::move(*feitos);
        m_lendo = false;
        cargaFatiada::marcar(this, m_lendo);
        emit pronto();
    });
    connect(trabalhador, &QThread::finished, trabalhador, &QObject::deleteLater);
    trabalhador->start();
}

void leitorFrota::descartar(QVector<dadosVeiculo>&& frota)
{
    descarteFatiado::liberar(std::move(frota));
}

QVector<dadosVeiculo> leitorFrota::tomar()
{
    return std::exchange(prontos, {});
}
