#pragma once
// Moving drivers between driver groups: two panes, each a group (or all drivers, or those
// without a group) and its drivers; ">>" and "<<" ask the service to move every selected
// driver of one pane into the other pane's group, and each answer moves it on screen. The
// panes are made, and the moves enabled, once the groups, the drivers and their groups this
// opening asked for are all in: a move names the driver's group as the service has it.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class QComboBox;
class QListWidget;
class cliConf;
class listasCompletas;
namespace Ui { class frmassociarmotoristasgrupos; }

class frmassociarmotoristasgrupos : public QDialog
{
    Q_OBJECT
public:
    frmassociarmotoristasgrupos(QWidget* parent, cliConf* conf);
    ~frmassociarmotoristasgrupos() override;

public slots:
    // Asks for the groups, the drivers and their groups, in that order, then runs the dialog.
    int exec() override;
    void limpar();
    void getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket);
    void getDadosMotoristasOk(uint16_t nrTicket, QList<QStringList> lstRetorno);
    void setGrupoMotoristaOk(uint16_t nrTicket, uint32_t motooid, uint32_t idGrupo);
    void grupoMotoristaOk(uint16_t nrComando, uint16_t nrTicket);

signals:
    void getGrupoMotoristas(QObject* solicitante);
    void getListaMotoristas(QObject* solicitante);
    void getDadosMotoristas(QObject* solicitante);
    void setGrupoMotorista(QObject* solicitante, uint32_t motooid, uint32_t idGrupoOLD, uint32_t idGrupoNEW);

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_3_currentIndexChanged(int index);

private:
    void regraBotoes();
    void filtrarPainel(QComboBox* combo, QListWidget* lista);
    void mover(QListWidget* origem, QComboBox* destino);
    void montarSeCompleto();

    enum lista { kGrupos, kMotoristas, kDados };
    listasCompletas* m_listas = nullptr;

    std::unique_ptr<Ui::frmassociarmotoristasgrupos> ui;
    cliConf* conf;
    QList<QStringList> m_motoristas;  // driver id, name, ...
    QList<QStringList> m_grupos;      // driver id, group id ("0" none)
};
