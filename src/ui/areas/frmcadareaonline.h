#pragma once
// "&Desenhar Área Online" ("Cadastro de Áreas"): the AVD (190), polygon (410) and circular (411)
// areas in one table, loaded as one chain of requests under the window's loading veil; the
// service's page opened on new or chosen areas (413, then the web editor), deletes (192, 34,
// 412), a copy under a new name (36 for a polygon's vertices, then 191, 416 or 417) opened in the
// page after the reload, and areas imported from a text file (frmcadareaonline_importacao.cpp).
// After a reload the route guide is told to reload its groups; the load ends on its report, on a
// refused list, when no route-guide window listens, or after 10 s. An import's saves are one
// batch the operator waits on (esperaEnvio): once the service has answered them all the list is
// loaded again, and only then, over a list that holds them, comes the question about the areas
// it took.
#include <QDialog>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>

#include "core/ponto.h"
#include "core/rotograma.h"
#include "store/dadosareaavd.h"
#include "store/dadosareacircular.h"
#include "ui/areas/frmcadareaonlinewebframe.h"
#include "ui/areas/importacaoareas.h"
#include "ui/areas/modeloareasonline.h"

class EmbarqueAguarde;
class esperaEnvio;
class FrmCadAreaJaEmbarcada;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class limiteEspera;
class cliConf;
class leitorListaCentral;

class FrmCadAreaOnline : public QDialog
{
    Q_OBJECT
public:
    FrmCadAreaOnline(QWidget* parent, cliConf* conf);
    ~FrmCadAreaOnline() override;

    enum coluna { colLogin, colNome, colTipo, colClasse, colRegra, colData };
    static constexpr int kEsperaRotogramaMs = 10000;

    void limpar();
    bool carregando() const { return cargaConcluida != cargaLinhas; }  // a load not yet over
    // The three lists again (after an edit, a deletion, an import): a load under way is dropped
    // and the window loads as when it opens. False when the window is not open.
    bool recarregar();
    // Reads, checks and saves (or hands to the inconsistencies dialog) an import file's bytes.
    void processarArquivoImportacao(const QByteArray& conteudo, const QString& arquivo);

    QTableView* listaAreas;
    modeloAreasOnline* modelo;
    QLineEdit* lnFiltro;
    EmbarqueAguarde* aguarde;  // the import's wait box
    esperaEnvio* m_envio;      // the import's saves, until the service has answered them
    FrmCadAreaJaEmbarcada* frmCopia;
    frmCadAreaOnlineWebFrame* janelaWeb = nullptr;

public slots:
    void exibir();  // while an opening waits, only brings the window forward
    void avancarProgresso();  // the main window calls it by name at each accepted save (counts it)
    void getAreasAvdOk(uint16_t ticket);
    void getAreasOk(uint16_t ticket);
    void getAreaCircularOk(uint16_t ticket);
    void autenticacaoAreaOnlineOk(uint16_t ticket, uint32_t login, QString chave, QString url);
    void getPontosAreaOk(uint16_t nrTicket, uint32_t areoid, QList<double> lstlatitudes, QList<double> lstlongitudes);
    void comandoRecusado(uint16_t comando, uint16_t ticket, const QString& erro);
    // The route guide reported its groups: its data is current.
    void atualizaAreaGrupos(GruposRotograma& grupos);  // the guide reloaded: the wait is over
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnCopiar_clicked();
    void on_btnExcluir_clicked();
    void on_btnSelecionarTudo_clicked();
    void on_btnFiltrar_clicked();
    void on_btnRemoverFiltro_clicked();
    void on_btnImportarArea_clicked();
    void criaCopiaArea(QString areaNome, uint32_t idArea, eTipoArea tipo);
    void salvarAreas(QList<stAreaImportacao>& lArea);
    void atualizarAreaCircular(QObject* solicitante, uint32_t id, const QString& nome, const QString& descricao,
                               double latitude, double longitude, uint32_t raio, bool regra, uint32_t classe);
    void atualizarAreaAvd(QObject* solicitante, uint32_t id, const QString& nome, const QString& descricao,
                          double latitude1, double longitude1, double latitude2, double longitude2, bool regra,
                          uint32_t classe);
    void atualizarAreaComDescricao(QObject* solicitante, uint32_t id, const QString& nome, const QString& descricao,
                                   const QList<ponto>& pontos, bool regra, uint32_t classe);
    void gerarEvento(uint16_t comando, const QList<QVariant>& lstDados);

signals:
    // A line for the message log (the main window's): what the operator learns without a box.
    void mensagemSistema(const QString& texto);
    void getAreasAvd(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void getAreaCircular(QObject* solicitante);
    void excluirArea(QObject* solicitante, uint32_t areavdoid);
    void excluirAreaAvd(QObject* solicitante, uint32_t areavdoid);
    void excluirAreaCircular(QObject* solicitante, uint32_t areavdoid);
    void autenticacaoAreaOnline(QObject* solicitante);
    void getPontosArea(QObject* solicitante, uint32_t areoid);
    void inserirAtualizarAreaCircular(QObject* solicitante, uint32_t arecoid, QString arecnome, QString arecdescricao,
                                      double areclatitude, double areclongitude, uint32_t raio, bool arecregra,
                                      uint32_t arecclasse);
    void inserirAtualizarAreaAvd(QObject* solicitante, uint32_t areavdoid, QString areavdnome, QString areavddescricao,
                                 double areavdlatitude1, double areavdlongitude1, double areavdlatitude2,
                                 double areavdlongitude2, bool areavdregra, uint32_t areavdclasse);
    void inserirAtualizarAreaComDescricao(QObject* solicitante, uint32_t areoid, QString arenome, QString aredescricao,
                                          QList<ponto> lstPontos, bool areregra, uint32_t areclasse);
    void novoEvento(uint16_t comando, const QList<QVariant>& lstDados);
    void updateDadosRotograma();

private:
    void montar();
    bool propria(uint16_t ticket) const;
    void carregar();  // the load of the three lists
    void pedirLista(void (FrmCadAreaOnline::*pedido)(QObject*));
    bool daCarga(uint16_t ticket) const;
    uint16_t ticketLista = 0;  // of the list the load asked for last
    modeloAreasOnline::linha novaLinha(uint32_t id, const QString& tipo, const QString& login, const QString& nome,
                                       bool classe1, bool regra, const QString& data) const;
    void acrescentarLinhas(QVector<modeloAreasOnline::linha> linhas);
    void ordenarEAcrescentar(int carga, QVector<modeloAreasOnline::linha> linhas, const std::function<void()>& depois);
    void montarLinhas(int total, const std::function<modeloAreasOnline::linha(int)>& fazer,
                      const std::function<void()>& depois);
    void circularesProntas();
    void medirColuna(int coluna, int carga, QVector<int> medidas);
    int cargaLinhas = 0;  // a new load drops the rows of an older one
    int cargaConcluida = 0;  // the last load that ended (or was dropped)
    void fimCarga();
    void cargaEncerrada();  // the route guide has its groups, or the load ended otherwise
    void importacaoRespondida(int aceitas, const QList<QPair<int, QString>>& recusas);
    void importacaoSemResposta(int aceitas, int total);
    void importacaoConfirmadaTarde(int aceitas, const QList<QPair<int, QString>>& recusas);
    void perguntarImportadas();
    bool verificarAreasImportacao(QList<stAreaImportacao>& lista);
    QList<int> linhasSelecionadas() const;
    frmCadAreaOnlineWebFrame::Areas areaDaLinha(int linha) const;

    QList<frmCadAreaOnlineWebFrame::Areas> areasEditar;
    bool autenticando = false;
    QList<stAreaImportacao> areasImportadas;  // the batch whose answers are awaited
    // The areas the service took, asked about once the load `cargaPergunta` has ended.
    QList<stAreaImportacao> importadasConfirmadas;
    int cargaPergunta = -1;
    bool cancelarRecarga = false;
    bool lendoImportacao = false;  // a file is being read on a worker
    QList<stAreaImportacao> envioImportacao;  // saves still to send, from proximoEnvio on
    int proximoEnvio = 0;
    int loteEnvio = 0;  // which import the pending slice belongs to
    void enviarLoteImportacao();
    void enviarAreaImportada(const stAreaImportacao& r);
    int32_t progresso = 0;
    QString nomeCopia;
    cliConf* conf;
    QList<stAreaImportacao> areasImportacao;
    QList<dadosAreaAvd> areasAvd;
    QList<dadosAreaCircular> areasCirculares;
    QList<QStringList> areasCentrais;
    // Each kind read from the store in slices between turns, then made into rows.
    leitorListaCentral* leitorAvd;
    leitorListaCentral* leitorAreas;
    leitorListaCentral* leitorCirculares;
    void avdLidas();
    void areasLidas();
    void circularesLidas();
    void pararLeituras();
    QList<double> latitudesCopia, longitudesCopia;
    limiteEspera* esperaRotograma;
};
