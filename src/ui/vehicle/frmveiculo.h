#pragma once
// The detail window of one vehicle.
// Not built yet: an empty window that keeps the main window's object graph whole.
#include <QList>

#include "ui/main/janelapendente.h"

class frmVeiculo : public janelaPendente
{
    Q_OBJECT
public:
    frmVeiculo(QWidget* parent, cliConf* conf)
        : janelaPendente(parent, conf) {}

    // The page the next display opens on; each flag is cleared by that display.
    bool abrirNaImagem = false;
    bool abrirNosAlertas = false;
    bool abrirNoTexto = false;
    bool abrirNaMacro = false;

public slots:
    void mostrarVeiculo(uint32_t veioid, const QList<uint32_t>& lstatg, bool selecionarPagina)
    {
        Q_UNUSED(veioid) Q_UNUSED(lstatg) Q_UNUSED(selecionarPagina)
        abrirNaImagem = abrirNosAlertas = abrirNoTexto = abrirNaMacro = false;
    }
};
