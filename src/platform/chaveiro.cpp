#include "platform/chaveiro.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <qt5keychain/keychain.h>

#include "base/sdebug.h"

namespace {

// Runs a keychain job and waits for it at most esperaMs; user input stays queued meanwhile.
// aoTerminar runs only while the wait lasts, so it may touch the caller's locals.
chaveiro::resultado executar(QKeychain::Job* job, int esperaMs,
                             const std::function<void(QKeychain::Job*)>& aoTerminar = {})
{
    job->setAutoDelete(true);  // a job still running after the wait deletes itself when done
    job->setInsecureFallback(false);
    QEventLoop laco;
    bool terminou = false;
    QKeychain::Error erro = QKeychain::OtherError;
    QObject::connect(job, &QKeychain::Job::finished, &laco, [&](QKeychain::Job* j) {
        terminou = true;
        erro = j->error();
        if (aoTerminar)
            aoTerminar(j);
        laco.quit();
    });
    QTimer::singleShot(esperaMs, &laco, &QEventLoop::quit);
    job->start();
    if (!terminou)
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    if (!terminou) {
        SLOG(LOG_ERRO, " %s\n", "o chaveiro do desktop nao respondeu a tempo");
        return chaveiro::resultado::indisponivel;
    }
    if (erro == QKeychain::NoError)
        return chaveiro::resultado::ok;
    if (erro == QKeychain::EntryNotFound)
        return chaveiro::resultado::naoEncontrado;
    return chaveiro::resultado::indisponivel;
}

} // namespace

bool chaveiro::disponivel()
{
    // Without a session bus there is no secret service, and asking would only try to start one.
    return QCoreApplication::instance() && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

chaveiro::resultado chaveiro::ler(const QString& servico, const QString& chave, int esperaMs,
                                  QByteArray& dados)
{
    if (!disponivel())
        return resultado::indisponivel;
    auto* job = new QKeychain::ReadPasswordJob(servico);
    job->setKey(chave);
    QByteArray lidos;
    const resultado r = executar(job, esperaMs, [&lidos](QKeychain::Job* j) {
        lidos = static_cast<QKeychain::ReadPasswordJob*>(j)->binaryData();
    });
    if (r == resultado::ok)
        dados = lidos;
    return r;
}

chaveiro::resultado chaveiro::gravar(const QString& servico, const QString& chave, int esperaMs,
                                     const QByteArray& dados)
{
    if (!disponivel())
        return resultado::indisponivel;
    auto* job = new QKeychain::WritePasswordJob(servico);
    job->setKey(chave);
    job->setBinaryData(dados);
    return executar(job, esperaMs);
}
