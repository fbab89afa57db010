/*
 * Gathers what a vehicle needs to start an operation, namely a route, a macro sequence, a target
 * group and a column of preset parameter rows, and emits the start signal that suits its
 * equipment. The constructor fills the combos and rows from the vehicle and the configuration,
 * hides what the model and class do not use, then begins reading the routes, with "&Ok" disabled
 * until they are complete. After acceptance the caller uses enviar, which picks the signal from
 * the same model and class. Choices are kept in the widgets, so they must be read before the
 * dialog is destroyed.
 */
#include "ui/commands/dialogoinicioperacao.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "store/dadosatuador.h"
#include "store/dadossequenciamacrotd50.h"
#include "store/dadosveiculo.h"
#include "ui/common/combomedido.h"
#include "ui/alerts/sframeeventoitem.h"
#include "ui/commands/escolharotas.h"
#include "ui/commands/itensacao.h"
#include "ui/commands/modelosequipamento.h"
#include "ui/grid/tabelamonitor.h"

using modelosEquipamento::em;

namespace {
const char* const kTitulo = QT_TRANSLATE_NOOP("tabelaMonitor", "Início de operação");
}  // namespace

const QList<uint16_t>& dialogoInicioOperacao::codigosDispositivos()
{
    // Built once and returned by reference. The order of the codes is the order of the device rows
    // in the dialog, and so of their items in eveacao.
    static const QList<uint16_t> codigos = {196, 241, 249, 250, 251, 248, 247, 246, 231, 229,
                                            227, 234, 232, 233, 240, 245, 252, 253, 254, 228};
    return codigos;
}

// The three group lists run in parallel: the same index gives a group's id, its name and its
// target mark. The model and class are copied from the vehicle because mostrarCampos and enviar
// decide by them.
dialogoInicioOperacao::dialogoInicioOperacao(tabelaMonitor& grade, cliConf* conf, const dadosVeiculo& vei,
                                             const QList<uint32_t>& grpooids, const QStringList& grponomes,
                                             const QList<uint8_t>& grpoalvos)
    : QDialog(&grade),
      conf(conf),
      veioid(vei.getVeioid()),
      modelo(vei.getVeiEquipModelo()),
      classe(vei.getVeiEquipClasse()),
      cboRota(new comboMedido(this)),
      cboSequencia(new QComboBox(this)),
      cboGrupo(new QComboBox(this)),
      lblSequencia(new QLabel(tabelaMonitor::tr("Sequência macro:"), this)),
      lblGrupo(new QLabel(tabelaMonitor::tr("Grupo alvo:"), this)),
      area(new QScrollArea(this)),
      quadro(new QFrame(area))
{
    setWindowTitle(vei.getVeiplaca() + QStringLiteral(" - ") + tabelaMonitor::tr(kTitulo));
    cboRota->setObjectName(QStringLiteral("rota"));
    cboSequencia->setObjectName(QStringLiteral("sequencia"));
    cboGrupo->setObjectName(QStringLiteral("grupo"));
    area->setObjectName(QStringLiteral("parametros"));

    // Each combo starts with an entry whose data is 0, so leaving it untouched sends 0 as the id.
    cboRota->addItem(tabelaMonitor::tr("Nenhuma"), 0u);
    cboSequencia->addItem(tabelaMonitor::tr("Manter sequenciamento atual"), 0u);
    for (const dadosSequenciaMacroTd50& s : conf->getSequenciaMacroTd50())
        cboSequencia->addItem(s.getSqmnome(), s.getSqmoid());
    cboGrupo->addItem(tabelaMonitor::tr("Nenhum"), 0u);
    // Only groups with a nonzero mark are offered. QList::value gives 0 past the end, so a shorter
    // list of marks drops the remaining groups: ids 7, 8, 9 with marks 1, 0 list only 7.
    for (int i = 0; i < grpooids.size(); ++i)
        if (grpoalvos.value(i) != 0)
            cboGrupo->addItem(grponomes.value(i), grpooids.at(i));

    // The frame must have its layout before the first adicionarParametro, which adds each row
    // through quadro->layout().
    auto* rowsLayout = new QVBoxLayout(quadro);
    area->setWidgetResizable(true);
    area->setWidget(quadro);
    adicionarParametro(515, QStringLiteral("120"));
    adicionarParametro(509);
    adicionarParametro(530, QStringLiteral("60"));
    adicionarParametro(521);
    adicionarParametro(502, QStringLiteral("60"));
    // These two rows appear only for a vehicle whose satellite field is nonzero.
    if (vei.getVeisatelital() != 0) {
        adicionarParametro(528, QStringLiteral("30"));
        adicionarParametro(529, QStringLiteral("15"));
    }
    // One of the four accessories is enough for row 514; the break keeps a vehicle with several of
    // them from getting the row twice.
    for (uint16_t acessorio : {235, 236, 238, 239})
        if (conf->temAcessorioSerial(veioid, acessorio)) {
            adicionarParametro(514);
            break;
        }
    // A code present both as actuator and as sensor still gives a single row, because the two
    // lookups are joined in one test.
    for (uint16_t codigo : codigosDispositivos())
        if (conf->temAtuador(veioid, codigo) || conf->temSensor(veioid, codigo))
            adicionarParametro(codigo);
    // Comes after the last row, so that spare height gathers below the rows instead of spreading
    // them apart.
    rowsLayout->addStretch();

    ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tabelaMonitor::tr("&Ok"), this);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tabelaMonitor::tr("&Cancelar"), this);
    ok->setObjectName(QStringLiteral("ok"));
    cancelar->setObjectName(QStringLiteral("cancelar"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tabelaMonitor::tr("Rota:"), this), 0, 0);
    grid->addWidget(cboRota, 0, 1);
    grid->addWidget(lblSequencia, 1, 0);
    grid->addWidget(cboSequencia, 1, 1);
    grid->addWidget(lblGrupo, 2, 0);
    grid->addWidget(cboGrupo, 2, 1);
    grid->addWidget(area, 3, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    grid->addLayout(botoes, 4, 0, 1, 2);
    // Runs once, as the model and class stay the same while the dialog is open.
    mostrarCampos();
    // The routes are read while the dialog is up: "&Ok" waits for the whole list, so a start
    // never goes out on a route picked from half the list.
    ok->setEnabled(false);
    auto* rotas = new escolhaRotas(cboRota, conf);
    // Connected before ler starts, so the signal is not missed even if the list is completed
    // during that call.
    connect(rotas, &escolhaRotas::pronta, ok, [this] { ok->setEnabled(true); });
    rotas->ler();
}

dialogoInicioOperacao::~dialogoInicioOperacao() = default;

// One read-only row per code, at its preset: a typed value, or the switch shown alone.
void dialogoInicioOperacao::adicionarParametro(uint16_t codigo, const QString& texto)
{
    // The row is a child of the scrolled frame, which therefore owns it; linhas only keeps the
    // pointers.
    auto* l = new sFrameEventoItem(quadro, conf, 7, 3);
    l->cboEvento->addItem(conf->getAtuador(codigo).getAtudescricao(), int(codigo));
    // Activates the entry just added, at index 0. The preset text and the choice of visible fields
    // come afterwards, so they have the last word over what this handler sets.
    l->cboEventoAtivado(0, QString(), QString());
    if (!texto.isEmpty())
        l->edtValor->setText(texto);
    // The two codes that are switches: they show the operator combo in place of the value combo,
    // and the constructor passes no preset text for them.
    if (codigo == 509 || codigo == 521) {
        l->cboOperador->show();
        l->cboValor->hide();
    }
    // The set of rows is fixed by the vehicle, so the buttons that add or remove one are hidden.
    l->btnAdd->hide();
    l->btnRem->hide();
    quadro->layout()->addWidget(l);
    linhas << l;
}

void dialogoInicioOperacao::mostrarCampos()
{
    // The first matching branch decides, and the defaults at the top serve the rest: group and
    // parameters shown, sequence hidden. The route is not touched and stays visible in each case.
    const bool grupoT = modelosEquipamento::grupoT(modelo);
    bool sequencia = false, grupo = true, parametros = true;
    if (grupoT || classe == 103) {
        grupo = parametros = false;
        // Class 103 is in this list, so the sequence shows only for a grupoT model whose class is
        // none of the three. A grupoT model of class 107 is left with the route alone.
        sequencia = !em({103, 107, 108}, classe);
    } else if ((classe == 41 || classe == 47) && em({3, 6, 12, 14}, modelo)) {
        parametros = false;
    } else if (modelo == 10 && classe == 113) {
        grupo = parametros = false;
    }
    lblSequencia->setVisible(sequencia);
    cboSequencia->setVisible(sequencia);
    lblGrupo->setVisible(grupo);
    cboGrupo->setVisible(grupo);
    area->setVisible(parametros);
}

QString dialogoInicioOperacao::eveacao() const
{
    // The rows are joined in the order they were added, each turned into text by
    // itemInicioOperacao.
    return itensAcao::juntar(linhas, itensAcao::itemInicioOperacao);
}

// A combo without a current entry has no data, and toUInt then gives 0, the same as its first
// entry.
uint32_t dialogoInicioOperacao::rotoid() const { return cboRota->currentData().toUInt(); }
uint32_t dialogoInicioOperacao::sqmoid() const { return cboSequencia->currentData().toUInt(); }
uint32_t dialogoInicioOperacao::grpooid() const { return cboGrupo->currentData().toUInt(); }

// Only emits; asking the operator and checking the result of the dialog are left to the caller.
void dialogoInicioOperacao::enviar(tabelaMonitor& grade) const
{
    const bool grupoT = modelosEquipamento::grupoT(modelo);
    // The order of the tests matters: the two classes must be taken out before the general grupoT
    // branch, which sends a macro sequence, and grupoT before the class 103 test further down. A
    // grupoT model of class 103 thus goes out with the sequence id, which is 0 because its hidden
    // combo stays on the first entry; any other model of class 103 uses iniOperacaoRvs.
    if (grupoT && (classe == 107 || classe == 108))
        emit grade.iniOperacao(&grade, veioid, rotoid(), 0, QString());
    else if (grupoT)
        emit grade.iniOperacaoSequenciamentoMacroTd50(&grade, veioid, rotoid(), sqmoid());
    else if (((classe == 41 || classe == 47) && em({3, 6, 12}, modelo))
             || (em({6, 12, 14}, modelo) && classe == 34) || classe == 103)
        emit grade.iniOperacaoRvs(&grade, veioid, rotoid(), grpooid());
    else
        emit grade.iniOperacao(&grade, veioid, rotoid(), grpooid(), eveacao());
}
