#pragma once
// One absence of one driver, added (mode 1), changed (2) or deleted (3). The types come from
// the service; OK sends the change and closes without waiting: the opener asks for its list
// again. The two days given are the opener's search interval (and, to change or delete, the
// absence's own days).
#include <QDate>
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

#include "base/stjustificativa.h"

class cliConf;
namespace Ui { class dlgCadAusencia; }

class frmCadAusencia : public QDialog
{
    Q_OBJECT
public:
    frmCadAusencia(QWidget* parent, cliConf* conf, int32_t idAusencia, const QString& tipoAusencia, int16_t modo,
                   int64_t idMotorista, const QDate& inicio, const QDate& fim);
    ~frmCadAusencia() override;

public slots:
    void getJustificativasAusenciaOk(uint16_t ticket, QList<stJustificativa> tipos);
    bool validarDados();

signals:
    void getJustificativasAusencia(QObject* req);
    void salvarEditarExcluirAusencia(QObject* solicitante, int32_t idAusencia, int32_t idMotorista,
                                     int32_t justAusencia, int32_t tipo, QDate dtInicial, QDate dtFinal);

private slots:
    void on_btnOK_clicked();

private:
    std::unique_ptr<Ui::dlgCadAusencia> ui;
    cliConf* conf;
    int16_t modo;
    int32_t idMotorista;
    int32_t idAusencia;
    QString tipoAusencia;
    QDate inicioBusca, fimBusca;
};
