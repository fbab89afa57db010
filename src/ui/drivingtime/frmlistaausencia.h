#pragma once
// One driver's absences in one period, as the service holds them; every use of the editor,
// however it ends, asks for the list again.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QMap>
#include <cstdint>
#include <memory>

#include "core/stausencia.h"

class QTableWidgetItem;
class cliConf;
namespace Ui { class dlgListaAusencia; }

class frmListaAusencia : public QDialog
{
    Q_OBJECT
public:
    frmListaAusencia(QWidget* parent, int32_t idMotorista, const QDate& inicio, const QDate& fim,
                     const QString& nomeMotorista, cliConf* conf);
    ~frmListaAusencia() override;

public slots:
    void getAusenciaOk(uint16_t ticket, QList<stAusencia> ausencias);

signals:
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate dataini, QDate datafim);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_lstAusencia_itemClicked(QTableWidgetItem*) {}

private:
    void recarregar();

    std::unique_ptr<Ui::dlgListaAusencia> ui;
    cliConf* conf;
    int32_t idMotorista;
    QDate inicio, fim;
    QMap<int32_t, stAusencia> linhas;
};
