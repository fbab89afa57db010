/*
 * Runs the modal editor of one embedded action, from a cleared window to the five texts left in
 * dadosRetorno. exec() resets the fields and asks for the point-group names; their answer, not the
 * opening itself, triggers carregarDados(), which spreads the stored condition and action over
 * rows and tab fields. Rows live in two scrolling lists, while tab fields are looked up by object
 * name through campo(). Choosing a TD50 layout starts a request of its own, and the pending
 * members carry the layout and macro ids until that answer fills the macro combo. Saving validates
 * the tabs, joins rows, tab fields and kept items, and accepts the dialog.
 */
#include "ui/actions/frmcadacaoembarcadadetalhemtc600.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/referenciaguardada.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosareaavd.h"
#include "store/dadoslayouttd50.h"
#include "store/dadosmacrotd50.h"
#include "store/dadospontoreferencia.h"
#include "ui/actions/abasregraavd.h"
#include "ui/actions/frmbuscar.h"
#include "ui/alerts/sframeeventoitemacaoavd.h"
#include "ui_frmcadacaoembarcadadetalhemtc600.h"
#include "ui/main/sobrassessao.h"

namespace {

// These two values both select the catalogue of a row and are handed to the row widget as its
// kind, so they cannot be renumbered here alone.
constexpr int kLinhaModulo = 0;
constexpr int kLinhaAtuacao = 8;
// An answer with another number of names is refused in getConfigGrupoPontoOk(), because the
// position in the answer is the group's number.
constexpr int kGruposPonto = 15;
// List numbers passed to referenciaGuardada::carregada() to learn whether the layouts and macros
// have arrived. The item tables in the _itens source use the same number for the layouts, and the
// two must agree.
constexpr uint16_t kLayoutsTd50 = 138, kMacrosTd50 = 363;

// What a row's event combo offers: each character of letras is one query to getAtuadores(), in the
// order written, and fora is then taken out of the answers.
struct catalogoLinha {
    const char* letras;
    QList<int> fora;  // identifiers the terminal does not take in this kind of row
};

const catalogoLinha& catalogo(int tipoLinha)
{
    // These seven letters are the same set that carregarItens() sends to module rows ("EGHJORS").
    // A letter added in one place and not in the other would be loaded into rows that do not offer
    // it, or offered but not loaded back into a row.
    static const catalogoLinha modulos{"ESORGJH", {227, 228, 229, 535, 220, 224, 219, 541, 651, 660, 212}};
    static const catalogoLinha atuacoes{"S", {517, 228, 220}};
    return tipoLinha == kLinhaModulo ? modulos : atuacoes;
}

}  // namespace

// The order matters: setupUi() creates the tabs that montarJanela() and abasRegraAvd::montar()
// fill, and ligarAbas() and the waits find the resulting fields by name, so they come after both.
frmCadAcaoEmbarcadaDetalheMTC600::frmCadAcaoEmbarcadaDetalheMTC600(QWidget* parent, cliConf* conf, uint32_t aemoid,
                                                                   const QString& nome, bool edicao)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadAcaoEmbarcadaDetalheMTC600>()), conf(conf), aemoid(aemoid),
      nome(nome), edicao(edicao)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ui->setupUi(this);
    montarJanela();
    abasRegraAvd::montar(ui->tbwItens, ui->tbwAcoes);
    ligarAbas();
    // A chosen TD50 layout's macros load with each choice, on either side.
    m_espera = esperaAbertura::de(this, conf);
    // The number returned for each side is its key from then on: escolherLayout() passes it when
    // asking for or releasing a choice, and getDetalheLayoutTd50Ok() uses it to tell whose answer
    // came.
    m_macrosItem = m_espera->escolha(campo<QComboBox>("cmbItemLayout"), {campo<QComboBox>("cmbItemMacro")},
                                     {ui->btnSalvar});
    m_macrosAcao = m_espera->escolha(campo<QComboBox>("cmbAcaoLayout"), {campo<QComboBox>("cmbAcaoMacro")},
                                     {ui->btnSalvar});
    // The pattern takes unaccented letters, digits, blanks and ! ? * . ( ) - _ in the name. It
    // also accepts an empty text, which is why on_btnSalvar_clicked() tests for that itself.
    ui->ledtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
}

// Defined here and not in the header because destroying the unique_ptr needs the complete Ui type,
// which the header only declares.
frmCadAcaoEmbarcadaDetalheMTC600::~frmCadAcaoEmbarcadaDetalheMTC600() = default;

// The tab fields do not exist yet when setupUi() runs, so their handlers cannot be connected by
// name and are tied here one by one.
void frmCadAcaoEmbarcadaDetalheMTC600::ligarAbas()
{
    using ed = frmCadAcaoEmbarcadaDetalheMTC600;
    // Picks the signal that carries the index, since the handlers decide by position: 0 is
    // "Selecione..." and -1 a combo being emptied.
    const auto mudou = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(campo<QToolButton>("tbtnItemArea"), &QToolButton::clicked, this, &ed::on_tbtnItemArea_clicked);
    connect(campo<QToolButton>("tbtnItemPontos"), &QToolButton::clicked, this, &ed::on_tbtnItemPontos_clicked);
    connect(campo<QToolButton>("tbtnItemGrupoPontos"), &QToolButton::clicked, this, &ed::on_tbtnItemGrupoPontos_clicked);
    // Type 3 is the picker's fourth kind, matching the last entry of the arrays in buscar().
    connect(campo<QToolButton>("tbtnItemCercaRota"), &QToolButton::clicked, this, [this] { buscar(3); });
    connect(campo<QComboBox>("cmbItemLayout"), mudou, this, &ed::on_cmbItemLayout_currentIndexChanged);
    connect(campo<QComboBox>("cmbAcaoLayout"), mudou, this, &ed::on_cmbAcaoLayout_currentIndexChanged);
    connect(campo<QComboBox>("cmbAcaoControleImagem"), mudou, this, &ed::on_cmbAcaoControleImagem_currentIndexChanged);
    // Going back to "Selecione..." empties the row's place; the chosen ids stay.
    for (const char* linha : {"Area", "Pontos", "GrupoPontos", "CercaRota"}) {
        // The names are composed from the suffix: "Area" gives ledtItemArea and cmbItemArea, so a
        // renamed field breaks this lookup at run time, not at compile time.
        QLineEdit* texto = campo<QLineEdit>(QByteArray("ledtItem").append(linha).constData());
        // The text field is the context object, so the connection ends with it. An empty text also
        // makes montarItens() leave the place out, so choosing an analysis again writes nothing
        // until a place is picked anew.
        connect(campo<QComboBox>(QByteArray("cmbItem").append(linha).constData()), mudou, texto, [texto](int index) {
            if (index == 0)
                texto->clear();
        });
    }
}

// Each side's rows live in a scrolling frame of their own.
void frmCadAcaoEmbarcadaDetalheMTC600::montarJanela()
{
    // Builds one scrolling list inside a tab and returns its layout. The frame becomes the parent
    // of that layout, and adicionarLinha() relies on this when it takes parentWidget() as the
    // parent of a new row.
    auto lista = [this](QWidget* aba) {
        auto* caixa = new QVBoxLayout(aba);
        auto* rolagem = new QScrollArea(this);
        auto* quadro = new QFrame(this);
        rolagem->setWidget(quadro);
        // Lets the frame follow the width of the scroll area and grow with its rows.
        rolagem->setWidgetResizable(true);
        caixa->addWidget(rolagem);
        auto* l = new QVBoxLayout(quadro);
        // Keeps a few rows together at the top instead of spreading them over the height of the
        // tab.
        l->setAlignment(Qt::AlignTop);
        return l;
    };
    layoutModulos = lista(ui->tabModulos);
    layoutAtuacoes = lista(ui->tabAtuacao);
}

// The stored action and the first rows are loaded when the point-group names arrive.
int frmCadAcaoEmbarcadaDetalheMTC600::exec()
{
    // A new action has no name yet: its title does not end in a blank.
    const QString titulo = tr("Cadastro de Ações Embarcadas - AVD ");
    setWindowTitle(nome.isEmpty() ? titulo.trimmed() : titulo + nome);
    // Must come before the name is set, because it clears the name field as well.
    limpar();
    ui->ledtNome->setText(nome);
    // The names are requested first because aplicarLocal() looks up the name of a stored point
    // group in them; getConfigGrupoPontoOk() then loads the action.
    emit getConfigGrupoPonto(this);
    // The layout of a group picked in an earlier opening must not preselect the picker; a stored
    // 555 item with a comma sets it again while loading.
    layoutGrupoPontoSelecionado = 0;
    return QDialog::exec();
}

// The telemetry page is taken out of view for good; its fields still load and save.
void frmCadAcaoEmbarcadaDetalheMTC600::limpar()
{
    // removeTab() takes the page out of the tab widget without deleting it, so campo() still finds
    // the page and its fields. That is what lets later calls come through here again.
    QWidget* telemetria = campo<QWidget>("tabTelemetria");
    telemetria->setEnabled(false);
    // From the second call on the page is no longer in the tab widget and indexOf() gives -1, so
    // nothing is removed.
    if (ui->tbwItens->indexOf(telemetria) >= 0)
        ui->tbwItens->removeTab(ui->tbwItens->indexOf(telemetria));
    ui->tbwItens->setCurrentIndex(0);
    ui->tbwAcoes->setCurrentIndex(0);
    ui->ledtNome->clear();
    ui->spnTempoAtivacao->setValue(0);
    // Items kept from the previously loaded action would otherwise be appended to the next one
    // saved.
    m_itensMantidosCondicao.clear();
    m_itensMantidosAcao.clear();
    preencherCombos();
    // Taken from the end until takeAt(-1) on the empty layout gives null. Layout item and row
    // belong to the caller after takeAt() and are deleted at once, so count() is 0 when
    // carregarDados() decides whether to add a first row.
    for (QVBoxLayout* lista : {layoutModulos, layoutAtuacoes})
        while (QLayoutItem* item = lista->takeAt(lista->count() - 1)) {
            delete item->widget();
            delete item;
        }
    // A radio button of an exclusive group cannot simply be unchecked, so the neutral one is
    // checked instead. It has no entry in the item tables and therefore writes nothing.
    campo<QRadioButton>("rbtnItemNenhum")->setChecked(true);
    for (const char* painel : {"fraItemOperacao", "fraItemModoSeguro", "fraItemAreaPonto", "fraItemTelemetria",
                               "fraConfiguracoes", "frame_2", "fraCondutor", "fraCameras"}) {
        QWidget* p = campo<QWidget>(painel);
        // Direct children only: spin boxes and time fields hold a line edit of their own, which a
        // deep search would clear behind their back.
        for (QLineEdit* l : p->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            l->clear();
        // A combo that really changes here runs its handler with index 0, so a layout combo also
        // releases its wait and a place combo clears its text.
        for (QComboBox* c : p->findChildren<QComboBox*>())
            c->setCurrentIndex(0);
        for (QCheckBox* c : p->findChildren<QCheckBox*>())
            c->setChecked(false);
        for (QSpinBox* n : p->findChildren<QSpinBox*>())
            n->setValue(0);
        for (QDoubleSpinBox* n : p->findChildren<QDoubleSpinBox*>())
            n->setValue(0.0);
        for (QTimeEdit* t : p->findChildren<QTimeEdit*>())
            t->setTime(QTime(0, 0));
    }
    // Going back to index 0 would leave the macros of the last layout on offer, so these two lists
    // are rebuilt with the placeholder alone.
    for (const char* macros : {"cmbItemMacro", "cmbAcaoMacro"}) {
        QComboBox* c = campo<QComboBox>(macros);
        c->clear();
        c->addItem(tr("Selecione..."));
    }
    // Called by hand because a combo already at index 0 emits no change, and the camera fields
    // must end up disabled in that case too.
    on_cmbAcaoControleImagem_currentIndexChanged(0);
}

// Refills the choosers from the current store contents, so it runs at every reset. The positions
// change with the store, but the ids travel as item data.
void frmCadAcaoEmbarcadaDetalheMTC600::preencherCombos()
{
    // Entry 0 is a placeholder with the value 0; montarItens() treats an index above 0 as a
    // choice, so the placeholder must stay first.
    auto encher = [this](const char* nome, const QList<QPair<QString, QVariant>>& itens) {
        QComboBox* c = campo<QComboBox>(nome);
        c->clear();
        c->addItem(tr("Selecione..."), 0);
        for (const auto& i : itens)
            c->addItem(i.first, i.second);
    };
    // Sorted by name without regard to case; drivers of equal name keep the order in which they
    // came. The id in column 0 becomes the item value.
    QList<QStringList> motoristas = conf->getMotoristas(false);
    std::stable_sort(motoristas.begin(), motoristas.end(), [](const QStringList& a, const QStringList& b) {
        return a.value(1).toUpper() < b.value(1).toUpper();
    });
    QList<QPair<QString, QVariant>> itens;
    for (const QStringList& m : qAsConst(motoristas))
        itens << qMakePair(m.value(1), QVariant(m.value(0)));
    encher("cmbItemIdentificacao", itens);
    // The numbers are what gets written as first parameter, not the positions in the list.
    const QList<QPair<QString, QVariant>> analise = {{tr("Analisa se está dentro"), 1},
                                                     {tr("Analisa se entrou"), 2},
                                                     {tr("Analisa se saiu"), 3}};
    encher("cmbItemArea", analise);
    encher("cmbItemPontos", analise);
    // Here position and value differ: the first entry writes 2, the second 3 and the third 1, so
    // the combo must be read and set by value.
    encher("cmbItemGrupoPontos", {{tr("Analisa se entrou em qualquer ponto"), 2},
                                  {tr("Analisa se saiu de qualquer ponto"), 3},
                                  {tr("Analisa se está em qualquer ponto"), 1}});
    encher("cmbAcaoPosicao", {{tr("Envio GPRS ou satelital"), 2}});
    itens.clear();
    // The audio names go through the translation before display, while the id stays untouched as
    // item value.
    for (const QStringList& a : conf->getAudioAvd())
        itens << qMakePair(cliConf::traduzir(a.value(1)), QVariant(a.value(0)));
    encher("cmbAcaoDispararAudio", itens);
    itens.clear();
    for (const QStringList& l : conf->getLayoutTd50())
        itens << qMakePair(l.value(1), QVariant(l.value(0).toUInt()));
    campo<QComboBox>("cmbItemLayout")->clear();
    campo<QComboBox>("cmbAcaoLayout")->clear();
    encher("cmbItemLayout", itens);
    encher("cmbAcaoLayout", itens);
}

// Loads the action whether or not the names were usable. Answers to requests of other windows are
// dropped by comparing the requester of the ticket.
void frmCadAcaoEmbarcadaDetalheMTC600::getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig)
{
    if (conf->getComando(ticket).solicitante != this)
        return;
    // Position i of the answer is group number i, from 0 to 14. A list of another length could not
    // be numbered reliably, so the user is told and the names already held stay.
    if (stlConfig.size() == kGruposPonto) {
        gruposPonto.clear();
        for (int i = 0; i < kGruposPonto; ++i)
            gruposPonto << QStringList{QString::number(i), conf->traduzirAcaoPonto(stlConfig.at(i))};
    } else {
        informar(tr("Erro na recepção dos nomes dos grupos!"));
    }
    carregarDados();
}

// A stored action the store no longer holds opens with its listed name and empty rows.
void frmCadAcaoEmbarcadaDetalheMTC600::carregarDados()
{
    if (edicao) {
        const QStringList acao = conf->getAcaoEmbarcadaMTC600(aemoid);
        // The record carries name, time, condition and action at positions 1 to 4, the same order
        // in which on_btnSalvar_clicked() returns them.
        if (acao.size() == 5) {
            ui->ledtNome->setText(acao.at(1));
            ui->spnTempoAtivacao->setValue(static_cast<uint16_t>(acao.at(2).toUInt()));
            carregarItens(acao.at(3));
            carregarAcoes(acao.at(4));
        }
    }
    // New rows are added with a button that sits on a row, so a list left without rows would offer
    // no way to add one. gerarItens() and gerarAcoes() also report an empty list as an error.
    if (layoutModulos->count() == 0)
        adicionarItemModulo();
    if (layoutAtuacoes->count() == 0)
        adicionarItemAtuacao();
}

// An empty text adds a blank row; otherwise the text is one item, "code letter first second", as
// carregarItens() puts it together.
void frmCadAcaoEmbarcadaDetalheMTC600::adicionarItemModulo(const QString& eveevento)
{
    adicionarLinha(layoutModulos, kLinhaModulo, eveevento);
}

void frmCadAcaoEmbarcadaDetalheMTC600::adicionarItemAtuacao(const QString& eveevento)
{
    adicionarLinha(layoutAtuacoes, kLinhaAtuacao, eveevento);
}

// Creates a row, fills its event combo from the catalogue, connects it and then sets its state, in
// that order: the stored item can be selected only among entries already there.
void frmCadAcaoEmbarcadaDetalheMTC600::adicionarLinha(QVBoxLayout* lista, int tipoLinha, const QString& eveevento)
{
    auto* linha = new sFrameEventoItemAcaoAvd(lista->parentWidget(), conf, tipoLinha, 3);
    lista->addWidget(linha);
    // The value "-1" marks a row without a choice, and gerarItens() and gerarAcoes() skip it.
    linha->cboEvento->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    const catalogoLinha& c = catalogo(tipoLinha);
    for (const char* l = c.letras; *l; ++l)
        for (const QStringList& a : conf->getAtuadores(static_cast<uint8_t>(*l), 2))
            if (!c.fora.contains(a.value(0).toInt()))
                linha->cboEvento->addItem(a.value(1), a.value(0));
    const bool modulo = tipoLinha == kLinhaModulo;
    // The new row goes to the end of the list, wherever the pressed button sits.
    connect(linha->btnAdd, &QPushButton::clicked, this, [this, modulo] {
        modulo ? adicionarItemModulo() : adicionarItemAtuacao();
    });
    // The row widget reports removal through a different signal for each kind of row.
    if (modulo)
        connect(linha, &sFrameEventoItemAcaoAvd::removerItemEvento, this, &frmCadAcaoEmbarcadaDetalheMTC600::removerItemModulo);
    else
        connect(linha, &sFrameEventoItemAcaoAvd::removerItemAcao, this, &frmCadAcaoEmbarcadaDetalheMTC600::removerItemAtuacao);
    // activated comes from a choice by the user and not from setCurrentIndex(), so the code below
    // calls cboEventoAtivado() itself after selecting the first entry.
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    if (eveevento.isEmpty()) {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(eveevento);
    }
}

void frmCadAcaoEmbarcadaDetalheMTC600::removerItemModulo(QWidget* w)
{
    removerLinha(layoutModulos, w);
}

void frmCadAcaoEmbarcadaDetalheMTC600::removerItemAtuacao(QWidget* w)
{
    removerLinha(layoutAtuacoes, w);
}

// The last row of a list stays.
void frmCadAcaoEmbarcadaDetalheMTC600::removerLinha(QVBoxLayout* lista, QWidget* w)
{
    // A widget of the other list, or one already taken out, has index -1 and is ignored.
    if (lista->count() <= 1 || lista->indexOf(w) < 0)
        return;
    lista->removeWidget(w);
    // The row is itself the sender of the signal being handled, so it is deleted when control
    // returns to the event loop. It leaves the layout at once, which keeps count() right for the
    // next removal.
    w->deleteLater();
}

void frmCadAcaoEmbarcadaDetalheMTC600::informar(const QString& texto)
{
    conf->getApresentador().informacao(this, windowTitle(), texto);
}

// Checks run from cheap to final: name, tab fields, confirmation for an existing action, then the
// generated texts. A failed step leaves the window open with its fields as they are.
void frmCadAcaoEmbarcadaDetalheMTC600::on_btnSalvar_clicked()
{
    // simplified() makes a name of blanks count as empty; the name returned further down is still
    // the text as typed.
    if (ui->ledtNome->text().simplified().isEmpty()) {
        informar(tr("é neccessário digitar um nome para a ação!"));
        return;
    }
    if (!validarAbas())
        return;
    if (edicao && !conf->getApresentador().perguntar(this, windowTitle(),
                                                     tr("Tem certeza que deseja alterar esta ação embarcada?")))
        return;
    // Rows come first, then tab fields, then the items no field could take. Generated items end
    // with a blank, so the parts can be joined directly, and simplified() removes the last one.
    const QString condicao =
        (gerarItens() + montarCondicao() + m_itensMantidosCondicao.join(QLatin1Char(' '))).simplified();
    const QString acao = (gerarAcoes() + montarAcao() + m_itensMantidosAcao.join(QLatin1Char(' '))).simplified();
    // Filled before the emptiness check below, so a filled dadosRetorno does not prove a save; the
    // dialog's accepted result does.
    dadosRetorno = QStringList{QString::number(aemoid), ui->ledtNome->text(),
                               QString::number(ui->spnTempoAtivacao->value()), condicao, acao};
    if (condicao.isEmpty() || acao.isEmpty()) {
        informar(tr("Deve ser selecionado itens de analise e ações para salvar a ação embarcada!"));
        return;
    }
    accept();
}

// Shows the first failure with its tab and field in view. It changes no values, so the user can
// correct and save again.
bool frmCadAcaoEmbarcadaDetalheMTC600::validarAbas()
{
    struct intervalo {
        const char* campo;
        int minimo;
        const char* texto;
    };
    // The texts are only marked for translation here, since the table is static; tr() looks them
    // up when a message is shown.
    static const intervalo intervalos[] = {
        {"spnAcaoIgnicaoLigadaGprs", 10, QT_TR_NOOP("O valor de ignição ligada GPRS deve ser maior ou igual a ")},
        {"spnAcaoIgnicaoDesligadaGprs", 10, QT_TR_NOOP("O valor de ignição desligada GPRS deve ser maior ou igual a ")},
        {"spnAcaoIgnicaoLigadaSatelital", 300,
         QT_TR_NOOP("O valor de ignição ligada satelital deve ser maior ou igual a ")},
        {"spnAcaoIgnicaoDesligadaSatelital", 900,
         QT_TR_NOOP("O valor de ignição desligada satelital deve ser maior ou igual a ")},
    };
    for (const intervalo& i : intervalos) {
        QSpinBox* s = campo<QSpinBox>(i.campo);
        // Zero means "not set" and writes no item, so it passes. With a minimum of 10, the values
        // 0 and 10 pass while 5 is refused.
        if (s->value() > 0 && s->value() < i.minimo) {
            ui->tbwAcoes->setCurrentIndex(1);
            s->setFocus();
            informar(tr(i.texto) + QString::number(i.minimo) + tr(" segundos!"));
            return false;
        }
    }
    QComboBox* macro = campo<QComboBox>("cmbItemMacro");
    // A layout chosen without a macro already counts as a macro condition here, although
    // montarItens() needs both to write the item.
    if (ui->spnTempoAtivacao->value() != 0 &&
        (macro->currentIndex() > 0 || campo<QComboBox>("cmbItemLayout")->currentIndex() > 0)) {
        informar(tr("Ações Embarcadas associadas a macro devem ter tempo de ativação igual a 0!"));
        ui->tbwItens->setCurrentIndex(1);
        macro->setFocus();
        return false;
    }
    return true;
}

void frmCadAcaoEmbarcadaDetalheMTC600::on_tbtnItemArea_clicked()
{
    buscar(0);
}

void frmCadAcaoEmbarcadaDetalheMTC600::on_tbtnItemPontos_clicked()
{
    buscar(1);
}

void frmCadAcaoEmbarcadaDetalheMTC600::on_tbtnItemGrupoPontos_clicked()
{
    buscar(2);
}

// A cancelled picker changes nothing. A group is shown even when its number is 0; an area or
// point only when one was chosen.
void frmCadAcaoEmbarcadaDetalheMTC600::buscar(uint8_t tipo)
{
    frmBuscar busca(this, conf, tipo);
    // The group picker gets the names received at opening and the layout chosen before, as both
    // belong to this window.
    if (tipo == 2) {
        busca.setGruposPontos(gruposPonto);
        busca.setLayoutSelecionado(static_cast<int32_t>(layoutGrupoPontoSelecionado));
    }
    if (busca.exec() != QDialog::Accepted)
        return;
    // Both arrays are indexed by tipo: 0 area, 1 point, 2 point group, 3 CercaRota. They must keep
    // the same order, or an id would land beside the text of another place.
    static const char* const texto[] = {"ledtItemArea", "ledtItemPontos", "ledtItemGrupoPontos", "ledtItemCercaRota"};
    uint32_t* const escolha[] = {&areaAvdSelecionada, &pontoSelecionado, &grupoPontoSelecionado, &cercaRotaSelecionada};
    *escolha[tipo] = busca.getIdSelecionado();
    QLineEdit* l = campo<QLineEdit>(texto[tipo]);
    // Cleared first, so an accepted choice without an id leaves an empty text, which montarItens()
    // reads as no place.
    l->clear();
    if (tipo == 2) {
        // The group's layout is stored along with its number because the two are written together,
        // as "layout,group".
        layoutGrupoPontoSelecionado = static_cast<uint32_t>(busca.getLayoutSelecionado());
        l->setText(busca.getTextoSelecionado());
    } else if (busca.getIdSelecionado() != 0) {
        l->setText(busca.getTextoSelecionado());
    }
}

void frmCadAcaoEmbarcadaDetalheMTC600::on_cmbAcaoControleImagem_currentIndexChanged(int index)
{
    QComboBox* cameras = campo<QComboBox>("cmbAcaoCameras");
    QSpinBox* intervalo = campo<QSpinBox>("spnAcaoIntervaloImagens");
    QSpinBox* quantidade = campo<QSpinBox>("spnAcaoQuantidadeImagens");
    const bool ativo = index > 0;
    // Interval and quantity are items of their own, written whenever they are not 0. Without this
    // reset they would be saved although image control is off.
    if (!ativo) {
        cameras->setCurrentIndex(0);
        intervalo->setValue(0);
        quantidade->setValue(0);
    }
    for (QWidget* w : {static_cast<QWidget*>(cameras), static_cast<QWidget*>(intervalo),
                       static_cast<QWidget*>(quantidade)})
        w->setEnabled(ativo);
}

// Hands over this side's own combos and pending layout, and the macro combo of the other side with
// its pending macro; on_cmbAcaoLayout_currentIndexChanged() does the same mirrored.
void frmCadAcaoEmbarcadaDetalheMTC600::on_cmbItemLayout_currentIndexChanged(int index)
{
    escolherLayout(m_macrosItem, index, "cmbItemLayout", "cmbItemMacro", layoutItemPendente, "cmbAcaoMacro",
                   macroAcaoPendente);
}

void frmCadAcaoEmbarcadaDetalheMTC600::on_cmbAcaoLayout_currentIndexChanged(int index)
{
    escolherLayout(m_macrosAcao, index, "cmbAcaoLayout", "cmbAcaoMacro", layoutAcaoPendente, "cmbItemMacro",
                   macroItemPendente);
}

// Choosing a layout asks for its macros; the other side's chosen macro is kept as pending so
// that a refill in the answer selects it again.
void frmCadAcaoEmbarcadaDetalheMTC600::escolherLayout(int escolha, int index, const char* layouts,
                                                      const char* macros, uint32_t& layoutPendente,
                                                      const char* outraMacros, uint32_t& outraMacroPendente)
{
    // Back at the placeholder, the macros of the former layout must go. Index -1 comes while the
    // combo is being emptied, and then only the wait is released.
    if (index == 0) {
        QComboBox* m = campo<QComboBox>(macros);
        m->clear();
        m->addItem(tr("Selecione..."));
    }
    if (index <= 0) {
        m_espera->livre(escolha);
        return;
    }
    // A macro still pending from the load is not overwritten by the one on display.
    QComboBox* outra = campo<QComboBox>(outraMacros);
    if (outra->currentIndex() > 0 && outraMacroPendente == 0)
        outraMacroPendente = outra->currentData().toUInt();
    layoutPendente = campo<QComboBox>(layouts)->itemData(index).toUInt();
    // A layout the loaded list no longer holds has no macros to ask for: its macro stays.
    if (!referenciaGuardada::guardado(campo<QComboBox>(layouts)).isNull()
        && referenciaGuardada::carregada(conf, kLayoutsTd50)) {
        m_espera->livre(escolha);
        // The two sides share this code, so the pending macro is chosen by comparing the side's
        // number.
        preencherMacros(campo<QComboBox>(macros), layoutPendente,
                        escolha == m_macrosItem ? macroItemPendente : macroAcaoPendente);
        return;
    }
    // The request goes out under the side's number, which getDetalheLayoutTd50Ok() later checks
    // together with the ticket.
    m_espera->escolher(escolha, [&] { emit getDetalheLayoutTd50(this, layoutPendente); });
}

// The macros of the side whose choice the answer is.
void frmCadAcaoEmbarcadaDetalheMTC600::getDetalheLayoutTd50Ok(uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    // Both sides may be waiting, so each is tested by itself against the ticket. A pending layout
    // of 0 means that side has nothing to refill.
    if (layoutItemPendente != 0 && m_espera->carregada(m_macrosItem, nrTicket))
        preencherMacros(campo<QComboBox>("cmbItemMacro"), layoutItemPendente, macroItemPendente);
    if (layoutAcaoPendente != 0 && m_espera->carregada(m_macrosAcao, nrTicket))
        preencherMacros(campo<QComboBox>("cmbAcaoMacro"), layoutAcaoPendente, macroAcaoPendente);
}

// Only the layout's main entries (position 255) of a type other than 1 whose macro has a name.
void frmCadAcaoEmbarcadaDetalheMTC600::preencherMacros(QComboBox* macros, uint32_t& layoutPendente,
                                                       uint32_t& macroPendente)
{
    const dadosLayoutTd50 layout = conf->getLayoutTd50(layoutPendente);
    macros->clear();
    macros->addItem(tr("Selecione..."));
    // Stays 0, the placeholder's position, when the pending macro is not among the entries.
    int selecionado = 0;
    int contador = 0;
    for (const dadosLayoutTd50Menu& m : layout.getMenus()) {
        const QString nomeMacro = conf->getMacroTd50(m.getLttmmttdoid()).getMttdnome().simplified();
        if (nomeMacro.isEmpty() || m.getTipo() == 1 || m.getLttmpos() != 255)
            continue;
        // Counts the entries actually added, which equals the combo index since the placeholder
        // holds 0. If two menus are skipped and the third is shown, its index is 1.
        ++contador;
        macros->addItem(nomeMacro, m.getLttmmttdoid());
        // Clearing both pending ids ends the load for this side, so a later layout choice does not
        // select the old macro again.
        if (m.getLttmmttdoid() == macroPendente) {
            selecionado = contador;
            macroPendente = 0;
            layoutPendente = 0;
        }
    }
    macros->setCurrentIndex(selecionado);
    // Without the macros' names, or the layouts the store keeps a layout's keys under, the
    // stored macro is not offered: it stays as it came.
    if (selecionado == 0 && macroPendente != 0) {
        // Or, with both loaded, it no longer exists in this layout: it stays all the same.
        referenciaGuardada::manterAusente(
            macros, macroPendente,
            referenciaGuardada::carregada(conf, kMacrosTd50) && referenciaGuardada::carregada(conf, kLayoutsTd50),
            QString(), QString(), QString());
        macroPendente = 0;
        layoutPendente = 0;
    }
}

// Every opening fills these choosers again (exec(), through limpar()).
void frmCadAcaoEmbarcadaDetalheMTC600::esvaziarSessao()
{
    // Comes first because limpar() refills the choosers from the store; emptied before it, they
    // would be full again.
    limpar();
    for (const char* nome : {"cmbItemIdentificacao", "cmbItemArea", "cmbItemPontos", "cmbItemGrupoPontos",
                             "cmbAcaoPosicao", "cmbAcaoDispararAudio", "cmbItemLayout", "cmbAcaoLayout",
                             "cmbItemMacro", "cmbAcaoMacro"})
        sobrasSessao::esvaziar({campo<QComboBox>(nome)});
}
