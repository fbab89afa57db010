#pragma once
// The frame every alert form shares: the family's alert list, the composing of an alert from
// condition and action rows (new, edit, save, delete), and the panel that assigns an alert to
// vehicles. A family's form derives from it with its policy row (politicaalerta.h) and only
// declares what carries its name: the six request signals, named after the family's suffix
// (inserirEvento<suffix>, excluirEvento<suffix>, atualizarEvento<suffix>,
// associarEventoVeiculos<suffix>, getEventosEntidade<suffix>,
// getAssociacaoEventoVeiculo<suffix>), which the base emits by name, and the reply slot
// getAssociacaoEventoVeiculo<suffix>Ok, which calls associacaoRecebida(). The hooks below let a
// family ask for more, offer other catalogues and rows.
//
// The form shows at once, loading until the family's alerts and association list arrive. It
// keeps no data: the store, through the session hub, holds alerts and links, and the hub's
// carregaEventos() reloads the list of a visible form. A family whose policy asks for it waits
// in the modal wait box after an association until its association list arrives, its own
// association or list request is refused, a connection fails, the user logs off, cancels, or
// 30 s pass.
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/alerts/politicaalerta.h"

class QFrame;
class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class cliConf;
class EmbarqueAguarde;
class listaCombo;
class esperaAbertura;
class esperaResposta;
struct familiaAlerta;
class leitorListaCentral;
class listasCompletas;
class leitorVeiculosAlerta;
class modeloListaVeiculos;
class sFrameEventoItemAbstract;

class frmCadEventoBase : public QDialog
{
    Q_OBJECT
public:
    frmCadEventoBase(QWidget* parent, cliConf* conf, const politicaAlerta& politica);
    ~frmCadEventoBase() override;
    // Room for the rule texts and the "placa - cliente" rows on a first start.
    QSize sizeHint() const override;

    QString montarDescricaoEvento() const;
    // (true when a minimum was violated, the string); each violation shows its own box.
    QPair<bool, QString> montarDescricaoAcao();
    bool validarTamanhoEvento() const;  // the condition string under 512 characters

    // The widgets, for tests and the families' forms.
    QListWidget* lstEventos = nullptr;
    QPushButton* btnAdicionar = nullptr;
    QPushButton* btnEditar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnFechar = nullptr;
    QFrame* frameVeiculos = nullptr;
    QLabel* lblVeiculosFora = nullptr;
    QLabel* lblVeiculosDentro = nullptr;
    QListView* lstVeiculosFora = nullptr;
    QListView* lstVeiculosDentro = nullptr;
    modeloListaVeiculos* veiculosFora = nullptr;
    modeloListaVeiculos* veiculosDentro = nullptr;
    QPushButton* btnFora2Dentro = nullptr;
    QPushButton* btnDentro2Fora = nullptr;
    QPushButton* btnAtualizar = nullptr;
    QLabel* lblAlertas = nullptr;
    QLabel* lblAcoes = nullptr;
    QScrollArea* scrollEventos = nullptr;
    QScrollArea* scrollAcoes = nullptr;
    QList<sFrameEventoItemAbstract*> linhasEvento() const;
    QList<sFrameEventoItemAbstract*> linhasAcao() const;

public slots:
    void show();
    void adicionarItemEvento(const QString& eveevento = QString());
    void adicionarItemAcao(const QString& eveacao = QString());
    void removerItemEvento(QWidget* w);
    void removerItemAcao(QWidget* w);
    void limpar();  // also takes the wait box down
    // Logoff: emptied of the session's alerts and vehicles, and closed.
    void esvaziarSessao();
    // A refusal of this form's association or list request ends the wait.
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString& erro);

protected:
    // When the form asks the service again: shown, after a save, a deletion, an association.
    enum class momento { abrir, salvar, excluir, associar };

    // Hooks of a family's form.
    virtual void pedirCatalogos() {}  // the requests show() sends before the family's two lists
    // The requests (and store clears) of each moment; by default the catalogues when shown,
    // then the family's two lists, but nothing after a deletion, nor after an association
    // unless the family waits for it.
    virtual void pedirListas(momento m);
    virtual QList<QStringList> catalogoCondicao();
    virtual QList<QStringList> catalogoAcao();
    // A new row of the family's class; not yet filled nor laid out.
    virtual sFrameEventoItemAbstract* criarLinha(QWidget* pai, int tipoLinha);
    // Whether the rows may be saved; shows its own box when not.
    virtual bool condicoesValidas();
    bool valoresCompletos();
    bool referenciasConhecidas();

    // The family's association list has been stored: reload, select, empty, stop waiting. Only
    // the answer of the last request counts; that of a closed form is only stored.
    void associacaoRecebida(uint16_t ticket);
    // The family's alerts have been stored: counted like the links (mostrarListas shows both
    // once both are in).
    void eventosRecebidos(uint16_t ticket);
    void mostrarListas();
    // Emits the family's request `base` + suffix with the form as requester.
    void pedir(const char* base);
    // The requests `emitir` sends bring a catalogue the rows only offer or name: the opening
    // does not wait on it, and refused it is said by `naoCarregado` while the form goes on.
    void pedirCatalogo(const QString& naoCarregado, const std::function<void()>& emitir);
    // The family's association list asked for again (after every list, at an opening).
    void pedirAssociacoes(bool abertura);
    // The family's alerts asked for again; the list is shown once they and the links are in.
    void pedirEventos();
    // The wait box of a family that waits after an association.
    void abrirEspera();
    void fecharEspera();   // the answer came
    void soltarEspera();   // the wait ends with nothing to tell (emptied, connection lost)
    EmbarqueAguarde* espera() const { return m_espera.get(); }
public:
    esperaResposta* aguardo() const { return m_aguardo; }  // null for a family that does not wait
    // The chosen alert's vehicle lists are being read; moving and saving wait for them.
    bool carregandoVeiculos() const { return m_carregandoVeiculos; }
    // A long alert list's texts are being made; the list shown is the one before.
    bool carregandoLista() const;

protected:

    const politicaAlerta& politica;
    const familiaAlerta& familia;
    cliConf* conf;
    QString tipo;
    bool editando = false;
    QString fuso;  // the zone given to new condition rows

private slots:
    void adicionar();
    void editar();
    void salvar();
    void fechar();
    void excluir();
    void carregaEventos();
    void eventoSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void veiDentro2fora();
    void veiFora2dentro();
    void associarEvento_veiculos();

protected:
    // The central areas read with the last condition catalogue; its rows offer them.
    std::shared_ptr<const listaCombo> m_areas;
    // The areas a condition catalogue offers: read afresh in slices before each new row or
    // edit (so a long list never holds the event loop), whole here outside one. The embarked
    // points the rows offer are read alongside.
    std::shared_ptr<const listaCombo> areasDoCatalogo();
public:
    // A new row or an edit waits for the areas (a short list is in at once).
    bool lendoAreas() const;
protected:

private:
    enum class estado { vista, novo, edicao };
    void montarJanela();
    QScrollArea* novoPainel(QVBoxLayout** linhas);
    void entrarEstado(estado e);
    void recarregarLista(const std::function<void()>& depois = {});
    void montarTextosLista(bool primeiroTurno);
    void aplicarLista(bool primeiroTurno);
    sFrameEventoItemAbstract* novaLinha(QVBoxLayout* painel, int tipoLinha, QList<QStringList> catalogo,
                                        const QVector<int>& excluidas, const QVector<int>& permitidas);
    void prepararLinha(sFrameEventoItemAbstract* linha, const QString& item);
    // The single-row code leaves every row once a second one exists, and comes back to the
    // last one left.
    void aplicarCondicaoUnica(sFrameEventoItemAbstract* nova);
    void devolverCondicaoUnica();
    static QList<sFrameEventoItemAbstract*> linhas(QVBoxLayout* painel);
    void removerLinha(QVBoxLayout* painel, QWidget* w);
    void mensagem(const QString& texto, bool critica);
    uint32_t eveoidAtual() const;
    // Empties both vehicle lists and drops a read under way.
    void esvaziarVeiculos();
    // `passo` on a later turn, unless another read started meanwhile.
    void depois(int leitura, const std::function<void()>& passo);
    void veiculosProntos(bool prontos);
    void veiculosLidos();
    // Runs `passo` once the areas are read afresh; at once for a short list.
    void comAreas(std::function<void()> passo);
    void areasLidas();
    void pararAreas();

    // The family's links of this opening, and the chosen alert's two lists read from them: the
    // moves and "Atualizar" wait for both (listasCompletas). A later refresh of the links is
    // told apart from older answers but holds nothing back.
    enum lista { kAssociacoes, kVeiculos, kRecarga, kEventos };
    listasCompletas* m_listas = nullptr;
    int m_associacoes = kAssociacoes;  // the links' list asked last
    int m_parteVeiculos = -1;
    std::unique_ptr<EmbarqueAguarde> m_espera;  // top level: application-modal
    esperaResposta* m_aguardo = nullptr;       // its bound and way out
    esperaAbertura* m_abertura = nullptr;      // the opening's wait for the family's lists
    QVBoxLayout* m_linhasEvento = nullptr;
    QVBoxLayout* m_linhasAcao = nullptr;
    estado m_estado = estado::vista;
    bool m_listaVelha = false;  // the store changed while the list could not be reloaded
    bool m_carregandoVeiculos = false;
    int m_leituraVeiculos = 0;  // a newer choice drops the end of an older read
    leitorVeiculosAlerta* m_leitorVeiculos = nullptr;
    leitorListaCentral* m_leitorAreas = nullptr;
    leitorListaCentral* m_leitorPontos = nullptr;  // the embarked points, read alongside
    QList<std::function<void()>> m_aposAreas;
    std::shared_ptr<const listaCombo> m_areasLidas, m_pontosLidos;
    bool m_iniciandoAreas = false;  // both reads are being started
    bool m_areasFrescas = false;  // while the steps that waited for them run
    // The catalogues an edit's rows share while they are made.
    std::unique_ptr<QList<QStringList>> m_catalogoCondicao, m_catalogoAcao;
    // The alert list being made: the rows read (header first), their texts so far.
    QTimer* m_fatiaLista = nullptr;
    QList<QStringList> m_eventosLidos;
    QStringList m_textosLista;
    QString m_fusoLista;
    int m_geracaoLista = 0;  // a newer read makes an older one's texts unused
    QList<std::function<void()>> m_depoisLista;  // run once the list is in place
};
