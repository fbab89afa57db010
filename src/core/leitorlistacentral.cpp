#include "core/leitorlistacentral.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

#include "base/cargafatiada.h"
#include "core/cliconf.h"
#include "base/turnolaco.h"

namespace {
// Slices read in one turn of the event loop while it has taken less than this.
constexpr qint64 kTurnoNs = 8 * 1000 * 1000;
}  // namespace

leitorListaCentral::leitorListaCentral(QObject* parent, cliConf* conf, listaCentral lista, int porFatia)
    : QObject(parent), conf(conf), lista(lista), porFatia(std::max(1, porFatia)), proxima(new QTimer(this))
{
    proxima->setSingleShot(true);
    proxima->setInterval(0);
    connect(proxima, &QTimer::timeout, this, &leitorListaCentral::lerFatias);
}

void leitorListaCentral::ler()
{
    parar();
    const int esta = leitura;
    m_lendo = true;
    cargaFatiada::marcar(this, m_lendo);
    // Before any row: every key is at least the empty text.
    chave = QLatin1String("");
    linha = std::numeric_limits<qint64>::min();
    seguir(lerFatia(), esta);
}

void leitorListaCentral::parar()
{
    ++leitura;
    proxima->stop();
    m_lendo = false;
    cargaFatiada::marcar(this, m_lendo);
    linhas.clear();
}

void leitorListaCentral::lerFatias()
{
    const int esta = leitura;
    auto turno = turnoLaco::emNs(kTurnoNs);
    bool resta;
    do
        resta = lerFatia();
    while (resta && turno.resta());
    seguir(resta, esta);
}

// A slot of avancou() may read again or stop: the end of this read is then left alone.
void leitorListaCentral::seguir(bool resta, int esta)
{
    m_lendo = resta;
    cargaFatiada::marcar(this, m_lendo);
    emit avancou();
    if (esta != leitura)
        return;
    if (resta)
        proxima->start();
    else
        emit pronto();
}

// After the last row's key, so a row added or removed between slices neither stops the walk
// nor comes twice. Each row comes with its key and row id last; they are taken off.
bool leitorListaCentral::lerFatia()
{
    QList<QStringList> fatia = conf->getListaDepois(lista, chave, linha, porFatia);
    if (fatia.isEmpty())
        return false;
    const QStringList& ultima = fatia.last();
    chave = ultima.value(ultima.size() - 2);
    linha = ultima.last().toLongLong();
    const bool resta = fatia.size() == porFatia;
    for (QStringList& l : fatia) {
        l.removeLast();
        l.removeLast();
    }
    if (linhas.isEmpty())
        linhas = std::move(fatia);
    else
        linhas += fatia;
    return resta;
}

QList<QStringList> leitorListaCentral::tomar()
{
    if (m_lendo)
        return {};
    return std::exchange(linhas, {});
}
