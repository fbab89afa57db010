#pragma once
// The docked map. Not built yet: an empty map with the two view actions the settings keep and
// the dialogs the main window reaches through it.
#include <QList>
#include <QMainWindow>
#include <cstdint>

class QAction;
class cliConf;
class frmAreaAvd;
class frmCadArea;
class frmCadAreaAvd;
class frmCadPontoReferencia;
class frmCadRota;
class frmLocalizarEndereco;
class frmPontoReferencia;

class sMapa : public QMainWindow
{
    Q_OBJECT
public:
    sMapa(QWidget* parent, cliConf* conf);

    QAction* actVisBotDirecao = nullptr;  // "Visualizar botões de direção"
    QAction* actVisStatusBar = nullptr;   // "Visualizar barra de status"

    frmCadRota* janCadRota = nullptr;
    frmCadArea* janCadArea = nullptr;
    frmCadPontoReferencia* janCadPontoReferencia = nullptr;
    frmPontoReferencia* janPontoReferencia = nullptr;
    frmLocalizarEndereco* janLocalizarEndereco = nullptr;
    frmCadAreaAvd* janCadAreaAvd = nullptr;
    frmAreaAvd* janAreaAvd = nullptr;

public slots:
    void configServMapa() {}
    void getMapaImagem() {}
    void limpar() {}
    void exibirPontoReferencia(const QList<uint32_t>& ids) { Q_UNUSED(ids) }

private:
    cliConf* conf;
};
