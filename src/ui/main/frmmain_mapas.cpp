// The temporary connections the main window lends to its windows.
#include "core/cliconf.h"
#include "core/sdebug.h"
#include "net/tcpclient.h"
#include "platform/apresentador.h"
#include "ui/main/frmmain.h"

void frmMain::report(QObject* solicitante)
{
    SLOG(LOG_ES, " > report()");
    if (!solicitante)
        return;
    const QPointer<QObject> vivo(solicitante);
    QPointer<tcpClient> conexao;
    const bool conectado = abrirConexaoTemporaria(solicitante, &conexao);
    // Connecting runs the event loop: when the requester has gone, asked again or been logged
    // off meanwhile, this attempt is simply over.
    if (!vivo || !conexao || conexoesTemporarias.value(solicitante) != conexao)
        return;
    if (!conectado) {
        conf->getApresentador().informacao(this, tr("Erro de conexão"),
                                           tr("Erro ao abrir conexão temporária. Tente novamente!"));
        return;
    }
    conexao->report(solicitante);
}

bool frmMain::abrirConexaoTemporaria(QObject* solicitante, QPointer<tcpClient>* conexao)
{
    if (conexoesTemporarias.contains(solicitante))
        fecharConexaoTemporaria(solicitante);
    else
        connect(solicitante, &QObject::destroyed, this, [this, solicitante] {
            fecharConexaoTemporaria(solicitante);
            conexoesTemporarias.remove(solicitante);
        });
    auto* nova = new tcpClient(this, conf, comandosServidor, tcpClient::temporaria, nullptr);
    conexoesTemporarias.insert(solicitante, nova);
    *conexao = nova;
    nova->setServPorta(conf->getServidor(), conf->getPorta());
    return nova->conectar();
}

void frmMain::fecharConexaoTemporaria(QObject* solicitante)
{
    // A handler may still be reading from it: the deletion waits for that (tcpClient::event).
    const QPointer<tcpClient> conexao = conexoesTemporarias.value(solicitante);
    conexoesTemporarias.insert(solicitante, nullptr);
    if (conexao) {
        conexao->abort();
        conexao->deleteLater();
    }
}

void frmMain::fecharConexoesTemporarias()
{
    for (QObject* solicitante : conexoesTemporarias.keys())
        fecharConexaoTemporaria(solicitante);
}
