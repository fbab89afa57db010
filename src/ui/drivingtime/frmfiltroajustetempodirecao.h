#pragma once
// The driver and period (at most 31 days) of a timekeeping maintenance. Before it opens it
// asks for the justifications and the driving-time types and waits, behind a splash and with
// the event loop running, until the store holds drivers and types, both answers came, one of
// them was refused, or the wait passes its bound; with a list still empty it tells the
// operator and does not open (pronto() is false).
#include <QDialog>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class dlgFiltroAjusteTempoDirecao; }

class frmFiltroAjusteTempoDirecao : public QDialog
{
    Q_OBJECT
public:
    frmFiltroAjusteTempoDirecao(QWidget* parent, cliConf* conf);
    ~frmFiltroAjusteTempoDirecao() override;

    bool pronto() const { return m_pronto; }
    static void setEsperaMaxima(int ms);  // 30 s unless a test shortens it

signals:
    void carregarJustificativas(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);

private slots:
    void on_btnOK_clicked();
    void on_btnFechar_clicked();
    void on_filtroMotorista_textChanged(const QString& texto);

private:
    bool esperarListas();  // false on time-out

    std::unique_ptr<Ui::dlgFiltroAjusteTempoDirecao> ui;
    cliConf* conf;
    bool m_pronto = false;
};
