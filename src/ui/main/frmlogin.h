#pragma once
// The login dialog: company user, personal login, password and two login options. Every
// keystroke goes straight into the session hub, so when the dialog closes the hub already
// holds what the login will send.
#include <QDialog>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class cliConf;
namespace Ui { class dlgLogin; }

class frmLogin : public QDialog
{
    Q_OBJECT
public:
    frmLogin(QWidget* parent, cliConf* conf);
    ~frmLogin() override;

    // Empties the password (with the focus in it), unchecks both options and runs the dialog.
    int exec() override;

    // The fields the persisted settings restore and save.
    QString usuario() const;
    void setUsuario(const QString& usuario);
    QString login() const;
    void setLogin(const QString& login);

public slots:
    void disableOrEnableNaoCarregarOcorrencias(bool modoConfiguracao);

public:
    // The form's widgets, named as the form names them.
    QLineEdit* ledtUsuario;
    QLineEdit* ledtLogin;
    QPushButton* btnConfigurar;
    QLineEdit* ledtSenha;
    QFrame* linha;
    QLabel* lblTexto;
    QLabel* lblIcone;
    QLabel* lblCampoUsuario;
    QLabel* lblCampoLogin;
    QLabel* lblCampoSenha;
    QCheckBox* chkNaoCarregarOcorrencias;
    QCheckBox* chkModoConfiguracao;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

private:
    std::unique_ptr<Ui::dlgLogin> ui;
    QString nomeClasse = QStringLiteral("frmLogin");
    cliConf* conf;
};
