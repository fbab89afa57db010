#pragma once
// The filter of the service's five audit-log reports: a period, a quantity and, for some, a
// vehicle or an AVD embedded action. OK hands the report to its viewer, which waits for it on
// screen while it is asked for on a temporary connection; the filter closes. The vehicles are
// read between turns of the event loop, OK held until they are in.
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class QAction;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class cliConf;
class comboVeiculos;
class tcpClient;

class frmLog : public QDialog
{
    Q_OBJECT
public:
    frmLog(QWidget* parent, cliConf* conf);
    uint32_t relatorio() const { return m_reloid; }

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void mostrar(QAction* act);
    void reject() override;
    void on_btnOk_clicked();
    void getLoginsOk(uint16_t ticket);
    void getAcaoEmbarcadaMTC600Ok(uint16_t ticket);
    void reportOk(uint16_t ticket, tcpClient* tcpcTemp);

signals:
    void getLogins(QObject* solicitante);
    void getAcaoEmbarcadaMTC600(QObject* solicitante);
    void report(QObject* solicitante);

private:
    bool meu(uint16_t ticket) const;
    void mostrarFiltro(QLabel* rotulo, QComboBox* combo, bool visivel);
    QVariant chavePedido(uint32_t reloid) const;

    cliConf* conf;
    uint32_t m_reloid = 0;
    uint32_t m_pedido = 0;       // the report OK asked for
    QPointer<QWidget> m_visor;  // the viewer it waits in, the requester of its requests
    bool m_acoesPedidas = false;  // the AVD actions were asked in this opening
    QString m_letras;
    QStringList m_valores;
    uint8_t m_formato = 0;

    QDateTimeEdit* dtedtDataInicial;
    QDateTimeEdit* dtedtDataFinal;
    QSpinBox* spbQuantidade;
    QLabel* lblVeiculo;
    QComboBox* cmbVeiculo;
    QLabel* lblLogin;
    QComboBox* cmbLogin;
    QLabel* lblAcaoEmbarcadaAVD;
    QComboBox* cmbAcaoEmbarcadaAVD;
    QComboBox* cmbFormato;
    QPushButton* btnOk;
    comboVeiculos* m_frota;  // fills cmbVeiculo; OK waits for it
};
