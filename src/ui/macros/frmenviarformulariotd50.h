#pragma once
// The fill-in form of one TD50 macro for one vehicle: every template line becomes a row of
// labels and input widgets, a combo chooses the driver's response macro. The main window
// runs it, reads criarMensagem() (one value per field, each followed by "^") and sends it.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "store/dadosveiculo.h"

class QVBoxLayout;
class cliConf;
class dadosMacroTd50;
namespace Ui { class dlgEnviarFormularioTD50; }

class frmEnviarFormularioTD50 : public QDialog
{
    Q_OBJECT
public:
    struct campoFormulario {
        uint8_t tipoCampo;  // 0 decimal, 1 numeric, 2 text, 3 selection, 4 check box, 5 date, 6 time
        QWidget* widget;
        bool obrigatorio;
    };

    frmEnviarFormularioTD50(QWidget* parent, cliConf* conf);
    ~frmEnviarFormularioTD50() override;

    void setDadosEnvio(uint32_t mttdoid, const QList<QStringList>& linhas, uint32_t veioid);
    void setMacro(const dadosMacroTd50& macro);
    QString criarMensagem() const;
    uint32_t getOidResposta() const { return oidResposta; }
    const QList<QStringList>& getListaLayout() const { return listaLayout; }

private slots:
    void on_btnOk_clicked();
    void on_cmbResposta_currentIndexChanged(int index);

private:
    void processarMacro(const QString& macro);
    void processarLinhaMacro(const QString& linha);
    void carregarMacrosResposta();
    QWidget* criarCampo(char letra, int tamanho, campoFormulario* campo);

    std::unique_ptr<Ui::dlgEnviarFormularioTD50> ui;
    cliConf* conf;
    dadosVeiculo veiculo;
    uint32_t mttdoid = 0;
    uint32_t oidResposta = 0;
    QList<campoFormulario> campos;
    QList<QStringList> listaLayout;
    QVBoxLayout* layoutFormulario;
    QStringList idsResposta;
};
