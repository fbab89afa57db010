#pragma once
// The editor of one driver of the register: it shows the record, keeps the fields consistent
// while the user types (documents of the chosen country and type, branch and group, the
// generic driver, inactivation), loads the photo and, on "Salvar", checks the fields in order,
// writes them into the record and accepts. It sends nothing: the register window does.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QComboBox;
class QStackedWidget;
class QWidget;
class cliConf;
struct stMotorista;
namespace Ui { class dlgMotorista; }

class frmMotorista : public QDialog
{
    Q_OBJECT
public:
    frmMotorista(QWidget* parent, cliConf* conf, stMotorista* registro, bool duplicar);
    ~frmMotorista() override;

    // The check digits of a Brazilian tax number (eleven digits).
    static bool validarCpf(const QString& digitos);
    // False, after its box, for a value above 65535.
    bool validarSenha(const QString& valor);
    bool validarCampos();

signals:
    void exibirSenha(uint32_t motooid);

private slots:
    void on_btnSalvar_clicked();
    void on_btnLoadImagem_clicked();
    void on_btnSenhaMotorista_clicked();
    void on_ledtSenha_textChanged(const QString& valor);
    void on_ledtConfSenha_textChanged(const QString& valor);
    void on_chbMotoristaGenerico_clicked(bool marcado);
    void on_cmbPais_currentIndexChanged(int indice);
    void on_cmbTpDocBr_currentIndexChanged(int indice);
    void on_cmbFilial_currentIndexChanged(int indice);
    void on_cmbCatCnhBr_currentIndexChanged(int indice);
    void on_checkInativacao_clicked();
    void on_ledNome_textChanged(const QString& texto);
    void on_cmbTpFunc_currentIndexChanged(int indice);
    void on_ledNumDocBr_textChanged(const QString& texto);
    void on_ledNumDocAr_textChanged(const QString& texto);
    void on_ledCategoriaAr_textChanged(const QString& texto);
    void on_ledtLogin_textChanged(const QString& texto);

private:
    void carregar(stMotorista* registro, bool duplicar);
    void configurarMotoristaGenerico(stMotorista* registro);
    void exibirDocumentosPais(uint32_t paisid);
    void limparCamposBr();
    void limparDocumentoBr();
    void limparDocumentoAr();
    void mostrarLicencaBr(bool mostrar);
    static void preencherCombo(QComboBox* combo, const QList<QStringList>& linhas, int colunaDado = 0,
                               int colunaTexto = 1);
    void empilharDocumentos();
    void ajustarTamanho();
    void marcar(QWidget* campo, bool falta);
    // A failed check: its box, the focus on the field, false.
    bool falha(QWidget* campo, const QString& titulo, const QString& texto);
    bool validarDocumentoBr(bool generico);

    std::unique_ptr<Ui::dlgMotorista> ui;
    cliConf* conf;
    stMotorista* registro;
    QStackedWidget* documentos = nullptr;  // the chosen country's document group
    bool m_fotoTrocada = false;  // a photo was loaded from a file
    const uint32_t idBrasil = 1;
    const uint32_t idArgentina = 2;
};
