#pragma once
// The reference-point editor ("Salvar ponto de referência"): name, description, embeddable flag,
// centre in degrees/minutes/seconds and size in metres, turned into the two corners the
// service stores, and the action rows, turned into the action text `poreacao` on OK. Callers
// fill it through the setters, run exec() and read it back; it sends nothing itself.
#include <QDialog>
#include <QString>

class QCheckBox;
class QFrame;
class QLineEdit;
class QSpinBox;
class QTextEdit;
class QVBoxLayout;
class cliConf;

class frmPontoReferencia : public QDialog
{
    Q_OBJECT
public:
    frmPontoReferencia(QWidget* parent, cliConf* conf);

    QString getNome() const;       // simplified
    void setNome(const QString& v);
    QString getDescricao() const;  // trimmed
    void setDescricao(const QString& v);
    bool isEmbarcavel() const;
    void setEmbarcavel(bool v);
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
    void setAltura(int h);
    void setLargura(int w);  // widened by 8 %, as the map measures it

    // Empties the rows and puts the defaults back ("novo", 60 x 60 at 0° 0' 0").
    void limpar();

    QString poreacao;  // built by OK: "id code value" items separated by blanks

public slots:
    void adicionarItemAcao(QString eveacao = QString());
    void removerItemAcao(QWidget* w);
    void tedtDescricao_textChanged();
    void on_ledtLatCentralGrau_textChanged(const QString&) { recalcularCantos(); }
    void on_ledtLatCentralMinuto_textChanged(const QString&) { recalcularCantos(); }
    void on_ledtLatCentralSegundo_textChanged(const QString&) { recalcularCantos(); }
    void on_ledtLongCentralGrau_textChanged(const QString&) { recalcularCantos(); }
    void on_ledtLongCentralMinuto_textChanged(const QString&) { recalcularCantos(); }
    void on_ledtLongCentralSegundo_textChanged(const QString&) { recalcularCantos(); }
    void on_spbLargura_valueChanged(int) { recalcularCantos(); }
    void on_spbAltura_valueChanged(int) { recalcularCantos(); }
    void on_btnOk_clicked();

private:
    void montar();
    void recalcularCantos();
    bool verificarDados();
    static void escreverCanto(QLineEdit* campo, double v);

    cliConf* conf;
    QLineEdit* ledtNome;
    QCheckBox* chkEmbarcavel;
    QTextEdit* tedtDescricao;
    QLineEdit* centro[6];  // latitude degrees, minutes, seconds; longitude the same
    QSpinBox* spbAltura;
    QSpinBox* spbLargura;
    QLineEdit* ledtLatSupEsq;
    QLineEdit* ledtLongSupEsq;
    QLineEdit* ledtLatInfDir;
    QLineEdit* ledtLongInfDir;
    QFrame* fraLinhas;
    QVBoxLayout* vblDetalhesAcao;
};
