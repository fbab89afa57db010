#pragma once
// The client's logins: the list, adding, editing and deleting through the login editor, and
// for the login chosen in the list the managing company's vehicles and the vehicle groups it
// may see, moved between two lists and two trees and sent with "Atualizar". Answers of a load
// asked for another login are dropped, and "Atualizar" sends for the login whose lists are
// shown. A login's two vehicle lists are the managing company's vehicles read from the store
// a slice per turn, split by the login's own, their items made off the event loop and both put
// in at once; until then "Atualizar" and the moves wait.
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
class esperaResposta;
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
    esperaResposta* aguardo() const { return m_aguardo; }  // the group load's bound
    // From the choice of a login until its two vehicle lists are in.
    bool carregandoVeiculos() const { return m_lendoVeiculos; }

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();
    void limpar();
    void getLoginsOk(uint16_t ticket);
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
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString& erro);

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

private:
    using par = QPair<uint32_t, QString>;
    // One of the two vehicle lists with everything it holds, filtered or not.
    struct listaVeiculos {
        QListWidget* lista;
        QLineEdit* filtro;
        QList<par> pares;
    };
    // One of the two group trees.
    struct arvoreGrupos {
        QTreeWidget* arvore;
        QLineEdit* filtro;
        QList<par> pares;
        uint32_t selecionados;  // the tree flag of its requests: 0 not permitted, 1 permitted
    };

    void montar();
    bool meu(uint16_t ticket) const;
    bool doLoginMostrado(uint16_t ticket) const;
    bool direito(int bit) const;
    void carregarLogins();
    void habilitarDirecionamento();
    void bloquearControles();
    void liberarControles();

    void montarVeiculos(listaVeiculos& l, montadorItens* m, const QList<QStringList>& linhas, bool permitidos,
                        std::shared_ptr<QList<par>>& pares);
    void veiculosLidos();
    void veiculosMontados();
    void travarVeiculos();
    void moverVeiculos(listaVeiculos& de, listaVeiculos& para);
    void filtrarVeiculos(listaVeiculos& l);
    void refazerVeiculos(listaVeiculos& l);

    void receberGrupos(arvoreGrupos& a, const QList<QStringList>& linhas);
    void pedirFilhos(arvoreGrupos& a);
    void moverGrupo(arvoreGrupos& de, arvoreGrupos& para);
    void filtrarGrupos(arvoreGrupos& a);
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
    uint16_t qtdGruposNaoPerm = 0;
    uint16_t qtdGruposPerm = 0;
    uint16_t qtdFilhosRecebidos = 0;

    // The login whose lists are shown, and the tickets of the loads asked for it.
    uint32_t m_logoidMostrado = 0;
    bool m_temLogin = false;
    QSet<uint16_t> m_ticketsCarga;
    // The vehicle lists' load: a newer one (another login) drops the turns and items of an older.
    bool m_lendoVeiculos = false;
    QTimer* m_inicioLeitura = nullptr;  // the read starts in a turn after the answer's
    leitorListaCentral* m_leitor = nullptr;
    QHash<uint32_t, int> m_doLogin;  // the login's vehicles, each as many times as it has them
    void iniciarLeitura();
    int m_listasFaltando = 0;
    montadorItens* montadorNao = nullptr;
    montadorItens* montadorSim = nullptr;
    std::shared_ptr<QList<par>> m_paresNao, m_paresSim;  // made with the items, taken when both are in
    // The lists stay locked while a load of groups is out; a lost answer frees them after the
    // bound, with the login unselected so that choosing it again asks again.
    esperaResposta* m_aguardo = nullptr;
    void cargaInterrompida();
};
