#include "core/criadorindices.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "core/cliconf.h"
#include "base/turnolaco.h"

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
    resumoFeito = false;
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

// The report of failures has a turn after the last step (the summary's last slice), the end a
// turn after it.
void criadorIndices::passo()
{
    if (!m_criando)
        return;
    if (indice >= conf->contarIndices() && !resumoFeito) {
        resumoFeito = true;
        resumoOk = conf->concluirIndices(loja);
        if (!loja) {  // the store went meanwhile
            parar();
            return;
        }
        proximo->start();
        return;
    }
    if (resumoFeito) {
        m_criando = false;
        m_duracaoMs = relogio.elapsed();
        const QPointer<QObject> esta = loja;
        loja.clear();
        if (esta)  // still the store they were made on
            emit concluido(resumoOk);
        return;
    }
    auto turno = turnoLaco::emMs(turnoMs);
    do {
        if (!conf->criarIndice(loja, indice)) {  // the store went: this login is over
            parar();
            return;
        }
        ++indice;
    } while (indice < conf->contarIndices() && turno.resta());
    proximo->start();
}
