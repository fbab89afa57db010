#pragma once
// One macro of the TMCD layout a vehicle carries, laid out to be filled in: each display line
// a row, its fixed texts as labels, each field an input among them by its column, beside each
// field a box that leaves it blank for the driver, and one box for all. OK composes the
// message the main window sends; the dialog itself sends nothing.
#include <QDialog>
#include <QList>
#include <QString>

class QBoxLayout;
class QCheckBox;
class QPushButton;
class QVBoxLayout;

class frmEnviarFormularioTMCD : public QDialog
{
    Q_OBJECT
public:
    frmEnviarFormularioTMCD(const QString& placa, const QString& nomeMacro, const QString& macro, QWidget* parent);

    QString mensagem;  // the composed message, once OK was pressed

public slots:
    void btnOk_clicked();

private:
    struct elemento {
        QString tipo;
        int tamanho = 0;
        int obrigatorio = 0;
        int linha = 0;
        int coluna = 0;
        QString texto;
        int chave() const { return linha * 100 + coluna; }
    };
    void processarMacro(const QString& macro);
    void criarCampo(const elemento& e);
    QBoxLayout* linha(int indice);
    QString valor(int i) const;

    QPushButton* btnCancelar;
    QPushButton* btnEnviar;
    QCheckBox* chkTodosEmBranco;
    QVBoxLayout* principal;
    QList<QWidget*> widgets;
    QString tipos;  // one letter per entry of `widgets`, "L" for labels and blank boxes
    int numeroGrupo = 0;
    int numeroBotao = 0;
    QString nomeMacro;
};
