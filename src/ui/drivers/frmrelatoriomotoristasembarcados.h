#pragma once
// The drivers boarded on one vehicle, who boarded each of them and the state of the last
// boarding sent to the vehicle, as the service answered. Read-only; deleted when closed.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class dlgRelatorioMotoristasEmbarcados; }

class frmRelatorioMotoristasEmbarcados : public QDialog
{
    Q_OBJECT
public:
    frmRelatorioMotoristasEmbarcados(QWidget* parent, cliConf* conf);
    ~frmRelatorioMotoristasEmbarcados() override;

    // Fills the window from the answer (the five lists run in parallel) and shows it maximised.
    void exibirMotoristasEmbarcados(uint32_t veioid, const QList<uint32_t>& ids, const QStringList& nomes,
                                    const QList<uint32_t>& logins, const QStringList& clientes,
                                    const QStringList& gerenciadoras, char status, const QString& dataStatus);

private:
    std::unique_ptr<Ui::dlgRelatorioMotoristasEmbarcados> ui;
    cliConf* conf;
};
