#pragma once
// The logged-in user's own password: the current one, the new one twice. The dialog checks
// the three fields, sends the change and closes; once the service accepts it, the session
// takes the new password, so a later change starts from it.
#include <QDialog>
#include <QQueue>
#include <QString>
#include <cstdint>

class QLineEdit;
class QPushButton;
class cliConf;

class frmSenha : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinimo = 5;
    static constexpr int kMaximo = 32;

    frmSenha(QWidget* parent, cliConf* conf);

    QLineEdit* ledtSenhaAtual;
    QLineEdit* ledtNovaSenha;
    QLineEdit* ledtRepitaSenha;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

public slots:
    // Empty fields; "&Ok" only for a login made without an e-mail address.
    void show();
    void alterarSenha();
    // The service's answer to one of this dialog's changes.
    void comandoAceito(uint16_t comando, uint16_t ticket);
    void comandoRecusado(uint16_t comando, uint16_t ticket, const QString& erro);
    void limpar();  // a session that ended: no change is waiting any more

signals:
    void alterarSenha(QObject* solicitante, const QString& senhaAtual, const QString& senhaNova);

private:
    QLineEdit* novoCampo(const QString& rotulo, QWidget** legenda);
    // The next change the service answers, when the ticket is this dialog's.
    bool respostaMinha(uint16_t comando, uint16_t ticket, QString* senha);

    cliConf* conf;
    // New passwords sent and not answered yet, in the order the service answers them; held
    // in memory only.
    QQueue<QString> m_pendentes;
};
