#pragma once
// One timekeeping macro of a driver added (mode 1), corrected (2) or deleted (3), always with
// a justification. The entry is checked against the macros the maintenance window listed; one
// request is sent and the dialog closes accepted without waiting for the answer.
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QVector>
#include <cstdint>
#include <memory>

#include "core/stmacroajustes.h"

class cliConf;
namespace Ui { class dlgUpdatesPonto; }

class frmUpdatesPonto : public QDialog
{
    Q_OBJECT
public:
    frmUpdatesPonto(QWidget* parent, int modo, int motorista, cliConf* conf, const QDateTime& dataPonto, int idMacro,
                    int origem, const QString& tipoPonto, int veiculo, const QDateTime& inicioBusca,
                    const QDateTime& fimBusca, QMap<QString, QString>* veiculosAusentes,
                    QVector<QDateTime>* datasMacros, QList<stMacroAjustes>* macrosMotorista);
    ~frmUpdatesPonto() override;

signals:
    void insereMacroAjuste(QObject* solicitante, QDateTime data_macro, int32_t motorista, int32_t veiculo,
                           int32_t tipo_tempo_direcao, int32_t justificativa);
    void atualizaMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, QDateTime data_macro,
                             int32_t motorista, int32_t veiculo, int32_t tipo_tempo_direcao, int32_t justificativa);
    void excluirMacroAjuste(QObject* solicitante, int32_t origem, int32_t idMacro, int32_t justificativa);

private slots:
    void on_btnSalvar_clicked();

private:
    void preencherPlacas(QMap<QString, QString>* veiculosAusentes, int veiculo);
    bool verificar();
    bool obrigatorios();
    bool mesmoSegundo(const QDateTime& dt);
    bool marcaRepetida(const QDateTime& dt, int tipo);
    bool antesDaInstalacao(const QDateTime& dt);

    std::unique_ptr<Ui::dlgUpdatesPonto> ui;
    int modo, motorista;
    cliConf* conf;
    QDateTime dataPonto;
    int idMacro, origem;
    QString tipoPonto;
    QDateTime inicioBusca, fimBusca;
    QVector<QDateTime> datasMacros;
    QList<stMacroAjustes> macrosMotorista;
};
