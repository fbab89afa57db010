/*
 * Runs a window that edits named layouts, each spreading items over fifteen groups, and that puts
 * a layout on a vehicle or takes it off. Texts and object names come from a table, while derived
 * classes supply the requests and the candidate items. abrir() starts the loading; the answer with
 * the group names asks for the layouts, and selecting a layout asks for its detail, which fills
 * the group lists. Answers are matched by ticket before they are used. The group lists themselves
 * hold the layout being edited, and salvar() reads them back. Two flags tell adding and editing
 * from plain viewing.
 */
#include "ui/onboard/layoutgrupos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBox>
#include <QVBoxLayout>
#include <memory>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/focoinicial.h"
#include "ui/common/listascompletas.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "store/dadosveiculo.h"
#include "ui/onboard/auxiliaresembarcados.h"
#include "ui/onboard/frmselecaolistwidget.h"

namespace {
// The models passed to carregarVeiculos() when the vehicle combo is filled. embarcar() adds an
// extra note to its question for two of them, 15 and 18.
const QList<int> kModelos = {1, 8, 13, 22, 18, 15};

// The button is created without a parent; it gets one when the layout it is added to is installed
// on the window.
QPushButton* botao(const QString& objeto, const QString& texto, const char* icone = nullptr)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(objeto);
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QString::fromLatin1(icone)));
    return b;
}
}  // namespace

layoutGrupos::layoutGrupos(QWidget* parent, cliConf* conf, const tipo& t)
    : QDialog(parent), conf(conf), m_tipo(t)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Has to come before the rest of the constructor, which configures and connects the widgets
    // created here.
    montar();
    m_abertura = esperaAbertura::de(this, conf);
    for (QListWidget* l : qAsConst(m_listas)) {
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    embarcados::validarNome(edtNome);
    m_completas = new listasCompletas(this, conf);
    // The detail of the chosen layout and the copies of groups are tracked as separate kinds of
    // request, because losing one ends an edit and losing the other does not.
    m_completas->declarar(kDetalhe, listasCompletas::daEscolha);
    m_completas->declarar(kCopias, listasCompletas::daEscolha);
    m_completas->proteger({btnSalvar});
    // Without its detail an edit would save only what was added to it: it is given up. A group
    // whose copy did not come is simply not in the layout.
    connect(m_completas, &listasCompletas::perdida, this, [this](int l) {
        if (l == kCopias)
            m_completas->semPedido(kCopias);
        else if (emEdicao)
            voltarAVisualizacao();
    });
    // The chosen layout's groups load with each choice (and again for an edit, which only asks
    // them anew); meanwhile the layout is not saved, deleted or embarked, nor are items added,
    // copied or removed.
    m_escolha = m_abertura->escolha(lstwLayouts, {tabWidget},
                                    {btnSalvar, btnExcluir, btnEmbarcar, btnAdicionarItem, btnCopiar, btnExcluirItens});
    connect(lstwLayouts, &QListWidget::currentRowChanged, this, &layoutGrupos::layoutSelecionado);
    connect(btnAdicionar, &QPushButton::clicked, this, &layoutGrupos::adicionar);
    connect(btnEditar, &QPushButton::clicked, this, &layoutGrupos::editar);
    connect(btnExcluir, &QPushButton::clicked, this, &layoutGrupos::excluirOuCancelar);
    connect(btnSalvar, &QPushButton::clicked, this, &layoutGrupos::salvar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionarItem, &QPushButton::clicked, this, &layoutGrupos::adicionarItens);
    connect(btnCopiar, &QPushButton::clicked, this, &layoutGrupos::copiarGrupos);
    connect(btnExcluirItens, &QPushButton::clicked, this, &layoutGrupos::removerSelecionados);
    connect(btnEmbarcar, &QPushButton::clicked, this, &layoutGrupos::embarcar);
    connect(btnDesembarcar, &QPushButton::clicked, this, &layoutGrupos::desembarcar);
    limpar();
}

QString layoutGrupos::t(const char* texto) const
{
    // Looks the text up in the context named by the table, which is where QT_TRANSLATE_NOOP marked
    // it; tr() would search under another context and not find it.
    return QCoreApplication::translate(m_tipo.contexto, texto);
}

void layoutGrupos::montar()
{
    setObjectName(QString::fromLatin1(m_tipo.objeto));
    setWindowTitle(t(m_tipo.titulo));
    if (m_tipo.icone)
        setWindowIcon(QIcon(QStringLiteral(":/main/imagens/") + QString::fromLatin1(m_tipo.icone)));
    resize(613, 622);
    QFont fonte = font();
    fonte.setPointSize(7);
    setFont(fonte);

    auto* rotulo = new QLabel(t(m_tipo.rotuloLista));
    rotulo->setObjectName(QString::fromLatin1(m_tipo.objetoRotulo));
    lstwLayouts = new QListWidget;
    lstwLayouts->setObjectName(QString::fromLatin1(m_tipo.objetoLista));
    auto* listaLayouts = new QVBoxLayout;
    listaLayouts->addWidget(rotulo);
    listaLayouts->addWidget(lstwLayouts);
    btnAdicionar = botao(QStringLiteral("btnAdicionar"), tr("Adicionar"), "adicionar.png");
    btnEditar = botao(QStringLiteral("btnEditar"), tr("Editar"), "editar.png");
    btnExcluir = botao(QStringLiteral("btnExcluir"), tr("Excluir"), "excluir.png");
    btnSalvar = botao(QStringLiteral("btnSalvar"), tr("Salvar"), "salvar.png");
    btnFechar = botao(QStringLiteral("btnFechar"), tr("Fechar"), "fechar.png");
    auto* botoesLayout = new QVBoxLayout;
    for (QPushButton* b : {btnAdicionar, btnEditar, btnExcluir, btnSalvar, btnFechar})
        botoesLayout->addWidget(b);
    botoesLayout->addStretch();
    auto* superior = new QHBoxLayout;
    superior->addLayout(listaLayouts, 1);
    superior->addLayout(botoesLayout);

    auto* nome = new QHBoxLayout;
    auto* lblNome = new QLabel(tr("Nome:"));
    lblNome->setObjectName(QStringLiteral("lblNome"));
    edtNome = new QLineEdit;
    edtNome->setObjectName(QStringLiteral("edtNome"));
    nome->addWidget(lblNome);
    nome->addWidget(edtNome);

    tabWidget = new QTabWidget;
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    const char* const abas[3][2] = {{"tab15", QT_TR_NOOP("Grupos 1 a 5")},
                                    {"tab610", QT_TR_NOOP("Grupos 6 a 10")},
                                    {"tab115", QT_TR_NOOP("Grupos 11 a 15")}};
    for (int a = 0; a < 3; ++a) {
        auto* aba = new QWidget;
        aba->setObjectName(QString::fromLatin1(abas[a][0]));
        auto* caixa = new QToolBox;
        caixa->setObjectName(QString::fromLatin1(m_tipo.objetosToolbox[a]));
        caixa->setFrameShape(QFrame::NoFrame);
        for (int p = 0; p < 5; ++p) {
            // Groups are numbered from 1 across the tabs. With a = 1 and p = 2, n is 8: the page
            // is "pg08", its title ends in 08, and the list's name is the prefix followed by
            // "2_03", since that name counts within the tab.
            const int n = a * 5 + p + 1;
            auto* pagina = new QWidget;
            pagina->setObjectName(QStringLiteral("pg%1").arg(n, 2, 10, QLatin1Char('0')));
            auto* lista = new QListWidget;
            lista->setObjectName(QStringLiteral("%1%2_%3").arg(QString::fromLatin1(m_tipo.prefixoListas)).arg(a + 1).arg(p + 1, 2, 10, QLatin1Char('0')));
            auto* lp = new QVBoxLayout(pagina);
            lp->setContentsMargins(0, 0, 0, 0);
            lp->addWidget(lista);
            caixa->addItem(pagina, tr("Grupo %1").arg(n, 2, 10, QLatin1Char('0')));
            // Appended in group order, so group n sits at index n - 1.
            m_listas << lista;
        }
        auto* la = new QVBoxLayout(aba);
        la->addWidget(caixa);
        // QT_TR_NOOP above only marked the tab titles; this is where they are translated.
        tabWidget->addTab(aba, tr(abas[a][1]));
        m_toolboxes[a] = caixa;
    }
    btnAdicionarItem = botao(QString::fromLatin1(m_tipo.botoesItens[0][0]), t(m_tipo.botoesItens[0][1]));
    btnCopiar = botao(QString::fromLatin1(m_tipo.botoesItens[1][0]), t(m_tipo.botoesItens[1][1]));
    btnExcluirItens = botao(QString::fromLatin1(m_tipo.botoesItens[2][0]), t(m_tipo.botoesItens[2][1]));
    cmbVeiculos = new QComboBox;
    cmbVeiculos->setObjectName(QString::fromLatin1(m_tipo.objetoCombo));
    // Row 0 is a prompt and not a vehicle, which is why embarcar() and desembarcar() refuse any
    // index below 1.
    cmbVeiculos->addItem(tr("Selecione..."));
    btnEmbarcar = botao(QStringLiteral("btnEmbarcar"), tr("Embarcar"), "embarcar.png");
    btnDesembarcar = botao(QStringLiteral("btnDesembarcar"), tr("Desembarcar"), "desembarcar.png");
    auto* coluna = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnAdicionarItem, btnCopiar, btnExcluirItens, cmbVeiculos,
                                                      btnEmbarcar, btnDesembarcar})
        coluna->addWidget(w);
    coluna->addStretch();
    auto* inferior = new QHBoxLayout;
    inferior->addWidget(tabWidget, 1);
    inferior->addLayout(coluna);

    auto* v = new QVBoxLayout(this);
    v->addLayout(superior, 1);
    v->addLayout(nome);
    v->addLayout(inferior, 2);
}

bool layoutGrupos::meu(uint16_t ticket) const
{
    // The receiving methods test this first, so an answer to a request made by someone else
    // changes nothing in this window.
    return conf->getComando(ticket).solicitante == this;
}

int layoutGrupos::grupoVisivel() const
{
    // currentIndex() is -1 when there is no current tab, and qMax turns that into the first one.
    // The result counts from 1: tab 1 with page 2, both counted from 0, gives 1 * 5 + 2 + 1 = 8.
    const int aba = qMax(0, tabWidget->currentIndex());
    return aba * 5 + m_toolboxes[aba]->currentIndex() + 1;
}

// Goes back to group 1 and leaves the group lists empty and disabled, while the list of layouts
// stays usable. The name field, the edit flags and the buttons are not touched;
// voltarAVisualizacao() deals with those.
void layoutGrupos::limpar()
{
    tabWidget->setCurrentIndex(0);
    for (QToolBox* c : m_toolboxes)
        c->setCurrentIndex(0);
    lstwLayouts->setEnabled(true);
    for (QListWidget* l : qAsConst(m_listas)) {
        l->setEnabled(false);
        l->clear();
    }
}

void layoutGrupos::esvaziarSessao()
{
    limpar();
    voltarAVisualizacao();
    {
        // Clearing changes the current row, which would otherwise run layoutSelecionado() while
        // the window is being emptied.
        const QSignalBlocker b(lstwLayouts);
        lstwLayouts->clear();
    }
    embarcados::pararVeiculos(cmbVeiculos, conf);
    cmbVeiculos->clear();
    close();
}

// Switches two opposite sets of controls. btnExcluir is in neither, because it deletes while
// viewing and cancels while editing. The group lists are not here either: adicionar() and editar()
// enable them, and limpar() disables them.
void layoutGrupos::habilitarEdicao(bool edicao)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstwLayouts, btnAdicionar, btnEditar, btnFechar})
        w->setEnabled(!edicao);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSalvar, edtNome, tabWidget, btnAdicionarItem, btnCopiar,
                                                      btnExcluirItens})
        w->setEnabled(edicao);
}

void layoutGrupos::esvaziarListas()
{
    for (QListWidget* l : qAsConst(m_listas))
        l->clear();
}

void layoutGrupos::abrir()
{
    // A table whose right is 0 skips the access check altogether.
    if (m_tipo.direito && !embarcados::permitido(conf, m_tipo.direito, tr("Restrição de acesso")))
        return;
    if (!m_abertura->abrir())
        return;
    m_abertura->esperarPartes(3);  // the layouts, the items and their groups (the pick lists)
    const bool administrador = conf->getLoginAdministrador();
    // An administrator login gets no vehicle controls, only the editing of layouts.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbVeiculos, btnEmbarcar, btnDesembarcar})
        w->setVisible(!administrador);
    embarcados::carregarVeiculos(cmbVeiculos, conf, kModelos, m_tipo.classesExcluidas, {btnEmbarcar, btnDesembarcar});
    habilitarEdicao(false);
    // Both flags are reset before any request goes out, so an edit left from an earlier use of the
    // window does not carry over.
    emInclusao = emEdicao = false;
    pedirAbertura();
}

// The names come first; the window goes on loading its layouts.
void layoutGrupos::receberNomes(uint16_t ticket, const QStringList& nomes)
{
    if (!meu(ticket) || !m_abertura->aceita(ticket))
        return;
    // The names are used only when there is one for each group. With any other count the titles
    // stay as they were and a message is shown, but the layouts are still requested below.
    if (nomes.size() == kGrupos) {
        // i counts from 0: i = 7 sets page 2 of toolbox 1, which is group 8.
        for (int i = 0; i < kGrupos; ++i)
            m_toolboxes[i / 5]->setItemText(i % 5, tituloGrupo(i, nomes.at(i)));
    } else {
        conf->getApresentador().informacao(this, windowTitle(),
                                           m_tipo.traduzirErroNomes ? t(m_tipo.erroNomes)
                                                                    : QString::fromUtf8(m_tipo.erroNomes));
    }
    habilitarEdicao(false);
    emEdicao = false;
    {
        // Without the blocker the clearing would run layoutSelecionado() for rows that are going
        // away.
        const QSignalBlocker b(lstwLayouts);
        lstwLayouts->clear();
    }
    pedirLayouts();
}

void layoutGrupos::receberGrupos(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes)
{
    if (!meu(ticket) || !m_abertura->carregada(ticket))
        return;
    // Kept as parallel lists, ids and names at the same positions, for the pick list that
    // copiarGrupos() opens.
    m_idsGrupos = ids;
    m_nomesGrupos = nomes;
}

// Only notes that this part of the opening has arrived. The items are not kept here;
// adicionarItens() reads them from the store when it needs them.
void layoutGrupos::receberItens(uint16_t ticket)
{
    if (meu(ticket))
        m_abertura->carregada(ticket);
}

void layoutGrupos::receberLayouts(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids)
{
    if (!meu(ticket) || !m_abertura->carregada(ticket))
        return;
    // Signals stay off while the rows are replaced, so no detail is requested for a half-filled
    // list.
    lstwLayouts->blockSignals(true);
    lstwLayouts->clear();
    for (int i = 0; i < nomes.size(); ++i) {
        auto* item = new QListWidgetItem(nomes.at(i));
        item->setData(Qt::UserRole, ids.value(i));
        lstwLayouts->addItem(item);
    }
    lstwLayouts->blockSignals(false);
    esvaziarListas();
    // Going through -1 makes the move to row 0 a real change, so currentRowChanged fires and the
    // first layout's detail is requested even if row 0 was already current. With no layouts no row
    // becomes current and no detail is requested.
    lstwLayouts->setCurrentRow(-1);
    lstwLayouts->setCurrentRow(0);
}

void layoutGrupos::layoutSelecionado(int linha)
{
    limpar();
    // Done before the test on the row, so that a detail still on its way for the previous layout
    // is also given up when no row is selected.
    m_completas->escolher();
    if (linha < 0) {
        // No detail will be requested, so no answer would release the controls held during a
        // choice; they are released here.
        m_abertura->livre(m_escolha);
        return;
    }
    pedirDetalheDe(lstwLayouts->item(linha)->data(Qt::UserRole).toUInt());
}

// The lists are filled by this answer alone: an earlier one (the layout shown before an edit)
// is dropped rather than listed twice.
void layoutGrupos::pedirDetalheDe(uint32_t idLayout)
{
    m_completas->escolher();
    // The new choice starts without copies, so a copy asked for under the previous one does not
    // count as pending for it.
    m_completas->semPedido(kCopias);
    // The single request is made inside both wrappers, so each can link its ticket to the choice;
    // receberDetalhe() consults both before it accepts the answer.
    m_abertura->escolher(m_escolha, [&] { m_completas->pedir(kDetalhe, [&] { pedirDetalhe(idLayout); }); });
}

void layoutGrupos::adicionarItem(int grupo, const QString& nome, uint32_t id)
{
    auto* item = new QListWidgetItem(nome);
    item->setData(Qt::UserRole, id);
    QListWidget* l = listaGrupo(grupo);
    l->addItem(item);
    // NoUpdate makes the new row current without selecting it. If it were selected, the next
    // removerSelecionados() would delete it along with the rows the user picked.
    l->setCurrentItem(item, QItemSelectionModel::NoUpdate);
}

void layoutGrupos::receberDetalhe(uint16_t ticket, const QStringList& nomes, const QList<uint32_t>& ids,
                                  const QList<uint16_t>& grupos)
{
    // The order matters, since the later calls also record the arrival: a ticket that is not this
    // window's must stop at the first test.
    if (!meu(ticket) || !m_completas->chegou(ticket) || !m_abertura->carregada(m_escolha, ticket))
        return;
    // Painting is off while the rows go in, so a long layout is drawn once and not row by row.
    for (QListWidget* l : qAsConst(m_listas))
        l->setUpdatesEnabled(false);
    for (int i = 0; i < grupos.size(); ++i) {
        const int g = grupos.at(i);
        // A group number outside 1 to kGrupos has no list, so its item is skipped. nomes and ids
        // are read with value(), so a shorter list gives an empty name or id 0.
        if (g >= 1 && g <= kGrupos)
            adicionarItem(g, nomes.value(i), ids.value(i));
    }
    for (QListWidget* l : qAsConst(m_listas))
        l->setUpdatesEnabled(true);
    // habilitarEdicao(false) had disabled the tabs. They are enabled again so the groups can be
    // browsed while viewing; the lists inside stay disabled until an edit or a new layout enables
    // them.
    tabWidget->setEnabled(true);
    for (QToolBox* c : m_toolboxes)
        c->setEnabled(true);
}

uint32_t layoutGrupos::layoutAtual() const
{
    const QListWidgetItem* i = lstwLayouts->currentItem();
    // Returns 0 when nothing is selected, the same value salvar() sends for a new layout.
    return i ? i->data(Qt::UserRole).toUInt() : 0;
}

void layoutGrupos::adicionar()
{
    for (QListWidget* l : qAsConst(m_listas)) {
        l->setEnabled(true);
        l->clear();
    }
    habilitarEdicao(true);
    // A new layout has no detail to wait for. Pending answers for the layout shown until now are
    // given up, both kinds are marked as not requested, and the controls held by the choice are
    // released, so saving does not wait for an answer that will not come.
    m_completas->escolher();
    m_completas->semPedido(kDetalhe);
    m_completas->semPedido(kCopias);
    m_abertura->livre(m_escolha);
    emEdicao = false;
    emInclusao = true;
    btnExcluir->setText(tr("&Cancelar"));
    edtNome->setText(tr("*novo"));
    focoInicial::dar(edtNome);  // the placeholder name, typed over
}

void layoutGrupos::editar()
{
    if (!lstwLayouts->currentItem())
        return;
    habilitarEdicao(true);
    // Set before the detail is requested, because the handler for a lost answer returns to viewing
    // only when this flag is on.
    emEdicao = true;
    btnExcluir->setText(tr("&Cancelar"));
    edtNome->setText(lstwLayouts->currentItem()->text());
    edtNome->setFocus();
    // The lists are emptied here and filled again by the detail requested below, so the rows
    // already on show do not appear twice.
    for (QListWidget* l : qAsConst(m_listas)) {
        l->setEnabled(true);
        l->clear();
    }
    pedirDetalheDe(layoutAtual());
}

// Leaves editing without saving. The group lists end up empty and the current layout's row is
// unchanged, so nothing here requests its detail again; that happens with the next change of row.
void layoutGrupos::voltarAVisualizacao()
{
    habilitarEdicao(false);
    emInclusao = emEdicao = false;
    btnExcluir->setText(tr("E&xcluir"));
    esvaziarListas();
    for (int a = 2; a >= 0; --a)
        m_toolboxes[a]->setCurrentIndex(0);
    tabWidget->setCurrentIndex(0);
    edtNome->clear();
    lstwLayouts->setFocus();
}

void layoutGrupos::excluirOuCancelar()
{
    // The same button cancels during an add or an edit and deletes otherwise; the flags decide,
    // and its caption changes together with them.
    if (emInclusao || emEdicao) {
        voltarAVisualizacao();
        return;
    }
    const QListWidgetItem* atual = lstwLayouts->currentItem();
    if (!atual)
        return;
    if (conf->getApresentador().perguntar(this, windowTitle(),
                                          tr("Tem certeza que deseja excluir o seguinte layout? ") + QLatin1Char('\n') +
                                              atual->text()))
        pedirExcluir(layoutAtual());
    // Reached after yes and no alike: the layouts are requested again, and receberLayouts() then
    // selects the first one.
    m_abertura->recarregar();
    pedirLayouts();
    QDialog::show();
}

QSet<uint32_t> layoutGrupos::idsNoLayout() const
{
    // Gathers the ids of all groups and not just the visible one, so an item already placed
    // anywhere in the layout is not offered again.
    QSet<uint32_t> ids;
    for (const QListWidget* l : m_listas)
        for (int i = 0; i < l->count(); ++i)
            ids.insert(l->item(i)->data(Qt::UserRole).toUInt());
    return ids;
}

int layoutGrupos::grupoDoId(uint32_t id) const
{
    for (int g = 1; g <= kGrupos; ++g) {
        const QListWidget* l = listaGrupo(g);
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toUInt() == id)
                return g;
    }
    // Groups start at 1, so 0 can stand for an id that is in none of them.
    return 0;
}

// The pick list opens at once and fills from the store in slices; the items already in the
// layout are left out.
void layoutGrupos::adicionarItens()
{
    // Copied into the function below, which the loader calls while later slices are read. The
    // dialog is modal, so the layout does not change in the meantime.
    const QSet<uint32_t> usados = idsNoLayout();
    const fonteCandidatos fonte = candidatos();
    std::unique_ptr<frmSelecaoListWidget> escolha(new frmSelecaoListWidget(this));
    escolha->carregarDoArmazem(
        conf, fonte.lista,
        [usados, daLinha = fonte.daLinha](const QStringList& l) -> QListWidgetItem* {
            QString nome;
            uint32_t id = 0;
            // daLinha() has to run first, since it fills in the id that is then looked up.
            if (!daLinha(l, &nome, &id) || usados.contains(id))
                return nullptr;
            auto* item = new QListWidgetItem(nome);
            item->setData(Qt::UserRole, id);
            return item;
        },
        t(m_tipo.tituloEscolha));
    if (escolha->exec() != QDialog::Accepted)
        return;
    const int grupo = grupoVisivel();
    // New items are made from the text and id of the chosen ones, because the originals are
    // destroyed with the dialog when this method returns.
    for (QListWidgetItem* i : escolha->getItensSelecionados())
        adicionarItem(grupo, i->text(), i->data(Qt::UserRole).toUInt());
}

void layoutGrupos::copiarGrupos()
{
    std::unique_ptr<frmSelecaoListWidget> escolha(new frmSelecaoListWidget(this));
    escolha->carregarLista(m_nomesGrupos, m_idsGrupos, t(m_tipo.tituloEscolha));
    if (escolha->exec() != QDialog::Accepted)
        return;
    // One request goes out for each chosen group, and each answer comes separately to
    // receberItensDoGrupo().
    for (QListWidgetItem* i : escolha->getItensSelecionados())
        m_completas->pedir(kCopias, [&] { pedirItensDoGrupo(i->data(Qt::UserRole).toUInt()); });
}

void layoutGrupos::receberItensDoGrupo(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& nomes)
{
    // atual() is used here to test the ticket, and chegou() is called only further down, because
    // this method may put itself off and run again with the same ticket.
    if (!meu(ticket) || !m_completas->atual(ticket))
        return;
    // It may ask about each item: once the answer's read is over (the copy counts as pending).
    if (apresentadorAdiado::adiarSeLendo(this, [this, ticket, ids, nomes] { receberItensDoGrupo(ticket, ids, nomes); }))
        return;
    m_completas->chegou(ticket);
    // The target is the group on show when the answer is handled, not the one that was visible
    // when the copy was requested.
    const int alvo = grupoVisivel();
    for (int i = 0; i < ids.size(); ++i) {
        const uint32_t id = ids.at(i);
        const int k = grupoDoId(id);
        // The item is already in the layout. Keeping it skips this copy; moving it deletes the old
        // row first, so an id found in group 3 with group 8 as target ends up only in 8. The
        // search runs for each id after the previous ones were added, so an id repeated in one
        // answer brings up the question too.
        if (k != 0) {
            if (conf->getApresentador().escolher(this, windowTitle(), perguntaMover(nomes.value(i), k), tr("Manter"),
                                                 tr("Mover")))
                continue;
            QListWidget* l = listaGrupo(k);
            for (int j = 0; j < l->count(); ++j)
                if (l->item(j)->data(Qt::UserRole).toUInt() == id) {
                    // takeItem() only detaches the row and leaves its ownership to the caller,
                    // hence the delete. The loop ends at once because the removal shifts the later
                    // rows.
                    delete l->takeItem(j);
                    break;
                }
        }
        adicionarItem(alvo, nomes.value(i), id);
    }
}

// Only the selected items go, not every item that shares a selected one's name.
void layoutGrupos::removerSelecionados()
{
    // selectedItems() returns its own list of pointers, so it stays valid while the rows are
    // deleted; each item leaves the widget as it is destroyed.
    qDeleteAll(listaGrupo(grupoVisivel())->selectedItems());
}

void layoutGrupos::salvar()
{
    // While the detail or a copy is still pending the lists are incomplete, and saving them would
    // lose the items that have not arrived.
    if (!m_completas->completas())
        return;
    QList<uint32_t> ids;
    QList<uint16_t> grupos;
    for (int g = 1; g <= kGrupos; ++g) {
        const QListWidget* l = listaGrupo(g);
        for (int i = 0; i < l->count(); ++i) {
            ids << l->item(i)->data(Qt::UserRole).toUInt();
            // Both lists grow together, one entry for each item: ids 7 and 9 in group 2 and id 4
            // in group 5 give {7, 9, 4} and {2, 2, 5}.
            grupos << uint16_t(g);
        }
    }
    if (ids.isEmpty()) {
        conf->getApresentador().informacao(this, windowTitle(), t(m_tipo.nadaParaSalvar));
        return;
    }
    // simplified() strips the surrounding blanks, so a name made only of spaces counts as empty.
    if (edtNome->text().simplified().isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
        edtNome->setFocus();
        return;
    }
    // Must come before voltarAVisualizacao(), which clears both the name field and the emEdicao
    // flag read here. Id 0 asks for a new layout, any other for a change to the selected one.
    pedirSalvar(emEdicao ? layoutAtual() : 0, edtNome->text(), ids, grupos);
    voltarAVisualizacao();
    m_abertura->recarregar();
    pedirLayouts();
    QDialog::show();
}

void layoutGrupos::embarcar()
{
    if (cmbVeiculos->currentIndex() < 1) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Você deve selecionar um veí­culo para embarcar!"));
        return;
    }
    if (!lstwLayouts->currentItem())
        return;
    // The vehicle's record is needed for its model, which decides on the note below, and for the
    // id that goes into the request.
    const dadosVeiculo v = conf->getVeiculo(embarcados::veiculoAtual(cmbVeiculos));
    QString pergunta = t(m_tipo.perguntaEmbarque).arg(lstwLayouts->currentItem()->text(), cmbVeiculos->currentText());
    if (v.getVeiEquipModelo() == 15 || v.getVeiEquipModelo() == 18)
        pergunta += t(m_tipo.notaEmbarque);
    if (conf->getApresentador().perguntar(this, windowTitle(), pergunta))
        pedirEmbarque(v.getVeioid(), layoutAtual());
}

// Without a vehicle nothing is sent (a vehicle id 0 would reach the service).
void layoutGrupos::desembarcar()
{
    if (cmbVeiculos->currentIndex() < 1) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Você deve selecionar um veí­culo para desembarcar!"));
        return;
    }
    // The request carries only the vehicle, so no layout has to be selected.
    if (conf->getApresentador().perguntar(this, windowTitle(), t(m_tipo.perguntaDesembarque).arg(cmbVeiculos->currentText())))
        pedirDesembarque(embarcados::veiculoAtual(cmbVeiculos));
}
