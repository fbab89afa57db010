#pragma once
// The driver groups as the store holds them, with adding, renaming and deleting a group through
// a small editor; the list is asked for again whenever it opens or an editor closes, and any
// stored group answer redraws it.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class frmCadGrpMotorista; }

class frmCadGrpMotorista : public QDialog
{
    Q_OBJECT
public:
    frmCadGrpMotorista(QWidget* parent, cliConf* conf);
    ~frmCadGrpMotorista() override;

public slots:
    void show();
    void limpar();  // at logoff
    // Any stored group answer: the store's groups drawn again.
    void getListaGrpMotoristas(uint16_t nrComando, uint16_t nrTicket);
    void getListaGrpMotoristas(QList<QStringList> lstGrupos, uint16_t nrTicket);
    void editExcGrupo(QString tipo);

signals:
    void getGrupoMotoristas(QObject* solicitante);

private slots:
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_btnExcluir_clicked();

private:
    void executarEditor(int32_t grupo, const QString& nome, const QString& tipo);
    void recarregar();

    std::unique_ptr<Ui::frmCadGrpMotorista> ui;
    cliConf* conf;
    uint32_t m_grupo = 0;
    QString m_nome;
};
