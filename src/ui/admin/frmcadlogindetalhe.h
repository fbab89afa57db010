#pragma once
// The login editor: a login's name, user name, e-mail, password and its window and command
// rights. It never shows a stored password: editing starts with the field empty, and an empty
// field keeps the stored one. It only emits what was saved; the logins window sends it.
#include <QDialog>
#include <QList>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class cliConf;

class frmCadLoginDetalhe : public QDialog
{
    Q_OBJECT
public:
    frmCadLoginDetalhe(QWidget* parent, cliConf* conf);

public slots:
    int exec(uint32_t logoid, bool editando);
    int exec(uint32_t logoid) { return exec(logoid, false); }
    int exec() override { return exec(0, false); }

signals:
    void inserirLogin(const QString& login, const QString& nome, const QString& email, const QString& senha,
                      uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);
    void atualizarLogin(uint32_t logoid, const QString& nome, const QString& email, const QString& senha,
                        uint64_t perm_visualizacao, uint64_t perm_comandos, uint64_t perm_especial);

private slots:
    void on_btnSalvar_clicked();
    void on_chkVisJanCadSequenciaMacroTd50_toggled(bool checked);

private:
    struct caixa {
        QCheckBox* chk;
        int bit;
    };
    QWidget* montarAba(const struct direitoLogin* direitos, int n, QList<caixa>& caixas,
                       const char* nomeMarcar, const char* nomeDesmarcar);
    static void marcar(const QList<caixa>& caixas, bool marcado);
    static uint64_t mascara(const QList<caixa>& caixas);
    static void carregar(const QList<caixa>& caixas, uint64_t mascara);
    void limpar();
    bool recusar(QLineEdit* campo, const QString& texto);

    cliConf* conf;
    bool editando = false;
    uint32_t logoid = 0;
    QLineEdit* ledtLogin;
    QLineEdit* ledtNome;
    QLineEdit* ledtEmail;
    QLineEdit* ledtSenha;
    QPushButton* btnSalvar;
    QTabWidget* tabWidget;
    QList<caixa> m_janelas;
    QList<caixa> m_comandos;
};
