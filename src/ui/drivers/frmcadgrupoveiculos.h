#pragma once
// The client's vehicle groups, kept on the service: the list of groups, creating, renaming and
// deleting one (after asking whether other logins use it), and the choice of a group's
// vehicles, moved between two lists and sent whole with "Atualizar" once both of the group's
// lists are in (listasCompletas): what goes is the service's list plus the moves.
#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QListWidget;
class QListWidgetItem;
class cliConf;
class esperaAbertura;
class listasCompletas;
class montadorItens;
namespace Ui { class dlgCadGrupoVeiculos; }

class frmCadGrupoVeiculos : public QDialog
{
    Q_OBJECT
public:
    frmCadGrupoVeiculos(QWidget* parent, cliConf* conf);
    ~frmCadGrupoVeiculos() override;

public slots:
    void show();  // rights, then the groups asked for again
    void limpar();  // at logoff: nothing of the session stays on screen
    void carregarGrupoVeiculosOk(uint16_t ticket, const QList<QStringList>& linhas);
    void carregarVeiculosGruposVeiculosOk(uint16_t ticket, const QList<QStringList>& linhas);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t ticket, const QList<QStringList>& linhas);
    void checkloginsOk(uint32_t valor);
    void enableButton();
    void disableButton();

signals:
    void inserirGrupoVeiculos(QObject* solicitante, const QString& nome, uint64_t valor);
    void atualizarGrupoVeiculos(QObject* solicitante, const QString& nome, uint64_t valor);
    void excluirGrupoVeiculos(QObject* solicitante, uint32_t grupo);
    void checkLoginsAntesDeExcluir(QObject* solicitante, uint32_t grupo);
    void carregarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupo);
    void carregarVeiculosGruposVeiculosSelecionados(QObject* solicitante, uint32_t grupo);
    void carregarGrupoVeiculos(QObject* solicitante, uint64_t valor);
    void associarVeiculosGruposVeiculos(QObject* solicitante, uint32_t grupo, const QList<uint32_t>& veiculos);
    void showCadLogin();

protected:
    void hideEvent(QHideEvent* e) override;  // the lists being made are dropped

private slots:
    void on_btnAdicionarGrupo_clicked();
    void on_btnAddVeiculoGrupo_clicked();
    void on_btnRemoveVeiculoGrupo_clicked();
    void on_btnAtualizar_clicked();
    void on_btnFiltrarVeiculos_clicked();
    void on_btnLimparFiltroVeiculos_clicked();
    void on_btnFiltrarVeiculosGrupo_clicked();
    void on_btnLimparFiltroVeiculoGrupo_clicked();
    void on_tabListaGrupos_currentItemChanged(QListWidgetItem* atual, QListWidgetItem* anterior);
    void on_btnExcluirGrupo_clicked();
    void on_btnEditarGrupo_clicked();
    void on_btnVincular_clicked();
    void on_veiculosfiltro_returnPressed();
    void on_veiculosGrupofiltro_returnPressed();

private:
    using par = QPair<uint32_t, QString>;
    bool meu(uint16_t ticket);
    QList<QWidget*> controles() const;
    void recarregarGrupos();
    QString pedirNome(const QString& inicial, bool* cancelado);
    // A list of the answer: its pairs and items made from the rows (on a worker when long) and
    // put in place in one step, the lists in the order their answers came.
    struct listaVeiculos {
        QListWidget* lista;
        QList<par>* pares;
        montadorItens* montador;
        std::shared_ptr<QList<par>> novos;
        bool pronta = false;
        int parte = -1;  // its part of the group's lists while it is made
    };
    void receberVeiculos(const QList<QStringList>& linhas, listaVeiculos& l);
    void aplicarProntas();
    void cancelarCargas();
    void aplicarDisponiveis();
    void aplicarVinculados();
    void mover(QListWidget* de, QList<par>& paresDe, QListWidget* para, QList<par>& paresPara);
    void filtrar(QListWidget* lista, const QString& texto);
    void refazer(QListWidget* lista, const QList<par>& pares);
    void titulos(int disponiveis, int vinculados);
    void listaPerdida();

    // The groups of this opening, and the chosen group's two vehicle lists.
    enum lista { kGrupos, kDisponiveis, kVinculados };
    listasCompletas* m_listas = nullptr;
    esperaAbertura* m_espera = nullptr;
    int m_escolha = 0;  // the chosen group's vehicles
    void escolhaCompleta();

    std::unique_ptr<Ui::dlgCadGrupoVeiculos> ui;
    cliConf* conf;
    QList<par> m_disponiveis;
    QList<par> m_vinculados;
    std::optional<uint32_t> m_grupoVerificado;
    listaVeiculos m_cargaDisponiveis;
    listaVeiculos m_cargaVinculados;
    QList<listaVeiculos*> m_cargas;  // answered, in the order their answers came  // the group whose logins the service is asked about
};
