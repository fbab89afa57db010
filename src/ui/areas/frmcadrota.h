#pragma once
// The map's list of central routes ("Cadastro de Rotas"): lists them (26), starts drawing a new
// one, opens one on the map for editing or viewing (27), takes the map's route off, deletes
// one (25), and imports routes from KML files: the first line string onto the map, or every
// folder as a route inserted on the service (268) (frmcadrota_kml.cpp).
#include <QList>
#include <QPair>
#include <QStringList>
#include <cstdint>

#include "core/ponto.h"
#include "ui/areas/dialogolistacentral.h"

class QCloseEvent;
class QHideEvent;
class QXmlStreamReader;
class esperaEnvio;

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
    void ajuda();

public:
    // Pure, so an import runs them on a worker.
    static bool isValidKMLFile(QXmlStreamReader& xml, bool multipleRoutes);

signals:
    void adicionarRota();
    void criarRotaPontos(QList<ponto> lstPoints);
    void excluirRota(QObject* solicitante, uint32_t eveoid);
    void getPontosRota(QObject* solicitante, uint32_t rotoid, bool editar);
    void getRotas(QObject* solicitante);
    void inserirRota(QObject* solicitante, const QString& rotnome, uint32_t rotraio, const QList<ponto>& lstPontos,
                     bool forcar);
    void removerRota();
    // A line for the message log (the main window's): what the operator learns without a box.
    void mensagemSistema(const QString& texto);

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    struct leituraKml;  // what a parse found: the boxes to show, or the routes
    class textoCoordenadas;  // a coordinates element's text, read in place
    // The file's contents and its name (which a refusal names).
    using interpretador = leituraKml (*)(const QByteArray&, const QString&);
    static leituraKml lerUmaRota(const QByteArray& conteudo, const QString& arquivo);
    static leituraKml lerVariasRotas(const QByteArray& conteudo, const QString& arquivo);
    // The file read and parsed by `interpretar`, or the box that says why it cannot be taken.
    static leituraKml lerArquivo(const QString& nome, interpretador interpretar);
    // Reads and parses on a worker; false when the window was closed or another import began
    // meanwhile.
    bool lerNoTrabalhador(leituraKml* leitura, interpretador interpretar, const QString& nome,
                          int vez);
    void mostrarErros(const leituraKml& leitura);

    void abrirRota(bool editar);
    bool pedirRaio(uint32_t* raio);  // the "Raio das rotas" dialog; false when not accepted
    // The chosen file's name; empty when the dialog was cancelled.
    QString escolherArquivo();
    // Appends the points of a coordinates element's lines; false, with *erro set, at the
    // first bad one (the import then stops whole).
    static bool processCoordinates(const textoCoordenadas& texto, QList<ponto>* pontos, QString* erro);
    void erroImportacao(const QString& texto);

    // The routes of "Importar várias" are said sent once the service has answered each one.
    void rotasRespondidas(int aceitas, const QList<QPair<int, QString>>& recusas, bool tarde = false);
    void rotasSemResposta(int aceitas, int total, bool esgotado);
    esperaEnvio* envio();

    int m_importacao = 0;  // bumped by each import and by a close: an older parse is dropped
    esperaEnvio* m_envio = nullptr;
    QStringList m_rotasEnviadas;  // the names of the routes last sent, in the order they left
};
