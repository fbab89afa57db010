#pragma once
// The function menu of one vehicle, built anew on every right click on the grid from the
// vehicle's record: its terminal model (M) and class (C) choose the kind of menu, its
// accessories, actuators and sensors add their entries, its block port, block type and
// operation flag choose between twin entries.
//
// Every command action runs the grid slot its row of tabelascomandos names, connected by
// name. While tabelaMonitor has no slot of that name the entry stands disabled in its place
// and is connected to nothing; the issue that builds the command adds the slot (public slots
// of tabelaMonitor, no arguments) and the entry works from the next right click. The report
// entries wait the same way for the grid's report builder, the public slot
// `montarJanRelatorio(QAction*, uint32_t)`.
#include <QList>
#include <QMenu>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdint>
#include <initializer_list>

#include "ui/commands/tabelascomandos.h"

class cliConf;
class dadosVeiculo;

class sMenuDeFuncoes : public QMenu
{
    Q_OBJECT
public:
    enum class tipoMenu { completo, atuacaoInibicao, soBloqueio, reduzido };
    static tipoMenu tipoDoMenu(uint8_t modelo, uint8_t classe);
    // Port 1 or a progressive block.
    static bool temBloqueio(const dadosVeiculo& v);
    // An actuator installed, or a block.
    static bool temAtuacao(const dadosVeiculo& v);

    sMenuDeFuncoes(const QString& placa, QWidget* grade, cliConf* conf, uint8_t veiEquipModelo,
                   uint8_t veiEquipClasse, uint32_t veioid);
    ~sMenuDeFuncoes() override;

    // A right click's menu, filled for the vehicle; the caller owns it.
    static sMenuDeFuncoes* montar(QWidget* grade, cliConf* conf, const dadosVeiculo& v);

    // The entries of one menu command code (mpba matters to code 1 only).
    void addComandoOutros(uint8_t tipo, uint8_t mpba);
    // The entries of one actuator or sensor id, by its value alone.
    void addComandoAtuador(uint8_t atgoid);
    // The safe-mode entries of one id; the all-outputs and all-inputs pairs come first.
    void addComandoModoSeguro(uint8_t atgoid);
    // Drops "Atuação" when the vehicle has neither an actuator nor a block.
    void removerMenuAtuacaoVazio(bool temAtuacao);

    QMenu* getMenuComandos() const { return menuComandos; }
    QMenu* getMenuRelatorios() const { return menuRelatorios; }
    QMenu* getMenuInformacoes() const { return menuInformacoes; }
    QMenu* getMenuAtuacao() const { return menuAtuacao; }
    QMenu* getMenuInibicao() const { return menuInibicao; }
    QMenu* getMenuImagens() const { return menuImagens; }
    QMenu* getMenuPausaAutomatica() const { return menuPausaAutomatica; }
    QMenu* getMenuModoSeguroAtuadores() const { return menuModoSeguroAtuadores; }
    QMenu* getMenuModoSeguroSensores() const { return menuModoSeguroSensores; }
    void setMenuImagens(QMenu* m) { menuImagens = m; }
    void setMenuModoSeguroAtuadores(QMenu* m) { menuModoSeguroAtuadores = m; }
    void setMenuModoSeguroSensores(QMenu* m) { menuModoSeguroSensores = m; }
    uint32_t getVeioid() const { return veioid; }
    // What an entry is called in the boxes of what it sends.
    QString nomeDaEntrada(const QAction* acao) const;
    const QList<QAction*>& getAcoesRelatorio() const { return acoesRelatorio; }

private:
    // Step 4 of a right click: the vehicle's entries by the decision tree.
    void adicionarEntradas(const dadosVeiculo& v);
    void adicionarEntradasCompleto(const dadosVeiculo& v);
    void addComandosOutros(std::initializer_list<uint8_t> codigos);
    void addDispositivos(const dadosVeiculo& v);
    void criarAcoesComandos();
    void criarAcoesAtuadores();
    void criarAcoesInibicao();
    void criarAcoesModoSeguro();
    void criarAcoesDispositivos(familiaDispositivo familia);
    void criarAcoesRelatorios();
    void criarAcoesRelatoriosModoConfiguracao();
    void criarAcaoRelatorio(const QStringList& definicao);
    bool relatorioDoVeiculo(const QStringList& definicao) const;
    void conectarAcoes();
    void conectar(QAction* acao, const char* slot);
    void colocar(QAction* acao, lugarMenu lugar);
    void aplicarRegra(QAction* acao, regraAdministrador regra);
    void apagarAcoes();
    void apagarAcoesRelatorio();
    bool administrador() const;

    QMenu* menuComandos = nullptr;
    QMenu* menuRelatorios = nullptr;
    QMenu* menuInformacoes = nullptr;
    QMenu* menuImagens = nullptr;
    QMenu* menuAtuacao = nullptr;
    QMenu* menuInibicao = nullptr;
    QMenu* menuModoSeguroAtuadores = nullptr;
    QMenu* menuModoSeguroSensores = nullptr;
    QMenu* menuPausaAutomatica = nullptr;
    bool temMenuAtuacao = false;
    // One action per row of the command table and of the device table (nullptr where this
    // kind of menu makes none), the plate entry and "Teste Pânico".
    QVector<QAction*> acoesComandos;
    QVector<QAction*> acoesDispositivos;
    QAction* acaoPlaca = nullptr;
    QAction* acaoPanicoTeste = nullptr;
    QSet<QAction*> semSlot;  // entries whose grid slot does not exist yet
    cliConf* conf;
    QList<QAction*> acoesRelatorio;
    QString nomeClasse;
    bool todasSaidasAdicionadas = false;
    bool todasEntradasAdicionadas = false;
    uint8_t veiEquipModelo;
    uint8_t veiEquipClasse;
    uint32_t veioid;
};
