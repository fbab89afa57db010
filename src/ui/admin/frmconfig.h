#pragma once
// The settings dialog: edits the session hub's settings and a few values of its own that the
// main window saves, the user's language and time zone, the window style, the product look and
// the command expiry kept by the service. Opened modally while logged out; while logged in it
// opens under the one opening wait (esperaAbertura) for the service's command expiry.
#include <QDialog>
#include <QList>
#include <QString>
#include <QTime>
#include <cstdint>
#include <memory>

class QApplication;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QSpinBox;
class QStandardItemModel;
class QToolButton;
class QComboBox;
class QFrame;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class stIdioma;
class FrameIpRestricao;
class QDTable;
class cliConf;
class esperaAbertura;
class listasCompletas;
class frmMain;
namespace Ui { class dlgConfig; }

class frmConfig : public QDialog
{
    Q_OBJECT
public:
    // The application's style, name and icon are set through Qt's static calls: `app` is not kept.
    frmConfig(QWidget* parent, cliConf* conf, QApplication* app, frmMain* janMain,
              const QString& versao);
    ~frmConfig() override;

    // Values of its own that the main window restores and saves.
    bool getAjustarColunas() const { return m_ajustarColunas; }
    void setAjustarColunas(bool b);
    bool getAjustarLinhas() const { return m_ajustarLinhas; }
    void setAjustarLinhas(bool b);
    bool getKeepAlive() const { return m_keepAlive; }
    void setKeepAlive(bool b);
    bool getEnviarLogConexao() const { return m_enviarLogConexao; }
    void setEnviarLogConexao(bool b);
    QTime getTempoUpdateGoogle() const { return m_tempoUpdateGoogle; }
    void setTempoUpdateGoogle(const QTime& t);
    bool getResetarConfiguracoes() const;  // the box as it is right now
    void setResetarConfiguracoes(bool b);

    // The dialog's copies of the two row colours (RGBA) and the fields the settings fill.
    uint32_t getCorOcorrencia() const { return m_corOcorrencia; }
    void setCorOcorrencia(uint32_t c) { m_corOcorrencia = c; }
    uint32_t getCorSemSinal() const { return m_corSemSinal; }
    void setCorSemSinal(uint32_t c) { m_corSemSinal = c; }
    void setTempoAnaliseSemSinal(int minutos);
    void setNumOcorrencias(int n);
    void setHorasOcorrencias(int horas);
    void setOrdemBuscaOcorrencia(int ordem);

    // Command expiry: the six items of both lists and their minutes; none chosen is 2880.
    static const QList<uint32_t>& minutosExpiracao();
    static uint32_t minutosDoItem(int indice);
    static int itemDosMinutos(uint32_t minutos);  // -1 for a duration the lists lack

public slots:
    int exec() override;
    // "Cancelar", Escape and the title bar's close alike: what the dialog applied at once goes back.
    void reject() override;
    void exibir();
    void logoff();
    void logon();
    void getConfTempoExpOk(uint16_t ticketAtual, uint32_t tempoGprs, uint32_t tempoSatelital,
                           uint8_t gerarPopUp);
    void setEstilo(const QString& posEstilo);
    void setLookAndFeel(uint16_t pLayout);
    void configurarLookAndFeel(uint16_t pLayout);
    void setLookAndFeelOrlandivex(bool marcado);
    void setLookAndFeelTavrin(bool marcado);
    void setLookAndFeelHaverund(bool marcado);
    void setRadioCrescenteChanged(bool);
    void setRadioDecrescenteChanged(bool);
    void setTextChanged(const QString& texto);
    void setHorasChanged(const QString& texto);
    QGroupBox* getGrbMudancaLayout();

    // IP-restriction profiles (frmconfig_restricaoip.cpp): only this dialog's answers apply,
    // addresses and logins only for the profile still chosen.
    FrameIpRestricao* adicionarIpRestricao();
    void removerIpRestricao(QWidget* w);
    void getPerfilRestricaoOk(uint16_t nrComando, QList<QStringList> lstPerfilIp);
    void getIpsRestricaoOk(uint16_t nrComando, QList<QStringList> lstIpsRestricao);
    void getLoginsRestricaoOk(uint16_t nrComando, QList<QStringList> lstLoginsRestricao);

signals:
    void getConfTempoExp(QObject* solicitante);
    void setConfTempoExp(QObject* solicitante, uint32_t tempoGprs, uint32_t tempoSatelital,
                         uint8_t gerarPopUp);
    void enviarRastreabilidade(QObject* solicitante, uint32_t funcionalidade, QString acaoRealizada);
    void ajustarTamColunas(bool checked);
    void ajustarTamLinhas(bool checked);
    void keepCLicked(bool checked);
    void signalEnviarUserConfigs();
    void signalExibirEscolhaReiniciarNelviIdioma(char origem);
    void signalProxyAlterado();
    void repintarTabela();
    void getPerfilRestricao(QObject* solicitante);
    void getIpsRestricao(QObject* solicitante, uint32_t peroid);
    void getLoginsRestricao(QObject* solicitante, uint32_t peroid);
    void insertUpdatePerfilRestracaoIP(QObject* solicitante, uint32_t codPerfil, QString nomePerfil,
                                       QList<QString> listaIps);
    void setLoginsRestricao(QObject* solicitante, uint32_t codPerfil, QList<uint32_t> listalogin);
    void removePerfilRestricao(QObject* solicitante, uint32_t peroid);

private slots:
    void confTempoExp();
    void tratarLookAndFeel(uint16_t iLookAndFeel);
    void on_btnOk_clicked();
    void on_cmbEstilo_currentIndexChanged(int indice);
    void on_chkAjusteColunas_clicked(bool checked);
    void on_chkAjusteLinhas_clicked(bool checked);
    void on_chkKeepAlive_clicked(bool checked);
    void on_chkEnviarLogConexao_clicked(bool checked);
    void on_rbtnPortaPadrao_toggled(bool checked);
    void on_tmedtTempoUpdateGoogle_timeChanged(const QTime& tempo);
    void on_chkUsarProxy_toggled(bool checked);
    void on_rbTzPadrao_clicked();
    void on_rbTzDiferente_clicked();
    void on_rbIdiomaPadrao_clicked();
    void on_rbIdiomaDiferente_clicked();
    void novoPerfil();
    void editarPerfil();

private:
    // Connected by hand, not as slots: their widgets are built in code, so the name lookup of
    // setupUi would only warn about them.
    void on_cbPerfil_activated(int index);
    void on_btnVincular_clicked();
    // One alarm sound: its file field, chooser button and switch, and where the hub keeps it.
    struct som {
        QLineEdit* arquivo;
        QToolButton* escolher;
        QCheckBox* habilitado;
        QString (cliConf::*getArquivo)() const;
        void (cliConf::*setArquivo)(const QString&);
        bool (cliConf::*getHabilitado)() const;
        void (cliConf::*setHabilitado)(const bool&);
    };
    // One row colour: its swatch, chooser button and the dialog's copy.
    struct cor {
        QLabel* amostra;
        QToolButton* escolher;
        uint32_t frmConfig::*valor;
    };

    void preencher();
    bool administradorDaConta() const;
    void limitarCampos();
    void montarSons();
    void montarCores();
    void escolherSom(const som& s);
    void escolherCor(const cor& c);
    void pintarAmostra(const cor& c, int altura);
    void habilitarSom(const som& s, bool on);
    void mostrarOrdemEOcorrencias();
    void mostrarServidorMapa();
    void mostrarProxy();
    void atualizarLimite(QSpinBox* campo, const QString& texto, int maximo, int seNegativo,
                         void (cliConf::*guardar)(const int32_t&));

    // OK: every failing field, one line each; then the steps that apply the dialog.
    QString validar() const;
    bool aplicarProxy();  // true when the proxy settings changed
    void aplicar();

    // Language and time zone.
    void carregarRegiaoIdioma();
    void ocultarFusoHorario();
    void selecionarFusoEmVigor();
    void aplicarRegiaoIdioma();
    stIdioma idiomaMostrado() const;

    // Look and login state.
    void mostrarCaixasAdministrador(bool mostrar);

    // IP-restriction profiles.
    void montarRestricaoIp();
    void alterarEstadoPerfil(int estado);
    void distribuirAlturaPerfil();
    void carregarLoginsRestricao(const QList<QStringList>& linhas);
    void limparGradeLogins();
    bool validarIpsRestricao();
    void limparIpsRestricao();
    QList<QString> listaIpsRestricao() const;
    QList<uint32_t> listaLoginsSelecionados() const;
    QList<FrameIpRestricao*> linhasIp() const;
    uint32_t perfilEscolhido() const;
    bool recusarPerfil(QWidget* foco, const QString& texto);
    bool meu(uint16_t ticket) const;

    std::unique_ptr<Ui::dlgConfig> ui;
    cliConf* conf;
    frmMain* janMain;
    QString versao;

    bool m_logado = false;
    bool m_ajustarColunas = false;
    bool m_ajustarLinhas = false;
    bool m_keepAlive = false;
    bool m_enviarLogConexao = false;
    QTime m_tempoUpdateGoogle;
    int m_indiceEstilo = -1;
    uint32_t m_corOcorrencia = 16777152;
    uint32_t m_corSemSinal = 11184895;
    QList<som> m_sons;
    QList<cor> m_cores;
    bool m_ajustandoLimite = false;  // the limit fields' own corrections are not stored twice

    // The minutes the service last sent, given back for a list left without an item.
    uint32_t m_minutosGprs = 2880;
    uint32_t m_minutosSatelital = 2880;
    bool m_tempoExpLido = false;  // nothing unread is sent back on OK

    bool m_idiomaEscolhido = false;  // the operator chose a language in this opening
    QStandardItemModel* m_modeloFusos = nullptr;
    QListView* m_listaFusos = nullptr;

    // The two tabs an administrator-mode login takes away, and their captions.
    bool m_abasRemovidas = false;
    QString m_tituloComandos;
    QString m_tituloGoogle;

    int estadoPerfil = 0;
    int estadoPerfilAnterior = 0;
    QFrame* m_cabecalhoPerfil = nullptr;
    QComboBox* cbPerfil = nullptr;
    QPushButton* pushButtonA = nullptr;
    QPushButton* pushButtonB = nullptr;
    QLabel* labelNomePerfil = nullptr;
    QLineEdit* lineEditNomePerfil = nullptr;
    QLabel* ips_permitidos = nullptr;
    QScrollArea* scrollArea = nullptr;
    QVBoxLayout* m_layoutIps = nullptr;
    QLabel* lblLogin = nullptr;
    QDTable* m_gradeLogins = nullptr;
    QGridLayout* m_gradeIp = nullptr;  // the IP tab's rows
    QFrame* frameVincular = nullptr;
    QWidget* widgetSpacer = nullptr;
    // A profile's addresses and logins, asked for when it is chosen: saved or bound only once
    // both are in, never from another profile's (listasCompletas).
    listasCompletas* m_listasPerfil = nullptr;
    esperaAbertura* m_esperaPerfil = nullptr;
    int m_escolhaPerfil = 0;  // the chosen profile's addresses and logins
};
