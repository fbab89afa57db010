#pragma once
// "Importar Áreas": the import file to read, and a link that saves the example file.
#include <QDialog>
#include <QList>
#include <QVariant>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class cliConf;

class frmImpAreaModelo : public QDialog
{
    Q_OBJECT
public:
    frmImpAreaModelo(QWidget* parent, cliConf* conf);

    QString arquivo() const { return m_arquivo; }
    // Copies the example to `destino` (".txt" appended unless it ends so); false on failure.
    static bool salvarModelo(QString* destino);

    QLabel* label;
    QLineEdit* ledtArquivo;
    QToolButton* tbtnArquivo;
    QPushButton* btnImportar;
    QPushButton* btnCancelar;

public slots:
    void on_tbtnArquivo_clicked();
    void on_btnImportar_clicked();
    void on_label_linkActivated(const QString&);

signals:
    void novoEvento(uint16_t comando, const QList<QVariant>& lstDados);

private:
    cliConf* conf;
    QString m_arquivo;
};
