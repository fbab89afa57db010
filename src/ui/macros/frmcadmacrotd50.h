#pragma once
// The client's TD50 macros on the service: listed by name (those of a macro sequence left
// out), added or changed in the macro editor, deleted. A saved macro is stored with its fields
// first and then sent from the store; the list answer that follows refills the store.
#include <QDialog>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class dlgCadMacroTd50; }

class frmCadMacroTd50 : public QDialog
{
    Q_OBJECT
public:
    frmCadMacroTd50(QWidget* parent, cliConf* conf);
    ~frmCadMacroTd50() override;

    bool criarMacro(uint32_t oid);  // true when a macro was saved

public slots:
    void show();  // window right 0x1000; the list empty until this login's answer
    void limpar();
    void getMacroTd50Ok(uint16_t ticket);
    void getDetalheMacroTd50Ok(uint16_t ticket);
    void insMacroTd50Ok(uint16_t ticket, uint32_t oid);
    void delMacroOk(uint16_t ticket);

signals:
    void getMacroTd50(QObject* solicitante);
    void getDetalheMacroTd50(QObject* solicitante, uint32_t oid);
    void insMacroTd50(QObject* solicitante, uint32_t oid);
    void delMacroTd50(QObject* solicitante, uint32_t oid);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    bool meu(uint16_t ticket) const;
    void habilitarLinhas(bool sim);

    std::unique_ptr<Ui::dlgCadMacroTd50> ui;
    cliConf* conf;
};
