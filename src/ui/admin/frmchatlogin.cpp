/*
 * Passes the stored chat address to the desktop and, if the desktop reports a failure, logs it and
 * shows a warning.
 */
#include "ui/admin/frmchatlogin.h"

#include <QUrl>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "platform/areatrabalho.h"
#include "ui_frmchatlogin.h"

frmChatLogin::frmChatLogin(QWidget* parent, const QString& endereco, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgChatLogin>()), m_endereco(endereco), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
}

// Defined here, where the generated form class is complete, because the unique_ptr cannot destroy
// the type the header only forward-declares.
frmChatLogin::~frmChatLogin() = default;

void frmChatLogin::mostraTelaLogin(const QString& veiplaca)
{
    Q_UNUSED(veiplaca)
    SLOG(LOG_ES, " %s\n", "mostraTelaLogin()");
    conf->getAreaTrabalho().abrirEnderecoAvisando(QUrl(m_endereco, QUrl::TolerantMode), this,
                                                  [this](const QString& texto) { avisarFalha(texto); });
}

void frmChatLogin::avisarFalha(const QString& texto)
{
    SLOG(LOG_ERRO, " %s\n", "o desktop não abriu o endereço do chat");
    // The box hangs on the parent window because this dialog is not on screen.
    conf->getApresentador().aviso(parentWidget(), windowTitle(), texto);
}
