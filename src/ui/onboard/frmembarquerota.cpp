/*
 * Lets the user pick vehicles from the fleet and send one fixed route to them, or have it removed.
 * Clearing the filters starts a fleet read; when the reader signals pronto, aplicarVeiculos()
 * keeps candidates by equipment model, and on_btnFiltrar_clicked() narrows them by equipment class
 * and typed texts before listar() fills the left list. Moving items between the lists keeps
 * m_escolhidos in step, and enviar() emits those ids with embarcar or desembarcar. From then on
 * m_envio holds the wait until retornoEmbarque() or its desistiu signal gives the buttons back.
 */
#include "ui/onboard/frmembarquerota.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/descartefatiado.h"
#include "core/cliconf.h"
#include "core/leitorfrota.h"
#include "store/dadoscliente.h"
#include "ui/common/esperaresposta.h"
#include "ui/onboard/auxiliaresembarcados.h"

// Second of two conditions for being offered; the first is the equipment model tested in
// aplicarVeiculos(). A vehicle of model 18 and class 135 can be listed, while one of model 18 and
// class 136 stays in m_candidatos but is skipped at each filtering.
const QList<int> frmEmbarqueRota::kClassesElegiveis = {135, 142, 143, 144, 145, 161, 172, 173};

namespace {
QLineEdit* campo(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

QString textoVeiculo(const dadosVeiculo& v)
{
    return v.getVeiplaca() + QStringLiteral(" - ") + v.getVeimodelo_marca() + QStringLiteral(" - ") + v.getVeigrupo();
}
}  // namespace

frmEmbarqueRota::frmEmbarqueRota(QWidget* parent, cliConf* conf, uint32_t idRota, const QString& nome,
                                 const QString& tolerancia, bool bloqueio, bool sirene, bool buzzer, bool alerta)
    : QDialog(parent), conf(conf), leitor(new leitorFrota(this, conf)), m_idRota(idRota)
{
    // Connected before the first read, which the last line of this constructor starts, so that its
    // end cannot be missed.
    connect(leitor, &leitorFrota::pronto, this, &frmEmbarqueRota::aplicarVeiculos);
    // A send waits for its answer under the window's sign, bounded; given up, refused or
    // closed, the buttons come back.
    m_envio = new esperaResposta(this, conf);
    connect(m_envio, &esperaResposta::desistiu, this, &frmEmbarqueRota::devolverBotoes);
    setObjectName(QStringLiteral("frmEmbarqueRota"));
    setWindowTitle(tr("Embarque/Desembarque de Rota"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(692, 475);
    auto* edtNome = campo("edtNome");
    edtNome->setText(nome);
    auto* lineEditTolerancia = campo("lineEditTolerancia");
    lineEditTolerancia->setText(tolerancia);
    auto* rota = new QHBoxLayout;
    rota->addWidget(new QLabel(tr("Nome:")));
    rota->addWidget(edtNome, 1);
    rota->addWidget(new QLabel(tr("Tolerância(mts) : ")));
    rota->addWidget(lineEditTolerancia);
    rota->addWidget(new QLabel(tr("Reação:")));
    const QPair<const char*, QString> caixas[] = {{"checkBoxBloqueio", tr("Bloqueio")},
                                                  {"checkBoxSirene", tr("Sirene")},
                                                  {"checkBoxBuzzer", tr("Alerta audivel")},
                                                  {"checkBoxAlerta", tr("Report de Violação")}};
    // Paired with caixas by index, so both arrays must keep the same order: marcados[1] is sirene
    // and sets checkBoxSirene.
    const bool marcados[] = {bloqueio, sirene, buzzer, alerta};
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(caixas[i].second);
        c->setObjectName(QString::fromLatin1(caixas[i].first));
        c->setChecked(marcados[i]);
        // The route's data is shown for reading only; no code here reads these boxes or the two
        // text fields back, and a send carries just m_idRota.
        c->setEnabled(false);
        rota->addWidget(c);
    }
    edtNome->setEnabled(false);
    lineEditTolerancia->setEnabled(false);

    auto* filtros = new QGroupBox(tr("Filtros"));
    auto* gf = new QGridLayout(filtros);
    ledtPlaca = campo("ledtPlaca");
    ledtGrupo = campo("ledtGrupo");
    ledtFrota = campo("ledtFrota");
    ledtModelo = campo("ledtModelo");
    ledtCliente = campo("ledtCliente");
    gf->addWidget(new QLabel(tr("&Placa:")), 0, 0);
    gf->addWidget(ledtPlaca, 0, 1);
    gf->addWidget(new QLabel(tr("Grupo:")), 0, 2);
    gf->addWidget(ledtGrupo, 0, 3);
    gf->addWidget(new QLabel(tr("Frota:")), 0, 4);
    gf->addWidget(ledtFrota, 0, 5);
    gf->addWidget(new QLabel(tr("Modelo:")), 1, 0);
    gf->addWidget(ledtModelo, 1, 1);
    gf->addWidget(new QLabel(tr("Cliente:")), 1, 2);
    gf->addWidget(ledtCliente, 1, 3);
    auto* filtrar = new QToolButton;
    filtrar->setObjectName(QStringLiteral("btnFiltrar"));
    filtrar->setText(QStringLiteral("..."));
    filtrar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar.png")));
    auto* limpar = new QToolButton;
    limpar->setObjectName(QStringLiteral("btnLimpar"));
    limpar->setText(QStringLiteral("..."));
    limpar->setIcon(QIcon(QStringLiteral(":/main/imagens/filtrar_limpar.png")));
    gf->addWidget(filtrar, 1, 4);
    gf->addWidget(limpar, 1, 5);

    lstwVeiculos = new QListWidget;
    lstwVeiculos->setObjectName(QStringLiteral("lstwVeiculos"));
    lstwVeiculosSelecionados = new QListWidget;
    lstwVeiculosSelecionados->setObjectName(QStringLiteral("lstwVeiculosSelecionados"));
    auto* info = new QLabel;
    info->setPixmap(QPixmap(QStringLiteral(":/main/imagens/517i.png")));
    info->setToolTip(tr("O embarque da rota é compatível somente com equipamentos LMU4233 e MSC830"));
    btnDeselecionar = embarcados::botao("btnDeselecionar", tr("&<<"));
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(info);
    meio->addWidget(embarcados::botao("btnSelecionar", tr("&>>")));
    meio->addWidget(btnDeselecionar);
    meio->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(lstwVeiculos, 1);
    listas->addLayout(meio);
    listas->addWidget(lstwVeiculosSelecionados, 1);

    btnEmbarcar = embarcados::botao("btnEmbarcar", tr("E&mbarcar"), "embarcar.png");
    btnDesembarcar = embarcados::botao("btnDesembarcar", tr("&Desembarcar"), "desembarcar.png");
    btnEmbarcar->setEnabled(false);
    btnDesembarcar->setEnabled(false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnEmbarcar);
    rodape->addWidget(btnDesembarcar);
    QPushButton* fechar = embarcados::botao("btnFechar", tr("&Fechar"), "fechar.png");
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    rodape->addWidget(fechar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(rota);
    v->addWidget(filtros);
    v->addLayout(listas, 1);
    v->addLayout(rodape);
    // Pairs the on_<objectName>_<signal> slots with child widgets. It must follow the layout
    // calls, because the widgets are created without a parent and become children of this window
    // only when their layouts are installed on it.
    QMetaObject::connectSlotsByName(this);
    // Doubles as the initial load. It has to come last, since it uses both lists, the filter
    // fields and the buttons created above.
    on_btnLimpar_clicked();
}

// Goes further than emptying the filters: the chosen vehicles are dropped and the fleet is read
// again. The right list and m_escolhidos are cleared together because the list is what the user
// sees and m_escolhidos is what gets sent.
void frmEmbarqueRota::on_btnLimpar_clicked()
{
    for (QLineEdit* e : {ledtPlaca, ledtGrupo, ledtFrota, ledtModelo, ledtCliente})
        e->clear();
    lstwVeiculosSelecionados->clear();
    m_escolhidos.clear();
    carregarVeiculos();
    depoisDeEscolher();
}

bool frmEmbarqueRota::carregando() const
{
    return leitor->lendo();
}

// Finds the buttons by object name, as they are not kept in members; renaming one in the
// constructor would silently leave it out here. The filter fields are not touched, so texts can be
// typed during a read.
void frmEmbarqueRota::habilitarLista(bool habilitar)
{
    for (const char* nome : {"btnFiltrar", "btnLimpar", "btnSelecionar"})
        if (auto* b = findChild<QAbstractButton*>(QLatin1String(nome)))
            b->setEnabled(habilitar);
    if (habilitar)
        lstwVeiculos->unsetCursor();
    else
        lstwVeiculos->setCursor(Qt::BusyCursor);
}

void frmEmbarqueRota::carregarVeiculos()
{
    descarteFatiado::liberar(std::move(m_candidatos));  // a fleet's records, a slice per turn
    lstwVeiculos->clear();
    habilitarLista(false);
    leitor->ler();
}

// The eligible vehicles, under whatever filter was typed while they were read.
void frmEmbarqueRota::aplicarVeiculos()
{
    QVector<dadosVeiculo> frota = leitor->tomar();
    // Keeps only records whose equipment model is 18 or 22, so later filterings run over this
    // smaller list without another read. The equipment class is not tested until
    // on_btnFiltrar_clicked().
    for (const dadosVeiculo& v : qAsConst(frota))
        if (v.getVeiEquipModelo() == 18 || v.getVeiEquipModelo() == 22)
            m_candidatos << v;
    leitorFrota::descartar(std::move(frota));  // the rest is freed off the event loop
    habilitarLista(true);
    on_btnFiltrar_clicked();
    emit veiculosCarregados();
}

void frmEmbarqueRota::listar(const QList<dadosVeiculo>& veiculos)
{
    // Repainting is held back while the list is rebuilt, so a long list is not redrawn item by
    // item. It must be turned on again on every way out.
    lstwVeiculos->setUpdatesEnabled(false);
    lstwVeiculos->clear();
    // Each item carries its vehicle id, which the selection slots read back from Qt::UserRole; the
    // text is for display only.
    for (const dadosVeiculo& v : veiculos)
        lstwVeiculos->addItem(embarcados::item(textoVeiculo(v), v.getVeioid()));
    lstwVeiculos->setUpdatesEnabled(true);
}

// Filtering narrows the eligible vehicles; a terminal that cannot carry a route is never offered.
void frmEmbarqueRota::on_btnFiltrar_clicked()
{
    if (carregando())
        return;  // the list, when it comes, is filtered
    // simplified() trims the ends and collapses inner whitespace, so "  abc " filters as "abc" and
    // a field holding only spaces counts as empty.
    const QString placa = ledtPlaca->text().simplified(), cliente = ledtCliente->text().simplified(),
                  frota = ledtFrota->text().simplified(), grupo = ledtGrupo->text().simplified(),
                  modelo = ledtModelo->text().simplified();
    // Tells whether a filter rejects a field. An empty filter rejects nothing, and otherwise a
    // match anywhere in the field is enough, in either case: "abc" accepts "XABC1" and rejects
    // "AB1C". The filters combine, so one rejection drops the vehicle.
    auto falha = [](const QString& filtro, const QString& campo) {
        return !filtro.isEmpty() && !campo.contains(filtro, Qt::CaseInsensitive);
    };
    QList<dadosVeiculo> lista;
    for (const dadosVeiculo& v : qAsConst(m_candidatos)) {
        if (!kClassesElegiveis.contains(v.getVeiEquipClasse()))
            continue;
        if (falha(placa, v.getVeiplaca()) || falha(frota, v.getVeifrota()) || falha(grupo, v.getVeigrupo()) ||
            falha(modelo, v.getVeimodelo_marca()))
            continue;
        // The emptiness test looks redundant beside falha(), but it avoids looking up the client
        // by id for each vehicle when no client filter was typed.
        if (!cliente.isEmpty() && falha(cliente, conf->getCliente(v.getVeiclioid()).getClinome()))
            continue;
        lista << v;
    }
    listar(lista);
}

void frmEmbarqueRota::on_btnSelecionar_clicked()
{
    // selectedItems() returns a list of its own, so taking items out of the widget does not
    // disturb the loop. After takeItem() the item belongs to this code and must be either deleted
    // or added to the other list.
    for (QListWidgetItem* i : lstwVeiculos->selectedItems()) {
        lstwVeiculos->takeItem(lstwVeiculos->row(i));
        const uint32_t id = i->data(Qt::UserRole).toUInt();
        // Filtering relists vehicles without regard to those already chosen, so one can stand in
        // both lists. Choosing it again discards the extra item, which keeps each id once in
        // m_escolhidos and once on the right.
        if (m_escolhidos.contains(id)) {
            delete i;
            continue;
        }
        m_escolhidos << id;
        lstwVeiculosSelecionados->addItem(i);
    }
    depoisDeEscolher();
}

void frmEmbarqueRota::on_btnDeselecionar_clicked()
{
    for (QListWidgetItem* i : lstwVeiculosSelecionados->selectedItems()) {
        lstwVeiculosSelecionados->takeItem(lstwVeiculosSelecionados->row(i));
        const uint32_t id = i->data(Qt::UserRole).toUInt();
        m_escolhidos.removeAll(id);
        // A later filtering may already have put this vehicle back on the left, in which case the
        // item is deleted rather than shown twice. Otherwise it returns there even if it does not
        // match the current filter, until the next filtering.
        if (embarcados::ids(lstwVeiculos).contains(id))
            delete i;
        else
            lstwVeiculos->addItem(i);
    }
    depoisDeEscolher();
}

void frmEmbarqueRota::depoisDeEscolher()
{
    // Both sends need at least one vehicle, so the buttons follow m_escolhidos and not the
    // highlighted rows. Called after each change to the choice.
    btnEmbarcar->setEnabled(!m_escolhidos.isEmpty());
    btnDesembarcar->setEnabled(!m_escolhidos.isEmpty());
    btnDeselecionar->setFocus();
}

// Common path of both buttons; botao is only the one whose caption shows the progress, while
// embarque decides which signal is emitted. The choice is not cleared, so the same vehicles can be
// sent again afterwards.
void frmEmbarqueRota::enviar(QPushButton* botao, bool embarque)
{
    btnEmbarcar->setEnabled(false);
    btnDesembarcar->setEnabled(false);
    botao->setText(tr("Enviando..."));
    // The wait starts before the signal is emitted, so an answer delivered during the emit would
    // already find it active.
    m_envio->bloquear(this, esperaResposta::tipo::alteracao);  // past its bound it may still be done
    if (embarque)
        emit embarcar(this, m_idRota, m_escolhidos);
    else
        emit desembarcar(this, m_idRota, m_escolhidos);
}

void frmEmbarqueRota::on_btnEmbarcar_clicked()
{
    enviar(btnEmbarcar, true);
}

void frmEmbarqueRota::on_btnDesembarcar_clicked()
{
    enviar(btnDesembarcar, false);
}

bool frmEmbarqueRota::semConfirmacao() const
{
    return m_envio->semConfirmacao();
}

bool frmEmbarqueRota::aguardando() const
{
    return m_envio->ativa();
}

// The service's answer: after the wait's time-out, its late confirmation is told.
void frmEmbarqueRota::retornoEmbarque()
{
    // The wait is ended before the buttons return, so a new send does not start on top of the old
    // one.
    m_envio->terminar();
    devolverBotoes();
}

// Reached both from the answer and from the wait's desistiu signal. It is not told which button
// was showing "Enviando...", so it restores both captions.
void frmEmbarqueRota::devolverBotoes()
{
    btnEmbarcar->setText(tr("Embarcar"));
    btnDesembarcar->setText(tr("Desembarcar"));
    btnEmbarcar->setEnabled(true);
    btnDesembarcar->setEnabled(true);
    btnDeselecionar->setFocus();
}
