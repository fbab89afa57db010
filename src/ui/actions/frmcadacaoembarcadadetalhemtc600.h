#pragma once
// The modal rule editor of one AVD embedded action: its name, activation time, the analysis
// items (module rows and the analysis tabs) that make up the condition and the actions
// (actuation rows and the action tabs). It hands back five texts (id, name as typed, time,
// condition, action); the list window sends them.
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <memory>

class QComboBox;
class QVBoxLayout;
class cliConf;
class esperaAbertura;
namespace Ui {
class dlgCadAcaoEmbarcadaDetalheMTC600;
}

class frmCadAcaoEmbarcadaDetalheMTC600 : public QDialog
{
    Q_OBJECT
public:
    frmCadAcaoEmbarcadaDetalheMTC600(QWidget* parent, cliConf* conf, uint32_t aemoid, const QString& nome,
                                     bool edicao);
    ~frmCadAcaoEmbarcadaDetalheMTC600() override;

    void setAemoid(uint32_t v) { aemoid = v; }
    void setNome(const QString& v) { nome = v; }
    void setEdicao(bool v) { edicao = v; }
    QStringList getDadosRetorno() const { return dadosRetorno; }
    void limpar();

    // One item of four tokens and a trailing blank; a prefix other than -1 goes before the
    // second parameter with a comma.
    static QString montarItem(qint64 codigo, const QString& letra, qint64 p1, qint64 p2, qint64 prefixo = -1);

    // One entry of the tables that tie an item code to the tab fields (see the _itens source).
    struct itemAba;

signals:
    void getConfigGrupoPonto(QObject* solicitante);
    void getDetalheLayoutTd50(QObject* solicitante, uint32_t lttdoid);

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    int exec() override;
    void getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig);
    void getDetalheLayoutTd50Ok(uint16_t nrTicket);
    void adicionarItemModulo(const QString& eveevento = QString());
    void adicionarItemAtuacao(const QString& eveevento = QString());
    void removerItemModulo(QWidget* w);
    void removerItemAtuacao(QWidget* w);

private slots:
    void on_btnSalvar_clicked();

private:
    // Handlers of the tab fields, connected by hand (the fields are built after the form).
    void on_tbtnItemArea_clicked();
    void on_tbtnItemPontos_clicked();
    void on_tbtnItemGrupoPontos_clicked();
    void on_cmbItemLayout_currentIndexChanged(int index);
    void on_cmbAcaoLayout_currentIndexChanged(int index);
    void on_cmbAcaoControleImagem_currentIndexChanged(int index);

    void montarJanela();
    void ligarAbas();
    void preencherCombos();
    void carregarDados();
    void carregarItens(const QString& aemcondicao);
    void carregarAcoes(const QString& aemacao);
    QString gerarItens();
    QString gerarAcoes();
    QString montarCondicao() const;
    QString montarAcao() const;
    QString montarItens(const itemAba* tabela, int n) const;
    void soltarDaLinha(QVBoxLayout* lista);
    // False when no tab field takes the item's code.
    bool aplicarItem(const itemAba* tabela, int n, uint32_t codigo, uint32_t p1, uint32_t p2);
    void aplicarLocal(uint32_t codigo, uint32_t p1, uint32_t p2);
    // The checks of a save that concern the tab fields; false after showing the first failure.
    bool validarAbas();
    void escolherLayout(int escolha, int index, const char* layouts, const char* macros, uint32_t& layoutPendente,
                        const char* outraMacros, uint32_t& outraMacroPendente);
    // Refills one side's macro combo from the stored layout; the pending macro is selected
    // and both pending members cleared when it is offered.
    void preencherMacros(QComboBox* macros, uint32_t& layoutPendente, uint32_t& macroPendente);
    void buscar(uint8_t tipo);
    void adicionarLinha(QVBoxLayout* lista, int tipoLinha, const QString& eveevento);
    static void removerLinha(QVBoxLayout* lista, QWidget* w);
    void informar(const QString& texto);
    template <class W>
    W* campo(const char* nome) const
    {
        return findChild<W*>(QLatin1String(nome));
    }

    std::unique_ptr<Ui::dlgCadAcaoEmbarcadaDetalheMTC600> ui;
    QVBoxLayout* layoutModulos = nullptr;
    QVBoxLayout* layoutAtuacoes = nullptr;
    cliConf* conf;
    QStringList dadosRetorno;
    uint32_t aemoid;
    QString nome;
    bool edicao;
    uint32_t areaAvdSelecionada = 0;
    uint32_t pontoSelecionado = 0;
    uint32_t grupoPontoSelecionado = 0;
    uint32_t layoutGrupoPontoSelecionado = 0;
    uint32_t cercaRotaSelecionada = 0;
    uint32_t layoutItemPendente = 0;
    esperaAbertura* m_espera = nullptr;
    int m_macrosItem = 0;  // the macros of the condition side's chosen layout
    int m_macrosAcao = 0;  // and of the action side's
    uint32_t macroItemPendente = 0;
    uint32_t layoutAcaoPendente = 0;
    uint32_t macroAcaoPendente = 0;
    QList<QStringList> gruposPonto;  // [group number, name] of the 15 point groups
    // Stored items of codes neither a row nor a tab field offers: written back as they came,
    // after the others, so a save loses none of them.
    QStringList m_itensMantidosCondicao;
    QStringList m_itensMantidosAcao;
};
