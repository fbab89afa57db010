#pragma once
// The editor of one monthly driving-time report routine: name, drivers, reports and formats,
// processing and period days with a preview of the next dates, holiday table, weekly journey
// (with the weekly rest day "DSR") and the journey reports' columns. Saving checks the form,
// writes it into the caller's record and refuses a duplicated name or report; the caller sends.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/strotinaagendada.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
class cliConf;

class frmEditarRotinaTD : public QDialog
{
    Q_OBJECT
public:
    frmEditarRotinaTD(QWidget* parent, cliConf* conf, stRotinaAgendada* rotina,
                      const QList<stRotinaAgendada>* rotinas);

    // Today's date for the previews; tests put a fixed day here.
    static std::function<QDate()> hoje;

    // The next processing day and the period it reports on, as the previews show them ("dd/MM/yyyy"
    // or empty); 0 for a blank day, -1 for a combo without selection.
    struct previa {
        QString processamento, inicio, fim;
    };
    static previa calcularPrevia(const QDate& hoje, int diaProc, int diaIni, int diaFim);

private slots:
    void on_btnSave_clicked();
    void on_twJornadaDiaria_itemChanged(QTableWidgetItem* item);
    void cb_cliente_alterado(int index);
    void atualizarPorMotorista();
    void atualizarDatas();
    void marcarTodos(bool marcar);

private:
    void montarFormulario();
    QWidget* abaAgendados();
    QWidget* abaAnalitico();
    void inicializarCampos();
    void carregarRotina();
    void mostrarJornadas();
    void preencherGrupos(const QList<QStringList>& grupos);
    bool validar();
    void gravarRotina();
    bool duplicada();
    QList<QCheckBox*> colunasOpcionais() const;
    QList<QPair<int, QCheckBox*>> colunasDoFormulario() const;

    cliConf* conf;
    stRotinaAgendada* rotina;
    const QList<stRotinaAgendada>* rotinas;
    int32_t valorAna = 0;

    // The form; names as the widgets' object names.
    QTabWidget* tabWidget = nullptr;
    QWidget* tabAnalitico = nullptr;
    QLineEdit* leNome = nullptr;
    QLabel* lb_cliente = nullptr;
    QComboBox *cb_cliente = nullptr, *cbMotoGrupos = nullptr, *cbDiaProc = nullptr, *cbDiaIni = nullptr,
              *cbDiaFim = nullptr, *cbFeriados = nullptr;
    QCheckBox *cbAnaPDF = nullptr, *cbAnaCSV = nullptr, *cbConPDF = nullptr, *cbConCSV = nullptr,
              *cbEventoPDF = nullptr, *cbEventoCSV = nullptr, *cbEventoPorMotorista = nullptr,
              *cbDetalhadoPDF = nullptr, *cbDetalhadoCSV = nullptr, *cbGerarAjustes = nullptr;
    QLabel *lbDataProc = nullptr, *lbDataIni = nullptr, *lbDataFim = nullptr;
    QTableWidget* twJornadaDiaria = nullptr;
    QCheckBox *cb_csv_ana = nullptr, *cb_pdf_ana = nullptr, *cb_csv_cons = nullptr, *cb_pdf_cons = nullptr;
    QPushButton *rb_marcar_todos = nullptr, *rb_desmarcar_todos = nullptr, *btnSave = nullptr, *btnCancell = nullptr;
    QCheckBox *cb_espera_total_ana = nullptr, *cb_hr_noturna_ana = nullptr, *cb_hr_trab_semana_ana = nullptr,
              *cb_descanso_dia_anterior = nullptr, *cb_feriados_e_dsr_noturnos = nullptr,
              *cb_hr_noturna_reduzida_ana = nullptr, *cb_hr_dirigida_semana_ana = nullptr,
              *cb_houve_troca_turno = nullptr, *cb_total_hr_extras_diurnas = nullptr,
              *cb_refeicao_nao_apontada = nullptr, *cb_descanso_semanal_ana = nullptr, *cb_total_descanso = nullptr,
              *cb_total_hr_extras_noturnas = nullptr;
    QCheckBox *cb_assinatura_obrigatoria = nullptr, *cb_cpf = nullptr, *cb_razao_social = nullptr;
};
