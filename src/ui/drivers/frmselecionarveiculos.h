#pragma once
// The vehicle picker of the embark windows: the owner builds it with the criteria that decide
// which vehicles of the local store are offered, connects embarcar() and desembarcar() to its
// own slots and, when one fires, reads getVeiculosSelecionados() and sends its own request.
// The picker sends nothing and writes nothing.
//
// Use:
//   auto* p = new frmSelecionarVeiculos(this, conf, tr("grupo de pontos"), 0, 0);
//   // optionally: p->ocultarFiltroIgnicao(); p->configurarValidadores(20, padrao);
//   connect(p, &frmSelecionarVeiculos::embarcar, this, &Dono::embarcarVeiculos);
//   connect(p, &frmSelecionarVeiculos::desembarcar, this, &Dono::desembarcarVeiculos);
//   p->show();   // every use from empty filters and an empty choice; exec() keeps the state
//   ... in embarcarVeiculos(): send for p->getVeiculosSelecionados(); when the service
//   answers, p->habilitarBotoes(true) (a confirmed embark leaves both buttons disabled).
#include <QDialog>
#include <QHash>
#include <QList>
#include <QVector>
#include <QString>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class QListWidget;
class QListWidgetItem;
class cliConf;
class leitorFrota;
class montadorItens;
namespace Ui { class dlgSelecionarVeiculos; }

class frmSelecionarVeiculos : public QDialog
{
    Q_OBJECT
public:
    // Families: 0 terminal model 0 except class 24; 1 models 1, 8, 13, 18, 15 and 22 except
    // classes 107 and 108; any other value offers nothing. Accessory bits (either serial port):
    // 1 the code 238, 2 the code 235, 4 the code 224; 0 filters nothing.
    frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& sufixoTitulo,
                          int32_t familia, uint16_t filtroAcessorio);
    // Only these terminal models, of the AVD classes (172, 173, 100, 101, 134, 135, 140 to
    // 145); an empty list offers nothing.
    frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& sufixoTitulo,
                          QList<uint32_t> modelosPermitidos);
    ~frmSelecionarVeiculos() override;

    // The chosen vehicle ids, in the order they were chosen.
    QList<uint32_t> getVeiculosSelecionados() const { return m_escolhidos; }
    void habilitarBotoes(bool habilitar);
    void ocultarFiltroIgnicao();
    // A regular-expression validator and a maximum length on the five filter texts.
    void configurarValidadores(int tamanhoMaximo, const QString& padrao);
    // The fleet is read in slices and a long list made on a worker: until veiculosCarregados()
    // the offered list is empty and the buttons that work on it are disabled. A filter of many
    // vehicles is made the same way and signals again.
    bool carregando() const;

public slots:
    // Empties the filters and the choice, reads the store again, then shows the (modal) dialog.
    void show();

signals:
    void embarcar();
    void desembarcar();
    void veiculosCarregados();

private slots:
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();
    void on_btnFiltrar_clicked();
    void on_btnLimpar_clicked();
    void on_btnSelecionar_clicked();
    void on_btnDeselecionar_clicked();

private:
    bool donoOcupado() const;
    frmSelecionarVeiculos(QWidget* parent, cliConf* conf, const QString& sufixoTitulo);
    void reiniciarSelecao();
    void limparFiltros();
    void carregarVeiculos();
    void oferecerLidos();
    void aplicarVeiculos();
    void aplicarItens();
    void ocupar();
    bool oferecido(const dadosVeiculo& v) const;
    void preencher(QVector<int> indices);  // of m_oferecidos, into the offered list
    QString perguntaEmbarque() const;

    std::unique_ptr<Ui::dlgSelecionarVeiculos> ui;
    cliConf* conf;
    leitorFrota* leitor;
    montadorItens* montador;
    QVector<dadosVeiculo> m_oferecidos;
    QList<QVector<dadosVeiculo>> m_lotesOferecidos;  // as read, not yet in m_oferecidos
    QList<uint32_t> m_escolhidos;
    QList<uint32_t> m_modelosPermitidos;
    int32_t m_familia = -1;
    uint16_t m_filtroAcessorio = 0;
    QString m_sufixoTitulo;
    bool m_listaDestaVolta = false;  // lists filled in this turn of the event loop, untouched since
};
