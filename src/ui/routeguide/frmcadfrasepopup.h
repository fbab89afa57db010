#pragma once
// One custom phrase typed or changed: title (at most 20 characters), text (at most 100) and
// whether it is inactive. Saving checks the entry against the phrase list that opened it
// (its parent) and the predefined audio names; the opener reads the values once accepted.
#include <QDialog>
#include <QString>
#include <QStringList>

class apresentador;

namespace Ui {
class frmCadFrasePopUp;
}

class frmCadFrasePopUp : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxTitulo = 20;
    static constexpr int kMaxFrase = 100;

    frmCadFrasePopUp(QWidget* parent, QStringList audiosPreDefinidos);
    ~frmCadFrasePopUp() override;

    void setTitulo(const QString& titulo);
    QString getTitulo() const;
    void setFrase(const QString& frase);
    QString getFrase() const;
    void setInativo(bool inativo);
    QString getSituacao() const;  // "I" inactive, "A" active

private slots:
    void on_ledtNome_textChanged();
    void on_ldtFrase_textChanged();
    void on_btnSalvar_clicked();
    void on_btnCancelar_clicked();

private:
    QString recusa(const QString& titulo) const;  // the text of the first failed check
    apresentador& caixas() const;

    Ui::frmCadFrasePopUp* ui;
    QStringList audiosPreDefinidos;
    QString tituloSalvo;
};
