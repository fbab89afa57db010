#pragma once
// The colour of the icon each vehicle is drawn with: the chosen vehicles take the new colour in
// the store at once (the grid and the map redraw them) and the change goes to the service; a
// refused change puts the old colours back.
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class cliConf;
class leitorFrota;
class montadorItens;
namespace Ui { class dlgConfigurarIconeVeiculo; }

class frmConfigurarIconeVeiculo : public QDialog
{
    Q_OBJECT
public:
    frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf);
    ~frmConfigurarIconeVeiculo() override;

    // The picture of a colour code; empty outside 0 to 10.
    static QString figuraCor(int cor);
    // The fleet is read in slices and its items made and sorted on a worker: until
    // veiculosCarregados() the list shows what it had (empty when opened) and the change and the
    // filter are disabled.
    bool carregando() const;

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    // Every run starts from an empty filter, no colour and the vehicles read again.
    int exec() override;
    void configurarCorIconeVeiculosOk(uint16_t ticket);
    void comandoRecusado(uint16_t comando, uint16_t ticket, const QString& erro);
    void limpar();  // a session that ended: no change is waiting any more

signals:
    void configurarCorIconeVeiculos(QObject* solicitante, uint8_t corIcone, const QList<uint32_t>& lstVeioid);
    void veiculosCarregados();

private slots:
    void on_tbtnFiltrar_clicked();
    void on_tbtnFiltroLimpar_clicked();
    void on_btnAlterarIcone_clicked();

private:
    void carregarIcones();
    void carregarVeiculos();
    void montarItens();
    void aplicarItens();
    void limparCampos();
    // The vehicle ids of one of this window's tickets; empty when the ticket is another's.
    QList<uint32_t> veiculosDoTicket(uint16_t ticket);

    // A vehicle whose change the service has not answered: its colour as last confirmed and
    // how many changes are waiting.
    struct pendente {
        uint8_t corConfirmada = 0;
        int esperando = 0;
    };

    std::unique_ptr<Ui::dlgConfigurarIconeVeiculo> ui;
    cliConf* conf;
    leitorFrota* leitor;
    montadorItens* montador;
    // The fleet the worker reads its items from; freed back here once they are in the list.
    std::shared_ptr<QVector<dadosVeiculo>> m_registros;
    QHash<uint32_t, pendente> m_pendentes;
};
