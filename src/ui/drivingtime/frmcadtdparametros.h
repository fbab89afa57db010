#pragma once
// One driving-time rule, created, edited or (rules 0 and 1) only viewed. The editor sends
// nothing: a save that passes every check writes the form into the caller's record and
// accepts, and the caller sends it.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>

class QLineEdit;
class cliConf;
struct stTempoDirecaoRegra;
namespace Ui { class dlgCadTDParametros; }

class frmCadTDParametros : public QDialog
{
    Q_OBJECT
public:
    // `nomes`: every listed rule's name, for the uniqueness check.
    frmCadTDParametros(QWidget* parent, cliConf* conf, stTempoDirecaoRegra* regra, const QStringList& nomes);
    ~frmCadTDParametros() override;

private slots:
    void on_btnSalvar_clicked();
    void onTextChanged(const QString& text);  // minutes of 60 or more read 59
    void on_chkDescsRefeicao_clicked(bool checked);
    void on_chkHabTrocaTurno_clicked(bool checked);

private:
    struct campoDuracao {
        QLineEdit* campo;
        int32_t stTempoDirecaoRegra::*valor;
    };
    QList<campoDuracao> duracoes() const;
    void carregarRegra();
    bool validarCampos();
    void gravarFormulario();
    // The check's box and focus; false.
    bool recusar(QLineEdit* campo, const QString& texto);

    std::unique_ptr<Ui::dlgCadTDParametros> ui;
    cliConf* conf;
    stTempoDirecaoRegra* regra;
    QStringList nomes;
    QString nomeInicial;
};
