#pragma once
// Layouts of the AVD embedded actions: named sets of actions kept on the service, embarked on
// a vehicle or removed from it. Embarking asks first which drivers are boarded: a vehicle
// with the accessory 224 takes a layout only while one is.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class QListWidget;
class cliConf;
class esperaAbertura;
class listasCompletas;
class retiradaConfirmada;
namespace Ui {
class dlgCadLayoutAcaoEmbarcadaMTC600;
}

class frmCadLayoutAcaoEmbarcadaMTC600 : public QDialog
{
    Q_OBJECT
public:
    frmCadLayoutAcaoEmbarcadaMTC600(QWidget* parent, cliConf* conf);
    ~frmCadLayoutAcaoEmbarcadaMTC600() override;
    void limpar();

signals:
    void getLayoutAcaoEmbarcadaMTC600(QObject* solicitante);
    void getAcaoEmbarcadaMTC600(QObject* solicitante);
    void getLayoutAcaoEmbarcadaDetalheMTC600(QObject* solicitante, uint32_t laemoid);
    void insLayoutAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t laemoid, const QString& laemnome,
                                      const QString& aemoids);
    void excluirLayoutAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t laemoid);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void embarcarLayoutAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t veioid, uint32_t laemoid);
    void desembarcarLayoutAcaoEmbarcadaMTC600(QObject* solicitante, uint32_t veioid);

public slots:
    void show();
    void getLayoutAcaoEmbarcadaMTC600Ok(uint16_t ticket);
    void getLayoutAcaoEmbarcadaDetalheMTC600Ok(uint16_t ticket);
    void getAcaoEmbarcadaMTC600Ok(uint16_t ticket);
    void getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   const QStringList& lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   const QStringList& lstMotoristasEmbarcadosCliente,
                                   const QStringList& lstMotoristasEmbarcadosGerenciadora, const char embStatus,
                                   const QString embDtStatus);

private slots:
    void on_lstwLayouts_currentRowChanged(int currentRow);
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSalvar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnAdicionarAcao_clicked();
    void on_btnRemoverAcao_clicked();

private:
    // The layout and vehicle checked when "Embarcar" was pressed; the drivers' answer sends them.
    struct embarque {
        uint32_t veioid = 0, laemoid = 0;
        QString layout, placa;
    };

    bool meu(uint16_t ticket) const;
    void carregarLayouts();
    void carregarAcoes();
    void carregarAcoesEmbarcadas();
    void preencherVeiculos();
    void mover(QListWidget* de, QListWidget* para);
    QString pedirNome();
    uint32_t veiculoEscolhido() const;
    void mostrarAcoes();

    // "Salvar" sends the chosen layout's actions: its detail and the actions of this opening
    // must both be in, and the two lists are read from the store only then.
    enum lista { kAcoes, kDetalhe };
    listasCompletas* m_listas = nullptr;
    esperaAbertura* m_espera = nullptr;
    int m_escolha = 0;  // the chosen layout's actions

    std::unique_ptr<Ui::dlgCadLayoutAcaoEmbarcadaMTC600> ui;
    cliConf* conf;
    retiradaConfirmada* m_retirada = nullptr;  // the deletes sent, until the service's word
    uint32_t layoutAtual = 0;
    QString m_novoSalvo;  // a new layout sent to be saved: chosen by its name once listed
    embarque pendente;
    // A new layout whose save has not been accepted: its name and actions.
    struct naoSalvo {
        QString nome;
        QList<uint32_t> acoes;
    };
    std::shared_ptr<naoSalvo> m_naoSalvo;
};
