#include "core/criadorindices.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "core/cliconf.h"

criadorIndices::criadorIndices(QObject* parent, cliConf* conf, int turnoMs)
    : QObject(parent), conf(conf), turnoMs(std::max(0, turnoMs)), proximo(new QTimer(this))
{
    proximo->setSingleShot(true);
    proximo->setInterval(0);
    connect(proximo, &QTimer::timeout, this, &criadorIndices::passo);
}

void criadorIndices::iniciar()
{
    loja = conf->iniciarIndices();
    indice = 0;
    m_duracaoMs = 0;
    relogio.start();
    m_criando = !loja.isNull();
    if (m_criando)
        proximo->start();
}

qint64 criadorIndices::duracaoMs() const
{
    return m_criando ? relogio.elapsed() : m_duracaoMs;
}

void criadorIndices::parar()
{
    proximo->stop();
    loja.clear();
    m_criando = false;
}

// The summary's turn comes after the last index: its grouped read is as long as an index.
void criadorIndices::passo()
{
    if (!m_criando)
        return;
    if (indice >= conf->contarIndices()) {
        const QPointer<QObject> esta = loja;
        m_criando = false;
        m_duracaoMs = relogio.elapsed();
        loja.clear();
        const bool ok = conf->concluirIndices(esta);
        if (esta)  // still the store they were made on
            emit concluido(ok);
        return;
    }
    QElapsedTimer turno;
    turno.start();
    do {
        if (!conf->criarIndice(loja, indice)) {  // the store went: this login is over
            parar();
            return;
        }
        ++indice;
    } while (indice < conf->contarIndices() && turno.elapsed() < turnoMs);
    proximo->start();
}
