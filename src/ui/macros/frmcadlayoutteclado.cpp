/*
 * Edits keyboard layouts in a dialog: a name, a column of messages, a column of defects and a
 * column of read-only preset keys beside their pictures. Choosing an entry in the list clears the
 * editor and asks for that layout's detail, and the answer fills the rows. Requests leave as
 * signals carrying this window, and the answers come back with a ticket that is checked before
 * anything is touched. A save sends all the rows at once, and its answer makes the window read the
 * list again. The base window supplies the list, the buttons, the name field and the shared steps
 * for choosing, deleting and embarking.
 */
#include "ui/macros/frmcadlayoutteclado.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "core/cliconf.h"
#include "ui/common/esperaresposta.h"
#include "base/sdebug.h"
#include "store/dadosveiculo.h"
#include "ui/common/arearolavel.h"

namespace {
constexpr uint64_t kDireito = 0x4;

// What a cleared layout offers: the first messages and the five preset keys, the terminal's
// texts (never translated).
const char* const kMensagensPadrao[] = {"INICIO DE VIAGEM", "FIM DE VIAGEM", "REINICIO DE VIAGEM", "PERNOITE"};
// Entry i belongs to preset row i: the constructor and limpar() index this table up to
// kPreConfiguradas, so it needs at least that many entries, in row order.
const struct {
    const char* texto;
    const char* figura;
} kPreConfiguradasPadrao[] = {
    {"ACIDENTE NA VIA", "td40_acidente_na_via.png"},
    {"ACIDENTE COM VEICULOS", "td40_acidente_com_veiculos.png"},
    {"CONFIRMAR PEDIDO DE COMUNICACAO", "td40_confirmar_pedido_comunicao.png"},
    {"ACEITAR MENSAGEM", "td40_aceitar_mensagem.png"},
    {"REJEITAR MENSAGEM", "td40_rejeitar_mensagem.png"},
};

// The validator restrains typing only: setText() bypasses it, so a text from the service can hold
// characters the user could not enter. The parent must already hang from the dialog, because
// window() climbs the parents to find the validator's owner.
QLineEdit* campo(QWidget* pai, const QString& nome, bool validado)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaxLength(frmCadLayoutTeclado::kTamTexto);
    if (validado)
        e->setValidator(janelaLayoutTerminal::validadorTexto(pai->window()));
    return e;
}

// One column of rows under its heading, closed by a stretch.
QFrame* coluna(QWidget* pai, const QString& titulo, const QString& prefixo, int linhas, QList<QLineEdit*>* campos)
{
    auto* f = new QFrame(pai);
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(titulo, f));
    // Counting starts at 1 for the object names: index 0 of the list is the field whose name ends
    // in 1.
    for (int i = 1; i <= linhas; ++i) {
        *campos << campo(f, prefixo + QString::number(i), true);
        l->addWidget(campos->last());
    }
    l->addStretch();
    return f;
}
}  // namespace

frmCadLayoutTeclado::frmCadLayoutTeclado(QWidget* parent, cliConf* conf)
    : janelaLayoutTerminal(parent, conf, tr("Cadastro de Layout de Teclados"), tr("Lista de Layouts de Teclado:"),
                           kDireito, false)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    // The editor scrolls on a short screen; it opens whole where there is room.
    auto* rolagem = new areaRolavel(this);
    rolagem->setWidget(montarEditor());
    corpo->addWidget(rolagem, 1);
    declararDetalhe(rolagem);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutTeclado::adicionar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutTeclado::excluir);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutTeclado::salvar);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutTeclado::embarcar);
    connect(lista, &QListWidget::currentItemChanged, this, &frmCadLayoutTeclado::layoutSelecionado);
    // Last, because limpar() indexes the rows that montarEditor() creates; on empty lists at()
    // would be out of range.
    limpar();
}

frmCadLayoutTeclado::~frmCadLayoutTeclado() = default;

// The name over three columns; the preset rows line up with the first five messages.
QWidget* frmCadLayoutTeclado::montarEditor()
{
    // Parented to the dialog from the start, so that window() inside campo() reaches the dialog
    // and not this frame.
    auto* quadro = new QFrame(this);
    quadro->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(quadro);
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome:"), quadro));
    linhaNome->addWidget(nome);
    l->addLayout(linhaNome);

    auto* colunas = new QHBoxLayout;
    colunas->addWidget(coluna(quadro, tr("Mensagens:"), QStringLiteral("ledtMensagem"), kMensagens, &mensagens), 2);
    colunas->addWidget(coluna(quadro, tr("Defeito:"), QStringLiteral("ledtDefeito"), kDefeitos, &defeitos), 2);
    auto* pre = new QFrame(quadro);
    auto* g = new QGridLayout(pre);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(tr("Pré-configurada:"), pre), 0, 0, 1, 2);
    for (int i = 0; i < kPreConfiguradas; ++i) {
        // The picture is fixed to the row: a preset text that arrives from the service changes the
        // field beside it, never the picture.
        auto* figura = new QLabel(pre);
        figura->setPixmap(QPixmap(QStringLiteral(":/main/imagens/") + QLatin1String(kPreConfiguradasPadrao[i].figura)));
        QLineEdit* e = campo(pre, QStringLiteral("ledtPreConfigurada%1").arg(i + 1), false);
        e->setReadOnly(true);
        // The preset texts read whole.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString::fromLatin1(kPreConfiguradasPadrao[i].texto))
                           + 3 * e->fontMetrics().averageCharWidth());
        preConfiguradas << e;
        g->addWidget(figura, i + 1, 0);
        g->addWidget(e, i + 1, 1);
    }
    // Empty rows as tall as a field fill the grid down to the last message row, and the stretch
    // goes to the row after it. Without them the presets would not keep the height of the messages
    // beside them.
    for (int i = kPreConfiguradas + 1; i <= kMensagens; ++i) {
        auto* vazio = new QWidget(pre);
        vazio->setFixedHeight(nome->sizeHint().height());
        g->addWidget(vazio, i, 1, 1, 2);
    }
    g->setRowStretch(kMensagens + 1, 1);
    colunas->addWidget(pre, 2);
    l->addLayout(colunas);
    return quadro;
}

// One text for each field, in row order, with empty ones kept: the position in the list is what
// ties a text to its row.
QStringList frmCadLayoutTeclado::textos(const QList<QLineEdit*>& campos)
{
    QStringList r;
    for (const QLineEdit* e : campos)
        r << e->text();
    return r;
}

// A text from the service is cut to what a row holds, and shown from its start (a row
// narrower than it shows the rest in its tool tip).
void frmCadLayoutTeclado::preencher(const QList<QLineEdit*>& campos, const QStringList& textos)
{
    // Runs over the fields, not the texts: value(i) gives an empty string past the end, so a short
    // list blanks the remaining rows and extra texts are ignored. With three texts, the fourth row
    // and those after it are emptied.
    for (int i = 0; i < campos.size(); ++i) {
        campos.at(i)->setText(textos.value(i).left(kTamTexto));
        campos.at(i)->setCursorPosition(0);
    }
}

void frmCadLayoutTeclado::limpar()
{
    nome->clear();
    for (QLineEdit* e : mensagens + defeitos)
        e->clear();
    // Only the first four messages get a default; from the fifth on they stay blank, as do all the
    // defects.
    for (int i = 0; i < int(std::size(kMensagensPadrao)); ++i)
        mensagens.at(i)->setText(QString::fromLatin1(kMensagensPadrao[i]));
    for (int i = 0; i < kPreConfiguradas; ++i)
        preConfiguradas.at(i)->setText(QString::fromLatin1(kPreConfiguradasPadrao[i].texto));
}

void frmCadLayoutTeclado::show()
{
    SLOG(LOG_ES, " %s\n", "show()");
    // When abrir() refuses, nothing is cleared or requested.
    if (!abrir())
        return;
    limpar();
    emit getLayoutTeclado(this);
    QList<QPair<QString, uint32_t>> v;
    // The vehicle choice is refilled from the configuration at each opening, each plate paired
    // with the id that embarking sends.
    for (const dadosVeiculo& d : conf->getVeiculosTD40())
        v << qMakePair(d.getVeiplaca(), d.getVeioid());
    preencherVeiculos(v);
}

void frmCadLayoutTeclado::getLayoutTecladoOk(uint16_t ticket, const QList<uint32_t>& lateoids,
                                             const QStringList& latenomes)
{
    if (!meu(ticket))
        return;
    SLOG(LOG_ES, " %s\n", "getLayoutTecladoOk() continuando");
    receberLista(ticket, lateoids, latenomes);
}

void frmCadLayoutTeclado::layoutSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    // Cleared before the null check, so losing the selection also empties the editor, and the rows
    // of the previous layout do not stay under the new choice while its detail is on the way.
    limpar();
    if (!current)
        return;
    const uint32_t id = idAtual();
    // The lambda holds id by reference, so it is valid only until this method returns.
    pedirDetalhe(id, [&] { emit getDetalhesLayoutTeclado(this, id); });
    // Id 0 marks an entry that has no stored layout yet; its name exists only as the text in the
    // list.
    if (id == 0)
        nome->setText(current->text());
}

// Only the detail of the entry chosen last is applied; one of another shape changes only the
// name.
void frmCadLayoutTeclado::getDetalhesLayoutTecladoOk(uint16_t ticket, const QString& latenome,
                                                     const QStringList& lstlatemens, const QStringList& lstlatedef,
                                                     const QStringList& lstlatepreconf)
{
    // The order matters: detalheChegou() is consulted only for a ticket that belongs to this
    // window.
    if (!meu(ticket) || !detalheChegou(ticket))
        return;
    nome->setText(latenome);
    // Only the number of messages decides. Defects and presets are not counted, and where their
    // lists are short preencher() leaves blanks.
    if (lstlatemens.size() != kMensagens)
        return;
    preencher(mensagens, lstlatemens);
    preencher(defeitos, lstlatedef);
    preencher(preConfiguradas, lstlatepreconf);
}

void frmCadLayoutTeclado::adicionar()
{
    limpar();
    adicionarNovo();
}

// Rows go as typed, blanks included.
void frmCadLayoutTeclado::salvar()
{
    // nomeParaSalvar() fills n and answers whether the save may go on; on false nothing is sent.
    QString n;
    if (!nomeParaSalvar(&n))
        return;
    guardarEscolha();
    // The preset texts go along although they cannot be edited, so those received from the service
    // are sent back as shown. For a new entry the id is 0.
    emit atualizarLayoutTeclado(this, idAtual(), n, textos(mensagens), textos(defeitos), textos(preConfiguradas));
}

void frmCadLayoutTeclado::atualizarLayoutTecladoOk(uint16_t ticket, uint32_t id)
{
    if (!meu(ticket))
        return;
    if (!isVisible())
        return;  // closed meanwhile: a late answer changes nothing
    // The id comes from the answer, not from the list, since a layout saved for the first time was
    // sent with 0. It is noted before the list is requested again.
    guardarEscolha(id);
    limpar();
    recarregar();
    emit getLayoutTeclado(this);
}

void frmCadLayoutTeclado::excluir()
{
    if (!confirmarExclusao())
        return;
    // The id to delete is handed in by excluirAtual(), so the lambda does not read the selection
    // itself.
    excluirAtual(53, [this](uint32_t id) { emit excluirLayoutTeclado(this, id); });
}

void frmCadLayoutTeclado::embarcar()
{
    // Filled by confirmarEmbarque(); the 0 is never sent unless that call returns true and leaves
    // it there.
    uint32_t veioid = 0;
    if (confirmarEmbarque(&veioid))
        emit embarcarLayoutTeclado(this, veioid, idAtual());
}
