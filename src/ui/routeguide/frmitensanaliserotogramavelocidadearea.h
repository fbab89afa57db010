#pragma once
// The arrows of one route-guide area: the service's map page of the area beside one row per
// arrow, entry and exit, dry road and rain (speed, wait, message, preview). Everything it
// edits is lent by the route-guide window, which sends the list after a save.
#include <QDialog>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/areaseta.h"
#include "core/rotograma.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;
class cliConf;
class paginaWeb;

namespace Ui {
class frmItensAnaliseRotogramaVelocidadeArea;
}

class frmItensAnaliseRotogramaVelocidadeArea : public QDialog
{
    Q_OBJECT
public:
    frmItensAnaliseRotogramaVelocidadeArea(QWidget* parent, cliConf* conf);
    ~frmItensAnaliseRotogramaVelocidadeArea() override;

    void setListaSetas(QList<areaSeta>* lista) { setas = lista; }
    void setArea(uint32_t id, int tipo);
    void setEnderecoPagina(const QString& endereco) { enderecoPagina = endereco; }
    void setMensagens(MapIntStr* entrada, MapIntStr* saida);
    // Loads the page and builds the rows.
    void carregarSetas();

    // The first run of decimal digits as a signed 32-bit number; 0 without one or on overflow.
    static int32_t numeroNoTexto(const QString& texto);
    // The page calls for an area: its kind's function with the id, then "initMap();".
    static QStringList chamadasPagina(uint32_t idArea, int tipoArea);

public slots:
    void on_btnSalvar_clicked();
    void reject() override;
    void loadFinished(bool ok);
    void on_tabWidget_3_currentChanged(int index);
    void on_tabWidget_2_currentChanged(int index);
    void executaAudio();

private:
    struct editores {
        QLineEdit* espera = nullptr;
        QComboBox* velocidade = nullptr;
        QComboBox* mensagem = nullptr;
    };
    using chaveSeta = QPair<bool, uint32_t>;  // (entry, arrow number)

    void montarGrade(QGridLayout* grade, const QList<const areaSeta*>& lista, bool entrada, bool seco);
    QComboBox* novaListaMensagens(const MapIntStr* catalogo, uint32_t idAudio) const;
    void copiarClima(bool paraChuva);
    bool secoVisivel(bool entrada) const;
    const MapIntStr* catalogo(bool entrada) const { return entrada ? mensagensEntrada : mensagensSaida; }
    // The first id, ascending, whose text is `texto`; -1 when none.
    static int64_t idMensagem(const MapIntStr* catalogo, const QString& texto);

    Ui::frmItensAnaliseRotogramaVelocidadeArea* ui;
    cliConf* conf;
    paginaWeb* pagina = nullptr;
    QList<areaSeta>* setas = nullptr;
    uint32_t idArea = 0;
    int tipoArea = 0;
    QString enderecoPagina;
    MapIntStr* mensagensEntrada = nullptr;
    MapIntStr* mensagensSaida = nullptr;
    QMap<chaveSeta, editores> editoresSeco, editoresChuva;
};
