#pragma once
// One driver's timekeeping in one period: the journey macros in time order, cut into journeys
// by grey rows, and the driver's absences. It shows at once, loading until both are in (the
// wait of every window that loads on opening); every editor that closes accepted reloads both.
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QTableWidgetItem>
#include <QVector>
#include <cstdint>
#include <memory>

#include "core/stausencia.h"
#include "base/stjustificativa.h"
#include "core/stmacroajustes.h"

class cliConf;
class esperaAbertura;
namespace Ui { class dlgManutencaoPonto; }

class frmManutencaoPonto : public QDialog
{
    Q_OBJECT
public:
    // The date-time cell of a macro row: shown "dd/MM/yyyy HH:mm:ss", ordered by its date-time.
    class ItemDataHora : public QTableWidgetItem
    {
    public:
        ItemDataHora(const QDateTime& dataHora, int linha);
        ~ItemDataHora() override = default;
        bool operator<(const QTableWidgetItem& outro) const override;

    private:
        QDateTime m_dataHora;
    };

    frmManutencaoPonto(QWidget* parent, int32_t idMotorista, const QDateTime& inicio, const QDateTime& fim,
                       const QString& nomeMotorista, cliConf* conf);
    ~frmManutencaoPonto() override;

public slots:
    void getMacrosAjusteOk(uint16_t ticket, QList<stMacroAjustes> macros);
    void getAusenciaOk(uint16_t ticket, QList<stAusencia> ausencias);

signals:
    void buscaMacroAjusteTempoDirecao(QObject* solicitante, int32_t idmotorista, QDateTime dataini, QDateTime datafim);
    void getAusencias(QObject* solicitante, int32_t idmotorista, QDate dataini, QDate datafim);

private slots:
    void on_btnExcluir_clicked();
    void on_btnAdicionar_clicked();
    void on_btnEditar_clicked();
    void on_lstMascros_itemClicked(QTableWidgetItem* item);
    void on_btnExcluirAusencia_clicked();
    void on_btnAdicionarAusencia_clicked();
    void on_btnEditarAusencia_clicked();
    void on_lstAusencia_itemClicked(QTableWidgetItem* item);

private:
    void carregar();
    void recebida(bool& pronta);
    void linhaSeparadora(int linha);
    void linhaMacro(int linha, const stMacroAjustes& m, bool inicioViagem);
    void editarMacro(int modo);
    void abrirEditorMacro(int modo, const stMacroAjustes& m, const QString& titulo);
    QString periodo() const;

    QString nomeMotorista;
    QMap<QString, QString> placasAusentes;  // vehicle id text -> plate, vehicles the store lacks
    int32_t idMotorista;
    QDateTime inicio, fim;
    QMap<int32_t, stJustificativa> justificativas;
    QMap<int32_t, stMacroAjustes> linhasMacro;
    std::unique_ptr<Ui::dlgManutencaoPonto> ui;
    cliConf* conf;
    esperaAbertura* m_abertura = nullptr;
    bool m_macrosProntas = false;
    bool m_ausenciasProntas = false;
    QMap<int32_t, stAusencia> linhasAusencia;
    QVector<QDateTime> datasMacros;
    QList<stMacroAjustes> macros;
};
