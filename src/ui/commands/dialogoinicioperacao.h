#pragma once
// The last step of an operation start: the route, the TD50 macro sequence or the target point
// group and the on-board parameters of one vehicle. Which fields show and which of the three
// start requests goes out follow the vehicle's terminal model (M) and class (C), by two lists
// that do not pair one to one.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class comboMedido;
class QScrollArea;
class cliConf;
class dadosVeiculo;
class sFrameEventoItem;
class tabelaMonitor;

class dialogoInicioOperacao : public QDialog
{
    Q_OBJECT
public:
    // The point groups the grid received last; only targets are offered.
    dialogoInicioOperacao(tabelaMonitor& grade, cliConf* conf, const dadosVeiculo& vei,
                          const QList<uint32_t>& grpooids, const QStringList& grponomes,
                          const QList<uint8_t>& grpoalvos);
    ~dialogoInicioOperacao() override;

    // The parameter rows' items, hidden rows included.
    QString eveacao() const;
    uint32_t rotoid() const;
    uint32_t sqmoid() const;
    uint32_t grpooid() const;
    const QList<sFrameEventoItem*>& parametros() const { return linhas; }
    // Emits the start request of this vehicle's kind on the grid.
    void enviar(tabelaMonitor& grade) const;

    // The device codes that get a row when the vehicle has them, in this order.
    static const QList<uint16_t>& codigosDispositivos();

private:
    void adicionarParametro(uint16_t codigo, const QString& texto = QString());
    void mostrarCampos();

    cliConf* conf;
    uint32_t veioid;
    int modelo;
    int classe;
    comboMedido* cboRota;
    QComboBox* cboSequencia;
    QComboBox* cboGrupo;
    QLabel* lblSequencia;
    QLabel* lblGrupo;
    QScrollArea* area;
    QWidget* quadro;
    QList<sFrameEventoItem*> linhas;
    QPushButton* ok;
};
