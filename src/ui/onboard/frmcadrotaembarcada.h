#pragma once
// The client's embeddable routes ("Cadastro de Rota Embarcável"): name, tolerance and onboard
// reactions kept on the service; the path is drawn on the routing service's page, and a route
// with a path goes to vehicles through the embark window.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "store/dadosrotas.h"

class QCheckBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class frmEmbarqueRota;
class QTableWidget;
class cliConf;

class frmCadRotaEmbarcada : public QDialog
{
    Q_OBJECT
public:
    enum coluna { colId, colMapa, colRota, colTolerancia, colReacao, colEmbarque, colDisponivel, colClioid, colGeroid };
    frmCadRotaEmbarcada(QWidget* parent, cliConf* conf);

    // Runs the drawing window for a route and says whether a path is associated (tests
    // replace it).
    std::function<bool(const DadosMapa&, int ambiente)> executarMapa;
    // Runs an embark window built for the current route (tests replace it).
    std::function<void(QDialog*)> executarEmbarque;
    QTableWidget* tabela() const { return lstwLayoutsCadRotaEmbarcada; }
    static QByteArray paraCp1252(const QString& texto);
    static QString deCp1252(const char* texto);

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void exibir();
    void reject() override;  // closing also ends a route being added
    void getRotasEmbarcadasOk(QList<DadosRotas>* ltDados);
    void delRotasEmbarcadasOk(uint32_t& retFrm);
    void setRotasEmbarcadasOk(uint32_t& retFrm);
    void embarcarRotaOk(uint32_t& retFrm);
    void desembarcarRotaOk(uint32_t& retFrm);
    void comandoRecusado(uint16_t comando, uint16_t ticket, const QString& erro);
    void on_btnAdicionar_clicked();
    void on_btnSalvar_clicked();
    void on_btnExcluir_clicked();
    void on_btnAbrirMapa_clicked();
    void on_btnEmbarcar_clicked();
    void on_lstwLayoutsCadRotaEmbarcada_clicked(const QModelIndex& index);
    void on_edtNome_textChanged(const QString& texto);

signals:
    void getRotasEmbarcadas(QObject* solicitante, uint32_t idRota);
    void delRotasEmbarcadas(QObject* solicitante, uint32_t idRota);
    void setRotasEmbarcadas(QObject* solicitante, uint32_t idRota, const QByteArray& rtenome, uint32_t rtetolerancia,
                            uint8_t rtereacao, uint8_t rtedisponivel);
    void embarcarRota(QObject* solicitante, uint32_t idRota, const QList<uint32_t>& lstVeioid);
    void desembarcarRota(QObject* solicitante, uint32_t idRota, const QList<uint32_t>& lstVeioid);
    void embarqueOK();

private:
    void perguntarTrajeto();
    void exibirRotasEmbarcadas();
    void montaGridRotasEmbarcadas();
    void desabilitaObjetos();
    void habilitaObjetos();
    void limpaObjetos(bool comFiltro);
    bool ConsisteObjetos();
    bool ValidaNomeRota(const QString& nome);
    void TratarReacao(uint8_t& reacao) const;
    void MontarReacao(uint8_t reacao);
    void AtualizaBD(bool AssociaMapa);
    void CarregaDadosMapa(DadosMapa& DadosMP) const;
    void ChamadaMapa();
    void mostrarLinha(int linha);
    bool umaLinha();
    QString texto(int linha, coluna c) const;
    void informar(const QString& texto);

    cliConf* conf;
    bool m_adicionando = false;
    QPointer<frmEmbarqueRota> m_embarque;  // the embark window open, which waits on its send
    bool m_aguardandoInclusao = false;  // the window's new route awaits the service's answer
    bool m_perguntarTrajeto = false;    // ask for the path once the reloaded list is in
    bool m_inclusaoDita = false;        // the route's late confirmation told it was saved
    QString m_nomeIncluido;
    QTableWidget* lstwLayoutsCadRotaEmbarcada;
    QLineEdit *edtNome, *edtCadNome, *lineEditTolerancia;
    QCheckBox *checkBoxBloqueio, *checkBoxSirene, *checkBoxBuzzer, *checkBoxAlerta;
    QPushButton *btnAdicionar, *btnSalvar, *btnExcluir, *btnAbrirMapa, *btnFechar, *btnEmbarcar;
};
