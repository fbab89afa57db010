#pragma once
// Command groups: named lists of on-board command items the service keeps and applies to a
// vehicle in one go, with the flag that runs the operation start. The list comes from the
// store, which the service's answer replaced; the editor shows the current group's name, flag
// and one row per item. A group is chosen, built and saved only once the groups and the
// embedded actions its rows offer are both in (listasCompletas): an item read against half a
// catalogue would be saved as another one.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class cliConf;
class comboVeiculos;
class listasCompletas;
class sFrameEventoItem;

class frmCadGrupoComando : public QDialog
{
    Q_OBJECT
public:
    // What a group not saved yet starts with.
    static const QString kConfiguracaoNova;

    frmCadGrupoComando(QWidget* parent, cliConf* conf);
    ~frmCadGrupoComando() override;

    // The configuration text the rows and the flag make: "533 y <flag> " and the items.
    QString configuracao() const;
    QList<sFrameEventoItem*> linhas() const;
    QListWidget* lista() const { return lstwGrupoComando; }

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();
    void limpar();
    void getGrupoComandoOk(uint16_t ticket);
    void getAcaoEmbarcadaOk(uint16_t ticket);
    void inserirGrupoComandoOk(uint16_t ticket, uint32_t oid);
    void respostaNaoLida(uint16_t comando);
    void carregarItemAcao(QString configuracao);
    void btnAdicionar_clicked();
    void btnSalvar_clicked();
    void btnExcluir_clicked();
    void btnAplicar_clicked();
    void itemSelecionado(QListWidgetItem* current, QListWidgetItem* previous);
    void adicionarItemAcao(QString eveacao = QString());
    void removerItemAcao(QWidget* w);

signals:
    void getGrupoComando(QObject* solicitante, uint32_t oid);
    void getAcaoEmbarcada(QObject* solicitante);
    void inserirGrupoComando(QObject* solicitante, uint32_t oid, QString nome, QString configuracao);
    void excluirGrupoComando(QObject* solicitante, uint32_t oid);
    void aplicarGrupoComando(QObject* solicitante, uint32_t veioid, uint32_t oid);

private:
    enum lista { kGrupos, kAcoes };
    listasCompletas* m_listas = nullptr;
    void pedirGrupos();
    void reservarLinhas();
    void removerLinhas();
    void descartar(QWidget* linha);
    bool manterItem(sFrameEventoItem* linha, const QString& eveacao);
    QList<QStringList> catalogo() const;  // what a row's item combo offers: text, data
    bool perguntar(const QString& texto);
    void informar(const QString& texto);

    cliConf* conf;
    QLabel* lblGrupoComando;
    QListWidget* lstwGrupoComando;
    QPushButton* btnAdicionar;
    QPushButton* btnExcluir;
    QPushButton* btnSalvar;
    QPushButton* btnFechar;
    QComboBox* cboVeiculos;
    QPushButton* btnAplicar;
    comboVeiculos* frotaVeiculos;  // fills cboVeiculos between turns; "Aplicar" waits for it
    QFrame* fraGrupoComando;
    QLineEdit* edtNome;
    QCheckBox* chkInicioOperacao;
    QVBoxLayout* layoutLinhas;
};
