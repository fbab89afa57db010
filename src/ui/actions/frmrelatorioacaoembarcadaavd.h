#pragma once
// The AVD embedded actions on board of one vehicle with the status of its last embark; Ok
// asks the service for its report on the chosen action and shows that HTML.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui {
class dlgRelatorioAcaoEmbarcadaAvd;
}

class frmRelatorioAcaoEmbarcadaAvd : public QDialog
{
    Q_OBJECT
public:
    frmRelatorioAcaoEmbarcadaAvd(QWidget* parent, cliConf* conf);
    ~frmRelatorioAcaoEmbarcadaAvd() override;

    void setVeioid(uint32_t v) { veioid = v; }
    void setAcoesEmbarcadas(const QList<QStringList>& lstAcaoEmbarcada);
    void setStatusEmbarque(char status, const QString& data);
    void limpar();

signals:
    void getAcaoEmbarcadaAtualMTC600(QObject* solicitante, uint32_t veioid, uint32_t aemoid);

public slots:
    void getAcaoEmbarcadaAtualMTC600Ok(uint16_t ticket, const QString& html);
    // Empties the window, then closes it.
    bool close();

private slots:
    void on_btnOk_clicked();

private:
    std::unique_ptr<Ui::dlgRelatorioAcaoEmbarcadaAvd> ui;
    uint32_t veioid = 0;
    cliConf* conf;
};
