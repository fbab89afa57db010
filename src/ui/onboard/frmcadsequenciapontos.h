#pragma once
// A ".csv" file of reference points sent to the service unchanged ("Upload Sequência de
// Pontos"): embarked on one vehicle with a point layout, or only uploaded.
#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class cliConf;
class comboVeiculos;
class leitorFrota;

class frmCadSequenciaPontos : public QDialog
{
    Q_OBJECT
public:
    static constexpr qint64 kTamanhoMaximo = 0x80000;  // bytes
    frmCadSequenciaPontos(QWidget* parent, cliConf* conf);
    const QByteArray& arquivo() const { return m_arquivo; }
    // The vehicle chooser is filled from a fleet read in slices, put in order and its entries
    // made on workers; until then it and the embark button are off. Closing the window drops
    // that work.
    bool carregando() const;

public slots:
    void show();
    void limpar();
    void esvaziarSessao();  // the session ended: empties the window and asks nothing
    void getLayoutsGrupoPontoOk(uint16_t ticket, const QStringList& stlNomes, const QList<uint32_t>& lstIds);
    void embarcarSequenciaPontosAvdOk(uint16_t ticket);
    void on_tbtnArquivo_clicked();
    void on_btnEmbarcar_clicked();
    void on_chbSomenteUpload_clicked(bool checked);

signals:
    void getLayoutsGrupoPonto(QObject* solicitante);
    void embarcarSequenciaPontosAvd(QObject* solicitante, uint32_t veioid, const QByteArray& byteArrayArquivo,
                                    uint32_t layoutPontos);

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void carregarCombos();
    void esvaziarCombos();
    void aplicarVeiculos();
    void veiculosProntos();

    cliConf* conf;
    leitorFrota* leitor;
    comboVeiculos* carga = nullptr;
    QByteArray m_arquivo;
    QLineEdit* ledtArquivo;
    QCheckBox* chbSomenteUpload;
    QComboBox *cmbLayoutPontos, *cmbVeiculoEmbarcar;
    QLabel* lblNota;
    QPushButton* btnEmbarcar;
    bool m_separando = false;  // a worker puts the fleet in order
    int m_leitura = 0;         // a result counts only for the read that started it
};
