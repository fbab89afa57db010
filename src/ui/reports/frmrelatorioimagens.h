#pragma once
// The camera-image report of one vehicle: the positions of a period that have camera pictures,
// narrowed by camera or by whether the service holds the picture, each with its detail and
// reference point; a held picture is shown and saved as PNG, a missing one asked of the vehicle.
// Every request goes on the main connection.
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class SInformacoesImagens;
class cliConf;
namespace Ui { class dlgRelatorioImagens; }

class frmRelatorioImagens : public QDialog
{
    Q_OBJECT
public:
    frmRelatorioImagens(QWidget* parent, cliConf* conf);
    ~frmRelatorioImagens() override;

    // The rows shown now, for a look from outside.
    const QList<SInformacoesImagens*>& registros() const { return listaAtual; }

signals:
    void getListaPosImagem(QObject* solicitante, uint32_t veioid, const QString& inicio, const QString& fim,
                           uint32_t quantidade);
    void getUltimaImagem(QObject* solicitante, uint32_t veioid, uint32_t imagemref);
    void requisitarImagem(QObject* solicitante, uint32_t veioid, uint32_t imagemref, uint8_t nrImagens, uint8_t delay,
                          uint8_t resolucao, uint8_t nrcamera, uint8_t envioImediato);
    void getPontoReferencia(QObject* solicitante, uint32_t poreoid);
    void signalCellClicked(int row, int column);

public slots:
    void setInformacoes(uint32_t veioid);
    void show();
    void limpar();
    void limparLista();
    void tblwArquivos_clicked(int row, int column);
    void getListaPosImagemOk(uint16_t nrTicket, const QString& xml);
    void getUltimaImagemOk(uint16_t nrTicket, const QString& data, const QPixmap& imagem);
    void requisistarImagemOk(uint16_t nrTicket, uint8_t resposta, uint32_t idImagem);
    void getPontoReferenciaOk(uint16_t nrTicket, const QString& porenome);

private slots:
    void on_btnBuscar_clicked();
    void on_btnSalvarRecuperar_clicked();
    void on_tblwArquivos_currentCellChanged(int currentRow, int currentColumn, int, int);
    void on_btnAnterior_clicked();
    void on_btnPosterior_clicked();
    void on_chkCam1_clicked(bool marcada);
    void on_chkCam2_clicked(bool marcada);
    void on_chkCam3_clicked(bool marcada);
    void on_chkCam4_clicked(bool marcada);
    void on_chkCam5_clicked(bool marcada);
    void on_chkComImagem_clicked(bool marcada);
    void on_chkSemImagem_clicked(bool marcada);
    void on_btnFiltrar_clicked();
    void on_btnLimparFiltro_clicked();

private:
    bool meu(uint16_t nrTicket) const;
    void habilitarFiltros(bool habilitar);
    void cameraClicada(int camera, bool marcada);
    void imagemClicada(bool comImagem, bool marcada);
    void limparImagemEDetalhe();
    void mostrarDesde(const QList<SInformacoesImagens*>& lista);
    void selecionarPrimeira();
    void preencherTabela();
    void adicionarLinha(const SInformacoesImagens* r);
    void parser(const QString& texto);
    void liberarSoltos();
    void botaoSalvar(bool salvar);
    void salvar(const SInformacoesImagens* r);
    QString traduz(int codigo) const;
    QString blocoDispositivos(const QStringList& codigos) const;
    QString textoReferencia(const SInformacoesImagens* r, const QString& nome) const;
    void montarHtml(const QStringList& entradas, const QStringList& saidas, const QStringList& informacoes,
                    const QString& textoReferencia);

    std::unique_ptr<Ui::dlgRelatorioImagens> ui;
    cliConf* conf;
    uint32_t veioid = 0;
    dadosVeiculo veiculo;
    QList<SInformacoesImagens*> listaAtual;
    QList<SInformacoesImagens*> listaCompleta;
    QList<SInformacoesImagens*> listaFiltrada;
    bool filtroAplicado = false;
    uint16_t linhaPendente = 0;
    QSet<uint32_t> pontosPedidos;  // names asked for and not answered yet: asked once
    int32_t qtdeRegistros = 0;
};
