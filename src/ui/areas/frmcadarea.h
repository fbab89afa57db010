#pragma once
// The map's list of the central's polygon areas ("Cadastro de Áreas"): lists them (410), starts
// drawing a new one, shows chosen areas on the map or takes them off, deletes them (34).
#include <QList>
#include <cstdint>

#include "ui/areas/dialogolistacentral.h"

class frmCadArea : public dialogoListaCentral
{
    Q_OBJECT
public:
    frmCadArea(QWidget* parent, cliConf* conf);

public slots:
    void show();
    void getAreasOk(uint16_t ticket);
    void adicionar();
    void exibir();
    void remover();
    void excluir();
    void carregaAreas();

signals:
    void adicionarArea();
    void excluirArea(QObject* solicitante, uint32_t eveoid);
    void exibirArea(const QList<uint32_t>& areoids);
    void removerArea(const QList<uint32_t>& areoids);
    void getAreas(QObject* solicitante);
};
