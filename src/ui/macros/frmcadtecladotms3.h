#pragma once
// The TMS3 keyboard layouts: the service's list, one layout's twenty messages under the keys
// F0 to F4, saves and deletes that first tell which vehicles carry the layout, and embarking
// a layout on a vehicle or removing it. Nothing is kept in the store: each selection asks for
// the layout's keys, and a layout is saved only once the keys of the one chosen now are in
// (listasCompletas). A save, a delete and the carrying vehicles answer without a ticket.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class QLineEdit;
class QListWidgetItem;
class cliConf;
class esperaAbertura;
class listasCompletas;
class leitorFrota;
class esperaResposta;
namespace Ui { class frmCadTecladoTMS3; }

class frmCadTecladoTMS3 : public QDialog
{
    Q_OBJECT
public:
    frmCadTecladoTMS3(QWidget* parent, cliConf* conf);
    ~frmCadTecladoTMS3() override;

    void limpar(bool tudo);
    void atualizar();  // the save, once the carrying vehicles are known
    void excluir();    // the delete, likewise

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();
    void Adicionar_clicked();
    void Salvar_clicked();
    void Excluir_clicked();
    void Embarcar_clicked();
    void Desembarcar_clicked();
    void Fechar_clicked() {}
    void layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem* previous);

    void getLayoutTMS3Ok(uint16_t ticket, const QList<uint32_t>& acemoids, const QStringList& acemnomes,
                         const QStringList& acemlogins);
    void getDetalhesLayoutTMS3Ok(uint16_t nrTicket, const QStringList& lstTecla, const QStringList& lstMacro,
                                 const QStringList& lstTexto);
    void atualizarTecladoTMS3Ok(uint32_t oid);
    void excluirLayoutTMS3Ok();
    void buscarVeiculosEmbarcadosTMS3Ok(const QList<uint32_t>& veioids, const QStringList& placas);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString& motivo);

signals:
    void getLayoutTMS3(QObject* solicitante);
    void getDetalhesLayoutTMS3(QObject* solicitante, uint32_t oid, const QString& nome);
    void atualizarTecladoTMS3(QObject* solicitante, uint32_t lateoid, const QString& latenome, const QString& msg);
    void excluirLayoutTecladoTMS3(QObject* solicitante, uint32_t lateoid);
    void buscarVeiculosEmbarcadosTMS3(QObject* solicitante, uint32_t lateoid);
    void embarcarTecladoTMS3(QObject* solicitante, uint32_t veioid, uint32_t lateoid);
    void desembarcarLayoutTMS3(QObject* solicitante, uint32_t veioid);

private:
    // What the window waits for: the carrying vehicles before a delete or a save, or the
    // answer of the one sent.
    enum acao { nenhuma = 0, excluirLayout = 1, salvarLayout = 2, excluindo = 3, salvando = 4 };
    bool meu(uint16_t ticket) const;
    void recarregarLista();
    void confirmada();  // a save or delete the service took: the list as it keeps it now
    void atualizarAcoes();
    uint32_t idAtual() const;
    QStringList mensagens() const;
    bool perguntar(const QString& texto, const QString& nao = QString());
    void aplicarVeiculos();

    std::unique_ptr<Ui::frmCadTecladoTMS3> ui;
    cliConf* conf;
    leitorFrota* leitor;  // the keyboard vehicles, in the store's own (id) order
    esperaResposta* m_aguardo = nullptr;  // every wait of the disabled window is bounded
    listasCompletas* m_detalhe = nullptr;
    esperaAbertura* m_espera = nullptr;
    int m_escolha = 0;  // the chosen layout's keys
    QList<uint32_t> veioidsEmbarcados;
    QStringList placasEmbarcadas;
    int acaoPendente = nenhuma;
    QList<QLineEdit*> edits;  // F0_1 ... F4_4, key by key
};
