#pragma once
// The driver and period (at most 31 days) of an absence list; stays open behind each list.
#include <QDialog>
#include <memory>

class cliConf;
namespace Ui { class dlgFiltroCadAusencia; }

class frmFiltroCadAusencia : public QDialog
{
    Q_OBJECT
public:
    frmFiltroCadAusencia(QWidget* parent, cliConf* conf);
    ~frmFiltroCadAusencia() override;

private slots:
    void on_btnOK_clicked();

private:
    std::unique_ptr<Ui::dlgFiltroCadAusencia> ui;
    cliConf* conf;
};
