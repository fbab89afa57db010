#pragma once
// The name of one justification: simple names only (runs of ASCII letters and digits joined by
// at most one blank or underscore), never one the justification list already holds.
#include <QDialog>
#include <memory>

class cliConf;
namespace Ui { class dlgCadJustificativaPopUp; }

class frmCadJustificativaPopUp : public QDialog
{
    Q_OBJECT
public:
    frmCadJustificativaPopUp(QWidget* parent, cliConf* conf);  // conf: the boxes' presenter
    ~frmCadJustificativaPopUp() override;

    void setNome(const QString& nome);
    QString nome() const;

private slots:
    void on_btnSalvar_clicked();

private:
    std::unique_ptr<Ui::dlgCadJustificativaPopUp> ui;
    cliConf* conf;
};
