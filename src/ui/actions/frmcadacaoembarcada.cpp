/*
 * Edits embarked actions, each a name and a set of macros with an activation time, conditions and
 * actions, and orders them put on or taken off a vehicle. show() requests the list, choosing an
 * entry requests its detail, and the answers come back to the "Ok" methods with the ticket of the
 * command they answer. Each macro section is a column of rows that is saved as one string of
 * space-separated triples and split into rows again on loading. Id 0 marks an entry not saved yet,
 * and limpar() brings the form back to its blank state before anything new is shown.
 */
#include "ui/actions/frmcadacaoembarcada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/linhaescolhida.h"
#include "ui/common/acoesdoescolhido.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/focoinicial.h"
#include "ui/drivers/comboveiculos.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/alerts/sframeeventoitem.h"
#include "ui/main/sobrassessao.h"

namespace {

// The bit of perm_visualizacao without which show() refuses to open the window.
constexpr uint64_t kBitJanela = 0x10;
// Stored as the time of a macro that is switched off. The time box stops at 254, so no real time
// can be taken for it.
constexpr int kDesativada = 255;
// Row kinds handed to sFrameEventoItem, both for the rows themselves and for reserving their
// width.
constexpr int kLinhaCondicao = 2;
constexpr int kLinhaAcao = 3;
const QString kAcaoVazia = QStringLiteral(" E 0");  // an action row left on its placeholder

// The rows of a section from top to bottom, which is also the order they are saved in. A layout
// item that holds no such row is passed over.
QList<sFrameEventoItem*> linhas(QVBoxLayout* vblo)
{
    QList<sFrameEventoItem*> r;
    for (int i = 0; i < vblo->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItem*>(vblo->itemAt(i)->widget()))
            r << l;
    return r;
}

QPushButton* botao(const QString& texto, const char* icone, const char* nome, QWidget* pai)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)), texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}  // namespace

frmCadAcaoEmbarcada::frmCadAcaoEmbarcada(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    SLOG(LOG_ES, "%s", "> Criando objeto");
    setWindowTitle(tr("Cadastro de Ação Embarcada"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_acao_embarcada.png")));
    // The widgets must exist before the connections below and before m_espera is given the list,
    // the frame and the buttons.
    montarJanela();
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnAdicionar_clicked);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnEmbarcar_clicked);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnDesembarcar_clicked);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadAcaoEmbarcada::btnExcluir_clicked);
    connect(lstwAcaoEmbarcada, &QListWidget::currentItemChanged, this, &frmCadAcaoEmbarcada::acaoEmbarcadaSelecionada);
    // The index is captured by value, so each box switches its own macro.
    for (int i = 0; i < kMacros; ++i)
        connect(macros[i].desativar, &QCheckBox::toggled, this, [this, i](bool marcado) { desativarMacro(i, marcado); });
    // The chosen action's name and macros (the frame that holds both) load with each choice;
    // meanwhile it is not saved, deleted or embarked.
    m_espera = esperaAbertura::de(this, conf);
    m_escolha = m_espera->escolha(lstwAcaoEmbarcada, {tbwMacros->parentWidget()}, {btnSalvar, btnExcluir, btnEmbarcar});
    m_espera->registro({lstwAcaoEmbarcada});
    acoesDoEscolhido::ligar(lstwAcaoEmbarcada, {btnSalvar, btnExcluir});
}

frmCadAcaoEmbarcada::~frmCadAcaoEmbarcada() = default;

void frmCadAcaoEmbarcada::montarJanela()
{
    btnFechar = botao(tr("&Fechar"), "fechar.png", "btnFechar", this);
    btnSalvar = botao(tr("&Salvar"), "salvar.png", "btnSalvar", this);
    btnAdicionar = botao(tr("&Adicionar"), "adicionar.png", "btnAdicionar", this);
    btnExcluir = botao(tr("E&xcluir"), "excluir.png", "btnExcluir", this);
    btnEmbarcar = botao(tr("E&mbarcar"), "embarcar.png", "btnEmbarcar", this);
    btnDesembarcar = botao(tr("&Desembarcar"), "desembarcar.png", "btnDesembarcar", this);
    cboVeiculos = new QComboBox(this);
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    lstwAcaoEmbarcada = new QListWidget(this);
    lstwAcaoEmbarcada->setObjectName(QStringLiteral("lstwAcaoEmbarcada"));
    auto* lblAcaoEmbarcada = new QLabel(tr("Lista de Ações Embarcadas:"), this);
    lblAcaoEmbarcada->setObjectName(QStringLiteral("lblAcaoEmbarcada"));

    auto* lista = new QVBoxLayout;
    lista->addWidget(lblAcaoEmbarcada);
    lista->addWidget(lstwAcaoEmbarcada);
    auto* botoes = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnExcluir),
                       static_cast<QWidget*>(btnSalvar), static_cast<QWidget*>(btnFechar)})
        botoes->addWidget(w);
    botoes->addStretch();
    botoes->addWidget(cboVeiculos);
    botoes->addWidget(btnEmbarcar);
    botoes->addWidget(btnDesembarcar);
    auto* topo = new QHBoxLayout;
    topo->addLayout(lista);
    topo->addLayout(botoes);

    // One frame holds both the name and the macros, so the wait can treat the chosen action's
    // fields as a single widget.
    auto* fraAcaoEmbarcada = new QFrame(this);
    fraAcaoEmbarcada->setObjectName(QStringLiteral("fraAcaoEmbarcada"));
    edtNome = new QLineEdit(fraAcaoEmbarcada);
    edtNome->setObjectName(QStringLiteral("edtNome"));
    // Takes unaccented letters, digits, blanks and ! ? * . ( ) - _ as they are typed, so "Freio
    // (1)" passes and "ç" does not. The pattern also accepts an empty text, which is why saving
    // tests for it, and setText is not held to it.
    edtNome->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
    tbwMacros = new QTabWidget(fraAcaoEmbarcada);
    tbwMacros->setObjectName(QStringLiteral("tbwMacros"));
    // Each page goes straight into tbwMacros, so the tab widget has to be there first.
    for (int i = 0; i < kMacros; ++i)
        montarMacro(i);
    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel(tr("Nome:"), fraAcaoEmbarcada));
    nome->addWidget(edtNome);
    auto* abas = new QHBoxLayout;
    abas->addWidget(tbwMacros);
    auto* corpo = new QVBoxLayout(fraAcaoEmbarcada);
    corpo->addLayout(nome);
    corpo->addLayout(abas);

    auto* janela = new QVBoxLayout(this);
    janela->addLayout(topo);
    janela->addWidget(fraAcaoEmbarcada);
}

// One macro's page: the switch-off box and time, then its conditions and actions sections.
// The page goes into its tab before it is filled: put in whole, the first one was measured
// there at once (the tab widget shows its first page as it comes in) and kept that measure,
// a few pixels off, until the window was up, which then shrank and painted itself again.
void frmCadAcaoEmbarcada::montarMacro(int i)
{
    macro& m = macros[i];
    auto* pagina = new QFrame(this);
    pagina->setObjectName(QStringLiteral("fraMacro%1").arg(i + 1));
    tbwMacros->addTab(pagina, tr("&Ação%1").arg(i + 1));
    m.desativar = new QCheckBox(tr("Desativar"), pagina);
    m.desativar->setObjectName(QStringLiteral("chkDesativarMacro%1").arg(i + 1));
    m.tempo = new QSpinBox(pagina);
    m.tempo->setObjectName(QStringLiteral("spnTempoAtivacao%1").arg(i + 1));
    // 0 is left out because it is shown only while the macro is off; desativarMacro lowers the
    // minimum for that.
    m.tempo->setRange(1, 254);
    auto* cabeca = new QHBoxLayout;
    cabeca->addWidget(m.desativar);
    cabeca->addWidget(new QLabel(tr("Tempo de ativação(s):"), pagina));
    cabeca->addWidget(m.tempo);
    auto* caixa = new QVBoxLayout(pagina);
    caixa->addLayout(cabeca);
    // Builds a titled scrolling section. It returns the layout that rows are added to and hands
    // out, through quadro, the frame that desativarMacro later enables or disables as a whole.
    auto secao = [&](const QString& rotulo, const QString& nome, QFrame** quadro) {
        caixa->addWidget(new QLabel(rotulo, pagina));
        auto* rolagem = new QScrollArea(pagina);
        *quadro = new QFrame(rolagem);
        (*quadro)->setObjectName(QStringLiteral("fraMacro%1%2").arg(i + 1).arg(nome));
        rolagem->setWidget(*quadro);
        // Lets the frame follow the size of its rows as they are added and removed.
        rolagem->setWidgetResizable(true);
        caixa->addWidget(rolagem);
        auto* l = new QVBoxLayout(*quadro);
        // Keeps a few rows together at the top instead of spreading them over the height.
        l->setAlignment(Qt::AlignTop);
        return l;
    };
    m.eventos = secao(tr("Alertas:"), QStringLiteral("Eventos"), &m.fraEventos);
    m.acoes = secao(tr("Ações:"), QStringLiteral("Acoes"), &m.fraAcoes);
}

// Empties the form without touching the list. Afterwards no section has a row, so a caller that
// shows an entry must add at least one to each.
void frmCadAcaoEmbarcada::limpar()
{
    SLOG(LOG_ES, "%s", "limpar()");
    // Rows are taken from the end; on an empty layout the index is -1, takeAt gives null and the
    // loop stops. takeAt passes ownership on, so both the widget and its layout item are deleted
    // here.
    for (macro& m : macros)
        for (QVBoxLayout* secao : {m.eventos, m.acoes})
            while (QLayoutItem* item = secao->takeAt(secao->count() - 1)) {
                delete item->widget();
                delete item;
            }
    edtNome->clear();
    // Needed besides the loop below: a box that is already unchecked raises no toggled signal, and
    // its macro would keep the previous action's time.
    for (macro& m : macros) {
        m.tempo->clear();
        m.tempo->setValue(1);
    }
    // For a macro that was off, this runs desativarMacro, which puts the minimum back to 1 and
    // enables the time and both sections again.
    for (macro& m : macros)
        m.desativar->setChecked(false);
    // With no entry current there is nothing to edit, so the macro tabs are off.
    tbwMacros->setEnabled(lstwAcaoEmbarcada->currentRow() >= 0);
    tbwMacros->setCurrentIndex(0);
    btnSalvar->setEnabled(true);
}

void frmCadAcaoEmbarcada::show()
{
    if (!(static_cast<uint32_t>(conf->perm_visualizacao) & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    // Done only while the window is hidden, since the width has to be settled before it is sized
    // for opening.
    if (!isVisible())
        reservarLinhas();
    if (!esperaAbertura::de(this, conf)->abrir())
        return;
    // An administrator login gets no vehicle choice and neither of the two vehicle buttons.
    const bool embarca = !conf->getLoginAdministrador();
    cboVeiculos->setVisible(embarca);
    btnEmbarcar->setVisible(embarca);
    btnDesembarcar->setVisible(embarca);
    // Clears what the last opening left on the form before the new list is requested.
    limpar();
    linhaEscolhida::esquecer(lstwAcaoEmbarcada);  // an opening chooses none
    // The answer arrives at getAcaoEmbarcadaOk, which fills the list.
    emit getAcaoEmbarcada(this);
    comboVeiculos::de(cboVeiculos, conf)
        ->carregar(tr("Selecione..."),
                   [](const dadosVeiculo& v) { return v.getVeiEquipModelo() == 0 && v.getVeiEquipClasse() != 24; },
                   {btnEmbarcar, btnDesembarcar});
}

// Conditions offer the catalogue's kinds E then N, actions S then n, of the classic family.
QList<QStringList> frmCadAcaoEmbarcada::catalogo(bool acao) const
{
    // The placeholder is entry 0 and has an empty code, so an index of 0 or less means that
    // nothing was chosen.
    QList<QStringList> itens{{tr("Selecione..."), QString()}};
    // The catalogue gives [code, label]; the pairs here are turned round to [label, code], as the
    // combo takes them.
    for (char letra : acao ? QByteArray("Sn") : QByteArray("EN"))
        for (const QStringList& a : conf->getAtuadores(static_cast<uint8_t>(letra), 1))
            itens << QStringList{a.value(1), a.value(0)};
    return itens;
}

// The macros' sections as wide as the widest row their catalogues make, before the window is
// sized: it opens at the width a chosen entry or "Adicionar" needs, and keeps it.
void frmCadAcaoEmbarcada::reservarLinhas()
{
    // Conditions and actions are gathered apart because their rows are measured against different
    // catalogues, but the sections of one kind are handled together across the macros.
    QList<QVBoxLayout*> eventos, acoes;
    for (const macro& m : macros) {
        eventos << m.eventos;
        acoes << m.acoes;
    }
    sFrameEventoItem::reservarLargura(eventos, conf, kLinhaCondicao, catalogo(false));
    sFrameEventoItem::reservarLargura(acoes, conf, kLinhaAcao, catalogo(true));
}

// Appends a row to the end of a section. An empty item gives a row on its placeholder; otherwise
// item is one saved triple, which the row loads itself.
void frmCadAcaoEmbarcada::adicionarLinha(QVBoxLayout* secao, bool acao, const QString& item)
{
    auto* linha = new sFrameEventoItem(secao->parentWidget(), conf, acao ? kLinhaAcao : kLinhaCondicao, 3);
    secao->addWidget(linha);
    const QList<QStringList> itens = catalogo(acao);
    // Added without data, so reading the code of an unchosen row gives an empty string.
    linha->cboEvento->addItem(itens.first().value(0));
    for (int i = 1; i < itens.size(); ++i)
        linha->cboEvento->addItem(itens[i].value(0), itens[i].value(1));
    // The new row goes to the end of the section, not below the row whose button was pressed.
    connect(linha->btnAdd, &QPushButton::clicked, this, [this, secao, acao] { adicionarLinha(secao, acao, QString()); });
    // Both kinds of row end in removerLinha; they differ only in the signal that reports the
    // removal.
    auto remover = [this, secao](QWidget* w) { removerLinha(secao, w); };
    if (acao)
        connect(linha, &sFrameEventoItem::removerItemAcao, this, remover);
    else
        connect(linha, &sFrameEventoItem::removerItemEvento, this, remover);
    // activated is raised only by the user's own choice, not by setCurrentIndex, which is why the
    // branch for an empty item calls cboEventoAtivado itself.
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha, [linha](int i) { linha->cboEventoAtivado(i); });
    if (item.isEmpty()) {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(item);
    }
}

// The last row of a section stays.
void frmCadAcaoEmbarcada::removerLinha(QVBoxLayout* secao, QWidget* w)
{
    // The button that adds a row sits on the rows, so an empty section would offer no way to start
    // again. A negative index means the row has already left the layout, as when a second request
    // comes before its deletion.
    if (secao->count() <= 1 || secao->indexOf(w) < 0)
        return;
    // Leaves the layout at once, so the count and a save no longer see it. The deletion is put off
    // because this call comes from one of the row's own signals, and the row must outlive it.
    secao->removeWidget(w);
    w->deleteLater();
}

// A row still on "Selecione..." writes no item; the macro's other conditions stay.
QString frmCadAcaoEmbarcada::getCondicao(QVBoxLayout* vblo)
{
    // A section has no rows after limpar() until an entry is shown. The user is told, and the
    // empty result counts as no condition.
    if (vblo->count() == 0) {
        conf->getApresentador().critico(this, windowTitle(), tr("Não há nenhum alerta!"));
        return QString();
    }
    QStringList itens;
    for (sFrameEventoItem* l : linhas(vblo)) {
        if (l->cboEvento->currentIndex() <= 0)
            continue;
        // A row that returns an item of its own is written with that item unchanged; only a null
        // one is put together from the combos.
        if (const QString item = l->itemGuardado(); !item.isNull()) {
            itens << item;
            continue;
        }
        // Writes code, operator and the operator's position: code X with operator Y at position 1
        // gives "X Y 1". carregarSecao relies on these three pieces per row.
        itens << QStringLiteral("%1 %2 %3").arg(l->cboEvento->currentData().toString(),
                                                l->cboOperador->currentData().toString())
                     .arg(l->cboOperador->currentIndex());
    }
    return itens.join(QLatin1Char(' '));
}

// Works like getCondicao, except that a row on its placeholder is not skipped. Its code is empty,
// so a section with just that row gives " E 0", the value btnSalvar_clicked compares with
// kAcaoVazia.
QString frmCadAcaoEmbarcada::getAcao(QVBoxLayout* vblo)
{
    if (vblo->count() == 0) {
        conf->getApresentador().critico(this, windowTitle(), tr("Não há nenhuma ação!"));
        return QString();
    }
    QStringList itens;
    for (sFrameEventoItem* l : linhas(vblo)) {
        const QString codigo = l->cboEvento->currentData().toString();
        // Rows with the code -1 are left out of the saved string.
        if (codigo == QLatin1String("-1"))
            continue;
        if (const QString item = l->itemGuardado(); !item.isNull()) {
            itens << item;
            continue;
        }
        itens << QStringLiteral("%1 %2 %3").arg(codigo, l->cboOperador->currentData().toString())
                     .arg(l->cboOperador->currentIndex());
    }
    return itens.join(QLatin1Char(' '));
}

// Complete triples only; a string of fewer than three pieces gives one empty row.
void frmCadAcaoEmbarcada::carregarSecao(QVBoxLayout* secao, bool acao, const QString& texto)
{
    // "X E 0 Y E 0" splits into six pieces and gives two rows, and a seventh piece would be
    // dropped. An empty text splits into one empty piece, so the section still gets its single
    // blank row.
    const QStringList pecas = texto.split(QLatin1Char(' '));
    if (pecas.size() < 3) {
        adicionarLinha(secao, acao, QString());
        return;
    }
    for (int i = 0; i + 2 < pecas.size(); i += 3)
        adicionarLinha(secao, acao, pecas.mid(i, 3).join(QLatin1Char(' ')));
}

// Runs on each change of the box, by the user or by code. The rows are kept and only disabled, so
// a save still reads them and unchecking the box brings them back as they were.
void frmCadAcaoEmbarcada::desativarMacro(int i, bool marcado)
{
    macro& m = macros[i];
    // The minimum moves first, otherwise the box would raise the 0 of a switched-off macro to 1.
    m.tempo->setMinimum(marcado ? 0 : 1);
    m.tempo->setValue(marcado ? 0 : 1);
    for (QWidget* w : {static_cast<QWidget*>(m.tempo), static_cast<QWidget*>(m.fraEventos), static_cast<QWidget*>(m.fraAcoes)})
        w->setEnabled(!marcado);
}

// Tells whether this window sent the command an answer belongs to; answers to other requesters are
// ignored.
bool frmCadAcaoEmbarcada::meu(uint16_t ticket) const
{
    return conf->getComando(ticket).solicitante == this;
}

// Gives 0 both when nothing is current and when the current entry was never saved, so a caller
// that must tell them apart has to look at the item.
uint32_t frmCadAcaoEmbarcada::idAtual() const
{
    QListWidgetItem* item = lstwAcaoEmbarcada->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

void frmCadAcaoEmbarcada::getAcaoEmbarcadaOk(uint16_t ticket)
{
    // carregada is asked only about this window's own tickets; a false from it leaves the list as
    // it stands.
    if (!meu(ticket) || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    const QList<QStringList> acoes = conf->getAcaoEmbarcada();
    lstwAcaoEmbarcada->clear();
    for (const QStringList& a : acoes) {
        // A row [7, Freio, 12] is shown as "12: Freio" and keeps 7 as its id.
        auto* item = new QListWidgetItem(a.value(2) + QStringLiteral(": ") + a.value(1), lstwAcaoEmbarcada);
        item->setData(Qt::UserRole, a.value(0).toUInt());
    }
    lstwAcaoEmbarcada->setCurrentRow(-1);
    // After a save, the action saved (or the one the operator chose since); an opening, none.
    linhaEscolhida::escolher(lstwAcaoEmbarcada, false);
}

// Only the detail of the entry still current is loaded.
void frmCadAcaoEmbarcada::getAcaoEmbarcadaDetalheOk(uint16_t ticket, QString nome, int tempo1, QString condicao1,
                                                    QString acao1, int tempo2, QString condicao2, QString acao2,
                                                    int tempo3, QString condicao3, QString acao3, int tempo4,
                                                    QString condicao4, QString acao4)
{
    // If the operator picks action 7 and then 9, the detail of 7 arrives while 9 is current and is
    // dropped here. The id is compared before m_espera is asked, so a late answer does not reach
    // the wait for the newer choice.
    if (!meu(ticket) || conf->getComando(ticket).dados.toUInt() != idAtual() || !m_espera->carregada(m_escolha, ticket))
        return;
    limpar();
    edtNome->setText(nome);
    const int tempos[kMacros] = {tempo1, tempo2, tempo3, tempo4};
    const QString condicoes[kMacros] = {condicao1, condicao2, condicao3, condicao4};
    const QString acoes[kMacros] = {acao1, acao2, acao3, acao4};
    // Times of 30 and 255 give a first macro with 30 in its box and a second one switched off and
    // showing 0. Checking the box is enough, since its signal runs desativarMacro.
    for (int i = 0; i < kMacros; ++i) {
        if (tempos[i] == kDesativada)
            macros[i].desativar->setChecked(true);
        else
            macros[i].tempo->setValue(tempos[i]);
    }
    for (int i = 0; i < kMacros; ++i)
        carregarSecao(macros[i].eventos, false, condicoes[i]);
    for (int i = 0; i < kMacros; ++i)
        carregarSecao(macros[i].acoes, true, acoes[i]);
}

// Runs whenever the current entry changes, also when code changes it. A saved entry is requested
// and fills the form later, in getAcaoEmbarcadaDetalheOk; a new one is filled right here.
void frmCadAcaoEmbarcada::acaoEmbarcadaSelecionada(QListWidgetItem* current, QListWidgetItem*)
{
    limpar();
    const uint32_t id = current ? current->data(Qt::UserRole).toUInt() : 0;
    if (id != 0) {
        // The lambda holds id by reference, so it may only run before this method returns.
        m_espera->escolher(m_escolha, [&] { emit getDetalhesAcaoEmbarcada(this, id); });
        return;
    }
    // Nothing is on its way for a new entry or for none, so the wait of an earlier choice is
    // released.
    m_espera->livre(m_escolha);
    if (!current)
        return;
    edtNome->setText(current->text());
    // One blank row per section, since a row carries the button that adds the next.
    for (macro& m : macros) {
        adicionarLinha(m.eventos, false, QString());
        adicionarLinha(m.acoes, true, QString());
    }
}

void frmCadAcaoEmbarcada::btnAdicionar_clicked()
{
    limpar();
    auto* item = new QListWidgetItem(tr("*novo"), lstwAcaoEmbarcada);
    // Id 0 marks the entry as never saved: choosing it requests no detail, deleting it sends
    // nothing and it cannot be embarked.
    item->setData(Qt::UserRole, 0);
    // Raises currentItemChanged, and acaoEmbarcadaSelecionada then puts in the name and the blank
    // rows.
    lstwAcaoEmbarcada->setCurrentItem(item);
    focoInicial::dar(edtNome);  // the placeholder name, typed over
}

// Reads the macros, checks that there is something to save and sends it all in one signal. The
// form keeps its contents until insAcaoEmbarcadaOk clears it and requests the list again.
void frmCadAcaoEmbarcada::btnSalvar_clicked()
{
    if (!lstwAcaoEmbarcada->currentItem())
        return;
    QString condicoes[kMacros], acoes[kMacros];
    bool algumaCondicao = false, algumaAcao = false, algumaDesativada = false;
    for (int i = 0; i < kMacros; ++i) {
        condicoes[i] = getCondicao(macros[i].eventos);
        acoes[i] = getAcao(macros[i].acoes);
        algumaCondicao |= !condicoes[i].isEmpty();
        algumaAcao |= acoes[i] != kAcaoVazia;
        algumaDesativada |= macros[i].desativar->isChecked();
    }
    // The test covers all the macros together: one condition on any page, or one page switched
    // off, is enough. The test for actions below works the same way.
    if (!algumaCondicao && !algumaDesativada) {
        conf->getApresentador().informacao(nullptr, tr("Alerta não selecionado"), tr("é necessário que um alerta seja selecionado!"));
        return;
    }
    if (!algumaAcao && !algumaDesativada) {
        conf->getApresentador().informacao(nullptr, tr("Ação não selecionada"), tr("é necessário que uma ação seja selecionada!"));
        return;
    }
    // Blanks at the ends go and inner runs become one, so "  Freio   1 " is saved as "Freio 1" and
    // a name of blanks alone is refused.
    const QString nome = edtNome->text().simplified();
    if (nome.isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
        edtNome->setFocus();
        return;
    }
    int tempos[kMacros];
    // The box decides, not the time shown: a switched-off macro shows 0 but is sent as 255.
    for (int i = 0; i < kMacros; ++i)
        tempos[i] = macros[i].desativar->isChecked() ? kDesativada : macros[i].tempo->value();
    // Remembered before sending, because the answer leads to a rebuilt list in which this row has
    // to be found again.
    linhaEscolhida::guardar(lstwAcaoEmbarcada);
    // An id of 0 goes out for an entry that has not been saved before.
    emit insAcaoEmbarcada(this, idAtual(), nome, tempos[0], condicoes[0], acoes[0], tempos[1], condicoes[1], acoes[1],
                          tempos[2], condicoes[2], acoes[2], tempos[3], condicoes[3], acoes[3]);
    // The window's wait keeps Salvar off until the answer: a refused or unconfirmed save can be
    // tried again.
}

void frmCadAcaoEmbarcada::insAcaoEmbarcadaOk(uint16_t ticket, uint32_t id)
{
    if (!meu(ticket) || !isVisible())
        return;  // closed meanwhile: a late answer changes nothing
    if (id != 0)
        linhaEscolhida::guardar(lstwAcaoEmbarcada, id);  // a new action's, unless another was chosen since
    limpar();
    // The fresh list brings the saved action back as the current row, and that choice requests its
    // detail, which fills the form again.
    emit getAcaoEmbarcada(this);
}

// An entry never saved leaves at once: the service has nothing to delete.
void frmCadAcaoEmbarcada::btnExcluir_clicked()
{
    QListWidgetItem* item = lstwAcaoEmbarcada->currentItem();
    if (!item)
        return;
    if (!conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir esta Ação Embarcada?")))
        return;
    const uint32_t id = item->data(Qt::UserRole).toUInt();
    if (id == 0) {
        // Deleting the item also takes it out of the list widget.
        delete item;
        return;
    }
    // The row stays in the list until excluirAcaoEmbarcadaOk confirms the deletion.
    emit excluirAcaoEmbarcada(this, id);
}

// The entry the delete named leaves, whichever is current now.
void frmCadAcaoEmbarcada::excluirAcaoEmbarcadaOk(uint16_t ticket)
{
    if (!meu(ticket))
        return;
    // The id comes from the command itself, since the operator may have moved to another entry
    // while the answer was on its way.
    const uint32_t id = conf->getComando(ticket).dados.toUInt();
    for (int i = 0; i < lstwAcaoEmbarcada->count(); ++i)
        if (lstwAcaoEmbarcada->item(i)->data(Qt::UserRole).toUInt() == id) {
            // takeItem hands the row over to the caller, so it has to be deleted here.
            delete lstwAcaoEmbarcada->takeItem(i);
            return;
        }
}

void frmCadAcaoEmbarcada::btnEmbarcar_clicked()
{
    // Index 0 is the "Selecione..." entry and -1 an empty combo; neither names a vehicle.
    if (cboVeiculos->currentIndex() <= 0) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Veículo deve ser selecionado para a embarcação"));
        return;
    }
    QListWidgetItem* item = lstwAcaoEmbarcada->currentItem();
    if (!item) {
        conf->getApresentador().informacao(this, windowTitle(), tr("é necessario selecionar uma ação!"));
        return;
    }
    // The order refers to the action by its id, and an entry never saved has none.
    if (item->data(Qt::UserRole).toUInt() == 0) {
        conf->getApresentador().informacao(this, windowTitle(), tr("A ação embarcada deve ser salva antes de ser embarcada."));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja embarcar") + QStringLiteral(" \"") + item->text()
                             + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ') + cboVeiculos->currentText()
                             + QLatin1Char('?');
    if (!conf->getApresentador().perguntar(this, windowTitle(), pergunta))
        return;
    // Only the ids of the vehicle and the action are sent, so changes on the form that were not
    // saved are not part of the order.
    emit embarcarAcaoEmbarcada(this, cboVeiculos->currentData().toUInt(), item->data(Qt::UserRole).toUInt());
}

// Needs a vehicle but no current action: the order names the vehicle alone.
void frmCadAcaoEmbarcada::btnDesembarcar_clicked()
{
    if (cboVeiculos->currentIndex() <= 0) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja desembarcar a macro do veículo ") + QLatin1Char(' ')
                             + cboVeiculos->currentText() + QLatin1Char('?');
    if (!conf->getApresentador().perguntar(this, windowTitle(), pergunta))
        return;
    emit desembarcarAcaoEmbarcada(this, cboVeiculos->currentData().toUInt());
}

// The list and the vehicles go too: opened by the next login, the window shows none of this
// one's actions while its own list comes.
void frmCadAcaoEmbarcada::esvaziarSessao()
{
    sobrasSessao::esvaziar({lstwAcaoEmbarcada, cboVeiculos});
    // Comes after the list is emptied, because limpar() enables the macro tabs according to the
    // list's current row.
    limpar();
}
