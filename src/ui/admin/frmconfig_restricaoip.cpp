// The settings dialog's IP-restriction profiles: a profile's name, its allowed IPv4 addresses
// and the logins bound to it, all kept by the service. The tab moves between six states:
// 0 idle, 1 new, 2 edit, 3 saved, 4 profile shown, 5 cancelled. A profile is saved or its
// logins bound only once the chosen profile's addresses and logins are both in.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "ui/admin/frameiprestricao.h"
#include "ui/admin/frmconfig.h"
#include "ui/admin/qdtable.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/listascompletas.h"
#include "ui_frmconfig.h"

namespace {
// The button captions are compared as they stand: never translated.
const QString kNovo = QStringLiteral("Novo");
const QString kSalvar = QStringLiteral("Salvar");
const QString kExcluir = QStringLiteral("Excluir");
const QString kEditar = QStringLiteral("Editar");
const QString kCancelar = QStringLiteral("Cancelar");
// These keys name the two lists in every call to m_listasPerfil, so a request, its arrival and the
// completeness test all speak of the same list.
enum listaPerfil { kIps, kLogins };
}  // namespace

// The other methods of the tab use the widgets made here without a null test, so this has to run
// before any of them. The tab starts as state 0 looks, with Novo and the profile box showing and
// the rest hidden.
void frmConfig::montarRestricaoIp()
{
    QWidget* aba = ui->tabRestringirIP;
    // The cast is unchecked: the form has to give this tab a vertical layout. The loop empties it,
    // and deleting an item does not delete a widget it may hold.
    auto* externo = static_cast<QVBoxLayout*>(aba->layout());
    while (QLayoutItem* item = externo->takeAt(0))
        delete item;
    auto* grade = new QGridLayout;
    grade->setObjectName(QStringLiteral("gridLayout_3"));
    externo->addLayout(grade);

    m_cabecalhoPerfil = new QFrame(aba);
    m_cabecalhoPerfil->setObjectName(QStringLiteral("frame"));
    m_cabecalhoPerfil->setFrameShape(QFrame::StyledPanel);
    m_cabecalhoPerfil->setFrameShadow(QFrame::Raised);
    auto* cab = new QHBoxLayout(m_cabecalhoPerfil);
    auto* rotulo = new QLabel(tr("Perfil:"), m_cabecalhoPerfil);
    rotulo->setObjectName(QStringLiteral("label_3"));
    cbPerfil = new QComboBox(m_cabecalhoPerfil);
    cbPerfil->setObjectName(QStringLiteral("cbPerfil"));
    cbPerfil->setMinimumWidth(200);
    pushButtonA = new QPushButton(kNovo, m_cabecalhoPerfil);
    pushButtonA->setObjectName(QStringLiteral("pushButtonA"));
    pushButtonB = new QPushButton(kEditar, m_cabecalhoPerfil);
    pushButtonB->setObjectName(QStringLiteral("pushButtonB"));
    for (QPushButton* b : {pushButtonA, pushButtonB}) {
        b->setMaximumWidth(60);
        // Inside a dialog a push button is auto-default, so Enter in the name field could press
        // one of these.
        b->setAutoDefault(false);
    }
    labelNomePerfil = new QLabel(tr("Nome: "), m_cabecalhoPerfil);
    labelNomePerfil->setObjectName(QStringLiteral("labelNomePerfil"));
    lineEditNomePerfil = new QLineEdit(m_cabecalhoPerfil);
    lineEditNomePerfil->setObjectName(QStringLiteral("lineEditNomePerfil"));
    cab->addWidget(rotulo);
    cab->addWidget(cbPerfil);
    cab->addWidget(pushButtonA);
    cab->addWidget(pushButtonB);
    cab->addWidget(labelNomePerfil);
    cab->addWidget(lineEditNomePerfil, 1);
    grade->addWidget(m_cabecalhoPerfil, 0, 0);

    ips_permitidos = new QLabel(tr("IP's permitidos"), aba);
    ips_permitidos->setObjectName(QStringLiteral("ips_permitidos"));
    grade->addWidget(ips_permitidos, 1, 0);

    scrollArea = new QScrollArea(aba);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Made without a parent because setWidget, below, hands it to the scroll area.
    auto* conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("scrollAreaIP"));
    auto* envoltorio = new QVBoxLayout(conteudo);
    // Holds address rows and nothing else. The stretch that pushes them to the top sits in the
    // outer layout, so count() here is the number of rows, which removerIpRestricao relies on.
    m_layoutIps = new QVBoxLayout;
    envoltorio->addLayout(m_layoutIps);
    envoltorio->addStretch();
    scrollArea->setWidget(conteudo);
    grade->addWidget(scrollArea, 2, 0);

    auto* logins = new QVBoxLayout;
    logins->setObjectName(QStringLiteral("verticalLayoutLogins"));
    lblLogin = new QLabel(tr("Selecione os Logins Permitidos"), aba);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    m_gradeLogins = new QDTable(aba);
    m_gradeLogins->setObjectName(QStringLiteral("tblLoginsRestricao"));
    m_gradeLogins->setColumnCount(4);
    // Needs the column count set first: header labels go only to columns that exist.
    limparGradeLogins();
    const int larguras[] = {10, 120, 260, 10};
    for (int c = 0; c < 4; ++c)
        m_gradeLogins->setColumnWidth(c, larguras[c]);
    // The hidden columns still carry data: column 0 is the login's id, read back by
    // listaLoginsSelecionados, and column 3 decides which rows carregarLoginsRestricao selects.
    m_gradeLogins->hideColumn(0);
    m_gradeLogins->hideColumn(3);
    // The selection is itself the data: the selected rows are the logins sent by
    // on_btnVincular_clicked, and a click switches one row without dropping the others.
    m_gradeLogins->setSelectionMode(QAbstractItemView::MultiSelection);
    m_gradeLogins->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_gradeLogins->setEditTriggers(QAbstractItemView::NoEditTriggers);
    logins->addWidget(lblLogin);
    logins->addWidget(m_gradeLogins);
    grade->addLayout(logins, 3, 0);

    frameVincular = new QFrame(aba);
    frameVincular->setObjectName(QStringLiteral("frameVincular"));
    frameVincular->setFrameShape(QFrame::StyledPanel);
    frameVincular->setFrameShadow(QFrame::Raised);
    auto* vinc = new QHBoxLayout(frameVincular);
    auto* btnVincular = new QPushButton(QIcon(QStringLiteral(":/main/imagens/conectado.png")),
                                        tr("Atualizar Logins Permitidos"), frameVincular);
    btnVincular->setObjectName(QStringLiteral("btnVincular"));
    btnVincular->setToolTip(tr("Atualiza a vinculação do(s) login(s) ao perfil."));
    btnVincular->setAutoDefault(false);
    vinc->addStretch();
    vinc->addWidget(btnVincular);
    grade->addWidget(frameVincular, 4, 0);

    widgetSpacer = new QWidget(aba);
    widgetSpacer->setObjectName(QStringLiteral("widgetSpacer"));
    auto* espaco = new QVBoxLayout(widgetSpacer);
    espaco->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grade->addWidget(widgetSpacer, 5, 0);
    // distribuirAlturaPerfil addresses this grid by row number: 2 for the addresses, 3 for the
    // logins, 5 for the spacer. Moving one of them here means changing it there too.
    m_gradeIp = grade;

    lineEditNomePerfil->hide();
    labelNomePerfil->hide();
    scrollArea->hide();
    connect(pushButtonA, &QPushButton::clicked, this, &frmConfig::novoPerfil);
    connect(pushButtonB, &QPushButton::clicked, this, &frmConfig::editarPerfil);
    // activated comes only from the operator's choice, not from setCurrentIndex. State 0 and a
    // refreshed list can therefore move the box without requesting the addresses and logins again.
    connect(cbPerfil, QOverload<int>::of(&QComboBox::activated), this, &frmConfig::on_cbPerfil_activated);
    connect(btnVincular, &QPushButton::clicked, this, &frmConfig::on_btnVincular_clicked);
    for (QWidget* w : std::initializer_list<QWidget*>{ips_permitidos, lblLogin, m_gradeLogins, frameVincular})
        w->hide();
    pushButtonB->hide();
    // Reads which widgets are hidden, so it comes after the hide() calls above and after m_gradeIp
    // is set.
    distribuirAlturaPerfil();
    m_listasPerfil = new listasCompletas(this, conf);
    m_listasPerfil->declarar(kIps, listasCompletas::daEscolha);
    m_listasPerfil->declarar(kLogins, listasCompletas::daEscolha);
    m_listasPerfil->proteger({pushButtonA, btnVincular});
    connect(m_listasPerfil, &listasCompletas::perdida, this, [this] {
        limparIpsRestricao();
        limparGradeLogins();
    });
    // The chosen profile's addresses and logins load with each choice.
    m_esperaPerfil = esperaAbertura::de(this, conf);
    m_escolhaPerfil = m_esperaPerfil->escolha(cbPerfil, {scrollArea, m_gradeLogins},
                                              {pushButtonA, pushButtonB, btnVincular});
}

// Tells the answers to this dialog's own requests, by the requester recorded with the ticket, from
// those another requester asked for.
bool frmConfig::meu(uint16_t ticket) const
{
    return conf->getComando(ticket).solicitante == this;
}

// Gives 0 when no profile is chosen: "Selecione..." carries no data, and neither does an empty
// box. The ids are stored as text, so "17" is read as 17.
uint32_t frmConfig::perfilEscolhido() const
{
    return cbPerfil->currentData().toUInt();
}

// clear() drops the header labels along with the cells, hence the labels set again at the end.
void frmConfig::limparGradeLogins()
{
    m_gradeLogins->clear();
    m_gradeLogins->setRowCount(0);
    m_gradeLogins->setHorizontalHeaderLabels({tr("logoid"), tr("Login"), tr("Nome"), tr("peroid")});
}

// States 3 and 5 are only passed through: they tidy up and call this method again, ending in 4
// after an edit and in 0 after a new profile. The button captions set here also decide what
// novoPerfil and editarPerfil do, so a state and its captions have to change together.
void frmConfig::alterarEstadoPerfil(int estado)
{
    // Has to be stored before the switch, since states 3 and 5 choose their way out by the state
    // just left.
    estadoPerfilAnterior = estadoPerfil;
    estadoPerfil = estado;
    const auto mostrar = [](std::initializer_list<QWidget*> ws, bool v) {
        for (QWidget* w : ws)
            w->setVisible(v);
    };
    switch (estado) {
    case 0:
        // No profile: nothing of one is sent.
        m_esperaPerfil->livre(m_escolhaPerfil);
        m_listasPerfil->escolher();
        m_listasPerfil->semPedido(kIps);
        m_listasPerfil->semPedido(kLogins);
        // Going idle also asks for the profile list again, which is how the box catches up after a
        // profile is added or removed.
        emit getPerfilRestricao(this);
        pushButtonA->setText(kNovo);
        pushButtonB->hide();
        widgetSpacer->show();
        mostrar({lblLogin, frameVincular, m_gradeLogins, labelNomePerfil, lineEditNomePerfil, scrollArea,
                 ips_permitidos},
                false);
        lineEditNomePerfil->clear();
        limparGradeLogins();
        // With the first item current perfilEscolhido gives 0, so a list arriving afterwards
        // leaves "Selecione..." showing.
        cbPerfil->setCurrentIndex(0);
        cbPerfil->setEnabled(true);
        break;
    // Editing differs from a new profile only in the name filled in. For a new one the field is
    // already empty, because states 0, 3 and 5 clear it.
    case 2:
        lineEditNomePerfil->setText(cbPerfil->currentText());
        Q_FALLTHROUGH();
    case 1:
        pushButtonA->setText(kSalvar);
        pushButtonB->setText(kCancelar);
        mostrar({labelNomePerfil, ips_permitidos, lineEditNomePerfil, scrollArea, cbPerfil, pushButtonB,
                 widgetSpacer},
                true);
        mostrar({lblLogin, frameVincular, m_gradeLogins}, false);
        // The id sent on saving is read from this box, so it must not change while a profile is
        // being edited.
        cbPerfil->setEnabled(false);
        break;
    case 3:
    case 5:
        widgetSpacer->show();
        mostrar({labelNomePerfil, lineEditNomePerfil, scrollArea}, false);
        lineEditNomePerfil->clear();
        cbPerfil->setEnabled(true);
        // Saving an edit goes 2, 3, 4 and shows the same profile again; cancelling a new one goes
        // 1, 5, 0. The inner call overwrites estadoPerfilAnterior, so nothing after it may rely on
        // the old value.
        alterarEstadoPerfil(estadoPerfilAnterior == 2 ? 4 : 0);
        break;
    case 4:
        pushButtonA->setText(kExcluir);
        pushButtonB->setText(kEditar);
        mostrar({pushButtonB, lblLogin, frameVincular, m_gradeLogins}, true);
        // Hiding the scroll area keeps its rows: the addresses loaded for the profile are still
        // there for editing and for the check made before logins are bound.
        mostrar({ips_permitidos, labelNomePerfil, lineEditNomePerfil, scrollArea, widgetSpacer}, false);
        break;
    default:
        break;
    }
    distribuirAlturaPerfil();
}

// The addresses and the logins take the tab's free height; the spacer only when neither shows
// (a grid row keeps its stretch even while its widgets are hidden).
void frmConfig::distribuirAlturaPerfil()
{
    // isHidden reports only an explicit hide(). isVisible would also be false while the dialog or
    // this tab is not on screen, and the height would go to the spacer.
    const bool ips = !scrollArea->isHidden();
    const bool logins = !m_gradeLogins->isHidden();
    // Rows 2, 3 and 5 get stretches 1, 0, 0 in states 1 and 2; 0, 1, 0 in state 4; and 0, 0, 1 in
    // state 0.
    m_gradeIp->setRowStretch(2, ips ? 1 : 0);
    m_gradeIp->setRowStretch(3, logins ? 1 : 0);
    m_gradeIp->setRowStretch(5, ips || logins ? 0 : 1);
}

// The result is false in every case, so a validation can show the message and fail in one return.
// foco may be null when there is no field to point at.
bool frmConfig::recusarPerfil(QWidget* foco, const QString& texto)
{
    conf->getApresentador().critico(this, tr("Erro"), texto);
    if (foco)
        foco->setFocus();
    return false;
}

// One button does three jobs, told apart by its caption: Novo in state 0, Salvar in 1 and 2,
// Excluir in 4.
void frmConfig::novoPerfil()
{
    const QString legenda = pushButtonA->text();
    if (legenda == kNovo) {
        m_esperaPerfil->livre(m_escolhaPerfil);
        m_listasPerfil->escolher();
        m_listasPerfil->semPedido(kIps);  // a new profile starts with no address
        m_listasPerfil->semPedido(kLogins);
        limparIpsRestricao();
        // One empty row gives the operator a field to type in; validarIpsRestricao refuses it
        // while it stays empty.
        adicionarIpRestricao();
        alterarEstadoPerfil(1);
    } else if (legenda == kSalvar) {
        if (!m_listasPerfil->completas())
            return;
        const QString nome = lineEditNomePerfil->text();
        // Only a new name is compared. During an edit the box already holds the profile's own
        // name, which would match itself. Case is ignored, so "Matriz" and "MATRIZ" count as the
        // same.
        if (estadoPerfil == 1) {
            for (int i = 0; i < cbPerfil->count(); ++i)
                if (cbPerfil->itemText(i).toUpper() == nome.toUpper()) {
                    recusarPerfil(lineEditNomePerfil, tr("Já existe um perfil com o mesmo nome."));
                    return;
                }
        }
        if (nome.trimmed().isEmpty()) {
            recusarPerfil(lineEditNomePerfil, tr("Necessário Preencher Campos Obrigatórios."));
            return;
        }
        if (!validarIpsRestricao())
            return;
        // Changes the text alone; the id behind the item stays. For a new profile the current item
        // is the first one, so id 0 is sent, and the list requested by state 0 puts "Selecione..."
        // back.
        cbPerfil->setItemText(cbPerfil->currentIndex(), nome);
        // Has to come before the state change: after a new profile that change clears the name and
        // returns the box to its first item.
        emit insertUpdatePerfilRestracaoIP(this, perfilEscolhido(), nome, listaIpsRestricao());
        alterarEstadoPerfil(3);
    } else if (legenda == kExcluir) {
        const QString texto = tr("Tem certeza que deseja excluir este Perfil? ") + QStringLiteral("\n")
                              + tr("Todos os possíveis logins vinculados serão removidos deste Perfil.");
        if (!conf->getApresentador().perguntar(this, windowTitle(), texto, QMessageBox::No))
            return;
        // The id is read before state 0 moves the box to "Selecione...", after which it would be
        // 0.
        emit removePerfilRestricao(this, perfilEscolhido());
        alterarEstadoPerfil(0);
    }
}

// Like novoPerfil, goes by the caption: Editar stands in state 4, Cancelar in 1 and 2.
void frmConfig::editarPerfil()
{
    if (pushButtonB->text() == kEditar)
        alterarEstadoPerfil(2);
    else if (pushButtonB->text() == kCancelar)
        alterarEstadoPerfil(5);
}

// The old profile's addresses and logins are emptied before the new ones are requested, because
// state 4 shows the grid at once, ahead of the answers.
void frmConfig::on_cbPerfil_activated(int index)
{
    if (index == 0) {
        alterarEstadoPerfil(0);
        return;
    }
    const uint32_t id = cbPerfil->itemData(index).toUInt();
    m_listasPerfil->escolher();
    limparIpsRestricao();
    limparGradeLogins();
    // These lambdas hold the local id by reference, so they have to run before this slot returns.
    m_esperaPerfil->escolher(m_escolhaPerfil, [&] {
        m_listasPerfil->pedir(kIps, [&] { emit getIpsRestricao(this, id); });
        m_listasPerfil->pedir(kLogins, [&] { emit getLoginsRestricao(this, id); });
    });
    alterarEstadoPerfil(4);
}

void frmConfig::on_btnVincular_clicked()
{
    // The address rows are hidden in state 4 but are checked all the same: an empty or invalid one
    // stops the logins from being sent.
    if (!m_listasPerfil->completas() || !validarIpsRestricao())
        return;
    emit setLoginsRestricao(this, perfilEscolhido(), listaLoginsSelecionados());
}

// Takes the rows from the layout in the order shown. A row already removed but still awaiting
// deletion is no longer in the layout, so it is not counted.
QList<FrameIpRestricao*> frmConfig::linhasIp() const
{
    QList<FrameIpRestricao*> linhas;
    for (int i = 0; i < m_layoutIps->count(); ++i)
        if (auto* f = qobject_cast<FrameIpRestricao*>(m_layoutIps->itemAt(i)->widget()))
            linhas << f;
    return linhas;
}

FrameIpRestricao* frmConfig::adicionarIpRestricao()
{
    auto* linha = new FrameIpRestricao(scrollArea->widget());
    // A new row goes to the end, whichever row's "+" was clicked.
    m_layoutIps->addWidget(linha);
    connect(linha->botaoMais(), &QPushButton::clicked, this, &frmConfig::adicionarIpRestricao);
    connect(linha, &FrameIpRestricao::removerIpRestricao, this, &frmConfig::removerIpRestricao);
    return linha;
}

// The row asks for its own removal from its "-" click: it goes once that click is over.
void frmConfig::removerIpRestricao(QWidget* w)
{
    // The last row stays, so the operator always keeps a field: of two rows one can go, of one
    // none.
    if (m_layoutIps->count() <= 1)
        return;
    m_layoutIps->removeWidget(w);
    w->hide();
    w->deleteLater();
}

// Unlike removerIpRestricao, this can leave no row at all. Each row leaves the layout at once and
// is deleted later, so rows added straight after a clear do not mix with the old ones.
void frmConfig::limparIpsRestricao()
{
    const QList<FrameIpRestricao*> linhas = linhasIp();
    for (int i = linhas.size() - 1; i >= 0; --i) {
        m_layoutIps->removeWidget(linhas[i]);
        linhas[i]->hide();
        linhas[i]->deleteLater();
    }
}

// Stops at the first bad row and puts the focus on it. With no rows at all it refuses too, but
// adds an empty one to be filled in.
bool frmConfig::validarIpsRestricao()
{
    const QList<FrameIpRestricao*> linhas = linhasIp();
    if (linhas.isEmpty()) {
        recusarPerfil(nullptr, tr("Necessário Preencher Campos Obrigatórios."));
        adicionarIpRestricao();
        return false;
    }
    for (FrameIpRestricao* l : linhas) {
        if (l->campo()->text().isEmpty())
            return recusarPerfil(l->campo(), tr("Necessário Preencher Campos Obrigatórios."));
        if (!l->ipValido())
            return recusarPerfil(l->campo(), tr("IP inválido."));
    }
    return true;
}

QList<QString> frmConfig::listaIpsRestricao() const
{
    QList<QString> ips;
    for (FrameIpRestricao* l : linhasIp())
        if (!l->campo()->text().isEmpty())
            ips << l->campo()->text();
    return ips;
}

QList<uint32_t> frmConfig::listaLoginsSelecionados() const
{
    QList<uint32_t> ids;
    // A selected row yields an item for each of several cells; taking only column 1 counts the row
    // once. Two rows selected give two ids, each read from column 0 of its row.
    for (const QTableWidgetItem* it : m_gradeLogins->selectedItems())
        if (it->column() == 1)
            if (const QTableWidgetItem* id = m_gradeLogins->item(it->row(), 0))
                ids << id->text().toUInt();
    return ids;
}

// The profile chosen stays chosen, by id, when the list is refreshed.
void frmConfig::getPerfilRestricaoOk(uint16_t nrComando, QList<QStringList> lstPerfilIp)
{
    if (!meu(nrComando) || !m_esperaPerfil->aceita(nrComando))
        return;
    // Read before clear(), which drops the current item and its id.
    const uint32_t escolhido = perfilEscolhido();
    cbPerfil->clear();
    cbPerfil->addItem(tr("Selecione..."));
    for (const QStringList& p : lstPerfilIp)
        cbPerfil->addItem(p.value(1), p.value(0));
    if (escolhido != 0) {
        // Searched as text because the ids were added as text. A profile no longer listed gives
        // -1, and the box stays on "Selecione...", which became current when it was added to the
        // empty box.
        const int i = cbPerfil->findData(QString::number(escolhido));
        if (i > 0)
            cbPerfil->setCurrentIndex(i);
    }
    m_esperaPerfil->carregada(nrComando);  // a part of the opening, when it is one
}

namespace {
// The profile a request of addresses or logins named.
uint32_t perfilDoPedido(cliConf* conf, uint16_t ticket)
{
    // The request's first argument is the profile id; a request without arguments counts as 0.
    const QVariantList p = conf->getComando(ticket).dados.toList();
    return p.isEmpty() ? 0 : p.first().toUInt();
}
}  // namespace

void frmConfig::getIpsRestricaoOk(uint16_t nrComando, QList<QStringList> lstIpsRestricao)
{
    // If profile 5 is chosen and then 8, a late answer for 5 fails the comparison with 8 and is
    // dropped. chegou stands last, so an answer refused by an earlier test does not reach it.
    if (!meu(nrComando) || perfilDoPedido(conf, nrComando) != perfilEscolhido()
        || !m_esperaPerfil->aceita(m_escolhaPerfil, nrComando) || !m_listasPerfil->chegou(nrComando))
        return;
    limparIpsRestricao();
    for (const QStringList& ip : lstIpsRestricao)
        adicionarIpRestricao()->campo()->setText(ip.value(1));
    // Both answers make this test, so their order does not matter: the one that finds the two
    // lists complete marks the choice as loaded.
    if (m_listasPerfil->completas({kIps, kLogins}))
        m_esperaPerfil->carregada(m_escolhaPerfil);
}

// Passes the same tests as getIpsRestricaoOk, but fills the grid, including the selection of the
// logins already bound.
void frmConfig::getLoginsRestricaoOk(uint16_t nrComando, QList<QStringList> lstLoginsRestricao)
{
    if (!meu(nrComando) || perfilDoPedido(conf, nrComando) != perfilEscolhido()
        || !m_esperaPerfil->aceita(m_escolhaPerfil, nrComando) || !m_listasPerfil->chegou(nrComando))
        return;
    carregarLoginsRestricao(lstLoginsRestricao);
    if (m_listasPerfil->completas({kIps, kLogins}))
        m_esperaPerfil->carregada(m_escolhaPerfil);
}

void frmConfig::carregarLoginsRestricao(const QList<QStringList>& linhas)
{
    m_gradeLogins->clear();
    m_gradeLogins->clearSelection();
    m_gradeLogins->setRowCount(linhas.size());
    for (int r = 0; r < linhas.size(); ++r) {
        // value() gives an empty text for a missing column, so a short line still fills its four
        // cells.
        for (int c = 0; c < 4; ++c)
            m_gradeLogins->setItem(r, c, new QTableWidgetItem(linhas[r].value(c)));
        // Any number but 0 in column 3 selects the row: a line with "12" in column 0 and "7" in
        // column 3 starts selected, and listaLoginsSelecionados returns 12 for it. "0", an empty
        // text or one that is not a number leaves it unselected. Select adds to the rows already
        // selected instead of replacing them.
        if (linhas[r].value(3).toInt() != 0)
            m_gradeLogins->selectionModel()->select(m_gradeLogins->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    m_gradeLogins->setHorizontalHeaderLabels({tr("logoid"), tr("Login"), tr("Nome"), tr("peroid")});
}
