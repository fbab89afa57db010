#pragma once
// "Copiar área": the name of a copy of a stored area. It proposes the source's name with its
// trailing number raised (Lago_3 gives Lago_4; no number: "_1" appended), refuses any name the
// list shows (hidden rows too) and an empty one, and on "Salvar" writes the chosen name into the
// caller's variable. It sends nothing.
#include <QDialog>
#include <QSet>
#include <QString>

#include "ui/areas/frmcadareaonlinewebframe.h"

class QLabel;
class QLineEdit;
class QPushButton;

class FrmCadAreaJaEmbarcada : public QDialog
{
    Q_OBJECT
public:
    explicit FrmCadAreaJaEmbarcada(QWidget* parent);

    void prepararCopia(frmCadAreaOnlineWebFrame::Areas& area, QString& nome, QSet<QString> nomes);
    static QString proporNome(const QString& nome);

    QLineEdit* lnNovoNomeDaArea;
    QLabel* label_erro;
    QPushButton* pbSalvar;
    QPushButton* pbCancelar;

public slots:
    void on_lnNovoNomeDaArea_textChanged(const QString& texto);
    void on_pbSalvar_clicked();
    void on_pbCancelar_clicked();

private:
    void reiniciar();

    QLabel* label;
    QString* nomeDestino = nullptr;
    QString novoNome;
    QSet<QString> nomesExistentes;
};
