/*
 * Routes notifications to two lists, pending and history, and announces how many pending ones came
 * or went. Insertions and removals act on the pending list, while answers to a history search land
 * in the other. Requests travel the opposite way: the lists emit them and the constructor wires
 * them straight to the connection.
 */
#include "ui/admin/frmnotificacaotavrin.h"

#include <QTreeWidget>

#include "base/sdebug.h"
#include "net/tcpclient.h"
#include "ui/admin/framenotificacaotavrin.h"
#include "ui_frmnotificacaotavrin.h"

frmNotificacaoTavrin::frmNotificacaoTavrin(QWidget* parent, cliConf* conf, tcpClient* tcp)
    : QDialog(parent), ui(std::make_unique<Ui::frmNotificacaoTavrin>()), m_tcp(tcp)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(tr("Notificações"));
    m_pendentes = new FrameNotificacaoTavrin(ui->tabNotificacoes, conf, FrameNotificacaoTavrin::kPendentes);
    m_historico = new FrameNotificacaoTavrin(ui->tabHistorico, conf, FrameNotificacaoTavrin::kHistorico);
    // Without a connection the lists still show what is inserted, but searching and concluding
    // reach nobody. The signatures are matched as text at run time, so a renamed parameter type
    // still compiles and the connect fails.
    if (m_tcp) {
        connect(m_historico, SIGNAL(getNotificacaoTavrin(QObject*, QString, QString, QString)), m_tcp,
                SLOT(getNotificacaoTavrin(QObject*, QString, QString, QString)));
        connect(m_pendentes, SIGNAL(concluirNotificacoes(QObject*, uint32_t)), m_tcp,
                SLOT(concluirNotificacoes(QObject*, uint32_t)));
    }
}

frmNotificacaoTavrin::~frmNotificacaoTavrin() = default;

void frmNotificacaoTavrin::insereNotificacaoTavrin(notificacaoTavrin notificacao)
{
    emit atualizarNotificacoes(1);
    m_pendentes->insereNotificacaoTavrin(notificacao);
}

void frmNotificacaoTavrin::insereNotificacoesTavrin(QList<notificacaoTavrin> notificacoes)
{
    if (notificacoes.isEmpty())
        return;
    // One signal covers the batch: three notifications emit 3, not 1 three times.
    emit atualizarNotificacoes(static_cast<uint32_t>(notificacoes.size()));
    m_pendentes->insereNotificacoesTavrin(notificacoes);
}

// A removal for a row that is not there (already gone, or never listed) changes nothing.
void frmNotificacaoTavrin::removeNotificacaoTavrin(notificacaoTavrin notificacao)
{
    // Sent as 4294967295; added to a 32-bit count of 5, it wraps round to 4.
    if (m_pendentes->removeNotificacaoTavrin(notificacao))
        emit atualizarNotificacoes(static_cast<uint32_t>(-1));
}

void frmNotificacaoTavrin::getNotificacaoTavrinOk(notificacaoTavrin notificacao)
{
    m_historico->insereNotificacaoTavrin(notificacao);
}

void frmNotificacaoTavrin::clearNotificacoes()
{
    m_pendentes->clearNotificacoes();
    m_historico->clearNotificacoes();
}

void frmNotificacaoTavrin::show()
{
    m_historico->clearNotificacoes();
    m_historico->show();
    QDialog::show();
}

void frmNotificacaoTavrin::on_pushOk_clicked()
{
    close();
}
