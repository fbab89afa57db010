#pragma once
// The duress password of one vehicle: a whole number the dialog checks and confirms with the
// vehicle's plate. It sends nothing: its opener reads the number after acceptance.
#include <QDialog>
#include <QString>
#include <memory>

class cliConf;
namespace Ui { class dlgSetarSenhaCoacao; }

class frmSetarSenhaCoacao : public QDialog
{
    Q_OBJECT
public:
    frmSetarSenhaCoacao(QWidget* parent, cliConf* conf);
    ~frmSetarSenhaCoacao() override;

    void setPlaca(const QString& placa) { m_placa = placa; }
    QString getSenhaCoacao() const;

public slots:
    void show();  // empty field, not modal

private slots:
    void on_btnOk_clicked();

private:
    std::unique_ptr<Ui::dlgSetarSenhaCoacao> ui;
    cliConf* conf;
    QString m_placa;
};
