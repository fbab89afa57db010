#pragma once
// The TD50 macro layouts on a model of the terminal's keypad: one macro screen at a time with
// its keys F0 to F6 (a label and the macro each opens), Ir to walk down, BACK and Esc to walk
// back, the screen's shortcut, next macro and "Enviar tela", and hidden roots. Every edit goes
// into the store at once; "Salvar" sends the stored layout. Layouts are also deleted, locked
// and embarked on a vehicle or removed from one.
#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "store/dadoslayouttd50.h"
#include "store/dadosmacrotd50.h"

class QListWidgetItem;
class QPushButton;
class cliConf;
class esperaAbertura;
namespace Ui { class dlgCadLayoutMacroTd50; }

class frmCadLayoutMacroTd50 : public QDialog
{
    Q_OBJECT
public:
    frmCadLayoutMacroTd50(QWidget* parent, cliConf* conf);
    ~frmCadLayoutMacroTd50() override;

public slots:
    void show();  // window right 0x2000; the list empty until this login's answer
    void limpar();
    void getLayoutTd50Ok(uint16_t ticket);
    void getDetalheLayoutTd50Ok(uint16_t ticket);
    void insLayoutTd50Ok(uint16_t ticket, uint32_t lttdoid);
    // An answer of its own the main window could not read: a save may have been done.
    void respostaNaoLida(uint16_t comando);
    void blockLayoutTd50Ok(uint16_t ticket);
    void getMotoristasEmbarcadosOk(uint16_t ticket, QList<uint32_t> ids, const QStringList&, QList<uint32_t>,
                                   const QStringList&, const QStringList&, const char, const QString);

signals:
    void getLayoutTd50(QObject* solicitante);
    void getDetalheLayoutTd50(QObject* solicitante, uint32_t lttdoid);
    void insLayoutTd50(QObject* solicitante, uint32_t lttdoid);
    void delLayoutTd50(QObject* solicitante, uint32_t lttdoid);
    void blockLayoutTD50(QObject* solicitante, uint32_t lttdoid, uint8_t estado);
    void getMotoristasEmbarcados(QObject* solicitante, uint32_t veioid);
    void embarcarLayoutTd50(QObject* solicitante, uint32_t veioid, uint32_t lttdoid);
    void desembarcarLayoutTd50(QObject* solicitante, uint32_t veioid);

protected:
    void hideEvent(QHideEvent* e) override;  // the vehicle read under way is dropped

private slots:
    void on_lstwLayoutMacroTd50_currentItemChanged(QListWidgetItem* atual, QListWidgetItem* anterior);
    void on_btnAdicionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnExcluir_clicked();
    void on_btnCancelar_clicked();
    void on_btnbloquearedicao_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnAdicionarRaiz_clicked();
    void on_btnRemoverRaiz_clicked();
    void on_lstwRaizes_currentRowChanged(int linha);
    void on_btnEsc_clicked();
    void on_btnBack_clicked();
    void on_ledtAtalho_editingFinished();
    void on_btnLimparMacro_clicked();

private:
    bool meu(uint16_t ticket) const;
    bool perguntar(const QString& texto);
    // frotaDeNovo false keeps a vehicle read under way: an answer during the opening does
    // not start it over (each start reads a slice of the fleet in its own turn).
    void limparTela(bool frotaDeNovo = false);
    // Nothing of the layout chosen before: what a choice's load shows, and its failure.
    void esvaziarTeclas();
    void limparBotoes();
    void carregarMacro(const dadosMacroTd50& macro);
    void carregarMenus(const dadosLayoutTd50& layout, uint32_t mttdoid);
    void preencherLstwRaizes(const QList<dadosLayoutTd50Menu>& menus);
    void preencherProximaMacro();
    QList<dadosLayoutTd50Menu> listarDestinos();
    void salvarMacro();
    bool guardaPropriedadesMacroAtual();
    void selecionaMacro(int posicao);
    void irParaMacro(int posicao);
    void escolherMacro(int posicao, const dadosLayoutTd50Menu& atual, const QList<dadosLayoutTd50Menu>& destinos,
                       uint32_t layout);
    uint32_t macroDaRaiz(const QString& nome);
    void excluirOuCancelar(const QString& pergunta);
    void recarregarSalvo(uint32_t id);
    uint16_t atalhoDigitado() const;
    uint32_t proximaEscolhida() const;
    uint32_t veiculoEscolhido() const;

    std::unique_ptr<Ui::dlgCadLayoutMacroTd50> ui;
    std::array<QPushButton*, 10> botoesF{};
    std::array<QPushButton*, 10> botoesIr{};
    QList<QPair<dadosMacroTd50, uint8_t>> lstmttd;  // each step down: the macro left, the key
    cliConf* conf;
    uint32_t lttdoid = 0;
    uint32_t mttdoidatual = 0;
    QList<QStringList> macros;
    QList<dadosLayoutTd50Menu> destinos;
    QList<uint16_t> atalhos;
    uint32_t ultimaEntrada = 0;
    bool naoGuardar = false;
    bool travado = false;
    struct travaPedida {
        uint32_t layout = 0;
        QString nome;
        uint8_t estado = 0;
    } m_travaPedida;  // the lock sent last: the store takes it on the service's word
    struct salvo {
        uint32_t id = 0;
        QString nome;
    } m_salvo;  // the layout sent last: chosen again once the list is read after it
    QIcon iconeBloquear, iconeDesbloquear;
    int ultimoEmbarqueVeiculo = -1, ultimoEmbarqueLayout = -1;
    esperaAbertura* m_espera = nullptr;
    int m_teclas = 0;  // the chosen layout's keys
};
