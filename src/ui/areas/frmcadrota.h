#pragma once
// The map's list of central routes ("Cadastro de Rotas"): lists them (26), starts drawing a new
// one, opens one on the map for editing or viewing (27), takes the map's route off, deletes
// one (25), and imports routes from KML files: the first line string onto the map, or every
// folder as a route inserted on the service (268) (frmcadrota_kml.cpp).
#include <QList>
#include <QStringList>
#include <cstdint>

#include "core/ponto.h"
#include "ui/areas/dialogolistacentral.h"

class QXmlStreamReader;

class frmCadRota : public dialogoListaCentral
{
    Q_OBJECT
public:
    frmCadRota(QWidget* parent, cliConf* conf);


public slots:
    void show();
    void getRotasOk(uint16_t ticket);
    void adicionar();
    void editar();
    void exibir();
    void remover();
    void excluir();
    void carregaRotas();
    void importar();
    void importarVarias();
    bool isValidKMLFile(QXmlStreamReader& xml, bool multipleRoutes);
    QList<ponto> processCoordinates(const QStringList& coordinateList);
    void ajuda();

signals:
    void adicionarRota();
    void criarRotaPontos(QList<ponto> lstPoints);
    void excluirRota(QObject* solicitante, uint32_t eveoid);
    void getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar);
    void getRotas(QObject* solicitante);
    void inserirRota(QObject* solicitante, const QString& rotnome, uint32_t rotraio, const QList<ponto>& lstPontos,
                     bool forcar);
    void removerRota();

private:
    void abrirRota(bool editar);
    bool pedirRaio(uint32_t* raio);  // the "Raio das rotas" dialog; false when not accepted
    // The chosen file's bytes; false (after the box, or silently for a cancel) when none.
    bool lerArquivo(QByteArray* conteudo);
    // The lines of a coordinates element, or an empty list when it is to be skipped.
    static QStringList linhasCoordenadas(QXmlStreamReader& xml);
    void erroImportacao(const QString& texto);
};
