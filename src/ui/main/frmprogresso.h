#pragma once
// The progress dialog of one login attempt; the main window drives its bar. It opens wide
// enough for every text the loads show, so it keeps its size while they change.
#include <QProgressDialog>
#include <QString>

class QProgressBar;
class QStringList;
class cliConf;

class frmProgresso : public QProgressDialog
{
    Q_OBJECT
public:
    frmProgresso(QWidget* parent, cliConf* conf);

    // At least as wide as the dialog is with each of `textos` as its label.
    void reservarTextos(const QStringList& textos);
    // The bar at `valor` of `maximo`, as setValue puts it (the dialog closes at the end), but
    // without turning the event loop: setValue of a modal dialog shown runs it, the operator's
    // input included, and the login's answers move the bar from inside their read.
    void avancar(int valor, int maximo);

public slots:
    // Escape cancels the login as "Cancelar" does; a plain dialog would only hide.
    void reject() override;

private:
    QString nomeClasse = QStringLiteral("frmProgresso");
    cliConf* conf;
    QProgressBar* barra;
};
