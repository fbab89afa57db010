#pragma once
// The driving-time type of each TD50 macro of the client: the macros in a list, the types in a
// chooser, one assignment sent per save. Macros, their sequences and the types are the
// service's; the window asks for all three on each opening and reads them from the store.
#include <QDialog>
#include <cstdint>
#include <memory>

class QListWidgetItem;
class cliConf;
namespace Ui { class dlgCadTipoMacroTd50; }

class frmCadTipoMacroTd50 : public QDialog
{
    Q_OBJECT
public:
    frmCadTipoMacroTd50(QWidget* parent, cliConf* conf);
    ~frmCadTipoMacroTd50() override;

public slots:
    void esvaziarSessao();  // the session ended: nothing of it stays
    void show();  // window right 12, then the three lists asked for
    // The three lists, each counted for the wait; shown once it waits for none.
    void getMacroTd50Ok(uint16_t ticket);
    void getTiposTempoDirecaoOk(uint16_t ticket);
    void getSequenciaMacroTd50Ok(uint16_t ticket);  // the sequences name the macros
    void comandoAceito(uint16_t nrComando, uint16_t nrTicket);
    void comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString& motivo);
    void setTipoItemAtual(QListWidgetItem* item);

signals:
    void getSequenciaMacroTd50(QObject* solicitante);
    void getTiposTempoDirecao(QObject* solicitante);
    void getMacroTd50(QObject* solicitante);
    void setTipoTempoDirecaoMacroTd50(QObject* solicitante, int macroId, int tipo);

private slots:
    void on_lstwLista_2_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void on_btnSalvar_clicked();

private:
    bool meu(uint16_t ticket);
    void chegou(uint16_t ticket);
    void mostrar();

    std::unique_ptr<Ui::dlgCadTipoMacroTd50> ui;
    cliConf* conf;
    int linhaSelecionada = 0;  // made current after each reload; survives closing
    int m_tiposSalvando = 0;   // the save's types not answered yet: its success is told once, after the last
};
