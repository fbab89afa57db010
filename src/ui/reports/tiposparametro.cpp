/*
 * Maps the parameter kinds of a report definition to the widgets that ask for them. kTipos ties
 * each kind's number to a function that creates the widget and one that appends its value to the
 * report's list, plus, for two filters, one that requests their lists. procurarTipoParametro()
 * finds the entry. Widgets are created in order and share state through the window and the grid:
 * the date counter, the driver list the name filter works on, and two driver flags that
 * novoCombo() uses up.
 */
#include "ui/reports/tiposparametro.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <algorithm>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/common/esperaabertura.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/drivers/frmrelgruposveiculos.h"
#include "ui/grid/tabelamonitor.h"
#include "ui/main/scomboevento.h"
#include "ui/reports/janelaparametros.h"
#include "ui/routeguide/frmrelalteracoes.h"
#include "ui/routeguide/frmrelembarquerotograma.h"
#include "ui/common/relogiooperador.h"

namespace {

// These are the formats values are sent in. The date fields show shorter ones of their own, so
// changing what is displayed does not change what is sent.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kFormatoHora = QStringLiteral("hh:mm:ss");
constexpr uint32_t kRelatorioTempoDirecao = 50;

// Texts of the definition go through the grid's translation where a kind shows them.
QString traduzido(const QString& texto) { return tabelaMonitor::tr(texto.toUtf8().constData()); }

int numero(const QString& texto) { return texto.toInt(); }  // 0 when not a number

// The alerts' terminal type of a vehicle, by its equipment model and class.
int tipoTerminal(uint8_t modelo, uint8_t classe)
{
    const auto em = [](int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
    // The first match wins, so the order matters: model 8 of class 103 gives 2, not 7. Model 3
    // gives 4 only with class 41 or 47, and with class 34 it falls through to 1.
    if (em(modelo, {1, 8, 13, 18, 22, 24}))
        return 2;
    if (em(classe, {41, 47}) && em(modelo, {3, 6, 12, 14}))
        return 4;
    if (em(modelo, {6, 12, 14}) && classe == 34)
        return 4;
    if (classe == 103)
        return 7;
    return 1;
}

// Readable alert conditions: the rows after the header.
QList<QPair<QString, QString>> alertas(cliConf* conf, int tipo)
{
    // Each pair holds the text to show first and the value to send second, the reverse of their
    // order in the event row. Rows with fewer than two columns are skipped.
    QList<QPair<QString, QString>> r;
    const QList<QStringList> eventos = conf->getEventos(tipo);
    for (int i = 1; i < eventos.size(); ++i) {
        if (eventos.at(i).size() >= 2)
            r << qMakePair(conf->descricaoParametrosComando(eventos.at(i).at(1), false, false), eventos.at(i).at(0));
    }
    return r;
}

// ---- the kinds

QWidget* criarVazio(janelaParametros& j, const itemParametro&) { return new QWidget(j.dialogo()); }

QWidget* criarRotulo(janelaParametros& j, const itemParametro& i)
{
    return new QLabel(traduzido(i.t1), j.dialogo());
}

// t1 and t2 are the limits and t3 the starting value. Without t3 it starts at 10 if that lies
// strictly inside the range, otherwise at 0, which the spin box pulls to the nearest limit: 1 to
// 60 starts at 10, 0 to 5 at 0 and 20 to 99 at 20.
QWidget* criarNumero(janelaParametros& j, const itemParametro& i)
{
    auto* s = new QSpinBox(j.dialogo());
    s->setRange(numero(i.t1), numero(i.t2));
    if (!i.t3.isEmpty())
        s->setValue(numero(i.t3));
    else if (s->minimum() < 10 && s->maximum() > 10)
        s->setValue(10);
    else
        s->setValue(0);
    return s;
}

// The cast is unchecked, here and in the other reading functions, so a widget must be read by the
// same kind that created it.
void lerNumero(janelaParametros&, QWidget* w, QStringList& v) { v << QString::number(static_cast<QSpinBox*>(w)->value()); }

QWidget* criarTexto(janelaParametros& j, const itemParametro& i) { return new QTextEdit(traduzido(i.t1), j.dialogo()); }

void lerTexto(janelaParametros&, QWidget* w, QStringList& v) { v << static_cast<QTextEdit*>(w)->toPlainText(); }

// Report 50 starts its first date a week back and the next ones today; any other report
// starts every date a month back.
QWidget* criarData(janelaParametros& j, const itemParametro&)
{
    auto* d = new QDateEdit(j.dialogo());
    d->setDisplayFormat(QStringLiteral("dd/MM/yy"));
    const QDate hoje = relogioOperador::hoje();  // the date goes as the field shows it
    if (j.reloid() == kRelatorioTempoDirecao) {
        d->setCalendarPopup(true);
        // The counter belongs to the window, so the fields have to be created in the order they
        // appear. With today the 15th, the first opens on the 8th and the next on the 15th.
        if (j.contadorDatas == 0) {
            d->setDate(hoje.addDays(-7));
            j.contadorDatas = 1;
        } else {
            d->setDate(hoje);
        }
    } else {
        // Where the previous month is shorter Qt takes its last day, so 31 May gives 30 April.
        d->setDate(hoje.addMonths(-1));
    }
    return d;
}

void lerData(janelaParametros&, QWidget* w, QStringList& v) { v << static_cast<QDateEdit*>(w)->date().toString(kFormatoData); }

QWidget* criarHora(janelaParametros& j, const itemParametro& i)
{
    auto* t = new QTimeEdit(j.dialogo());
    const QTime agora = relogioOperador::horaAtual();  // so does the time
    const QTime dada = QTime::fromString(i.t1, kFormatoHora);
    // A given time later than now is replaced by now: at 14:00, 08:00:00 is kept but 18:00:00
    // becomes 14:00. A blank text also means now.
    t->setTime(i.t1.simplified().isEmpty() || dada > agora ? agora : dada);
    return t;
}

void lerHora(janelaParametros&, QWidget* w, QStringList& v) { v << static_cast<QTimeEdit*>(w)->time().toString(kFormatoHora); }

// The first date-time starts a week back, the second now, any further one a week back.
QWidget* criarDataHora(janelaParametros& j, const itemParametro&)
{
    auto* d = new QDateTimeEdit(j.dialogo());
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yy hh:mm"));
    const QDateTime agora = j.conf()->dataHoraAtual();
    d->setDateTime(j.contadorDatas == 1 ? agora : agora.addDays(-7));
    ++j.contadorDatas;
    return d;
}

// Sent in the service's zone.
void lerDataHora(janelaParametros& j, QWidget* w, QStringList& v)
{
    // The text carries seconds although the field shows only minutes. The format travels with it,
    // so both arguments must use the same one.
    const QString texto = static_cast<QDateTimeEdit*>(w)->dateTime().toString(kFormatoDataHora);
    v << j.conf()->paraHorarioServidor(texto, kFormatoDataHora);
}

// Hands on novoCombo()'s null when the drivers are not loaded yet, so whoever creates the widget
// has to allow for that.
QWidget* criarCombo(janelaParametros& j, const itemParametro& i) { return novoCombo(j, numero(i.t1)); }

void lerCombo(janelaParametros&, QWidget* w, QStringList& v) { v << static_cast<QComboBox*>(w)->currentData().toString(); }

// At row 3, column 1 a list is the one the driver-name filter works on.
QWidget* criarLista(janelaParametros& j, const itemParametro& i)
{
    QListWidget* l = novoList(j, numero(i.t1));
    // novoList() already records its driver list, so this matters for a list of another type at
    // that position.
    if (i.linha == 3 && i.coluna == 1) {
        l->setMinimumHeight(100);
        j.grade()->getEstadoRelatorios().listaMotoristas = l;
    }
    return l;
}

void lerLista(janelaParametros&, QWidget* w, QStringList& v)
{
    const QListWidgetItem* atual = static_cast<QListWidget*>(w)->currentItem();
    v << QString::number(atual ? atual->data(Qt::UserRole).toInt() : 0);
}

// The lists behind the filter are asked for by the filter itself once the window waits for
// them: a refusal names the report's window.
QWidget* criarFiltroGrupos(janelaParametros& j, const itemParametro& i)
{
    const int maximo = numero(i.t2);
    // A limit that is missing, zero or not a number becomes 5.
    auto* f = new FrmRelGruposVeiculos(j.dialogo(), j.conf(), maximo == 0 ? 5 : maximo);
    // The window is captured by reference, so it has to outlive the filter. The filter passes
    // itself along to say who is busy.
    QObject::connect(f, &FrmRelGruposVeiculos::ocupado, f, [&j, f](bool sim) { j.ocupado(f, sim); });
    QObject::connect(j.conf(), &cliConf::getLoginsOk, f, &FrmRelGruposVeiculos::getLoginsOk);
    QObject::connect(j.conf(), &cliConf::carregarGrupoVeiculosOk, f, &FrmRelGruposVeiculos::carregarGrupoVeiculosOk);
    return f;
}

int pedirFiltroGrupos(janelaParametros&, QWidget* w) { return static_cast<FrmRelGruposVeiculos*>(w)->pedirListas(); }

void lerFiltroGrupos(janelaParametros&, QWidget* w, QStringList& v)
{
    auto* f = static_cast<FrmRelGruposVeiculos*>(w);
    // One parameter adds two values, so those after it sit one position further on than a count of
    // parameters suggests.
    v << f->getTipoSelecao() << f->getIdsSelecionados();
}

// The route-guide filters: the embark filter asks the grid for its layouts and hears every
// layouts answer the grid passes on.
QWidget* criarRotogramaEmbarque(janelaParametros& j, const itemParametro&)
{
    auto* f = new frmRelEmbarqueRotograma(j.dialogo(), j.conf());
    // The connections come before inicializar() so that signals it emits while filling the filter
    // are not lost.
    QObject::connect(f, &frmRelEmbarqueRotograma::getLayoutRotograma, j.grade(), &tabelaMonitor::cmdGetLayoutRotograma);
    QObject::connect(j.grade(), &tabelaMonitor::getLayoutRotogramaOK, f, &frmRelEmbarqueRotograma::getLayoutRotogramaOk);
    QObject::connect(j.grade(), &tabelaMonitor::layoutsRotogramaRecebidos, f, &frmRelEmbarqueRotograma::layoutsRecebidos);
    // Confirming waits for the client's vehicles; the button is made after this widget.
    QDialog* d = j.dialogo();
    // The button is looked up on every call because it doesn't exist yet when this is defined.
    // Until it does, the call changes nothing.
    const auto acertarOk = [f, d] {
        if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("btnOk")))
            ok->setEnabled(!f->carregando());
    };
    QObject::connect(f, &frmRelEmbarqueRotograma::carregandoVeiculos, f, acertarOk);
    QObject::connect(f, &frmRelEmbarqueRotograma::veiculosCarregados, f, acertarOk);
    // Runs once control is back in the event loop, to apply a loading state that was signalled
    // before there was a button.
    QMetaObject::invokeMethod(f, acertarOk, Qt::QueuedConnection);
    f->adiarLayouts();
    f->inicializar();
    return f;
}

int pedirRotogramaEmbarque(janelaParametros& j, QWidget* w)
{
    return static_cast<frmRelEmbarqueRotograma*>(w)->aguardar(esperaAbertura::da(j.dialogo()),
                                                             j.dialogo()->findChild<QPushButton*>(QStringLiteral("btnOk")));
}

void lerRotogramaEmbarque(janelaParametros&, QWidget* w, QStringList& v)
{
    auto* f = static_cast<frmRelEmbarqueRotograma*>(w);
    v << f->getUsuarioSelecionado() << f->getVeiculosSelecionados() << f->getLayoutsSelecionados();
}

QWidget* criarRotogramaAlteracoes(janelaParametros& j, const itemParametro&)
{
    auto* f = new frmRelAlteracoes(j.dialogo(), j.conf());
    f->inicializar();
    return f;
}

void lerRotogramaAlteracoes(janelaParametros&, QWidget* w, QStringList& v)
{
    auto* f = static_cast<frmRelAlteracoes*>(w);
    v << f->getEmpresa() << f->getTipoRegistro();
}

QWidget* criarFiltroMotorista(janelaParametros& j, const itemParametro&)
{
    QLineEdit* e = novoLine(j.dialogo());
    // Connected before the check below because Qt calls slots in connection order: the grid must
    // first hide entries and move the current one, or the check would judge the choice of the
    // previous text.
    QObject::connect(e, &QLineEdit::textChanged, j.grade(), &tabelaMonitor::motorista_textChanged);
    // A filter that leaves no driver to choose confirms nothing (Enter included): no current
    // entry would ask for every driver.
    QObject::connect(e, &QLineEdit::textChanged, j.dialogo(), [&j, e] {
        // The list is fetched at each change, since it may be created after this field. A text
        // that matches no driver leaves no current entry and blocks confirming; a text that
        // matches again frees it. Without a list nothing is blocked.
        const QListWidget* l = j.grade()->getEstadoRelatorios().listaMotoristas;
        j.ocupado(e, l && !l->currentItem());
    });
    return e;
}

// Gives kinds without a value a reading function too, so their entries need no null.
void nenhumValor(janelaParametros&, QWidget*, QStringList&) {}

// clang-format off
const tipoParametro kTipos[] = {
    {0, criarVazio, nenhumValor, false},
    {1, criarRotulo, nenhumValor, false},
    {2, criarNumero, lerNumero, false},
    {3, criarTexto, lerTexto, false},
    {4, criarData, lerData, false},
    {5, criarHora, lerHora, false},
    {6, criarDataHora, lerDataHora, false},
    {7, criarCombo, lerCombo, false},
    {8, criarLista, lerLista, false},
    {9, criarFiltroGrupos, lerFiltroGrupos, true, pedirFiltroGrupos},
    {10, criarRotogramaEmbarque, lerRotogramaEmbarque, true, pedirRotogramaEmbarque},
    {11, criarRotogramaAlteracoes, lerRotogramaAlteracoes, true},
    {12, criarFiltroMotorista, nenhumValor, false},
};
// clang-format on

}  // namespace

// The result points into a constant table and must not be deleted. An unknown number gives null.
const tipoParametro* procurarTipoParametro(int tipo)
{
    for (const tipoParametro& t : kTipos)
        if (t.tipo == tipo)
            return &t;
    return nullptr;
}

// ---- the selection widgets

QComboBox* novoCombo(janelaParametros& j, int tipo)
{
    cliConf* conf = j.conf();
    estadoRelatorios& estado = j.estado();
    QList<QPair<QString, QVariant>> entradas;
    switch (tipo) {
    case 0: {
        // The alerts offered depend on the vehicle selected in the grid, not on one given to the
        // report.
        const dadosVeiculo v = conf->getVeiculo(j.grade()->getVeioidSelecionado());
        entradas << qMakePair(tabelaMonitor::tr("Todos"), QVariant(0));
        for (const auto& a : alertas(conf, tipoTerminal(v.getVeiEquipModelo(), v.getVeiEquipClasse())))
            entradas << qMakePair(a.first, QVariant(a.second));
        break;
    }
    case 1:
        entradas << qMakePair(tabelaMonitor::tr("Todos"), QVariant(0));
        // Keyboard messages have no separate key here: the message text is also the value sent.
        for (const QString& m : conf->getMensagensTeclado(-1))
            entradas << qMakePair(m, QVariant(m));
        break;
    case 2:
        entradas << qMakePair(tabelaMonitor::tr("Antes de uma semana"), QVariant(0))
                 << qMakePair(tabelaMonitor::tr("Depois de uma semana"), QVariant(1));
        break;
    case 3:
        entradas << qMakePair(tabelaMonitor::tr("Antes de 1 mês"), QVariant(0))
                 << qMakePair(tabelaMonitor::tr("Depois de 1 mês"), QVariant(1));
        break;
    case 4: {
        const QList<QStringList> motoristas = conf->getMotoristas(false);
        // Leaves before any widget is created and before the two flags below are used up.
        if (motoristas.isEmpty()) {
            conf->getApresentador().aviso(
                j.grade(), tabelaMonitor::tr("Atenção"),
                tabelaMonitor::tr("Carregando cadastro de Motoristas. Tente novamente em alguns instantes!"));
            return nullptr;
        }
        if (estado.motoristaTodos) {
            entradas << qMakePair(tabelaMonitor::tr("Todos"), QVariant(0));
            estado.motoristaTodos = false;
        }
        for (const QStringList& m : motoristas) {
            // The columns are the id, the name and a number that, when not zero, drops the driver
            // if semMotoristaGenerico is set. Shorter rows are skipped.
            if (m.size() >= 3 && !(estado.semMotoristaGenerico && m.at(2).toInt() != 0))
                entradas << qMakePair(m.at(1), QVariant(m.at(0).toInt()));
        }
        estado.semMotoristaGenerico = false;
        break;
    }
    case 5:  // the fleet, read between turns of the event loop once the combo is there
        break;
    case 6: {
        entradas << qMakePair(tabelaMonitor::tr("Selecione um grupo de motoristas"), QVariant(0));
        const QList<QStringList> grupos = conf->getGrupoMotorista();
        // Starts at 1 because row 0 is not a group to choose, as with the events in alertas().
        for (int i = 1; i < grupos.size(); ++i)
            if (grupos.at(i).size() >= 2)
                entradas << qMakePair(grupos.at(i).at(1), QVariant(grupos.at(i).at(0).toInt()));
        break;
    }
    case 8:
        entradas << qMakePair(tabelaMonitor::tr("Todos"), QVariant(0))
                 << qMakePair(tabelaMonitor::tr("Ativos"), QVariant(1))
                 << qMakePair(tabelaMonitor::tr("Excluídos"), QVariant(2));
        break;
    // An unknown type still gives a combo, only without entries.
    default:
        break;
    }
    auto* combo = new sComboEvento(j.dialogo());
    combo->setMinimumContentsLength(20);
    // Keeps the width at about twenty characters however long the entries are. The tooltip
    // connected below then shows the chosen text in full.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, &sComboEvento::setToolTip);
    comboVeiculos::inserir(combo, entradas);  // thousands of drivers in one insertion
    if (tipo == 5) {
        auto* frota = comboVeiculos::de(combo, conf);
        // Connected before entries are added, so the window hears the loading from its start.
        QObject::connect(frota, &comboVeiculos::ocupado, combo, [&j, frota](bool sim) { j.ocupado(frota, sim); });
        frota->acrescentar({}, {qMakePair(tabelaMonitor::tr("Todas"), QVariant(0))});
    }
    return combo;
}

// The type numbers are not those of novoCombo(): drivers are 3 here and 4 there. Type 0 lists the
// alerts of terminal type 3 whatever vehicle is selected.
QListWidget* novoList(janelaParametros& j, int tipo)
{
    cliConf* conf = j.conf();
    auto* lista = new QListWidget(j.dialogo());
    const auto adicionar = [lista](const QString& texto, const QVariant& dado) {
        // Giving the list to the item's constructor appends it and makes the list its owner.
        auto* item = new QListWidgetItem(texto, lista);
        item->setData(Qt::UserRole, dado);
    };
    adicionar(tabelaMonitor::tr("Todos"), 0);
    switch (tipo) {
    case 0:
        for (const auto& a : alertas(conf, 3))
            adicionar(a.first, a.second);
        break;
    case 1:
        for (const QString& m : conf->getMensagensTeclado(-1))
            adicionar(m, m);
        break;
    case 3:
        for (const QStringList& m : conf->getMotoristas(false))
            if (m.size() >= 2)
                adicionar(m.at(1), m.at(0));
        lista->setObjectName(QStringLiteral("listaMotoristas"));
        lista->setCurrentRow(0);
        j.grade()->getEstadoRelatorios().listaMotoristas = lista;
        break;
    default:
        break;
    }
    return lista;
}

QLineEdit* novoLine(QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setFixedHeight(23);
    return e;
}
