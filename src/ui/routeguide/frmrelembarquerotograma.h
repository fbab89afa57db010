#pragma once
// The filter of the route-guide embark report: a client, any of its vehicles and any of the
// layouts the service keeps for it. The report window reads three texts from it.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "core/rotograma.h"

class cliConf;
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

private slots:
    void clienteEscolhido(int indice);

private:
    void aplicarFrota();
    void aplicarItens();

    Ui::frmRelEmbarqueRotograma* ui;
    cliConf* conf;
    leitorFrota* leitor;
    montadorItens* montador;
    bool montado = false;
};
