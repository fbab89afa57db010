#pragma once
// Boarding drivers on one vehicle: the register filtered, drivers moved one by one into a list,
// one vehicle chosen, the list boarded on it or every driver removed from it. Nothing of the
// program opens it: the multi-vehicle window does the same job; whoever builds it connects its
// signals to the main connection's slots of the same names and the answers to its slots.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class dlgEmbarqueMotorista; }

class frmEmbarqueMotorista : public QDialog
{
    Q_OBJECT
public:
    frmEmbarqueMotorista(QWidget* parent, cliConf* conf);
    ~frmEmbarqueMotorista() override;

public slots:
    void show();  // rights, then the filters and the drivers asked for; shown at once
    void limpar();
    void getFiltrosMotoristaOk(uint16_t nrTicket, const QStringList& stlTipoMotorista, const QStringList& stlTipoLogin);
    void getMotoristasOk(uint16_t nrTicket, const QList<QStringList>& infoMotoristas);

signals:
    void getFiltrosMotorista(QObject* solicitante);
    void getMotoristas(QObject* solicitante);
    void associarMotoristasVeiculo(QObject* solicitante, uint32_t veioid, const QList<uint32_t>& lstIds);
    void desassociarMotoristasVeiculo(QObject* solicitante, uint32_t veioid);

private slots:
    void on_btnPesquisar_clicked();
    void on_btnLimpar_clicked();
    void on_btnLimparLista_clicked();
    void on_btnAdicionar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();

private:
    void mostrar(const QList<QStringList>& linhas);
    QList<QStringList> semOsDaLista(const QList<QStringList>& linhas) const;

    std::unique_ptr<Ui::dlgEmbarqueMotorista> ui;
    cliConf* conf;
    bool filtroAtivo = false;
    QList<QStringList> motoristasCarregados;
    QList<QStringList> motoristasDisponiveis;
    QList<QStringList> motoristasFiltrados;
};
