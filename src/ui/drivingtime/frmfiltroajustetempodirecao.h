#pragma once
// The driver and period (at most 31 days) of a timekeeping maintenance. It asks for the
// justifications and the driving-time types; unless the store already holds drivers and types
// it shows at once, loading (the wait of every window that loads on opening), until both
// answers came or the store holds them; with a list still empty it tells the operator and
// closes (pronto() is false).
#include <QDialog>
#include <cstdint>
#include <memory>

class cliConf;
class esperaAbertura;
namespace Ui { class dlgFiltroAjusteTempoDirecao; }

class frmFiltroAjusteTempoDirecao : public QDialog
{
    Q_OBJECT
public:
    frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf);
    ~frmFiltroAjusteTempoDirecao() override;

    bool pronto() const { return m_pronto; }

signals:
    void carregarJustificativas(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);

private slots:
    void on_btnOK_clicked();
    void on_filtroMotorista_textChanged(const QString& texto);

private:
    bool cheio() const;  // the store holds drivers and types
    void verificar();
    void preencher();

    std::unique_ptr<Ui::dlgFiltroAjusteTempoDirecao> ui;
    cliConf* conf;
    esperaAbertura* m_abertura = nullptr;
    bool m_pronto = false;
    bool m_justificativas = false;  // this filter's answers came
    bool m_tipos = false;
};
