#pragma once
// The map's AVD-area editor ("Salvar área AVD"): the centre in degrees, minutes and seconds and
// the height and width in metres give the two corners; OK checks the entries and the map
// window reads the values back and sends the area.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class cliConf;

class frmAreaAvd : public QDialog
{
    Q_OBJECT
public:
    frmAreaAvd(QWidget* parent, cliConf* conf);

    QString getNome() const;
    void setNome(const QString& v);
    QString getDescricao() const;
    void setDescricao(const QString& v);
    double getLatSupEsq() const;
    double getLongSupEsq() const;
    double getLatInfDir() const;
    double getLongInfDir() const;
    void setLatSupEsq(double v);
    void setLongSupEsq(double v);
    void setLatInfDir(double v);
    void setLongInfDir(double v);
    void setLatCentralGrau(const QString& v);
    void setLatCentralMinuto(const QString& v);
    void setLatCentralSegundo(const QString& v);
    void setLongCentralGrau(const QString& v);
    void setLongCentralMinuto(const QString& v);
    void setLongCentralSegundo(const QString& v);
    void setAltura(int metros);
    void setLargura(int metros);
    void setAreaMinima(double m2) { areaMinima = m2; }

    // The checks of OK, in order; the first failure is shown and false returned.
    bool verificarDados();

public slots:
    void limpar();
    void on_btnOk_clicked();
    void recalcularCantos();
    void leAreaAvdDescricao_textChanged();

private:
    void montar();
    void regraGrau(QLineEdit* edit, int limite);
    static double lerCanto(const QLineEdit* e);
    static void escreverCanto(QLineEdit* e, double v);

    double areaMinima = 0;
    cliConf* conf;
    QLineEdit* ledtNome;
    QPlainTextEdit* tedtDescricao;
    QLineEdit *ledtLatSupEsq, *ledtLongSupEsq, *ledtLatInfDir, *ledtLongInfDir;
    QLineEdit *ledtLatCentralGrau, *ledtLatCentralMinuto, *ledtLatCentralSegundo;
    QLineEdit *ledtLongCentralGrau, *ledtLongCentralMinuto, *ledtLongCentralSegundo;
    QSpinBox *spbAltura, *spbLargura;
    QPushButton *btnOk, *btnCancelar;
};
