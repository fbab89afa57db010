/*
 * Edits AVL text layouts on top of a shared terminal-layout window that supplies the list, the
 * name field and the buttons. Opening clears the editor and requests the list; choosing an entry
 * requests its detail, which fills the name and the 64 lines. Requests leave as signals carrying
 * this window, and answers return with a ticket that is checked before anything is changed. After
 * a successful save the list is requested again.
 */
#include "ui/macros/frmcadlayoutavl.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/esperaresposta.h"
#include "base/sdebug.h"

namespace {
constexpr uint64_t kDireito = 0x400;
}  // namespace

frmCadLayoutAvl::frmCadLayoutAvl(QWidget* parent, cliConf* conf)
    : janelaLayoutTerminal(parent, conf, tr("Cadastro de Layout AVL"), tr("Lista de Layouts AVL:"), kDireito, true)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    // The name and the lines: what a layout's detail fills.
    auto* editor = new QWidget(this);
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(tr("Nome:"), editor));
    // The name field and the buttons are members of the base class, which must have created them
    // before this body runs.
    linhaNome->addWidget(nome);
    auto* colunaEditor = new QVBoxLayout(editor);
    colunaEditor->setContentsMargins(0, 0, 0, 0);
    colunaEditor->addLayout(linhaNome);
    colunaEditor->addWidget(montarLinhas(editor), 1);
    corpo->addWidget(editor, 2);
    declararDetalhe(editor);
    setMinimumSize(520, 480);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLayoutAvl::adicionar);
    connect(btnEmbarcar, &QPushButton::clicked, this, &frmCadLayoutAvl::embarcar);
    connect(btnDesembarcar, &QPushButton::clicked, this, &frmCadLayoutAvl::desembarcar);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadLayoutAvl::salvar);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLayoutAvl::excluir);
    connect(lista, &QListWidget::currentItemChanged, this, &frmCadLayoutAvl::itemSelecionado);
}

frmCadLayoutAvl::~frmCadLayoutAvl() = default;

// 64 numbered lines in a scrolling frame.
QWidget* frmCadLayoutAvl::montarLinhas(QWidget* pai)
{
    auto* area = new QScrollArea(pai);
    area->setWidgetResizable(true);
    auto* quadro = new QFrame(area);
    auto* g = new QGridLayout(quadro);
    for (int i = 0; i < kLinhas; ++i) {
        auto* e = new QLineEdit(quadro);
        e->setObjectName(QStringLiteral("ledtLinha%1").arg(i + 1));
        e->setMaxLength(kTamLinha);
        e->setValidator(validadorTexto(this));
        // The position in this list is the line number less one. Loading and saving both rely on
        // it, so the fields must be appended in display order.
        linhas << e;
        g->addWidget(new QLabel(QString::number(i + 1), quadro), i, 0);
        g->addWidget(e, i, 1);
    }
    area->setWidget(quadro);
    return area;
}

void frmCadLayoutAvl::limpar()
{
    nome->clear();
    for (QLineEdit* e : qAsConst(linhas))
        e->clear();
}

void frmCadLayoutAvl::show()
{
    SLOG(LOG_ES, " %s\n", "show()");
    // This slot hides QWidget::show(), which is not virtual: a call through a QWidget pointer
    // would skip the opening check and the requests.
    if (!abrir())
        return;
    limpar();
    emit getLayoutAvl(this);
    QList<QPair<QString, uint32_t>> v;
    // Column 2 of a row is the text and column 0 the id. A row too short for either yields an
    // empty text or id 0 instead of failing.
    for (const QStringList& r : conf->getVeiculosLayoutAvl())
        v << qMakePair(r.value(2), r.value(0).toUInt());
    preencherVeiculos(v);
}

void frmCadLayoutAvl::getLayoutAvlOk(uint16_t ticketAtual, const QList<uint32_t>& oids, const QStringList& nomes,
                                     const QStringList& logins)
{
    if (!meu(ticketAtual))
        return;
    SLOG(LOG_ES, " %s\n", "getLayoutAvlOk() continuando");
    QStringList textos;
    // The ids set the number of entries; a missing name or login becomes an empty text.
    for (int i = 0; i < oids.size(); ++i)
        textos << logins.value(i) + QStringLiteral(": ") + nomes.value(i);
    receberLista(ticketAtual, oids, textos);
}

void frmCadLayoutAvl::itemSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    // Cleared before the request, so the former layout's lines are not shown under the newly
    // chosen entry while its detail is on the way.
    limpar();
    if (!current)
        return;
    const uint32_t id = idAtual();
    // The callback captures the local id by reference, so it must run before this method returns.
    pedirDetalhe(id, [&] { emit getDetalheLayoutAvl(this, id); });
    if (id == 0)
        nome->setText(current->text());
}

// Only the detail of the entry chosen last is applied; one of another length changes only
// the name.
void frmCadLayoutAvl::getDetalheLayoutAvlOk(uint16_t ticketAtual, const QString& n, const QStringList& lsttodas)
{
    if (!meu(ticketAtual) || !detalheChegou(ticketAtual))
        return;
    nome->setText(n);
    if (lsttodas.size() != kLinhas)
        return;
    // Trimming comes before cutting, so outer spaces use up none of the 80 characters: three
    // spaces followed by 80 letters keep all 80 letters.
    for (int i = 0; i < kLinhas; ++i)
        linhas.at(i)->setText(lsttodas.at(i).trimmed().left(kTamLinha));
}

void frmCadLayoutAvl::adicionar()
{
    limpar();
    adicionarNovo();
}

void frmCadLayoutAvl::salvar()
{
    QString n;
    if (!nomeParaSalvar(&n))
        return;
    QStringList textos;
    for (const QLineEdit* e : qAsConst(linhas))
        textos << e->text().trimmed();
    guardarEscolha();
    emit insLayoutAvl(this, idAtual(), n, textos);
}

void frmCadLayoutAvl::insLayoutAvlOk(uint16_t ticketAtual, uint32_t id)
{
    if (!meu(ticketAtual))
        return;
    if (!isVisible())
        return;  // closed meanwhile: a late answer changes nothing
    // The id from the answer is handed over before the list is requested again, because a layout
    // just created had no id of its own until now.
    guardarEscolha(id);
    limpar();
    recarregar();
    emit getLayoutAvl(this);
}

void frmCadLayoutAvl::excluir()
{
    if (!confirmarExclusao())
        return;
    // The request sits in a callback and uses the id passed to it, not the entry that happens to
    // be current when it runs.
    excluirAtual(116, [this](uint32_t id) { emit delLayoutAvl(this, id); });
}

void frmCadLayoutAvl::embarcar()
{
    // The confirmation fills in the vehicle id, which is used only when it returns true.
    uint32_t veioid = 0;
    if (confirmarEmbarque(&veioid))
        emit embarcarLayoutAvl(this, veioid, idAtual());
}

void frmCadLayoutAvl::desembarcar()
{
    uint32_t veioid = 0;
    if (confirmarDesembarque(tr("Desembarcar layout AVL"), &veioid))
        emit desembarcarLayoutAvl(this, veioid);
}
