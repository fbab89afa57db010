#pragma once
// The editor of one TMCD macro: its name and its template of text and bracketed fields. While
// the operator types it drops characters a template may not hold, breaks lines at 40
// characters, previews the terminal's screen, keeps the macro text ready and counts against
// the limit of 174 characters. "&Ok" validates; "&Remover" closes with everything empty, which
// takes the macro out of its place; "&Cancelar" changes nothing.
#include <QDialog>
#include <QString>
#include <memory>

class apresentador;
namespace Ui { class dlgMacro; }

class frmMacro : public QDialog
{
    Q_OBJECT
public:
    // Boxes go through `caixas` (a plain presenter when none is given).
    frmMacro(const QString& macro, const QString& nome, int numeroF, int numeroM, QWidget* parent,
             apresentador* caixas = nullptr);
    ~frmMacro() override;

    QString getNome() const;
    QString getMacro() const;  // the macro text, empty after "&Remover"

private slots:
    void trataTexto(const QString& text = QString());
    QString trataTextoCampo(const QString& texto);
    void trataMacro();
    QString trataMacroCampo(const QString& texto, int linha, int coluna);
    void on_btnOk_clicked();
    void on_btnRemover_clicked();
    bool verificaMacro();
    void on_btnCampoTex_clicked();
    void on_btnCampoNum_clicked();
    void on_btnCampoDat_clicked();
    void on_btnCampoHor_clicked();
    void on_ledtNome_textEdited(const QString& text);

private:
    void carregarMacro(const QString& macro);
    QString montarCampo(const QString& tipo, int tamanho, int obrigatorio);
    void configurarValidador();
    bool filtrarTexto(QString& texto);
    void contarCaracteres();
    void substituirModelo(const QString& texto, int avanco);
    void inserirCampo(const char* obrigatorio, const char* opcional);
    void avisarLimite();
    bool erro(const QString& texto);

    std::unique_ptr<Ui::dlgMacro> ui;
    std::unique_ptr<apresentador> caixasProprias;
    apresentador* caixas;
    const QString className = QStringLiteral("frmMacro");
    int numeroF;
    int numeroM;
    int contadorCaracteres = 0;
    QString textoValido;
    QString nomeValido;
};
