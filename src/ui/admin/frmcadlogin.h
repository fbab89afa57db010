#pragma once
// The client's logins: the list, adding, editing and deleting through the login editor, and
// for the login chosen in the list the managing company's vehicles and the vehicle groups it
// may see, moved between two lists and two trees and sent with "Atualizar". What is sent is
// what the service holds for the login shown plus the operator's moves, never a list half in:
// the moves and "Atualizar" wait until every list of this opening and of this login is whole
// (listasCompletas), and answers asked for another opening or login are dropped. The logins
// are the opening's list; choosing a login loads its vehicles and groups (with the managing
// company's vehicles, asked as the window opens) as one choice of esperaAbertura: until all are
// in, the four panes say they are loading and no login is added, edited or deleted; refused or
// not answered, one box names the window and the panes say they were not loaded. A login's two vehicle lists are read once the
// managing company's vehicles are stored whole: a slice per turn, split by the login's own,
// their items made off the event loop and both put in at once. A filter applies with its
// button or Enter, and holds on the lists that come later.
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <memory>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class cliConf;
class frmCadLoginDetalhe;
class montadorItens;
class listasCompletas;
class esperaAbertura;
class leitorListaCentral;

class frmCadLogin : public QDialog
{
    Q_OBJECT
public:
    frmCadLogin(QWidget* parent, cliConf* conf);
    frmCadLoginDetalhe* editor() const { return cadLoginDetalhe; }
    // The ids of the vehicles and groups the shown login may see, hidden ones included.
    QList<uint32_t> veiculosPermitidos() const;
    QList<uint32_t> gruposPermitidos() const;
    listasCompletas* listas() const { return m_listas; }
    // The two vehicle lists are being read and made from the store.
    bool carregandoVeiculos() const { return m_lendoVeiculos; }

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();
    void limpar();
    void getLoginsOk(uint16_t ticket);
    void getVeiculosGerenciadoraOk(uint16_t ticket);
    void getAssociacaoLoginVeiculoOk(uint16_t ticket, uint32_t logoid);
    void carregarGrupoVeiculosLoginOk(uint16_t ticket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t ticket, QList<QStringList> lstGruposVeiculosLogin);
    void carregarFilhosGruposVeiculosOk(uint16_t ticket, QList<QStringList> lstVeiculosGruposVeiculosSelecionados,
                                        uint32_t index, uint32_t selecionados);
    void inserirLoginEmit(const QString& login, const QString& nome, const QString& email, const QString& senha,
                          uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLoginEmit(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                            uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void reenable_btnAtualizar();

signals:
    void getLogins(QObject* solicitante);
    void inserirLogin(QObject* solicitante, QString login, QString nome, QString email, QString senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(QObject* solicitante, uint32_t logoid, QString nome, QString email, QString senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void excluirLogin(QObject* solicitante, uint32_t logoid);
    void getVeiculosGerenciadora(QObject* solicitante);
    void getAssociacaoLoginVeiculo(QObject* solicitante, uint32_t logoid);
    void associarLoginVeiculos(QObject* solicitante, uint32_t logoid, const QList<uint32_t>& lstVeioid);
    void carregarGrupoVeiculosLogin(QObject* solicitante, uint64_t logoid);
    void carregarGrupoVeiculosSelecionadosLogin(QObject* solicitante, uint64_t logoid);
    void carregarFilhosGruposVeiculos(QObject* solicitante, uint32_t grupoId, uint32_t index, uint32_t selecionados);
    void associarGruposVeiculosLogin(QObject* solicitante, uint32_t grupoId, const QList<uint32_t>& lstVeioid);
    void showCadGruposVeiculos();

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();
    void on_lstwLogins_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_btnAtualizar_clicked();
    void on_btnFechar_clicked();
    void on_btnAddGrupo_clicked();
    void atualizacaoTerminada();  // the window's wait on "Atualizar" ended

private:
    using par = QPair<uint32_t, QString>;
    // One of the two vehicle lists with everything it holds, filtered or not.
    struct listaVeiculos {
        QListWidget* lista;
        QLineEdit* filtro;
        QList<par> pares;
        QString filtrado;  // the filter applied, applied again to a list that comes later
    };
    // One of the two group trees.
    struct arvoreGrupos {
        QTreeWidget* arvore;
        QLineEdit* filtro;
        QList<par> pares;
        uint32_t selecionados;  // the tree flag of its requests: 0 not permitted, 1 permitted
        QString filtrado;
    };

    // The lists "Atualizar" sends from: the logins, the managing company's vehicles of this
    // opening; the login's vehicles and its groups (with each group's vehicles) of this choice.
    enum lista { kLogins, kFrota, kVeiculos, kGrupos };

    void montar();
    bool meu(uint16_t ticket) const;
    bool direito(int bit) const;
    void carregarLogins();
    void habilitarDirecionamento();
    void bloquearControles();
    void liberarControles();
    void listasMudaram();
    void listaPerdida(int l);
    void esvaziarEscolha();
    void escolherDeNovo(QListWidgetItem* item);

    void montarVeiculos(listaVeiculos& l, montadorItens* m, const QList<QStringList>& linhas, bool permitidos,
                        std::shared_ptr<QList<par>>& pares);
    void lerVeiculosSePronto();
    void iniciarLeitura();
    void veiculosLidos();
    void veiculosMontados();
    void pararVeiculos();
    void moverVeiculos(listaVeiculos& de, listaVeiculos& para);
    void filtrarVeiculos(listaVeiculos& l, bool avisar = true);
    void refazerVeiculos(listaVeiculos& l);

    void receberGrupos(arvoreGrupos& a, const QList<QStringList>& linhas);
    void pedirFilhos(arvoreGrupos& a);
    void moverGrupo(arvoreGrupos& de, arvoreGrupos& para);
    void filtrarGrupos(arvoreGrupos& a, bool avisar = true);
    void refazerGrupos(arvoreGrupos& a);

    cliConf* conf;
    frmCadLoginDetalhe* cadLoginDetalhe;
    QListWidget* lstwLogins = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* btnSelecionar = nullptr;
    QPushButton* btnDesselecionar = nullptr;
    QPushButton* btnGrpSelecionar = nullptr;
    QPushButton* btnGrpDesselecionar = nullptr;
    QPushButton* btnAddGrupo = nullptr;
    QPushButton* btnAtualizar = nullptr;
    listaVeiculos veiculosNaoPerm{};
    listaVeiculos veiculosPerm{};
    arvoreGrupos gruposNaoPerm{};
    arvoreGrupos gruposPerm{};
    listasCompletas* m_listas = nullptr;
    esperaAbertura* m_espera = nullptr;
    int m_escolha = -1;  // the chosen login's lists

    // The login whose lists are shown.
    uint32_t m_logoidMostrado = 0;
    bool m_temLogin = false;
    // The trees' vehicle requests: the group each answer belongs to, whatever moved meanwhile.
    QHash<uint16_t, QPair<arvoreGrupos*, uint32_t>> m_filhosPedidos;
    bool m_bloqueado = false;  // the group trees of the choice are loading
    bool m_atualizando = false;  // "Atualizar" sent, its wait not over

    // The vehicle lists' load: a newer one (another login) drops the turns and items of an older.
    bool m_lendoVeiculos = false;
    int m_parteLeitura = -1;  // the read's part of the login's vehicle list, -1 when none is due
    QTimer* m_inicioLeitura = nullptr;  // the read starts in a turn after the answer's
    leitorListaCentral* m_leitor = nullptr;
    QHash<uint32_t, int> m_doLogin;  // the login's vehicles, each as many times as it has them
    int m_listasFaltando = 0;
    montadorItens* montadorNao = nullptr;
    montadorItens* montadorSim = nullptr;
    std::shared_ptr<QList<par>> m_paresNao, m_paresSim;  // made with the items, taken when both are in
};
