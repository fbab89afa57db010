#pragma once
// Boarding drivers on several vehicles at once: the client's drivers, narrowed by filters, and
// the client's vehicles; adding to or replacing what each vehicle carries, removing the chosen
// drivers or every driver, with the service's verdict in the status line and, per vehicle, the
// report of the drivers boarded on it. Adding and removing read the vehicle's list first
// (222) and send the changed list whole (180).
#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>

#include "store/dadoscliente.h"
#include "store/dadosveiculo.h"

class QModelIndex;
class cliConf;
class leitorFrota;
namespace Ui { class frmEmbarqueMultiplosMotoristas; }

class frmEmbarqueMultiplosMotoristas : public QDialog
{
    Q_OBJECT
public:
    frmEmbarqueMultiplosMotoristas(QWidget* parent, cliConf* conf);
    ~frmEmbarqueMultiplosMotoristas() override;

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    // Rights, clients and vehicles read again, the drivers asked for behind the load screen;
    // the window shows when they arrive.
    void show();
    void limpar();
    void getMotoristasOk(uint16_t nrTicket, const QList<QStringList>& infoMotoristas);
    void getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> lstMotoristasEmbarcadosIds,
                                   const QStringList& lstMotoristasEmbarcadosNomes,
                                   QList<uint32_t> lstMotoristasEmbarcadosLogins,
                                   const QStringList& lstMotoristasEmbarcadosCliente,
                                   const QStringList& lstMotoristasEmbarcadosGerenciadora, const char embStatus,
                                   const QString embDtStatus);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t comando, uint16_t nrTicket, uint32_t tipo);
    void comandoRecusado(uint16_t comando, uint16_t nrTicket, const QString& erro);
    // The fleet is read in slices at show(), narrowed and its chooser's entries made on a
    // worker: until veiculosCarregados() the vehicle chooser, table and the four actions are
    // off; a client chosen meanwhile applies when it comes. Closing drops that work.
    bool carregando() const;

signals:
    void veiculosCarregados();
    void getMotoristas(QObject* solicitante);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, const QList<uint32_t>& lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid);
    void recuperaRelatorioMotoristasEmbarcados(uint32_t veioid);

private slots:
    void on_cbCliente_activated(int index);
    void on_btnPesquisar_clicked();
    void on_btnLimpar_clicked();
    void on_tbwMotoristas_clicked(const QModelIndex& index);
    void on_cbPlaca_activated(int index);
    void on_btnEmbarcarAdicionando_clicked();
    void on_btnEmbarcarSubistituindo_clicked();
    void on_btnDesembarcarMotoristaSel_clicked();
    void on_btnDesembarcarTodos_clicked();
    void on_frmEmbarqueMultiplosMotoristas_finished(int result);

private:
    // A vehicle's boarded drivers asked for by a click: add or remove these drivers.
    struct lote {
        bool adicionar = true;
        QList<uint32_t> motoristas;
    };

    uint32_t clienteEscolhido() const;
    QList<QStringList> motoristasDoCliente(uint32_t clioid) const;
    QList<QStringList> filtrar(QList<QStringList> linhas) const;
    void preencherMotoristas(const QList<QStringList>& linhas);
    void preencherPlacas(const QVector<dadosVeiculo>& lista, const QList<QWidget*>& dependentes = {});
    void preencherVeiculos(const QVector<dadosVeiculo>& lista);
    void cabecalhoMotoristas();
    void larguraInicialPlacas();
    void cabecalhoVeiculos();
    QVector<dadosVeiculo> veiculosDoCliente(uint32_t clioid) const;
    void mostrarMotoristasDoCliente();
    void selecionarCliente(uint32_t clioid);
    QList<uint32_t> selecionados(class QAbstractItemView* tabela) const;
    bool mesmoEnvio(QList<uint32_t> veiculos, QList<uint32_t> motoristas, int modo) const;
    void registrarEnvio(int modo, const QList<uint32_t>& veiculos, const QList<uint32_t>& motoristas);
    bool confirmar(const QString& texto);
    bool embarqueAutorizado(int modo, const QList<uint32_t>& veiculos, const QList<uint32_t>& motoristas);
    void pedirEmbarcados(const QList<uint32_t>& veiculos, const lote& l);
    void resetarMarcas();
    void aplicarVeiculos();
    void frotaFiltrada(QVector<dadosVeiculo> frota);
    void placasProntas();
    void habilitarVeiculos(bool habilitar);

    std::unique_ptr<Ui::frmEmbarqueMultiplosMotoristas> ui;
    cliConf* conf;
    leitorFrota* leitor;
    class modeloPlacas* placas;
    class comboVeiculos* comboPlacas;
    class colunaQuebrada* colunaClientes;
    bool aberta = false;        // between show() and closing: a fleet read for it is used
    bool filtrando = false;     // the fleet narrowed on a worker
    bool avisarCarga = false;   // veiculosCarregados() once the chooser has the fleet
    quint64 geracao = 0;        // a worker's fleet counts only for the read that started it
    QList<QStringList> motoristas;
    QList<dadosCliente> clientes;
    QVector<dadosVeiculo> veiculos;
    QHash<uint16_t, lote> m_lotes;  // by the ticket of the boarded-driver request
    QList<uint32_t> ultimosVeiculosEnviados;
    QList<uint32_t> ultimosMotoristasEnviados;
    int ultimoModoEnviado = 999;
};
