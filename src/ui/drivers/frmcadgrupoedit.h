#pragma once
// Creates ("novo"), renames ("editar") or deletes ("excluir") one driver group: the change goes
// to the service and the editor closes at once; the main window shows the answer. A delete
// first asks the group's drivers, as the editor shows, and waits on them.
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class cliConf;
namespace Ui { class frmCadGrupoEdit; }

class frmCadGrupoEdit : public QDialog
{
    Q_OBJECT
public:
    frmCadGrupoEdit(QWidget* parent, cliConf* conf, int32_t idGrupo, const QString& nome, const QString& tipo);
    ~frmCadGrupoEdit() override;

    // The group part of a stored name: what follows its last " - " (the whole name without one).
    static QString parteDoGrupo(const QString& nome);
    QString tipo() const { return m_tipo; }

signals:
    void salvarEditarGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t idgrupo, QString descricao, QDateTime data);
    void excluirGrupoMotorista(QObject* solicitante, int32_t idcliente, int32_t grupo, QDateTime data);
    void getMotoristaGrupo(QObject* solicitante, int32_t idgrupo, int32_t idcliente);

protected:
    void showEvent(QShowEvent* evento) override;

private slots:
    void on_btnSalvar_clicked();

private:
    // The client of the group edited or deleted: its own, as stored; else the combo's.
    int32_t clienteDoGrupo() const;

    std::unique_ptr<Ui::frmCadGrupoEdit> ui;
    cliConf* conf;
    QString m_tipo;
    int32_t m_cliente = 0;
    int32_t m_grupo = 0;
    QString m_nome;
    QDateTime m_abertura;
    bool m_cargaPedida = false;  // a delete's load goes once, when first shown
};
