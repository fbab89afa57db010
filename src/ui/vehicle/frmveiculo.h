#pragma once
// The detail window of one vehicle, built once and reused for every vehicle the user opens. It
// opens only on the service's answer to the inhibited-devices request and shows the vehicle's
// data, last position, devices and last camera picture, sends free texts to its keyboard, shows
// its panic-test state, works the terminal passwords of its two security tabs (the service
// decodes and computes them) and lists, marks and concludes its occurrences in three panels.
//
// Answers act only on this window's own tickets, and the password, driver and map answers only
// while the vehicle they were asked for is the one shown. Live positions and occurrences act
// only for the shown vehicle while the window is visible.
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

#include "store/dadosocorrencia.h"
#include "store/dadosveiculo_posicao.h"

class QAbstractScrollArea;
class QLabel;
class QTextEdit;
class QTimer;
class QPushButton;
class QWidget;
class cliConf;
class dadosVeiculo;
class sFrameEvento;
class tcpClient;
namespace Ui {
class dlgVeiculo;
}

class frmVeiculo : public QDialog
{
    Q_OBJECT
public:
    frmVeiculo(QWidget* parent, cliConf* conf);
    ~frmVeiculo() override;

    // The UTC instant of a decoded password's day of the month and "hh:mm" time: in the month
    // of `agoraUtc`, or the month before when that lies an hour or more ahead. Invalid when the
    // day or time makes no date there: such values are shown as they came.
    static QDateTime instanteSenha(uint8_t dia, const QString& hora, const QDateTime& agoraUtc);

    // The page the next display opens on; each display clears all four.
    void setAbrirImagem(bool b) { abrirImagem = b; }
    void setAbrirAlertas(bool b) { abrirAlertas = b; }
    void setAbrirTextoLivre(bool b) { abrirTextoLivre = b; }
    void setAbrirMacros(bool b) { abrirMacros = b; }

    uint32_t getVeioid() const { return veioid; }
    uint16_t getLimiteTextoLivre() const { return limiteTextoLivre; }
    sFrameEvento* painelAlertas() const { return frameAlertas; }
    sFrameEvento* painelTextoLivre() const { return frameTextoLivre; }
    sFrameEvento* painelMacros() const { return frameMacros; }
    bool carregandoOcorrencias() const;  // a long list read over several turns, until shown
    QTextEdit* editorTextoLivre() const { return txtTextoLivre; }
    QPushButton* botaoEnviar() const { return btnEnviar; }

    void limparDados();
    // The window waits for `veioid`'s data: titled with its plate, and nothing of another
    // vehicle under its loading sign.
    void aguardarVeiculo(uint32_t veioid);
    // Opens on `veioid`'s last camera picture, which `pedir` asks: the vehicle's data load as
    // any opening's, and the picture on its own page, under a sign of its own and with a bound
    // of its own. A picture slow, refused or unreadable fails that page only, with its box.
    void abrirNaImagem(uint32_t veioid, const std::function<void()>& pedir);
    // The picture asked with `ticket` is in the store: shown when it is the one the page awaits.
    void imagemRecebida(uint16_t ticket);
    void mostrarEventos(uint32_t veioid);
    void limpar();
    QString gerarPontoReferenciaProximo();

    // Texts of the data tab, in this window's translation context.
    static QString textoModeloEquipamento(uint8_t modelo, uint8_t classe);
    static QString textoTemperaturaDigital(double valor);
    static QString textoUmidadeDigital(double valor);
    static QString textoHorimetro(uint32_t minutos);
    // A free-text edit of the 40-column keyboard: lines longer than 40 broken after the 40th.
    static QString quebrarLinhas(const QString& texto, bool* quebrou);
    // The security, free-text and macro tabs are off for these classes and models.
    static bool classeSemTeclado(uint8_t classe, uint8_t modelo);

public slots:
    // The hub's request to show a vehicle (the grid, the shortcuts, a camera picture): the
    // window shows at once, loading until the vehicle's inhibited devices come; a vehicle
    // chosen meanwhile is the one shown.
    void abrirVeiculo(QObject* solicitante, uint32_t veioid);
    void esvaziarSessao();  // the session ended: nothing of it stays
    void mostrarVeiculo(uint32_t veioid, const QList<uint32_t>& lstatg, bool reiniciarTela);
    void accept() override;
    void reject() override;

    // Live data.
    void insVeiculo_posicao(const dadosVeiculo_posicao& veip);
    void insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& veipl);
    void getDispositivosInibidosOk(uint16_t nrTicket, const QList<uint32_t>& lstatg);

    // Free text, panic test and the camera picture.
    void textoLivreChanged();
    void cmdTextoLivreTeclado();
    void slot_estadoVeiculoPanicoTeste(uint32_t veioid, uint8_t panicoteste);
    void on_btnSalvarImagem_clicked();

    // Terminal passwords of the first security tab and the driver's name.
    void getMotoristaOk(uint16_t nrTicket, const QString& motonome);
    void senhaOfflineOk(uint16_t nrTicket, const QString& contrasenha);
    void decodificaSenhaOk(uint16_t nrTicket, double latitude, double longitude, uint8_t dia, const QString& hora,
                           uint8_t entradaSaidaTipo, uint8_t entradaSaida, uint8_t seqMacro);
    void decodificaSenhaTMS3Ok(uint32_t nrTicket, const QString& contraSenha, uint32_t dia, const QString& hora,
                               double latitude, double longitude, uint32_t saida);
    void contraSenhaOk(uint16_t nrTicket, const QString& contraSenha);
    void getSenhaMotoristaPadraoOk(uint16_t nrTicket, QList<uint32_t>& logins, QList<uint32_t>& senhas);
    void on_btnGerarSenha_clicked();
    void on_btnValidarSenha600_clicked();
    void on_ledtSenha600_textChanged(const QString& text);
    void on_btnGerarSenha600_clicked();
    void on_btnMostrarSenhaMotoPadrao_clicked();

    // The TAVMDT and MSC830 tab.
    void decodificaSenhaTAVMDTOk(uint16_t nrTicket, uint8_t dia, const QString& hora, double latitude,
                                 double longitude, QVector<int32_t> entradas, QVector<int32_t> saida, uint8_t alarme);
    void decodificaSenhaMSC830Ok(uint16_t nrTicket, uint8_t dia, const QString& hora, double latitude,
                                 double longitude, QVector<int32_t> entradas, QVector<int32_t> saida, uint8_t alarme);
    void decodificaSenhaOkShared(uint16_t nrTicket, uint8_t dia, const QString& hora, double latitude,
                                 double longitude, QVector<int32_t> entradas, QVector<int32_t> saida, uint8_t alarme);
    void gerarContraSenhaTAVMDTOk(uint16_t nrTicket, const QString& senha);
    void gerarContraSenhaMSC830Ok(uint16_t nrTicket, const QString& senha);
    void on_btnValidarSenhaTavmdt_clicked();
    void on_btnGerarContraSenha_clicked();

    // Occurrences and the map thumbnail.
    void atualizarOcorrenciasNaoVisualizadas();
    void carregarOcorrencias();
    void concluirOcorrencia(dadosOcorrencia& oco);
    void concluirTodasOcorrencias(dadosOcorrencia& oco);
    void atualizarOcorrenciaStatus(dadosOcorrencia& oco, uint8_t status);
    void requestMorePending();
    void requestUpdateOccurrences();
    void inserirPontoReferenciaEvento(uint64_t ocooid, const QString& porenome, uint32_t porealtura,
                                      uint32_t porelargura);
    void insOcorrencia(const dadosOcorrencia& oco);
    void insOcorrenciasCargaInicial(QList<dadosOcorrencia> ocorrencias);
    void atualizarOcorrencia(dadosOcorrencia& oco);
    void reportOk(uint16_t nrTicket, tcpClient* tcpcTemp);
    void getMapaImagemOk(uint16_t nrTicket, QString cidade, QString uf, QPixmap pixImg);

signals:
    void getDispositivosInibidos(QObject* solicitante, uint32_t veioid);
    void senhaOffline(QObject* solicitante, uint32_t veioid, const QString& senha);
    void report(QObject* solicitante);
    void decodificaSenha(QObject* solicitante, uint32_t veioid, const QString& senha);
    void decodificaSenhaTAVMDT(QObject* solicitante, uint32_t veioid, const QString& senha);
    void gerarContraSenhaTAVMDT(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void decodificaSenhaMSC830(QObject* solicitante, uint32_t veioid, const QString& senha);
    void gerarContraSenhaMSC830(QObject* solicitante, uint32_t veioid, QString senha, uint32_t alarme,
                                QVector<int32_t> vetorEntradas, QVector<int32_t> vetorSaidas);
    void decodificaSenhaTMS3(QObject* solicitante, uint32_t veioid, const QString& senha);
    void getContraSenhaMTC600(QObject* solicitante, uint32_t veioid, uint8_t removeSegEntrada,
                              uint8_t removeSegSaida, uint8_t desativaAnalise, QString senha);
    void getSenhaMotoPadrao(QObject* solicitante, uint32_t veioid, uint32_t nhistorico);
    void getMotorista(QObject* solicitante, uint32_t veioid, uint32_t motologin);
    void atualizarOcorrencias(QObject* solicitante, uint64_t ocooid, uint32_t ocoeveoid, uint32_t ocoveioid,
                              uint8_t status, const QString& ocoeventoconf);
    void getOcorrenciasPendentes(QObject* solicitante);
    void getOcoPendVeiooid(QObject* solicitante, uint32_t veioid);
    void inserirPontoRefEvento(QObject* solicitante, uint64_t ocooid, const QString& porenome,
                               uint32_t porealtura, uint32_t porelargura);
    void textoLivreTeclado(QObject* solicitante, uint32_t veioid, const QString& text);
    void atuPanicoTeste(QObject* solicitante, uint32_t veioid);
    // The panels hold the vehicle's occurrences as the store has them.
    void ocorrenciasCarregadas();

private:
    void mostrarImagem(uint32_t veioid);  // the stored picture of `veioid` on its page
    void rolar(bool sim);  // the pages' scroll bars shown as needed, or never
    // Construction.
    void criarPaineis();
    void ajustarTamanhos();
    void configurarCorEdit();
    void trocarCorFundoLineEdit(QWidget* edit);
    QList<QWidget*> widgetsPosicao() const;  // the 39 position and status widgets
    void habilitarAbasSeguintes(bool on);     // every tab from the second on

    // The data tab (frmveiculo_dados.cpp).
    void carregarDados(const dadosVeiculo& vei);
    void carregarImagemStatus(const dadosVeiculo& vei);
    QString nomeMotorista(uint32_t login, uint32_t veioid);
    void verificarEquipamento(uint8_t mtc600);
    void verificarTeclado();
    void verificarClasse(const dadosVeiculo& vei);
    void mostrarDispositivo(uint32_t veioid, uint16_t cod, const QString& imagem, QLabel* lblPixmap, QLabel* lbl);
    void carregarAcessorios(const dadosVeiculo& vei);
    void carregarSensores(const dadosVeiculo& vei, const QList<uint32_t>& lstatg);
    void mostrarSensor(uint8_t cod, int16_t valor, QLabel* lblPixmap, QLabel* lbl, const QList<uint32_t>& lstatg,
                       const dadosVeiculo_posicao& pos);
    void carregarAtuadores(const dadosVeiculo& vei);
    void ocultarAcessorios();
    void ocultarSensores();
    void ocultarAtuadores();
    int indiceAba(QWidget* aba) const;

    // The security tabs (frmveiculo_seguranca.cpp).
    void limparTelaSeguranca();
    bool respostaMinha(uint16_t nrTicket) const;         // this window asked
    bool respostaDoVeiculo(uint16_t nrTicket) const;     // ... for the vehicle shown
    void informar(const QString& texto);                  // box titled with the plate
    void escreverPosicaoSenha(double latitude, double longitude);
    QString textoDiaHora(uint8_t dia, const QString& hora);
    void pedirMapa();
    bool temAcessorio(uint16_t codigo) const;

    // Occurrences (frmveiculo_ocorrencias.cpp).
    void enviarStatus(const dadosOcorrencia& oco, uint8_t status);
    // A long list is read a piece per turn of the event loop, then shown a panel per turn.
    void lerOcorrencias();
    bool lerParteOcorrencias();  // false once every id is read
    void terminarCarga();
    void pararCarga();

    Ui::dlgVeiculo* ui;
    cliConf* conf;
    bool abrirImagem = false;
    bool abrirAlertas = false;
    bool abrirTextoLivre = false;
    bool abrirMacros = false;
    uint32_t veioid = 0;
    uint32_t veioidPedido = 0;       // the vehicle the window is being opened on
    uint16_t ticketPedido = 0;       // its request
    int escolhaImagem = -1;          // the picture page's own load (esperaAbertura)
    QList<QPointer<QAbstractScrollArea>> rolagens;  // the pages that scroll
    uint32_t veioidMostrado = 0;     // the vehicle the last display was of
    uint32_t veioidOcorrencias = 0;  // the vehicle whose occurrences the panels hold
    uint8_t equipModelo = 0;
    QLabel* lblVeiculoMapa = nullptr;
    QLabel* lblVeiculoMapaTavmdt = nullptr;
    double latitudeSenha = 0;
    double longitudeSenha = 0;
    uint32_t alarmeSenha = 0;
    sFrameEvento* frameAlertas = nullptr;
    sFrameEvento* frameTextoLivre = nullptr;
    sFrameEvento* frameMacros = nullptr;
    int32_t qtdAlertas = 0;
    int32_t qtdTextoLivre = 0;
    int32_t qtdMacros = 0;
    QTimer* cargaOcorrencias = nullptr;
    QList<uint64_t> idsOcorrencias;  // the load under way, in the store's order
    int proximaOcorrencia = 0;
    int etapaCarga = -1;  // once read: the panel being shown; 3 the counts
    int fasePainel = 0;   // of that panel: 0 sorting its rows, 1 taking them, 2... sizing column n - 2
    bool recarregarOcorrencias = false;  // something changed while it was read
    QTextEdit* txtTextoLivre = nullptr;
    QLabel* lblCaracteres = nullptr;
    QPushButton* btnEnviar = nullptr;
    uint16_t qtdCaracteres = 0;
    uint16_t limiteTextoLivre = 0;
    QString ultimoTextoLivre;
    QVector<int32_t> entradasSenha;
    QVector<int32_t> saidasSenha;
    QString tituloAbaSeguranca;
    uint32_t motoristaLogin = 0;
    QMap<QString, QString> cacheNomeMotorista;
    uint32_t veioidMapa = 0;  // the vehicle whose decoded position the map picture shows
    QStringList titulosAbas;  // the occurrence tabs' titles as built, without counts
};
