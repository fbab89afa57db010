/*
 * Builds and checks one request to add, correct or delete a driver's mark, then hands it to
 * cliConf. The constructor copies the caller's lists, fills the combos and sets the form up for
 * the mode. Saving runs verificar, which asks for the required fields first, then questions a time
 * outside the search period, then tests the time against the copied macros and the vehicle's
 * registration. A failed step leaves the dialog open for correction; a full pass emits one signal
 * and accepts.
 */
#include "ui/drivingtime/frmupdatesponto.h"

#include <QStandardItemModel>
#include <algorithm>

#include "base/relogioparede.h"
#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/comboveiculos.h"
#include "ui_frmupdatesponto.h"
#include "ui/common/relogiooperador.h"

namespace {
// The caller passes these values as a plain int, so they have to stay in step with the modes the
// header gives.
enum modoPonto { adicionar = 1, editar = 2, excluir = 3 };

// Drops the milliseconds, so 10:15:30.750 becomes 10:15:30.000 and two times within the same
// second compare equal.
QDateTime aoSegundo(const QDateTime& dt) { return dt.addMSecs(-dt.time().msec()); }
// Row 0 holds the "Selecione..." entry and -1 means no row, so both read as 0; any later row gives
// the id kept as its data.
int dadoInteiro(const QComboBox* c) { return c->currentIndex() <= 0 ? 0 : c->currentData().toInt(); }
}  // namespace

// The list pointers may be null, which counts as empty, and are copied here, so the caller's lists
// need not outlive this call. Signals are joined before anything can be saved, and the combos are
// filled before an edit picks its type in them.
frmUpdatesPonto::frmUpdatesPonto(QWidget* parent, int modo, int motorista, cliConf* conf, const QDateTime& dataPonto,
                                 int idMacro, int origem, const QString& tipoPonto, int veiculo,
                                 const QDateTime& inicioBusca, const QDateTime& fimBusca,
                                 QMap<QString, QString>* veiculosAusentes, QVector<QDateTime>* datasMacros,
                                 QList<stMacroAjustes>* macrosMotorista)
    : QDialog(parent),
      ui(std::make_unique<Ui::dlgUpdatesPonto>()),
      modo(modo),
      motorista(motorista),
      conf(conf),
      dataPonto(dataPonto),
      idMacro(idMacro),
      origem(origem),
      tipoPonto(tipoPonto),
      inicioBusca(inicioBusca),
      fimBusca(fimBusca),
      datasMacros(datasMacros ? *datasMacros : QVector<QDateTime>()),
      macrosMotorista(macrosMotorista ? *macrosMotorista : QList<stMacroAjustes>())
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnCancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    // The three requests are passed on through cliConf's signals of the same name, which the
    // driving-time connection table joins to tcpClientPrincipal. Without these lines an emit from
    // this dialog would reach nobody.
    connect(this, &frmUpdatesPonto::insereMacroAjuste, conf, &cliConf::insereMacroAjuste);
    connect(this, &frmUpdatesPonto::atualizaMacroAjuste, conf, &cliConf::atualizaMacroAjuste);
    connect(this, &frmUpdatesPonto::excluirMacroAjuste, conf, &cliConf::excluirMacroAjuste);
    preencherPlacas(veiculosAusentes, veiculo);
    // The first entry must stay at row 0: obrigatorios takes index 0 as "nothing chosen" and
    // dadoInteiro turns it into 0.
    ui->cbJustificativa->addItem(tr("Selecione..."));
    for (const stJustificativa& j : conf->getJustificativas())
        ui->cbJustificativa->addItem(j.nome, j.id);
    ui->cbTipoEvento->addItem(tr("Selecione..."));
    // Element 1 is the label and element 0 the id. value() yields an empty string for a list that
    // is too short, where at() would assert.
    for (const QStringList& t : conf->getTiposTempoDirecao())
        ui->cbTipoEvento->addItem(t.value(1), t.value(0));
    if (modo == editar) {
        // The mark's type arrives as its label, not its id, so it is looked up by exact text.
        // Without a match the first entry stays selected and obrigatorios asks for a type before
        // saving.
        const int i = ui->cbTipoEvento->findText(tipoPonto, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            ui->cbTipoEvento->setCurrentIndex(i);
    }
    if (modo == adicionar) {
        ui->dtData->setDateTime(relogioOperador::agora());  // the time goes as the field shows it
    } else if (modo == editar) {
        ui->dtData->setDateTime(dataPonto);
    } else {
        // A deletion sends only the origin, the macro id and the justification, so the other
        // inputs are hidden. The casts give the list one element type, which the loop needs to
        // deduce it.
        for (QWidget* w : {static_cast<QWidget*>(ui->lbData), static_cast<QWidget*>(ui->dtData),
                           static_cast<QWidget*>(ui->lbTipoEvento), static_cast<QWidget*>(ui->cbTipoEvento),
                           static_cast<QWidget*>(ui->lbPlaca), static_cast<QWidget*>(ui->cbPlaca)})
            w->hide();
    }
}

// Defined here, where the generated Ui class is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
frmUpdatesPonto::~frmUpdatesPonto() = default;

// The store's vehicles by plate, then in red those the listed macros name but the store lacks.
// The fleet comes in slices; saving waits for it.
void frmUpdatesPonto::preencherPlacas(QMap<QString, QString>* veiculosAusentes, int veiculo)
{
    // Copied because the lambda below may run after the constructor has returned, when the
    // caller's map may be gone.
    const QMap<QString, QString> ausentes = veiculosAusentes ? *veiculosAusentes : QMap<QString, QString>();
    auto* carga = comboVeiculos::de(ui->cbPlaca, conf);
    // Connected before carregar is called, so the signal is caught even if the load ends at once.
    connect(carga, &comboVeiculos::carregado, this, [this, ausentes, veiculo] {
        QComboBox* c = ui->cbPlaca;
        // The map's value is the text shown and its key the vehicle id kept as data; count() - 1
        // is the row just added, the one to colour.
        for (auto it = ausentes.cbegin(); it != ausentes.cend(); ++it) {
            c->addItem(it.value(), it.key());
            c->setItemData(c->count() - 1, QBrush(Qt::red, Qt::SolidPattern), Qt::BackgroundRole);
        }
        c->setCurrentIndex(0);
        // Done only after the absent vehicles are added, so that one of them can be selected too.
        // The id is searched as text, the form the map's keys have; 0 means no vehicle and keeps
        // the first entry.
        if (veiculo != 0)
            c->setCurrentIndex(c->findData(QString::number(veiculo)));
    });
    carga->carregar(tr("Selecione..."), [](const dadosVeiculo&) { return true; }, {ui->btnSalvar}, true);
}

// Returns true when nothing required is missing. It stops at the first gap, so one message shows
// at a time and the focus lands on that combo.
bool frmUpdatesPonto::obrigatorios()
{
    struct campo {
        QComboBox* combo;
        bool exigido;
        const char* texto;
    };
    // Adding needs all three, an edit the type and the justification, a deletion the justification
    // alone. QT_TR_NOOP only marks the texts for translation; tr(c.texto) translates them when
    // shown.
    const campo campos[] = {
        {ui->cbPlaca, modo == adicionar, QT_TR_NOOP("Placa deve ser informada!")},
        {ui->cbTipoEvento, modo != excluir, QT_TR_NOOP("Tipo de Evento deve ser informado!")},
        {ui->cbJustificativa, true, QT_TR_NOOP("Justificativa deve ser informada!")},
    };
    for (const campo& c : campos)
        if (c.exigido && c.combo->currentIndex() == 0) {
            conf->getApresentador().critico(nullptr, tr("Campo deve ser informado"), tr(c.texto));
            c.combo->setFocus();
            return false;
        }
    return true;
}

// An edit does not collide with the macro it edits; any other macro at that second does.
bool frmUpdatesPonto::mesmoSegundo(const QDateTime& dt)
{
    // Both sides are cut to the second, so a listed 08:00:00.400 blocks a new 08:00:00.
    const QDateTime alvo = aoSegundo(dt);
    bool ocupado = false;
    if (modo == adicionar) {
        ocupado = std::any_of(datasMacros.cbegin(), datasMacros.cend(),
                              [&](const QDateTime& d) { return aoSegundo(d) == alvo; });
    } else {
        // The full records are needed here, since a macro is recognised by id and origin together:
        // the same id from another origin is a different macro and still collides.
        for (const stMacroAjustes& m : qAsConst(macrosMotorista))
            ocupado = ocupado || (aoSegundo(m.data_macro) == alvo && !(m.idMacro == idMacro && m.origem == origem));
    }
    if (!ocupado)
        return false;
    conf->getApresentador().critico(nullptr, tr("Existe um evento nesta data e hora"),
                                    tr("Já existe um evento nesta data e hora: ") +
                                        dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                                        tr(". Por favor, escolha outro horário."));
    ui->dtData->setFocus();
    return true;
}

// A new mark may not repeat the type of the listed mark just before or after it; an edit that
// changes the type, likewise.
bool frmUpdatesPonto::marcaRepetida(const QDateTime& dt, int tipo)
{
    // A sorted copy, since neighbours are found by time and the member keeps the order it was
    // received in.
    QList<stMacroAjustes> ordenadas = macrosMotorista;
    std::sort(ordenadas.begin(), ordenadas.end(),
              [](const stMacroAjustes& a, const stMacroAjustes& b) { return a.data_macro < b.data_macro; });
    int anterior = -1, editada = -1, proxima = -1;
    // With marks at 08:00, 12:00 and 13:00 and a new time of 12:30, anterior ends at 1 and proxima
    // at 2. A mark at exactly dt is neither. The first later mark ends the search, as the list is
    // sorted.
    for (int i = 0; i < ordenadas.size(); ++i) {
        const QDateTime& d = ordenadas.at(i).data_macro;
        if (d < dt)
            anterior = i;
        if (d == dataPonto)
            editada = i;
        if (d > dt) {
            proxima = i;
            break;
        }
    }
    // An edited mark moved later finds itself as the one before: 12:00 moved to 12:05 gives
    // editada 1 and anterior 1, so the real neighbour is index 0.
    if (editada > 0 && editada == anterior)
        --anterior;
    // Index -1 stands for no neighbour on that side and never counts as a repeat.
    const auto mesmoTipo = [&](int i) { return i >= 0 && ordenadas.at(i).tipo_tempo_direcao == tipo; };
    bool repetida = false;
    if (modo == adicionar)
        repetida = mesmoTipo(anterior) || mesmoTipo(proxima);
    else if (editada >= 0 && ordenadas.at(editada).tipo_tempo_direcao != tipo)
        repetida = mesmoTipo(anterior) || mesmoTipo(proxima);
    if (repetida)
        conf->getApresentador().critico(
            this, tr("Evento duplicado"),
            tr("Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique e tente novamente."));
    return repetida;
}

// Before the vehicle's registration only inside the search period, in a month that already
// holds a listed macro.
bool frmUpdatesPonto::antesDaInstalacao(const QDateTime& dt)
{
    const dadosVeiculo v = conf->getVeiculo(uint32_t(dadoInteiro(ui->cbPlaca)));
    // Wall clock against wall clock: the registration's fields are kept tagged UTC.
    const QDateTime criacao = v.getVeidtcriacao();
    // QDateTime compares instants, so 07:00 typed at UTC-3 would count as 10:00 UTC and pass a
    // registration at 08:00; comparing the fields avoids that. A vehicle without a valid
    // registration date sets no limit, and a time equal to it is accepted.
    if (!criacao.isValid() || criacao <= relogioParede::campos(dt))
        return false;
    // For a vehicle registered on 15 March and a search over all of March, an entry on 10 March
    // passes if some listed macro falls in that March, and is refused if none does. Both ends of
    // the period count as inside.
    const bool noPeriodo = dt >= inicioBusca && dt <= fimBusca;
    const bool mesComMacro = std::any_of(datasMacros.cbegin(), datasMacros.cend(), [&](const QDateTime& d) {
        return d.date().year() == dt.date().year() && d.date().month() == dt.date().month();
    });
    if (noPeriodo && mesComMacro)
        return false;
    conf->getApresentador().critico(nullptr, tr("Data anterior a instalação do veículo"),
                                    tr("A data deve ser posterior a instalação do veículo! Veículo cadastrado em ") +
                                        criacao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    ui->dtData->setFocus();
    return true;
}

// True lets the save go on. The cheap field checks come first, so the operator is not asked about
// a date while a field is still empty.
bool frmUpdatesPonto::verificar()
{
    if (!obrigatorios())
        return false;
    const QDateTime dt = ui->dtData->dateTime();
    // A date outside the period is a question, not a refusal: a yes continues with the checks
    // below, a no returns to the date field.
    if (modo != excluir && (dt < inicioBusca || dt > fimBusca) &&
        !conf->getApresentador().perguntar(
            this, tr("Data fora do intervalo de busca!"),
            tr("Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?"))) {
        ui->dtData->setFocus();
        return false;
    }
    // A deletion has no new time to compare, and without a chosen plate the time checks are not
    // run either.
    if (modo == excluir || ui->cbPlaca->currentIndex() <= 0)
        return true;
    // These three return true when the time is refused, hence the negations. The first refusal
    // stops the chain, so only one message appears.
    return !mesmoSegundo(dt) && !marcaRepetida(dt, ui->cbTipoEvento->currentData().toInt()) &&
           !antesDaInstalacao(dt);
}

// Joined to btnSalvar by its name when setupUi runs; renaming either one breaks the link without a
// compile error.
void frmUpdatesPonto::on_btnSalvar_clicked()
{
    if (!verificar())
        return;
    const QDateTime dt = ui->dtData->dateTime();
    const int veiculo = dadoInteiro(ui->cbPlaca), tipo = dadoInteiro(ui->cbTipoEvento);
    const int justificativa = dadoInteiro(ui->cbJustificativa);
    // The dialog passes itself as the asker. An edit also sends origin and macro id, which
    // together tell which macro to change, and a deletion needs no more than those and the
    // justification.
    if (modo == adicionar)
        emit insereMacroAjuste(this, dt, motorista, veiculo, tipo, justificativa);
    else if (modo == editar)
        emit atualizaMacroAjuste(this, origem, idMacro, dt, motorista, veiculo, tipo, justificativa);
    else
        emit excluirMacroAjuste(this, origem, idMacro, justificativa);
    accept();
}

