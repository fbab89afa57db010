#pragma once
// The editor of one TD50 macro: its name and template, buttons that insert field tokens, a
// coloured simulation of the terminal's screen with a character counter, and the logout
// mark. OK validates; the macro list reads the result and stores it (gravar writes the fields).
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class dlgMacroTd50; }

class frmMacroTd50 : public QDialog
{
    Q_OBJECT
public:
    frmMacroTd50(QWidget* parent, cliConf* conf, uint32_t mttdoid, const QString& nome, const QString& macro);
    ~frmMacroTd50() override;

    QString texto() const;  // the template as edited, without the logout marker
    bool logout() const;
    QString conteudo() const;
    QString nome() const;  // white space simplified
    void gravar(uint32_t mttdoid);  // the field records into the store

private slots:
    void on_tedtMacroEntrada_textChanged();
    void on_ledtNome_textChanged(const QString&);
    void on_btnOk_clicked();
    void on_btnTexto_clicked();
    void on_btnNumerico_clicked();
    void on_btnData_clicked();
    void on_btnHora_clicked();
    void on_btnChecagem_clicked();
    void on_btnDecimal_clicked();
    void on_btnLogin_clicked();
    void on_btnSenha_clicked();
    void on_btnOculto_clicked();
    void on_btnSelecao_clicked();
    void on_chkLogout_clicked(bool marcado);

private:
    void tratarTexto();
    void atualizarContador();
    void inserir(const char* opcional);  // upper case when the field is mandatory

    std::unique_ptr<Ui::dlgMacroTd50> ui;
    cliConf* conf;
    uint32_t mttdoid;
    int contador = 0;
    QString textoAceito;
};
