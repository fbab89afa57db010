#pragma once
#include <QHash>
// The spoken route guide: the client's layouts, one tool-box page per group of the selected
// layout with its members and vertex count, the group's analysis settings, and the layout's
// embarking on vehicles. Every opening reloads everything under the opening's veil
// (esperaAbertura: opened again meanwhile it only comes forward; refused or unanswered it says
// so and stays, failed); a reload in the background (an area changed elsewhere) keeps a group's
// members from being edited and sent back, or the layout embarked, until it has ended
// (listasCompletas).
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/areaseta.h"
#include "core/rotograma.h"

class retiradaConfirmada;
class QListWidget;
class QListWidgetItem;
class limiteEspera;
class QTreeWidget;
class cliConf;
class frmSelecionarVeiculos;
class leitorListaCentral;
class listasCompletas;

namespace Ui {
class frmRotogramaFalado;
}

class frmRotogramaFalado : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxGrupos = 28;
    static constexpr uint32_t kMaxVertices = 11000;

    frmRotogramaFalado(QWidget* parent, cliConf* conf);
    ~frmRotogramaFalado() override;

    bool isAdicionandoGrupo() const { return adicionandoGrupo; }

    // What the embark warning (frmMsgPopup) reads from this window, filled by the embark's
    // acceptance: the rule groups not embarked and the plates that cannot take them.
    QStringList gruposNaoEmbarcados, veiculosNaoEmbarcados;

public slots:
    void exibir();
    void limpar();  // the session ended: a load in course stops
    void ackGetRotogramas(MapIntStr& list);
    void ackGetMensagensRotogramas(MapIntStr& listEntrada, MapIntStr& listSaida);
    void ackGetGruposRotograma(GruposRotograma& list);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea>& list);
    void getPontosReferenciaOk(uint16_t nrTicket);
    void getAreasAvdOk(uint16_t nrTicket);
    void getAreasOk(uint16_t ticket);
    void getAreaCircularOk(uint16_t ticket);
    void iuLayoutRotogramaOk(uint32_t id, QString name);
    void iuGrupoOk(grupoRotograma& grupo);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, QString erro);
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void updateDadosDeRotograma();
    void embarcar();
    void desembarcar();
    // An area's arrows (frmrotogramafalado_setas.cpp): the page's credentials, then the arrows.
    void autenticacaoAreaSetasOk(uint16_t nrTicket, uint32_t login, QString chave, QString url);
    void getAreaSetasOK(uint16_t nrTicket, QList<areaSeta>& lista);

signals:
    void getInfoSemParametro(QObject* solicitante, uint16_t comando);
    void getPontosReferencia(QObject* solicitante);
    void getAreasAvd(QObject* solicitante);
    void getAreas(QObject* solicitante);
    void getAreaCircular(QObject* solicitante);
    void iuLayoutRotograma(QObject* solicitante, uint16_t comando, uint32_t id, QString name);
    void iuGrupoRotograma(QObject* solicitante, uint16_t comando, uint32_t id, uint32_t idLayout, QString name,
                          uint32_t regra);
    void associarPontoAreaGrupoRotograma(QObject* solicitante, uint32_t grupoid, const QList<uint32_t>& lstPontos,
                                         const QList<uint32_t>& lstAreasAvd, const QList<uint32_t>& lstAreas,
                                         const QList<uint32_t>& lstAreasCircular);
    void embarqueRotograma(QObject* solicitante, uint16_t comando, uint32_t layId, QList<uint32_t> veioids);
    void setAcoesRotograma(QObject* solicitante, uint32_t idGrupo, acoesEmbarcadas& ae);
    void atualizaAreasGrupos(GruposRotograma& grupos);
    void autenticacaoAreaSetas(QObject* solicitante);
    void getAreaSetas(QObject* solicitante, uint32_t areoid, uint8_t areaType);
    void inserirAtualizarSeta(QObject* solicitante, uint32_t idArea, uint8_t tipoArea, QList<areaSeta>& setas);

protected:
    void hideEvent(QHideEvent* event) override;

private slots:
    void on_lstwLayouts_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_tbGrupos_currentChanged(int index);
    void on_btnPesquisar_clicked();
    void on_btnLimpar_clicked();
    void on_btnNovoLayout_clicked();
    void on_btnRenomearLayout_clicked();
    void on_btnExcluirLayout_clicked();
    void on_btnAdicionarGrupo_clicked();
    void on_btnRenomearGrupo_clicked();
    void on_btnExcluirGrupo_clicked();
    void on_btnEditarGrupo_clicked();
    void on_btnEmbarcarLayout_clicked();
    void on_btnEditarAcoes_clicked();
    void on_btnVelocidadeAreaGrupo_clicked();
    void esgotouEspera();

private:
    // An embark (382) or unembark (383) accepted: its boxes, but the success its wait told.
    void embarqueAceito(uint16_t nrComando, bool ditoPelaEspera);
    // The load, one request after the previous answer; each answer has the opening's bound.
    void iniciarCarga();
    void proximoPasso(uint16_t codigo);
    void terminarCarga();
    void falhaCarga();
    void esquecerPedidos();
    bool meu(uint16_t ticket) const;
    bool respostaDoPasso(uint16_t codigo);
    void montarInfos(int daCarga, int passo);
    void pararInfos();
    void listarLayouts(uint32_t manter);
    // The group pages.
    void limparGrupos();
    QListWidget* novaPagina(const QString& titulo, uint32_t idGrupo);
    uint32_t preencherPagina(QListWidget* pagina, const grupoRotograma& g);
    QString tituloPagina(const grupoRotograma& g, uint32_t vertices, bool editada) const;
    uint32_t verticesGrupo(const grupoRotograma& g) const;
    uint32_t grupoAtual() const;
    uint32_t layoutAtual() const;
    bool nomeGrupoUsado(const QString& nome, uint32_t exceto) const;
    bool nomeLayoutUsado(const QString& nome);
    void mostrarLimiteVertices();
    // The analysis settings (frmrotogramafalado_acoes.cpp).
    void mostrarAcoes(const acoesEmbarcadas& acoes, uint32_t regra);
    void zerarAcoes();
    bool validarGruposLayout();
    void editarSetas(QList<areaSeta> setas, uint32_t area, uint8_t tipo);

    Ui::frmRotogramaFalado* ui;
    cliConf* conf;
    limiteEspera* espera;  // the bound of the step the load waits on
    bool carregando = false;
    bool cargaDaAbertura = false;  // the load is the one the opening waits on
    int carga = 0;  // each step of a load and its end count up: an older step's turn is dropped
    // A load started again mid-way leaves the old one's requests in flight: only the answer to
    // the latest request of the step waited for moves the load on.
    uint16_t passoEsperado = 0;
    QHash<uint16_t, int> pedidosEmVoo;
    bool adicionandoGrupo = false;
    MapIntStr layouts, mensagensEntrada, mensagensSaida;
    GruposRotograma grupos;
    QList<uint32_t> gruposPagina;
    QList<uint32_t> gruposExcluidos;  // deleted here: a late answer for one adds nothing
    MapMembrosRotograma pontosInfo, areasInfo;
    leitorListaCentral* leitorInfos = nullptr;  // the kind of member being read
    QList<QList<QStringList>> lidasInfos;       // the kinds read so far, in order
    QMap<QString, membroGrupoRotograma> areasPorNome;
    int32_t totalVertices = 0;
    QPointer<frmSelecionarVeiculos> seletorVeiculos;
    retiradaConfirmada* m_retiradaLayout = nullptr;  // a layout's delete, on the service's word
    // The arrow road's area, as clicked; its answers count only under the window's wait.
    uint32_t idAreaSetas = 0;
    uint8_t tipoAreaSetas = 0;
    QString urlSetas;
    listasCompletas* m_listas = nullptr;
    int m_parteCarga = -1;  // the load under way, as a part of the one list
};
