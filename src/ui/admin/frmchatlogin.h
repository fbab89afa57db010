#pragma once
// The support chat: a page of the service's chat host that opens in the desktop's browser.
// The dialog only holds the page's address and is never shown.
#include <QDialog>
#include <QString>
#include <memory>

class cliConf;
namespace Ui { class dlgChatLogin; }

class frmChatLogin : public QDialog
{
    Q_OBJECT
public:
    frmChatLogin(QWidget* parent, const QString& endereco, cliConf* conf);
    ~frmChatLogin() override;

public slots:
    // Hands the page to the desktop; the vehicle's plate changes nothing. A desktop that
    // cannot open it gets a box naming the address, once it has said so.
    void mostraTelaLogin(const QString& veiplaca = QString());

private:
    void avisarFalha(const QString& texto);

    std::unique_ptr<Ui::dlgChatLogin> ui;
    QString m_endereco;
    cliConf* conf;
};
