#pragma once
// Groups of at most 800 AVD areas kept on the service ("Cadastro de Grupo de áreas AVD
// embarcadas"), embarked on one vehicle at a time. A group's areas are moved and saved only
// once its members and the store's areas of this opening are in (listasCompletas).
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class cliConf;
class esperaAbertura;
class carregadorLista;
class listasCompletas;

class frmCadGrupoAreasAVD : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxAreas = 800;
    frmCadGrupoAreasAVD(QWidget* parent, cliConf* conf);
    ~frmCadGrupoAreasAVD() override;
    void limpar();
    bool carregando() const;  // the areas outside are still being read

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();
    void getGrupoAreasAvdOk(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes);
    void getAreasAvdGrupoOk(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes,
                            const QStringList& descricoes);
    void inserirGrupoAreasAvdOk(uint16_t ticket, uint32_t id);
    void getAreasAvdOk(uint16_t ticket);
    void on_lstwGrupoAreasAvd_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_btnAdicionar_clicked();
    void on_btnExcluir_clicked();
    void on_btnAreaAdi_clicked();
    void on_btnAreaExc_clicked();
    void on_btnSalvar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();

signals:
    void getAreasAvd(QObject* solicitante);
    void getGrupoAreasAvd(QObject* solicitante);
    void getAreasAvdGrupo(QObject* solicitante, uint32_t id);
    void inserirGrupoAreasAvd(QObject* solicitante, uint32_t id, const QString& nome, const QList<uint32_t>& areas);
    void excluirGrupoAreasAvd(QObject* solicitante, uint32_t id);
    void embarcarGrupoAreasAvd(QObject* solicitante, uint32_t veioid, uint32_t id);
    void desembarcarGrupoAreasAVD(QObject* solicitante, uint32_t veioid);

private:
    // Every stored area in the outside list, the inside list emptied; the ids' areas then
    // move inside in the given order, an id the store lacks kept under its received name.
    // The store is read in slices: the moves and the save wait for it.
    void carregarAreas(const QList<uint32_t>& dentro = {}, const QStringList& nomes = {},
                       const QStringList& descricoes = {});
    void habilitarMembros(bool sim);
    void lerAreasSeProntas();
    void pedirGrupos();

    enum listaDoGrupo { kAreas, kGrupos, kMembros };
    listasCompletas* m_listas = nullptr;
    esperaAbertura* m_espera = nullptr;
    int m_escolha = 0;  // the chosen group's areas
    int m_parteMembros = -1;  // the members in, the areas outside still to be read

    cliConf* conf;
    QListWidget *lstwGrupoAreasAvd, *lstwAreaAvdFora, *lstwAreaAvdDentro;
    QLineEdit* ledtNome;
    QComboBox* cbmVeiculos;
    QPushButton *btnEmbarcar, *btnDesembarcar;
    QPushButton *btnAreaAdi, *btnAreaExc, *btnSalvar;
    carregadorLista* carregador;
    QList<uint32_t> dentroIds;  // the group's members, moved inside once the list is in
    QStringList dentroNomes, dentroDicas;
};
