/*
 * Builds in code a two-page form for a monthly report routine, fills it from the caller's record
 * and writes it back on save. The constructor creates the widgets, fills the lists and only then
 * selects the stored values, since a value can be selected only once its entry exists. Changing a
 * day chooser recalculates a preview of the next dates, which is shown but not stored. A save runs
 * in three steps: the form is validated, written to the record, and the record is compared with
 * the other routines; only then does the dialog accept. For a gerenciadora the journey page is
 * taken out and a client must be chosen.
 */
#include "ui/drivingtime/frmeditarrotinatd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>
#include <tuple>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "store/dadoscliente.h"
#include "ui/common/arearolavel.h"
#include "ui/common/referenciaguardada.h"
#include "ui/common/relogiooperador.h"

namespace {
// The total sits in the column right after the days, so a column below this one is a day.
constexpr int kColTotal = stRotinaAgendada::kDias;
// The lists the driver group and the holiday table are chosen from.
constexpr uint16_t kGruposMotoristas = 207, kTabelasFeriados = 347;
const QString kData = QStringLiteral("dd/MM/yyyy");
const QString kDsr = QStringLiteral("DSR");

// The parent owns the widget. The two pages are made with a null parent and get theirs when they
// are added to the tab widget.
template <class W>
W* criar(QWidget* pai, const char* nome)
{
    auto* w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = criar<QCheckBox>(pai, nome);
    c->setText(texto);
    return c;
}

// Seconds since 00:00 of an "h:m" text; 0 when it does not read.
int segundos(const QString& texto)
{
    // "7:30" gives 27000. "DSR" does not read as a time and gives 0, so a rest day adds nothing to
    // the weekly total.
    const QTime t = QTime::fromString(texto, QStringLiteral("h:m"));
    return t.isValid() ? QTime(0, 0).secsTo(t) : 0;
}

// An invalid date becomes an empty text; calcularPrevia uses that to leave a label blank.
QString textoData(const QDate& d) { return d.isValid() ? d.toString(kData) : QString(); }

// Day `dia` of the month of `d`, or its last day when the month is shorter.
QDate diaDoMes(const QDate& d, int dia)
{
    // Day 31 in April gives 30 April. `dia` must be at least 1, since day 0 makes an invalid date;
    // the caller handles 0 itself.
    if (!d.isValid())
        return QDate();
    return QDate(d.year(), d.month(), qMin(dia, d.daysInMonth()));
}

// -1 means no current entry, while 0 is the blank first entry. calcularPrevia treats them apart:
// -1 ends the calculation, 0 gives blank dates.
int dia(const QComboBox* c) { return c->currentIndex() < 0 ? -1 : c->currentData().toInt(); }

// Data not found leaves the chooser without a current entry, because findData then returns -1.
void selecionarDado(QComboBox* c, const QVariant& dado) { c->setCurrentIndex(c->findData(dado)); }

// One report two routines may share: its flag in each.
struct relatorioComparado {
    // A pointer to member, so one table row can read the same flag in both routines. With
    // `porMotorista` set, the report also needs the same choice of one file per driver to count as
    // shared.
    uint8_t stRotinaAgendada::*flag;
    const char* rotulo;
    bool porMotorista;
};
// Searched from the top: the first report both routines produce is the one named in the message.
const relatorioComparado kRelatorios[] = {
    {&stRotinaAgendada::anaCSV, "Analítico CSV", false},
    {&stRotinaAgendada::anaPDF, "Analítico PDF", false},
    {&stRotinaAgendada::conCSV, "Consolidado CSV", false},
    {&stRotinaAgendada::conPDF, "Consolidado PDF", false},
    {&stRotinaAgendada::eventoCSV, "Relatório por evento CSV", true},
    {&stRotinaAgendada::eventoPDF, "Relatório por evento PDF", true},
    {&stRotinaAgendada::detalhadoCSV, "Detalhado CSV", false},
    {&stRotinaAgendada::detalhadoPDF, "Detalhado PDF", false},
};
const relatorioComparado kRelatoriosJornada[] = {
    {&stRotinaAgendada::csvAna, "Analítico de jornada CSV", false},
    {&stRotinaAgendada::pdfAna, "Analítico de jornada PDF", false},
    {&stRotinaAgendada::csvCons, "Consolidado de jornada CSV", false},
    {&stRotinaAgendada::pdfCons, "Consolidado de jornada PDF", false},
};
// The analytic journey columns both routines must agree on for the journey reports to compare.
constexpr int kColunasComparadas[] = {8, 9, 10, 14, 23, 24, 25, 17, 19, 12, 13, 27, 28};

// Gives the label of the first report both routines produce, or null. The driving-time reports
// come first because they do not depend on the journey columns.
const char* compartilhado(const stRotinaAgendada& a, const stRotinaAgendada& b)
{
    for (const relatorioComparado& r : kRelatorios)
        if (a.*r.flag && b.*r.flag && (!r.porMotorista || a.eventoPorMotorista == b.eventoPorMotorista))
            return r.rotulo;
    // One differing column ends the search for all four journey reports, the consolidated ones
    // included: if one routine has column 9 on and the other off, they share none of them. Columns
    // 29 and 30, company name and CPF, are not in the list and do not set two routines apart.
    for (int p : kColunasComparadas)
        if (a.coluna(p) != b.coluna(p))
            return nullptr;
    for (const relatorioComparado& r : kRelatoriosJornada)
        if (a.*r.flag && b.*r.flag)
            return r.rotulo;
    return nullptr;
}
}  // namespace

// The routine runs on the service: its days are counted on the service's calendar.
std::function<QDate()> frmEditarRotinaTD::hoje = [] { return relogioOperador::hoje(); };

// `rotina` belongs to the caller and is written on save, so it must outlive the dialog, as must
// `rotinas`. The list may be null; then there is nothing to compare with.
frmEditarRotinaTD::frmEditarRotinaTD(QWidget* parent, cliConf* conf, stRotinaAgendada* rotina,
                                     const QList<stRotinaAgendada>* rotinas)
    : QDialog(parent), conf(conf), rotina(rotina), rotinas(rotinas)
{
    // The order matters: the lists filled by the second call live in widgets made by the first,
    // and carregarRotina selects among their entries.
    montarFormulario();
    inicializarCampos();
    const bool gerenciadora = conf->isGerenciadora();
    if (gerenciadora) {
        // removeTab takes the page out without deleting it, so loading, validating and saving can
        // still use its check boxes.
        tabWidget->removeTab(tabWidget->indexOf(tabAnalitico));
        cbGerarAjustes->hide();
    }
    // Opens on the last page: the journey reports normally, or the scheduled reports when the
    // journey page was removed.
    tabWidget->setCurrentIndex(tabWidget->count() - 1);
    setWindowTitle(tr("Agendamento Mensal Tempo de Direção - %1")
                       .arg(rotina->id != 0 ? rotina->nome : tr("Novo Agendamento")));
    if (rotina->id > 0) {
        carregarRotina();
    } else {
        // A new routine shows only the daily hours of its record; the other fields keep what
        // inicializarCampos gave them.
        mostrarJornadas();
        // The group chooser is disabled at this point. With no entry current, validar refuses the
        // save until a client has been chosen and its groups listed.
        if (gerenciadora)
            cbMotoGrupos->setCurrentIndex(-1);
    }
    lb_cliente->setVisible(gerenciadora);
    cb_cliente->setVisible(gerenciadora);
    // Connected last. Selecting a client while loading would otherwise clear the group list, and
    // the reset to no client would open the error box.
    connect(cb_cliente, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmEditarRotinaTD::cb_cliente_alterado);
}

void frmEditarRotinaTD::montarFormulario()
{
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/tempoDirecao_agendar.png")));
    auto* coluna = new QVBoxLayout(this);
    tabWidget = criar<QTabWidget>(this, "tabWidget");
    // Both pages scroll where the screen is narrower than their rows.
    QWidget* agendados = abaAgendados();
    areaRolavel::envolver(agendados);
    tabWidget->addTab(agendados, tr("Relatórios Agendados"));
    tabAnalitico = abaAnalitico();
    areaRolavel::envolver(tabAnalitico);
    tabWidget->addTab(tabAnalitico, tr("Relatório de Jornada"));
    coluna->addWidget(tabWidget);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnSave = criar<QPushButton>(this, "btnSave");
    btnSave->setText(tr("Salvar"));
    btnSave->setIcon(QIcon(QStringLiteral(":/main/imagens/salvar_mapa.png")));
    btnCancell = criar<QPushButton>(this, "btnCancell");
    btnCancell->setText(tr("Cancelar"));
    btnCancell->setIcon(QIcon(QStringLiteral(":/main/imagens/cancelar.png")));
    botoes->addWidget(btnSave);
    botoes->addWidget(btnCancell);
    coluna->addLayout(botoes);
    // The form does not come from a .ui file and connectSlotsByName is not called, so the slot's
    // name connects nothing by itself.
    connect(btnSave, &QPushButton::clicked, this, &frmEditarRotinaTD::on_btnSave_clicked);
    connect(btnCancell, &QPushButton::clicked, this, &QDialog::reject);
}

// Creates the page with the name, filter, driving-time reports, days and weekly hours. Signals are
// connected after the widgets they use exist; the values are set later by inicializarCampos and
// the loading.
QWidget* frmEditarRotinaTD::abaAgendados()
{
    auto* aba = criar<QWidget>(nullptr, "tabagendados");
    auto* coluna = new QVBoxLayout(aba);

    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome Agendamento:"), aba));
    leNome = criar<QLineEdit>(aba, "leNome");
    leNome->setMaxLength(50);
    linhaNome->addWidget(leNome);
    coluna->addLayout(linhaNome);

    auto* filtro = new QGroupBox(tr("Filtro"), aba);
    auto* gFiltro = new QGridLayout(filtro);
    lb_cliente = criar<QLabel>(filtro, "lb_cliente");
    lb_cliente->setText(tr("Cliente"));
    cb_cliente = criar<QComboBox>(filtro, "cb_cliente");
    cbMotoGrupos = criar<QComboBox>(filtro, "cbMotoGrupos");
    gFiltro->addWidget(lb_cliente, 0, 0);
    gFiltro->addWidget(cb_cliente, 0, 1);
    gFiltro->addWidget(new QLabel(tr("Grupo de Motoristas (Telemetria):"), filtro), 1, 0);
    gFiltro->addWidget(cbMotoGrupos, 1, 1);
    coluna->addWidget(filtro);

    auto* relatorios = new QGroupBox(tr("Relatórios – Tempo de Direção (Horas Trabalhadas)"), aba);
    auto* gRel = new QGridLayout(relatorios);
    // Lays out one report row and hands both boxes back through the pointers, so the members are
    // set in the same call that places them. PDF goes to column 1 and CSV to column 2.
    const auto linhaRelatorio = [&](int l, const QString& nome, const char* pdf, const char* csv, QCheckBox** cPdf,
                                    QCheckBox** cCsv) {
        gRel->addWidget(new QLabel(nome, relatorios), l, 0);
        *cPdf = marca(relatorios, pdf, tr("PDF"));
        *cCsv = marca(relatorios, csv, tr("CSV"));
        gRel->addWidget(*cPdf, l, 1);
        gRel->addWidget(*cCsv, l, 2);
    };
    linhaRelatorio(0, tr("Analítico"), "cbAnaPDF", "cbAnaCSV", &cbAnaPDF, &cbAnaCSV);
    linhaRelatorio(1, tr("Consolidado"), "cbConPDF", "cbConCSV", &cbConPDF, &cbConCSV);
    linhaRelatorio(2, tr("Analítico por Evento"), "cbEventoPDF", "cbEventoCSV", &cbEventoPDF, &cbEventoCSV);
    cbEventoPorMotorista = marca(relatorios, "cbEventoPorMotorista", tr("Gerar Arquivo por Motorista"));
    gRel->addWidget(cbEventoPorMotorista, 2, 3);
    linhaRelatorio(3, tr("Detalhado Semanal"), "cbDetalhadoPDF", "cbDetalhadoCSV", &cbDetalhadoPDF, &cbDetalhadoCSV);
    cbGerarAjustes = marca(relatorios, "cbGerarAjustes", tr("Gerar Com Ajustes"));
    gRel->addWidget(cbGerarAjustes, 4, 0, 1, 2);
    coluna->addWidget(relatorios);
    // The per-driver box is watched as well, so a tick without an event report is taken back at
    // once.
    for (QCheckBox* c : {cbEventoPDF, cbEventoCSV, cbEventoPorMotorista})
        connect(c, &QCheckBox::stateChanged, this, &frmEditarRotinaTD::atualizarPorMotorista);

    auto* dias = new QHBoxLayout;
    auto* processamento = new QGroupBox(tr("Processamento do Relatório"), aba);
    auto* gProc = new QGridLayout(processamento);
    cbDiaProc = criar<QComboBox>(processamento, "cbDiaProc");
    lbDataProc = criar<QLabel>(processamento, "lbDataProc");
    gProc->addWidget(new QLabel(tr("Dia do Processamento:"), processamento), 0, 0);
    gProc->addWidget(cbDiaProc, 0, 1);
    gProc->addWidget(new QLabel(tr("Data de processamento") + QStringLiteral("<br>") + tr("do próximo Relatório:"), processamento), 1, 0);
    gProc->addWidget(lbDataProc, 1, 1);
    dias->addWidget(processamento);
    auto* periodo = new QGroupBox(tr("Período de Processamento do Relatório"), aba);
    auto* gPer = new QGridLayout(periodo);
    cbDiaIni = criar<QComboBox>(periodo, "cbDiaIni");
    cbDiaFim = criar<QComboBox>(periodo, "cbDiaFim");
    lbDataIni = criar<QLabel>(periodo, "lbDataIni");
    lbDataFim = criar<QLabel>(periodo, "lbDataFim");
    gPer->addWidget(new QLabel(tr("Dia Inicial do período:"), periodo), 0, 0);
    gPer->addWidget(cbDiaIni, 0, 1);
    gPer->addWidget(new QLabel(tr("Inicio do período do") + QStringLiteral("<br>") + tr("próximo relatório:"), periodo), 0, 2);
    gPer->addWidget(lbDataIni, 0, 3);
    gPer->addWidget(new QLabel(tr("Dia Final do período:"), periodo), 1, 0);
    gPer->addWidget(cbDiaFim, 1, 1);
    gPer->addWidget(new QLabel(tr("Fim do período do") + QStringLiteral("<br>") + tr("próximo relatório:"), periodo), 1, 2);
    gPer->addWidget(lbDataFim, 1, 3);
    dias->addWidget(periodo);
    coluna->addLayout(dias);
    // The blank entry has an empty text and does not recalculate, so the dates shown before stay
    // until a day is chosen.
    for (QComboBox* c : {cbDiaProc, cbDiaIni, cbDiaFim})
        connect(c, qOverload<const QString&>(&QComboBox::currentIndexChanged), this, [this](const QString& texto) {
            if (!texto.isEmpty())
                atualizarDatas();
        });

    auto* parametros = new QGroupBox(tr("Parametrização"), aba);
    auto* gPar = new QGridLayout(parametros);
    cbFeriados = criar<QComboBox>(parametros, "cbFeriados");
    gPar->addWidget(new QLabel(tr("Tabela de Feriados:"), parametros), 0, 0);
    gPar->addWidget(cbFeriados, 0, 1);
    gPar->addWidget(new QLabel(tr("Jornada de Trabalho Semanal:"), parametros), 1, 0, 1, 2);
    twJornadaDiaria = criar<QTableWidget>(parametros, "twJornadaDiaria");
    twJornadaDiaria->setRowCount(1);
    twJornadaDiaria->setColumnCount(kColTotal + 1);
    twJornadaDiaria->setHorizontalHeaderLabels({tr("Segunda"), tr("Terça"), tr("Quarta"), tr("Quinta"), tr("Sexta"),
                                                tr("Sábado"), tr("Domingo"), tr("Total de Horas")});
    twJornadaDiaria->verticalHeader()->hide();
    twJornadaDiaria->horizontalHeader()->setDefaultSectionSize(70);
    twJornadaDiaria->horizontalHeader()->setStretchLastSection(true);
    twJornadaDiaria->setMaximumHeight(80);
    // Starting texts only: both branches of the constructor go through mostrarJornadas, which
    // writes the record's hours and the real total over them.
    for (int c = 0; c <= kColTotal; ++c)
        twJornadaDiaria->setItem(0, c, new QTableWidgetItem(c == kColTotal ? QStringLiteral("44:00") : QStringLiteral("7:00")));
    gPar->addWidget(twJornadaDiaria, 2, 0, 1, 2);
    coluna->addWidget(parametros);
    // Connected after the cells are filled, so the rule does not run once for each cell being
    // created.
    connect(twJornadaDiaria, &QTableWidget::itemChanged, this, &frmEditarRotinaTD::on_twJornadaDiaria_itemChanged);
    return aba;
}

// The journey page. Its boxes are created for a gerenciadora as well, because the code that loads
// and saves them does not ask which kind of user is at work.
QWidget* frmEditarRotinaTD::abaAnalitico()
{
    auto* aba = criar<QWidget>(nullptr, "tabAnalitico");
    auto* coluna = new QVBoxLayout(aba);
    auto* filtro = new QGroupBox(tr("Filtro"), aba);
    auto* cFiltro = new QVBoxLayout(filtro);
    coluna->addWidget(filtro);

    auto* analitico = new QGroupBox(tr("Relatório Analítico"), filtro);
    auto* cAna = new QVBoxLayout(analitico);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(tr("Tipo:"), analitico));
    cb_csv_ana = marca(analitico, "cb_csv_ana", tr("CSV"));
    cb_pdf_ana = marca(analitico, "cb_pdf_ana", tr("PDF"));
    rb_marcar_todos = criar<QPushButton>(analitico, "rb_marcar_todos");
    rb_marcar_todos->setText(tr("Marcar Todos"));
    rb_desmarcar_todos = criar<QPushButton>(analitico, "rb_desmarcar_todos");
    rb_desmarcar_todos->setText(tr("Desmarcar Todos"));
    for (QWidget* w : std::initializer_list<QWidget*>{cb_csv_ana, cb_pdf_ana, rb_marcar_todos, rb_desmarcar_todos})
        tipo->addWidget(w);
    tipo->addStretch();
    cAna->addLayout(tipo);
    // Plain buttons, not a state: each click sets the boxes once, and single boxes can be changed
    // afterwards.
    connect(rb_marcar_todos, &QPushButton::clicked, this, [this] { marcarTodos(true); });
    connect(rb_desmarcar_todos, &QPushButton::clicked, this, [this] { marcarTodos(false); });

    auto* opcionais = new QGroupBox(tr("Colunas opcionais do relatório"), analitico);
    auto* gOpc = new QGridLayout(opcionais);
    // Takes the grid position and the member to set. The position on screen has nothing to do with
    // the column number in the report, which colunasDoFormulario gives.
    const auto opcional = [&](int l, int c, QCheckBox** destino, const char* nome, const QString& texto) {
        *destino = marca(opcionais, nome, texto);
        gOpc->addWidget(*destino, l, c);
    };
    opcional(0, 0, &cb_espera_total_ana, "cb_espera_total_ana", tr("Espera Total"));
    opcional(0, 1, &cb_hr_noturna_ana, "cb_hr_noturna_ana", tr("Hora Noturna"));
    opcional(0, 2, &cb_hr_trab_semana_ana, "cb_hr_trab_semana_ana", tr("Horas trabalhadas na semana"));
    opcional(0, 3, &cb_descanso_dia_anterior, "cb_descanso_dia_anterior", tr("Descanso Dia Anterior"));
    opcional(0, 4, &cb_feriados_e_dsr_noturnos, "cb_feriados_e_dsr_noturnos", tr("Feriados e DSR Noturna"));
    opcional(1, 0, &cb_hr_noturna_reduzida_ana, "cb_hr_noturna_reduzida_ana", tr("Hora Noturna Reduzida"));
    opcional(1, 1, &cb_hr_dirigida_semana_ana, "cb_hr_dirigida_semana_ana", tr("Horas Dirigidas Semanal"));
    opcional(1, 2, &cb_houve_troca_turno, "cb_houve_troca_turno", tr("Troca de Turno"));
    opcional(1, 3, &cb_total_hr_extras_diurnas, "cb_total_hr_extras_diurnas", tr("Extra Diurna"));
    opcional(1, 4, &cb_refeicao_nao_apontada, "cb_refeicao_nao_apontada", tr("Refeição não apontada"));
    opcional(2, 0, &cb_descanso_semanal_ana, "cb_descanso_semanal_ana", tr("Descanso Semanal"));
    opcional(2, 1, &cb_total_descanso, "cb_total_descanso", tr("Total Descanso"));
    opcional(2, 2, &cb_total_hr_extras_noturnas, "cb_total_hr_extras_noturnas", tr("Extra Noturna"));
    auto* nota = new QLabel(tr("* As colunas acima serão mostradas no relatório se forem selecionadas. Todas as demais "
                               "colunas não mostradas nestes opcionais serão sempre apresentadas."),
                            opcionais);
    nota->setWordWrap(true);
    gOpc->addWidget(nota, 3, 0, 1, 5);
    cAna->addWidget(opcionais);
    cFiltro->addWidget(analitico);

    auto* baixo = new QHBoxLayout;
    auto* consolidado = new QGroupBox(tr("Relatório Consolidado"), filtro);
    auto* lCons = new QHBoxLayout(consolidado);
    lCons->addWidget(new QLabel(tr("Tipo:"), consolidado));
    cb_csv_cons = marca(consolidado, "cb_csv_cons", tr("CSV"));
    cb_pdf_cons = marca(consolidado, "cb_pdf_cons", tr("PDF"));
    lCons->addWidget(cb_csv_cons);
    lCons->addWidget(cb_pdf_cons);
    lCons->addStretch();
    baixo->addWidget(consolidado);
    auto* informacoes = new QGroupBox(tr("Informações Opcionais"), filtro);
    auto* lInf = new QVBoxLayout(informacoes);
    cb_assinatura_obrigatoria = marca(informacoes, "cb_assinatura_obrigatoria", tr("Assinatura Obrigatória"));
    cb_cpf = marca(informacoes, "cb_cpf", tr("CPF Motorista"));
    cb_razao_social = marca(informacoes, "cb_razao_social", tr("Razão Social"));
    for (QCheckBox* c : {cb_assinatura_obrigatoria, cb_cpf, cb_razao_social})
        lInf->addWidget(c);
    baixo->addWidget(informacoes);
    cFiltro->addLayout(baixo);
    coluna->addStretch();
    return aba;
}

// The boxes marcarTodos switches. Company name and CPF are report columns too, but they belong to
// another group on the page and are left out here.
QList<QCheckBox*> frmEditarRotinaTD::colunasOpcionais() const
{
    return {cb_espera_total_ana, cb_hr_noturna_ana, cb_hr_trab_semana_ana, cb_descanso_dia_anterior,
            cb_feriados_e_dsr_noturnos, cb_hr_noturna_reduzida_ana, cb_hr_dirigida_semana_ana, cb_houve_troca_turno,
            cb_total_hr_extras_diurnas, cb_refeicao_nao_apontada, cb_descanso_semanal_ana, cb_total_descanso,
            cb_total_hr_extras_noturnas};
}

// The analytic journey columns the form shows, by position.
QList<QPair<int, QCheckBox*>> frmEditarRotinaTD::colunasDoFormulario() const
{
    // Loading and saving both use this table, so a wrong number would tie a box to another column
    // in both directions. A new position must also be added to the list gravarRotina clears when
    // no analytic journey report is chosen.
    return {{8, cb_espera_total_ana},        {9, cb_hr_noturna_ana},          {10, cb_hr_noturna_reduzida_ana},
            {12, cb_total_hr_extras_diurnas}, {13, cb_total_hr_extras_noturnas}, {17, cb_total_descanso},
            {19, cb_descanso_dia_anterior},  {23, cb_hr_trab_semana_ana},     {24, cb_hr_dirigida_semana_ana},
            {25, cb_descanso_semanal_ana},   {26, cb_houve_troca_turno},      {27, cb_feriados_e_dsr_noturnos},
            {28, cb_refeicao_nao_apontada},  {29, cb_razao_social},           {30, cb_cpf}};
}

void frmEditarRotinaTD::inicializarCampos()
{
    // The default for a new routine; loading a stored one replaces it.
    cb_assinatura_obrigatoria->setChecked(true);
    cb_assinatura_obrigatoria->setToolTip(
        tr("Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos "
           "relatórios de Jornada e para os relatórios Analítico e Analítico por Evento."));
    // The blank entry is at index 0 and day d at index d, which is why validar takes an index of 0
    // or below as no day chosen. The blocker keeps the preview from reacting while the entries are
    // added.
    for (QComboBox* c : {cbDiaProc, cbDiaIni, cbDiaFim}) {
        const QSignalBlocker bloqueio(c);
        c->addItem(QString(), 0);
        for (int d = 1; d <= 31; ++d)
            c->addItem(QString::number(d), d);
        c->setCurrentIndex(0);
    }
    // Id 0 stands for all drivers. It is added before any group, so it is current by default.
    cbMotoGrupos->addItem(tr("Todos os Motoristas"), 0);
    if (conf->isGerenciadora()) {
        for (const dadosCliente& c : conf->getClientes())
            cb_cliente->addItem(c.getClinome(), c.getClioid());
        // A routine that has a client gets that client's groups at once, so its stored group can
        // be found when it is loaded. Otherwise the general list is used, without its first entry.
        QList<QStringList> grupos;
        if (rotina->idCliente != 0)
            grupos = conf->getGrupoMotoristaClioid(rotina->idCliente);
        else
            grupos = conf->getGrupoMotorista().mid(1);
        preencherGrupos(grupos);
        // The first client added became current by itself. Clearing it forces a choice;
        // carregarRotina selects the stored client afterwards.
        cb_cliente->setCurrentIndex(-1);
        cbMotoGrupos->setEnabled(false);
    } else {
        preencherGrupos(conf->getGrupoMotorista().mid(1));
    }
    cbFeriados->addItem(tr("Não considerar feriados"), 0);
    // Kept in a variable because both iterators must come from the same map. The map is ordered by
    // key, so the tables are listed by id and not by name.
    const QMap<int, QString> feriados = conf->getGruposFeriado();
    for (auto f = feriados.cbegin(); f != feriados.cend(); ++f)
        cbFeriados->addItem(f.value(), f.key());
}

void frmEditarRotinaTD::preencherGrupos(const QList<QStringList>& grupos)
{
    // Each row holds the id and then the name; a shorter row is passed over. Entries are appended,
    // so a caller that replaces the list clears it first.
    for (const QStringList& g : grupos)
        if (g.size() >= 2)
            cbMotoGrupos->addItem(g.at(1), g.at(0).toInt());
}

// Puts the stored routine into the form. The day choosers and event boxes already react to changes
// here, so the dependent parts are brought up to date again once all their values are in.
void frmEditarRotinaTD::carregarRotina()
{
    const stRotinaAgendada& r = *rotina;
    selecionarDado(cbDiaProc, r.diaProcessamento);
    selecionarDado(cbDiaIni, r.diaInicial);
    selecionarDado(cbDiaFim, r.diaFinal);
    leNome->setText(r.nome);
    // The two event boxes come before the per-driver one on purpose. Ticking the latter runs
    // atualizarPorMotorista, which would untick it if no event report were ticked yet.
    const QList<QPair<QCheckBox*, uint8_t>> marcas{
        {cbAnaCSV, r.anaCSV},       {cbAnaPDF, r.anaPDF},         {cbConCSV, r.conCSV},
        {cbConPDF, r.conPDF},       {cbEventoCSV, r.eventoCSV},   {cbEventoPDF, r.eventoPDF},
        {cbEventoPorMotorista, r.eventoPorMotorista}, {cbDetalhadoCSV, r.detalhadoCSV},
        {cbDetalhadoPDF, r.detalhadoPDF}, {cbGerarAjustes, r.gerarAjustes}};
    for (const auto& m : marcas)
        m.first->setChecked(m.second != 0);
    // Needed when no event report is stored: nothing changes then, no signal comes, and the
    // per-driver box would stay enabled.
    atualizarPorMotorista();
    if (r.idCliente > 0) {
        selecionarDado(cb_cliente, r.idCliente);
        cbMotoGrupos->setEnabled(true);
    }
    // A group or holiday table the lists no longer hold stays as stored, unless another is chosen.
    for (const auto& [combo, id, lista] : {std::tuple{cbMotoGrupos, r.idGrupoMotorista, kGruposMotoristas},
                                           std::tuple{cbFeriados, r.idGrupoFeriado, kTabelasFeriados}}) {
        // Id 0 is the fixed first entry of either list, all drivers or no holidays, and not a
        // stored reference.
        if (id == 0)
            selecionarDado(combo, 0);
        else
            referenciaGuardada::selecionar(combo, id, conf, lista);
    }
    mostrarJornadas();
    // No field shows this value; it is held here and written back on save.
    valorAna = r.valorAna;
    cb_csv_ana->setChecked(r.csvAna);
    cb_pdf_ana->setChecked(r.pdfAna);
    for (const auto& c : colunasDoFormulario())
        c.second->setChecked(r.coluna(c.first) != 0);
    cb_assinatura_obrigatoria->setChecked(r.assinaturaObrigatoria);
    cb_pdf_cons->setChecked(r.pdfCons);
    cb_csv_cons->setChecked(r.csvCons);
    // Called outright, since the choosers skip the blank entry and a stored day may not have
    // changed anything.
    atualizarDatas();
}

// Each cell passes the cell rule, which also brings the total up to date.
void frmEditarRotinaTD::mostrarJornadas()
{
    for (int d = 0; d < stRotinaAgendada::kDias; ++d) {
        // Negative marks the rest day; other values are seconds since 00:00, so 25200 shows as
        // "07:00".
        const int32_t s = rotina->jornadaDiaria[size_t(d)];
        twJornadaDiaria->item(0, d)->setText(s < 0 ? kDsr : QTime(0, 0).addSecs(s).toString(QStringLiteral("hh:mm")));
        // Called directly because setting the text a cell already has raises no signal, and the
        // total would not be recalculated.
        on_twJornadaDiaria_itemChanged(twJornadaDiaria->item(0, d));
    }
    QTableWidgetItem* total = twJornadaDiaria->item(0, kColTotal);
    // The total is derived, so only the editable flag is removed; the cell can still be selected.
    total->setFlags(total->flags() & ~Qt::ItemIsEditable);
}

void frmEditarRotinaTD::on_twJornadaDiaria_itemChanged(QTableWidgetItem* item)
{
    // A change of the total cell is ignored; otherwise writing the total below would start the
    // calculation again.
    if (!item || item->column() >= kColTotal)
        return;
    const QString texto = item->text();
    QString certo;
    // An emptied cell becomes a rest day, and "dsr" in any letter case is written in capitals.
    if (texto.isEmpty() || texto.toUpper() == kDsr) {
        certo = kDsr;
    } else {
        // Without a colon the text is read as hours: "8" gives "08:00" and "8:30" gives "08:30".
        // What is no time of day, such as "25:00", becomes "00:00".
        const QTime t = QTime::fromString(texto, texto.contains(QLatin1Char(':')) ? QStringLiteral("h:m") : QStringLiteral("h"));
        certo = t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00");
    }
    // Setting the text runs this slot again. The corrected form maps to itself, so the second pass
    // changes nothing and the recursion ends.
    if (certo != texto)
        item->setText(certo);
    int total = 0;
    for (int d = 0; d < stRotinaAgendada::kDias; ++d)
        if (const QTableWidgetItem* c = twJornadaDiaria->item(0, d))
            total += segundos(c->text());
    // Formatted by hand because a week goes past 24 hours, which QTime cannot hold. Five days of
    // 08:00, one of 04:00 and a rest day make 158400 seconds, shown as "44:00".
    const QString textoTotal = QString::asprintf("%d:%.2d", total / 3600, total % 3600 / 60);
    QTableWidgetItem* celulaTotal = twJornadaDiaria->item(0, kColTotal);
    if (celulaTotal && celulaTotal->text() != textoTotal)
        celulaTotal->setText(textoTotal);
}

void frmEditarRotinaTD::atualizarPorMotorista()
{
    const bool porEvento = cbEventoCSV->isChecked() || cbEventoPDF->isChecked();
    // Unticking raises the signal and enters this method again, where the box is already clear and
    // no further signal follows.
    if (!porEvento)
        cbEventoPorMotorista->setChecked(false);
    cbEventoPorMotorista->setEnabled(porEvento);
}

// From today `t`, gives the next processing date (day `p`) and the period it covers (days `s` to
// `f`). With today 10 March, p = 5, s = 1 and f = 31, the processing falls on 5 April and the
// period runs from 1 to 31 March. Each early return leaves the remaining texts empty. With p = 0
// the date is invalid and all three stay blank.
frmEditarRotinaTD::previa frmEditarRotinaTD::calcularPrevia(const QDate& t, int p, int s, int f)
{
    previa r;
    if (p < 0)
        return r;
    QDate d = t;
    // The processing day itself counts as past: on the 10th with p = 10, the next run is next
    // month.
    if (t.day() >= p)
        d = d.addMonths(1);
    // In a February of 28 days with p = 30, the processing is shown as 1 March. `d` goes to 28
    // February instead, so the period is still counted from the month that was too short.
    if (p > d.daysInMonth()) {
        r.processamento = textoData(QDate(d.year(), d.month(), 1).addMonths(1));
        d = QDate(d.year(), d.month(), d.daysInMonth());
    } else {
        d = QDate(d.year(), d.month(), p);
        r.processamento = textoData(d);
    }
    if (f < 0)
        return r;
    QDate e = d;
    // The period must end before the processing day. With processing on 5 April, a last day of 3
    // stays in April, while 5 or 31 goes back to March.
    if (f >= p)
        e = e.addMonths(-1);
    e = f == 0 ? QDate() : diaDoMes(e, f);
    r.fim = textoData(e);
    if (s < 0)
        return r;
    QDate b = e;
    // Equal days make a period of a single day, so the start stays on the end date.
    if (s != f && b.isValid()) {
        // A first day after the last one belongs to the month before: s = 16 and f = 15 with the
        // end on 15 April start on 16 March.
        if (s > f)
            b = b.addMonths(-1);
        // A first day the month lacks moves to the next month's first: day 31 in April becomes 1
        // May. Day 0 leaves the start blank.
        b = s > b.daysInMonth() ? QDate(b.year(), b.month(), 1).addMonths(1) : (s == 0 ? QDate() : QDate(b.year(), b.month(), s));
        // That move can pass the end. With s = 30, f = 31 and an end of 28 February, the start
        // would be 1 March and is brought back to 28 February.
        if (b.isValid() && b > e)
            b = e;
    }
    r.inicio = textoData(b);
    return r;
}

void frmEditarRotinaTD::atualizarDatas()
{
    const previa p = calcularPrevia(hoje(), dia(cbDiaProc), dia(cbDiaIni), dia(cbDiaFim));
    lbDataProc->setText(p.processamento);
    lbDataFim->setText(p.fim);
    lbDataIni->setText(p.inicio);
}

void frmEditarRotinaTD::cb_cliente_alterado(int index)
{
    // Index -1 has no data and reads as 0, so it takes the error path, which leaves the group list
    // as it was.
    const int cliente = cb_cliente->itemData(index).toInt();
    if (cliente <= 0) {
        conf->getApresentador().critico(this, tr("Cliente"), tr("Selecione um cliente válido."));
        cb_cliente->setFocus();
        return;
    }
    // Groups belong to one client, so the former ones go. The first entry added to the empty list
    // becomes current, which resets the choice to all drivers.
    cbMotoGrupos->clear();
    cbMotoGrupos->addItem(tr("Todos os Motoristas"), 0);
    preencherGrupos(conf->getGrupoMotoristaClioid(uint32_t(cliente)));
    cbMotoGrupos->setEnabled(true);
}

// Also switches the two file types of the analytic report, so unmarking everything drops that
// report from the routine. The consolidated report and the optional information are not touched.
void frmEditarRotinaTD::marcarTodos(bool marcar)
{
    cb_csv_ana->setChecked(marcar);
    cb_pdf_ana->setChecked(marcar);
    for (QCheckBox* c : colunasOpcionais())
        c->setChecked(marcar);
}


void frmEditarRotinaTD::on_btnSave_clicked()
{
    if (!validar())
        return;
    // Must come before duplicada, which reads the record and not the fields. When a duplicate is
    // found the dialog stays open for correction.
    gravarRotina();
    if (!duplicada())
        accept();
}

// The first failing check is reported and the focus goes to its field.
bool frmEditarRotinaTD::validar()
{
    // Unaccented letters only: "Mensal_01" passes, "Março" does not. An empty name would match as
    // well, which is why it has a check of its own.
    static const QRegularExpression padraoNome(QStringLiteral("^[ a-zA-Z0-9_]*$"));
    // Counts the rest days: none or one is accepted, two or more are refused.
    int dsr = 0;
    for (int d = 0; d < stRotinaAgendada::kDias; ++d)
        dsr += twJornadaDiaria->item(0, d)->text().toUpper().contains(kDsr) ? 1 : 0;
    const bool algumRelatorio = cbAnaCSV->isChecked() || cbAnaPDF->isChecked() || cbConCSV->isChecked()
                                || cbConPDF->isChecked() || cbEventoCSV->isChecked() || cbEventoPDF->isChecked()
                                || cbDetalhadoCSV->isChecked() || cbDetalhadoPDF->isChecked()
                                || cb_csv_ana->isChecked() || cb_pdf_ana->isChecked() || cb_csv_cons->isChecked()
                                || cb_pdf_cons->isChecked();
    struct verificacao {
        bool falhou;
        QWidget* campo;
        QString titulo, texto;
    };
    // All conditions are evaluated when the array is built, so they may not depend on one another;
    // the order of the rows only decides which failure is told.
    const verificacao verificacoes[] = {
        {leNome->text().trimmed().isEmpty(), leNome, tr("Nome Agendamento"), tr("O Nome do Agendamento deve ser preenchido.")},
        {!padraoNome.match(leNome->text()).hasMatch(), leNome, tr("Nome Agendamento"),
         tr("O Nome do Agendamento deve conter apenas letras, números, espaço ou _.")},
        {conf->isGerenciadora() && cb_cliente->currentIndex() < 0, cb_cliente, tr("Cliente"), tr("Selecione um Cliente.")},
        {cbMotoGrupos->currentIndex() < 0, cbMotoGrupos, tr("Grupo de Motoristas (telemetria)"),
         tr("Selecione um grupo de Motoristas.")},
        {!algumRelatorio, cbAnaPDF, tr("Relatório"), tr("Selecione ao menos um tipo de Relatório.")},
        {cbDiaIni->currentIndex() <= 0, cbDiaIni, tr("Dia Inicial do Período"), tr("Selecione o Dia Inicial do Perí­odo.")},
        {cbDiaFim->currentIndex() <= 0, cbDiaFim, tr("Dia Final do Perí­odo"), tr("Selecione o Dia Final do Perí­odo.")},
        {cbDiaProc->currentIndex() <= 0, cbDiaProc, tr("Processamento do Relatório"),
         tr("Selecione o Dia do Processamento do Relatório.")},
        {dsr > 1, twJornadaDiaria, tr("Jornada de Trabalho Semanal"),
         tr("A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR.")},
    };
    for (const verificacao& v : verificacoes)
        if (v.falhou) {
            conf->getApresentador().critico(this, v.titulo, v.texto);
            v.campo->setFocus();
            return false;
        }
    return true;
}

// Copies the whole form into the record and relies on validar for the choices that must exist.
// Unticked reports are stored too, as 0, so that what was switched off does not survive from the
// loaded routine.
void frmEditarRotinaTD::gravarRotina()
{
    stRotinaAgendada& r = *rotina;
    r.diaProcessamento = cbDiaProc->currentData().toInt();
    r.diaInicial = cbDiaIni->currentData().toInt();
    r.diaFinal = cbDiaFim->currentData().toInt();
    r.nome = leNome->text();
    r.anaCSV = cbAnaCSV->isChecked(), r.anaPDF = cbAnaPDF->isChecked();
    r.conCSV = cbConCSV->isChecked(), r.conPDF = cbConPDF->isChecked();
    r.eventoCSV = cbEventoCSV->isChecked(), r.eventoPDF = cbEventoPDF->isChecked();
    r.eventoPorMotorista = cbEventoPorMotorista->isChecked();
    r.detalhadoCSV = cbDetalhadoCSV->isChecked(), r.detalhadoPDF = cbDetalhadoPDF->isChecked();
    r.idGrupoMotorista = cbMotoGrupos->currentData().toInt();
    r.idGrupoFeriado = cbFeriados->currentData().toInt();
    for (int d = 0; d < stRotinaAgendada::kDias; ++d) {
        const QString texto = twJornadaDiaria->item(0, d)->text();
        // A rest day gets its own mark, because 0 would mean a day with 00:00 of work.
        r.jornadaDiaria[size_t(d)] = texto.toUpper().contains(kDsr) ? stRotinaAgendada::kDsr : segundos(texto);
    }
    r.gerarAjustes = cbGerarAjustes->isChecked();
    r.assinaturaObrigatoria = cb_assinatura_obrigatoria->isChecked();
    // 0 stands for no client, as when the chooser was never filled.
    r.idCliente = cb_cliente->currentIndex() < 0 ? 0 : cb_cliente->currentData().toUInt();

    r.valorAna = valorAna;
    if (cb_csv_ana->isChecked() || cb_pdf_ana->isChecked()) {
        r.csvAna = cb_csv_ana->isChecked(), r.pdfAna = cb_pdf_ana->isChecked();
        // Order matters: all columns are switched on first, then 14 is switched off and the boxes
        // decide theirs. Filling later would undo those choices. Columns without a box therefore
        // stay on.
        r.colunasAna.fill(1);
        r.setColuna(14, false);
        for (const auto& o : colunasDoFormulario())
            r.setColuna(o.first, o.second->isChecked());
        // 35 follows 8 and 37 follows 10. They have no box of their own and are set after the
        // loop, because they read the values it has just stored.
        r.setColuna(35, r.coluna(8) == 1);
        r.setColuna(37, r.coluna(10) == 1);
    } else {
        r.csvAna = r.pdfAna = 0;
        // The fifteen columns of the form and 14 are cleared; the others keep the value the record
        // had.
        for (int p : {8, 9, 10, 12, 13, 14, 17, 19, 23, 24, 25, 26, 27, 28, 29, 30})
            r.setColuna(p, false);
    }
    r.csvCons = cb_csv_cons->isChecked(), r.pdfCons = cb_pdf_cons->isChecked();
    // Done whether or not a consolidated report is chosen. Positions 20 and 21 are passed over and
    // keep what the record had.
    for (size_t p = 0; p < r.colunasCons.size(); ++p)
        if (p != 20 && p != 21)
            r.colunasCons[p] = 1;
}

// Against the other routines of the list (this one passed over by its id): a name repeated in
// any letter case, or a report produced twice for the same drivers, period, holidays,
// adjustments and client. A report counts only when both routines produce it.
bool frmEditarRotinaTD::duplicada()
{
    const stRotinaAgendada& r = *rotina;
    // A null list becomes an empty one, and then nothing counts as a duplicate.
    const QList<stRotinaAgendada> outras = rotinas ? *rotinas : QList<stRotinaAgendada>();
    for (const stRotinaAgendada& o : outras) {
        if (o.id == r.id)
            continue;
        if (o.nome.compare(r.nome, Qt::CaseInsensitive) == 0) {
            conf->getApresentador().critico(this, tr("Nome do Agendamento duplicado"),
                                            tr("O Nome do Agendamento já existe!"));
            return true;
        }
        // The processing day and the daily hours are not compared: the same report for the same
        // period still counts as repeated when it runs on another day.
        if (o.diaInicial != r.diaInicial || o.diaFinal != r.diaFinal || o.idGrupoFeriado != r.idGrupoFeriado
            || o.idGrupoMotorista != r.idGrupoMotorista || o.gerarAjustes != r.gerarAjustes
            || o.idCliente != r.idCliente)
            continue;
        if (const char* rotulo = compartilhado(r, o)) {
            const QString nome = leNome->text();
            // The texts are put in by a single arg call, so a "%" and digit inside a routine's
            // name is not taken for a placeholder. The label is read as UTF-8 because of its
            // accents.
            conf->getApresentador().critico(
                this, tr("Relatório duplicado"),
                tr("Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento "
                   "%2 para o relatório %3.\nFavor alterar os parametros do agendamento %4 para evitar "
                   "duplicidade de informações, se não houver necessidade de alteração, aguardar a geração "
                   "dos dados no agendamento %5.")
                    .arg(nome, o.nome, QString::fromUtf8(rotulo), nome, o.nome));
            return true;
        }
    }
    return false;
}
