#pragma once
// The vehicles on which one embeddable route is embarked or from which it is removed
// ("Embarque/Desembarque de Rota"); only terminals that can carry a route are offered.
#include <QDialog>
#include <QList>
#include <cstdint>

#include "store/dadosveiculo.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class cliConf;
class esperaResposta;
class leitorFrota;

class frmEmbarqueRota : public QDialog
{
    Q_OBJECT
public:
    static const QList<int> kClassesElegiveis;
    frmEmbarqueRota(QWidget* parent, cliConf* conf, uint32_t idRota, const QString& nome, const QString& tolerancia,
                    bool bloqueio, bool sirene, bool buzzer, bool alerta);
    // The fleet is read in slices: until veiculosCarregados() the list is empty and its
    // buttons are off; filter texts typed meanwhile apply to it when it comes.
    bool carregando() const;
    // An embark or removal sent ran out its wait unconfirmed: its answer, when it comes, is
    // told as a late confirmation.
    bool semConfirmacao() const;
    // Its embark or removal is sent and its answer still awaited (the window open meanwhile).
    bool aguardando() const;

public slots:
    void retornoEmbarque();
    QList<uint32_t> getVeiculosSelecionados() const { return m_escolhidos; }
    void on_btnFiltrar_clicked();
    void on_ledtPlaca_returnPressed() { on_btnFiltrar_clicked(); }
    void on_btnLimpar_clicked();
    void on_btnSelecionar_clicked();
    void on_btnDeselecionar_clicked();
    void on_btnEmbarcar_clicked();
    void on_btnDesembarcar_clicked();

signals:
    void embarcar(QObject* solicitante, uint32_t idRota, const QList<uint32_t>& lstVeioid);
    void desembarcar(QObject* solicitante, uint32_t idRota, const QList<uint32_t>& lstVeioid);
    void veiculosCarregados();

private:
    void carregarVeiculos();
    void aplicarVeiculos();
    void habilitarLista(bool habilitar);
    void listar(const QList<dadosVeiculo>& veiculos);
    void depoisDeEscolher();
    void enviar(QPushButton* botao, bool embarque);
    void devolverBotoes();

    cliConf* conf;
    esperaResposta* m_envio = nullptr;  // the embark or removal sent, until its answer
    leitorFrota* leitor;
    uint32_t m_idRota;
    QList<dadosVeiculo> m_candidatos;
    QList<uint32_t> m_escolhidos;
    QLineEdit *ledtPlaca, *ledtGrupo, *ledtFrota, *ledtModelo, *ledtCliente;
    QListWidget *lstwVeiculos, *lstwVeiculosSelecionados;
    QPushButton *btnEmbarcar, *btnDesembarcar, *btnDeselecionar;
};
