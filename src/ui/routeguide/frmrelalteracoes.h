#pragma once
// The filter of the route-guide change-log report: a client and one of 18 kinds of change.
// The report window reads two texts from it; it sends nothing itself.
#include <QString>
#include <QWidget>

class cliConf;

namespace Ui {
class frmRelAlteracoes;
}

class frmRelAlteracoes : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTiposRegistro = 18;

    frmRelAlteracoes(QWidget* parent, cliConf* conf);
    ~frmRelAlteracoes() override;

    void inicializar();  // builds the widgets and fills both choosers; called once
    QString getEmpresa() const;       // "0" while the first item is current
    QString getTipoRegistro() const;  // "0" ("Todos") to "17"

private:
    Ui::frmRelAlteracoes* ui;
    cliConf* conf;
    bool montado = false;
};
