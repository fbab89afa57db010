#pragma once
// The map's address search: a state, a city and maybe a street go to the service over a
// temporary connection; the places found are listed with their coordinates, and one of them
// is shown on the map.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class cliConf;
class tcpClient;

class frmLocalizarEndereco : public QDialog
{
    Q_OBJECT
public:
    frmLocalizarEndereco(QWidget* parent, cliConf* conf);
    ~frmLocalizarEndereco() override;

    QLineEdit *edtUf, *edtCidade, *edtRua;
    QPushButton *btnPesquisar, *btnLimpar, *btnVerMapa, *btnFechar;
    QTableWidget* tbwResultado;

public slots:
    void show();  // empties the results; the fields keep what was typed
    void reportOk(uint16_t ticket, tcpClient* tcpcTemp);
    void getMapaEnderecoOk(uint16_t ticket, const QStringList& ufs, const QStringList& cidades,
                           const QStringList& ruas, const QList<uint32_t>& ceps,
                           const QList<double>& longitudes, const QList<double>& latitudes);
    void getMapaEndereco();
    void btnLimpar_clicked();
    void btnVerMapa_clicked();
    void tbwResultado_criarColunas();
    void tbwResultado_itemDoubleClicked(QTableWidgetItem* item);

signals:
    void verMapa(double latitude, double longitude, bool mostrarJanela, uint64_t zoom);
    void report(QObject* solicitante);

private:
    cliConf* conf;
    QGridLayout* layout;
    QLabel *lblUf, *lblCidade, *lblRua;
};
