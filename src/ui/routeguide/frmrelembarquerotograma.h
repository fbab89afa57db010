#pragma once
// The filter of the route-guide embark report: a client, any of its vehicles and any of the
// layouts the service keeps for it. The report window reads three texts from it.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "core/rotograma.h"

class cliConf;
class esperaAbertura;
class leitorFrota;
class montadorItens;

namespace Ui {
class frmRelEmbarqueRotograma;
}

class frmRelEmbarqueRotograma : public QWidget
{
    Q_OBJECT
public:
    frmRelEmbarqueRotograma(QWidget* parent, cliConf* conf);
    ~frmRelEmbarqueRotograma() override;

    // Builds the widgets and fills the client chooser, which asks for the first layouts;
    // called once, after the layouts request and answer are connected.
    void inicializar();
    // The layouts are asked only once the window waits for them (aguardar): called before
    // inicializar by a window that shows itself first.
    void adiarLayouts() { adiado = true; }
    // The window's wait takes the layouts: the current client's are asked now, as part of its
    // opening, and each client chosen later is a choice that holds `ok` until its layouts are
    // in. The answers the opening waits on (0: none went out).
    int aguardar(esperaAbertura* espera, QWidget* ok);
    QString getUsuarioSelecionado() const;   // "0" while the first item is current
    QString getVeiculosSelecionados() const;  // ids joined by ";"
    QString getLayoutsSelecionados() const;   // ids joined by ";"
    // The client's vehicles come from a fleet read in slices: until veiculosCarregados() the
    // vehicle list is empty and off.
    bool carregando() const;

signals:
    void getLayoutRotograma(QObject* solicitante, int32_t idGerenciadora, int32_t idCliente);
    void carregandoVeiculos();
    void veiculosCarregados();

public slots:
    void getLayoutRotogramaOk(MapIntStr& list);  // any answer: it carries no ticket
    // The request a layouts answer came for: this filter's own counts for the wait.
    void layoutsRecebidos(uint16_t ticket);

private slots:
    void clienteEscolhido(int indice);

private:
    void pedirLayouts();
    void aplicarFrota();
    void aplicarItens();

    Ui::frmRelEmbarqueRotograma* ui;
    cliConf* conf;
    leitorFrota* leitor;
    montadorItens* montador;
    bool montado = false;
    bool adiado = false;  // the layouts wait for aguardar
    QVariant clienteDosLayouts;  // whose layouts the list holds or waits for
    esperaAbertura* espera = nullptr;
    int escolhaCliente = -1;  // the client chosen, as a choice of the window's wait
};
