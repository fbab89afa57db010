/*
 * Asks for user, login and password and passes every edit straight to conf through signals, so
 * conf is already up to date when the dialog closes. The getters and setters work on the line
 * edits themselves, and a text set from code reaches conf by the same textChanged path as typing.
 * Cancelling only rejects the dialog; it does not undo what conf has received.
 */
#include "ui/main/frmlogin.h"

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui_frmlogin.h"

frmLogin::frmLogin(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgLogin>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    // Not placed here: a place taken from the size it has before its contents exist lies off
    // centre once it grows. The window fitting centres it on the main window as it opens.
    ui->setupUi(this);
    ledtUsuario = ui->ledtUsuario;
    ledtLogin = ui->ledtLogin;
    btnConfigurar = ui->btnConfigurar;
    ledtSenha = ui->ledtSenha;
    linha = ui->linha;
    lblTexto = ui->lblTexto;
    lblIcone = ui->lblIcone;
    lblCampoUsuario = ui->lblCampoUsuario;
    lblCampoLogin = ui->lblCampoLogin;
    lblCampoSenha = ui->lblCampoSenha;
    chkNaoCarregarOcorrencias = ui->chkNaoCarregarOcorrencias;
    chkModoConfiguracao = ui->chkModoConfiguracao;
    btnOk = ui->btnOk;
    btnCancelar = ui->btnCancelar;
    ledtSenha->setFocus();

    connect(btnCancelar, SIGNAL(clicked()), this, SLOT(reject()));
    connect(btnOk, SIGNAL(clicked()), this, SLOT(accept()));
    // Return in a field goes through the button's click, so a disabled btnOk blocks it too.
    for (QLineEdit* campo : {ledtUsuario, ledtLogin, ledtSenha})
        connect(campo, SIGNAL(returnPressed()), btnOk, SLOT(click()));
    connect(ledtUsuario, SIGNAL(textChanged(QString)), conf, SLOT(setUsuario(QString)));
    connect(ledtLogin, SIGNAL(textChanged(QString)), conf, SLOT(setLogin(QString)));
    connect(ledtSenha, SIGNAL(textChanged(QString)), conf, SLOT(setSenha(QString)));
    connect(chkNaoCarregarOcorrencias, SIGNAL(toggled(bool)), conf, SLOT(setNaoCarregarOcorrencias(bool)));
    connect(chkModoConfiguracao, SIGNAL(toggled(bool)), conf, SLOT(setLoginAdministrador(bool)));
    connect(chkModoConfiguracao, SIGNAL(toggled(bool)), this,
            SLOT(disableOrEnableNaoCarregarOcorrencias(bool)));
}

// Defined here, where Ui::dlgLogin is a complete type, as the unique_ptr needs to delete it.
frmLogin::~frmLogin() = default;

int frmLogin::exec()
{
    // Clearing a non-empty field emits textChanged, which also empties the password held through
    // conf.
    ledtSenha->clear();
    ledtSenha->setFocus(Qt::OtherFocusReason);
    // Needed besides the next reset: with chkModoConfiguracao already off, no toggled signal comes
    // and a tick left here would stay.
    chkNaoCarregarOcorrencias->setChecked(false);
    chkModoConfiguracao->setChecked(false);
    return QDialog::exec();
}

QString frmLogin::usuario() const { return ledtUsuario->text(); }
void frmLogin::setUsuario(const QString& usuario) { ledtUsuario->setText(usuario); }
QString frmLogin::login() const { return ledtLogin->text(); }
void frmLogin::setLogin(const QString& login) { ledtLogin->setText(login); }

void frmLogin::disableOrEnableNaoCarregarOcorrencias(bool modoConfiguracao)
{
    // Configuration mode forces the option on and locks it; leaving the mode unticks and unlocks
    // it, whatever it was before. The change reaches conf through toggled.
    chkNaoCarregarOcorrencias->setChecked(modoConfiguracao);
    chkNaoCarregarOcorrencias->setEnabled(!modoConfiguracao);
    ledtSenha->setEnabled(true);
}
