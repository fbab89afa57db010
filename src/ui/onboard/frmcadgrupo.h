#pragma once
// Groups of at most 800 onboard reference points ("Cadastro de grupo de pontos embarcados"),
// sent to several vehicles at once through the vehicle picker. A group's points are moved and
// saved only once its members and the store's points of this opening are in: the points are
// read from the store after their answer, never while it refills them (listasCompletas).
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class cliConf;
class esperaAbertura;
class carregadorLista;
class frmSelecionarVeiculos;
class listasCompletas;

class frmCadGrupo : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxPontos = 800;
    frmCadGrupo(QWidget* parent, cliConf* conf);
    frmSelecionarVeiculos* seletor() const { return m_seletor; }
    bool carregando() const;  // the points outside are still being read

public slots:
    void show();
    void limpar();
    void adicionar();
    void excluir();
    void grupoSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void ponDentro2fora();
    void ponFora2dentro();
    void associarGrupoPontos();
    void embarcar();
    void desembarcar();
    void carregaPontosFora();
    void selecionarVeiculos();
    void getGrupoOk(uint16_t ticket, const QList<uint32_t>& grpooids, const QStringList& grponomes,
                    const QList<uint8_t>& grpoalvos);
    void getPontosGrupoOk(uint16_t ticket, const QList<uint32_t>& poreoids, const QStringList& porenomes,
                          const QStringList& poredescricoes, const QStringList& poreacoes);
    void inserirGrupoOk(uint16_t ticket, uint32_t grpooid);
    void getPontosReferenciaOk(uint16_t ticket);
    void embarcarGrupoPontosMultiOk(uint16_t nrTicket, const QString& mensagem);
    void desembarcarGrupoPontosMultiOk(uint16_t nrTicket, const QString& mensagem);

signals:
    void getPontosReferencia(QObject* solicitante);
    void getGrupo(QObject* solicitante);
    void getPontosGrupo(QObject* solicitante, uint32_t grpooid);
    void manipularGrupoPontoAlvo(QObject* solicitante, uint32_t grpooid, const QString& grponome,
                                 const QList<uint32_t>& lstPontos, uint8_t alvo);
    void excluirGrupo(QObject* solicitante, uint32_t grpooid);
    void embarcarGrupoPontosMulti(QObject* solicitante, uint32_t grpooid, const QList<uint32_t>& lstVeiculos);
    void desembarcarGrupoPontosMulti(QObject* solicitante, const QList<uint32_t>& lstVeiculos);
    // Wired to requests 48 and 49 by the main window; this window sends to several vehicles.
    void embarcarGrupo(QObject* solicitante, uint32_t veioid, uint32_t grpooid);
    void desembarcarGrupo(QObject* solicitante, uint32_t veioid);

private:
    void carregarPontos(const QList<uint32_t>& ids, const QStringList& nomes, const QStringList& dicas);
    void lerPontosSeProntos();
    void habilitarMembros(bool sim);
    void pedirGrupos();

    enum listaDoGrupo { kPontos, kGrupos, kMembros };
    listasCompletas* m_listas = nullptr;
    esperaAbertura* m_espera = nullptr;
    int m_escolha = 0;  // the chosen group's members
    int m_parteMembros = -1;  // the members in, the points outside still to be read

    cliConf* conf;
    QListWidget *lstGrupos, *lstFora, *lstDentro;
    QLineEdit* edtNome;
    QCheckBox* chkAlvo;
    QPushButton* btnEnviar;
    QPushButton *bParaDentro, *bParaFora, *bSalvar;
    carregadorLista* carregador;
    QList<uint32_t> dentroIds;  // the group's members, moved inside once the list is in
    QStringList dentroNomes, dentroDicas;
    frmSelecionarVeiculos* m_seletor;
};
