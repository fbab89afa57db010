#pragma once
// The progress dialog of one login attempt; the main window drives its bar.
#include <QProgressDialog>
#include <QString>

class cliConf;

class frmProgresso : public QProgressDialog
{
    Q_OBJECT
public:
    frmProgresso(QWidget* parent, cliConf* conf);

public slots:
    // Escape cancels the login as "Cancelar" does; a plain dialog would only hide.
    void reject() override;

private:
    QString nomeClasse = QStringLiteral("frmProgresso");
    cliConf* conf;
};
