#include "ui/admin/frmcadlogin.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHelpEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "core/cliconf.h"
#include "ui/common/linhaescolhida.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/esperapedido.h"
#include "core/leitorlistacentral.h"
#include "store/listacentral.h"
#include "ui/common/listascompletas.h"
#include "ui/common/textosinteiros.h"
#include "base/sdebug.h"
#include "base/turnoseguinte.h"
#include "platform/apresentador.h"
#include "ui/admin/direitoslogin.h"
#include "ui/admin/frmcadlogindetalhe.h"
#include "ui/drivers/itenslista.h"
#include "ui/drivers/montadoritens.h"
#include "ui/main/sobrassessao.h"

namespace {

constexpr int kBitLogins = 0;
constexpr int kBitDirecionamento = 24;
constexpr int kEsperaAtualizarMs = 2000;

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const char* icone = nullptr)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    b->setAutoDefault(false);
    return b;
}

// A filter box: "Texto:", the text, the filter and the clear buttons.
struct caixaFiltro {
    QGroupBox* grupo;
    QLineEdit* texto;
    QPushButton* filtrar;
    QPushButton* limpar;
};

caixaFiltro filtro(QWidget* pai, const char* grupo, const QString& titulo, const char* rotulo,
                   const char* texto, const char* filtrar, const char* limpar)
{
    caixaFiltro f{new QGroupBox(titulo, pai), nullptr, nullptr, nullptr};
    f.grupo->setObjectName(QLatin1String(grupo));
    auto* l = new QHBoxLayout(f.grupo);
    auto* r = new QLabel(frmCadLogin::tr("Texto:"), f.grupo);
    r->setObjectName(QLatin1String(rotulo));
    f.texto = new QLineEdit(f.grupo);
    f.texto->setObjectName(QLatin1String(texto));
    f.filtrar = botao(f.grupo, filtrar, QString(), "filtrar.png");
    f.limpar = botao(f.grupo, limpar, QString(), "filtrar_limpar.png");
    l->addWidget(r);
    l->addWidget(f.texto, 1);
    l->addWidget(f.filtrar);
    l->addWidget(f.limpar);
    return f;
}

// A long login or vehicle is cut at the list's edge with "…" and shown whole in its tool tip,
// rather than widening the window or scrolling the list sideways.
class itensElididos : public QStyledItemDelegate
{
public:
    explicit itensElididos(QListView* lista) : QStyledItemDelegate(lista), lista(lista)
    {
        textosInteiros::dispensar(lista);
        lista->setItemDelegate(this);
        lista->setTextElideMode(Qt::ElideRight);
        lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setResizeMode(QListView::Adjust);  // laid out again at the new width
    }
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(opcao, indice);
        s.setWidth(qMin(s.width(), qMax(1, lista->viewport()->width())));
        return s;
    }
    bool helpEvent(QHelpEvent* e, QAbstractItemView* vista, const QStyleOptionViewItem& opcao,
                   const QModelIndex& indice) override
    {
        if (e->type() != QEvent::ToolTip || !indice.isValid() || indice.data(Qt::ToolTipRole).isValid())
            return QStyledItemDelegate::helpEvent(e, vista, opcao, indice);
        const QRect celula = vista->visualRect(indice);
        if (QStyledItemDelegate::sizeHint(opcao, indice).width() > celula.width())
            QToolTip::showText(e->globalPos(), indice.data().toString(), vista->viewport(), celula);
        else
            QToolTip::hideText();
        return true;
    }

private:
    QListView* lista;
};

QListWidgetItem* itemVeiculo(const QString& texto, const QVariant& id)
{
    auto* item = new QListWidgetItem(texto);
    item->setData(Qt::UserRole, id);
    return item;
}

}  // namespace

frmCadLogin::frmCadLogin(QWidget* parent, cliConf* conf) : QDialog(parent), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    montar();
    setWindowTitle(tr("Cadastro de Logins"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_login.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    cadLoginDetalhe = new frmCadLoginDetalhe(this, conf);
    connect(cadLoginDetalhe, &frmCadLoginDetalhe::inserirLogin, this, &frmCadLogin::inserirLoginEmit);
    connect(cadLoginDetalhe, &frmCadLoginDetalhe::atualizarLogin, this, &frmCadLogin::atualizarLoginEmit);
    gruposNaoPerm.arvore->setHeaderLabel(tr("Grupos de veículos não permitidos:"));
    gruposPerm.arvore->setHeaderLabel(tr("Grupos de veículos permitidos:"));
    // A timer, not a posted call: the event loop's other timers get their turn in between.
    m_inicioLeitura = new QTimer(this);
    m_inicioLeitura->setSingleShot(true);
    m_inicioLeitura->setInterval(kTurnoSeguinteMs);
    connect(m_inicioLeitura, &QTimer::timeout, this, &frmCadLogin::iniciarLeitura);
    m_leitor = new leitorListaCentral(this, conf, listaCentral::veiculosGerenciadora);
    connect(m_leitor, &leitorListaCentral::pronto, this, &frmCadLogin::veiculosLidos);
    montadorNao = new montadorItens(this);
    montadorSim = new montadorItens(this);
    for (montadorItens* m : {montadorNao, montadorSim})
        connect(m, &montadorItens::pronta, this, &frmCadLogin::veiculosMontados);
}

void frmCadLogin::montar()
{
    setObjectName(QStringLiteral("dlgCadLogin"));
    resize(702, 568);

    // The logins and their buttons.
    auto* rotulo = new QLabel(tr("Lista de logins:"), this);
    rotulo->setObjectName(QStringLiteral("label"));
    lstwLogins = new QListWidget(this);
    lstwLogins->setObjectName(QStringLiteral("lstwLogins"));
    lstwLogins->setSelectionMode(QAbstractItemView::SingleSelection);
    lstwLogins->setMinimumWidth(180);  // "login: name, e-mail" stays readable
    // A thousand logins of texts of their own widths: measured a hundred per turn, not all in one.
    lstwLogins->setLayoutMode(QListView::Batched);
    lstwLogins->setBatchSize(100);
    new itensElididos(lstwLogins);
    btnAdicionar = botao(this, "btnAdicionar", tr("&Adicionar"), "adicionar.png");
    btnEditar = botao(this, "btnEditar", tr("&Editar"), "editar.png");
    btnExcluir = botao(this, "btnExcluir", tr("E&xcluir"), "excluir.png");
    btnFechar = botao(this, "btnFechar", tr("&Fechar"), "fechar.png");
    auto* colunaLogins = new QVBoxLayout;
    colunaLogins->addWidget(rotulo);
    colunaLogins->addWidget(lstwLogins, 1);
    for (QPushButton* b : {btnAdicionar, btnEditar, btnExcluir})
        colunaLogins->addWidget(b);

    // The vehicles.
    const caixaFiltro fNao = filtro(this, "grpFiltroVeicNaoPerm", tr("Filtro de veículos não permitidos"),
                                    "lblTextoVeicNaoPerm", "ledtTextoVeicNaoPerm", "btnFiltrarVeicNaoPerm",
                                    "btnFiltroLimparVeicNaoPerm");
    const caixaFiltro fSim = filtro(this, "grpFiltroVeicPerm", tr("Filtro de veículos permitidos"),
                                    "lblTextoVeicPerm", "ledtTextoVeicPerm", "btnFiltrarVeicPerm",
                                    "btnFiltroLimparVeicPerm");
    const auto novaLista = [this](const char* nome) {
        auto* l = new QListWidget(this);
        l->setObjectName(QLatin1String(nome));
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setUniformItemSizes(true);
        l->setMinimumHeight(110);  // a few rows even at the window's smallest
        new itensElididos(l);
        return l;
    };
    veiculosNaoPerm = {novaLista("lstwVeicNaoPerm"), fNao.texto, {}, {}};
    veiculosPerm = {novaLista("lstwVeicPerm"), fSim.texto, {}, {}};
    btnSelecionar = botao(this, "btnSelecionar", tr("&>>"));
    btnDesselecionar = botao(this, "btnDesselecionar", tr("&<<"));
    auto* gradeVeiculos = new QGridLayout;
    auto* lblNao = new QLabel(tr("Veículos não permitidos:"), this);
    lblNao->setObjectName(QStringLiteral("lblVeicNaoPerm"));
    auto* lblSim = new QLabel(tr("Veículos permitidos:"), this);
    lblSim->setObjectName(QStringLiteral("lblVeicPerm"));
    gradeVeiculos->addWidget(fNao.grupo, 0, 0);
    gradeVeiculos->addWidget(fSim.grupo, 0, 2);
    gradeVeiculos->addWidget(lblNao, 1, 0);
    gradeVeiculos->addWidget(lblSim, 1, 2);
    gradeVeiculos->addWidget(veiculosNaoPerm.lista, 2, 0);
    gradeVeiculos->addWidget(veiculosPerm.lista, 2, 2);
    auto* moverVeic = new QVBoxLayout;
    moverVeic->addStretch();
    moverVeic->addWidget(btnSelecionar);
    moverVeic->addWidget(btnDesselecionar);
    moverVeic->addStretch();
    gradeVeiculos->addLayout(moverVeic, 2, 1);

    // The vehicle groups.
    const caixaFiltro gNao = filtro(this, "grpFiltroGruVeicNaoPerm", tr("Filtro de grupos de veículos não permitidos"),
                                    "lblTextoGrpVeicNaoPerm", "ledtTextoGrpVeicNaoPerm", "btnGrpFiltrarVeicNaoPerm",
                                    "btnFiltroLimparGrpVeicNaoPerm");
    const caixaFiltro gSim = filtro(this, "grpFiltroGruVeicPer", tr("Filtro de grupos de veículos permitidos"),
                                    "lblTextoGrpVeicPerm", "ledtTextoGrpVeicPerm", "btnGrpFiltrarVeicPerm",
                                    "btnFiltroLimparGrpVeicPerm");
    const auto novaArvore = [this](const char* nome) {
        auto* a = new QTreeWidget(this);
        a->setObjectName(QLatin1String(nome));
        a->setColumnCount(1);
        a->setSelectionMode(QAbstractItemView::SingleSelection);
        a->setMinimumHeight(110);
        return a;
    };
    gruposNaoPerm = {novaArvore("lstGrpVeicNaoPerm"), gNao.texto, {}, 0, {}};
    gruposPerm = {novaArvore("lstGrpVeicPerm"), gSim.texto, {}, 1, {}};
    btnGrpSelecionar = botao(this, "btnGrpSelecionar", tr(">>"));
    btnGrpDesselecionar = botao(this, "btnGrpDesselecionar", tr("<<"));
    btnAddGrupo = botao(this, "btnAddGrupo", tr("Grupo"), "adicionar-grupo-veiculos8.png");
    auto* gradeGrupos = new QGridLayout;
    gradeGrupos->addWidget(gNao.grupo, 0, 0);
    gradeGrupos->addWidget(gSim.grupo, 0, 2);
    gradeGrupos->addWidget(gruposNaoPerm.arvore, 1, 0);
    gradeGrupos->addWidget(gruposPerm.arvore, 1, 2);
    auto* moverGrp = new QVBoxLayout;
    moverGrp->addStretch();
    moverGrp->addWidget(btnGrpSelecionar);
    moverGrp->addWidget(btnGrpDesselecionar);
    moverGrp->addWidget(btnAddGrupo);
    moverGrp->addStretch();
    gradeGrupos->addLayout(moverGrp, 1, 1);

    btnAtualizar = botao(this, "btnAtualizar", tr("A&tualizar"), "conectado.png");
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnAtualizar);
    rodape->addWidget(btnFechar);

    auto* direita = new QVBoxLayout;
    direita->addLayout(gradeVeiculos, 1);
    direita->addLayout(gradeGrupos, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(colunaLogins, 1);
    corpo->addLayout(direita, 3);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(corpo, 1);
    tudo->addLayout(rodape);

    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadLogin::on_btnAdicionar_clicked);
    connect(btnEditar, &QPushButton::clicked, this, &frmCadLogin::on_btnEditar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadLogin::on_btnExcluir_clicked);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFechar, &QPushButton::clicked, this, &frmCadLogin::on_btnFechar_clicked);
    connect(btnAtualizar, &QPushButton::clicked, this, &frmCadLogin::on_btnAtualizar_clicked);
    connect(btnAddGrupo, &QPushButton::clicked, this, &frmCadLogin::on_btnAddGrupo_clicked);
    connect(lstwLogins, &QListWidget::currentItemChanged, this, &frmCadLogin::on_lstwLogins_currentItemChanged);
    connect(lstwLogins, &QListWidget::itemClicked, this, &frmCadLogin::escolherDeNovo);
    connect(lstwLogins, &QListWidget::itemActivated, this, &frmCadLogin::escolherDeNovo);
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { moverVeiculos(veiculosNaoPerm, veiculosPerm); });
    connect(btnDesselecionar, &QPushButton::clicked, this, [this] { moverVeiculos(veiculosPerm, veiculosNaoPerm); });
    connect(fNao.filtrar, &QPushButton::clicked, this, [this] { filtrarVeiculos(veiculosNaoPerm); });
    connect(fSim.filtrar, &QPushButton::clicked, this, [this] { filtrarVeiculos(veiculosPerm); });
    connect(fNao.limpar, &QPushButton::clicked, this, [this] { refazerVeiculos(veiculosNaoPerm); });
    connect(fSim.limpar, &QPushButton::clicked, this, [this] { refazerVeiculos(veiculosPerm); });
    connect(btnGrpSelecionar, &QPushButton::clicked, this, [this] { moverGrupo(gruposNaoPerm, gruposPerm); });
    connect(btnGrpDesselecionar, &QPushButton::clicked, this, [this] { moverGrupo(gruposPerm, gruposNaoPerm); });
    connect(gNao.filtrar, &QPushButton::clicked, this, [this] { filtrarGrupos(gruposNaoPerm); });
    connect(gSim.filtrar, &QPushButton::clicked, this, [this] { filtrarGrupos(gruposPerm); });
    connect(gNao.limpar, &QPushButton::clicked, this, [this] { refazerGrupos(gruposNaoPerm); });
    connect(gSim.limpar, &QPushButton::clicked, this, [this] { refazerGrupos(gruposPerm); });
    // Enter in a filter's text filters, as its button does.
    connect(fNao.texto, &QLineEdit::returnPressed, this, [this] { filtrarVeiculos(veiculosNaoPerm); });
    connect(fSim.texto, &QLineEdit::returnPressed, this, [this] { filtrarVeiculos(veiculosPerm); });
    connect(gNao.texto, &QLineEdit::returnPressed, this, [this] { filtrarGrupos(gruposNaoPerm); });
    connect(gSim.texto, &QLineEdit::returnPressed, this, [this] { filtrarGrupos(gruposPerm); });
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(kLogins);
    m_listas->declarar(kFrota);
    m_listas->declarar(kVeiculos, listasCompletas::daEscolha);
    m_listas->declarar(kGrupos, listasCompletas::daEscolha);
    m_listas->proteger({btnAtualizar});
    m_listas->proteger({btnSelecionar, btnDesselecionar}, {kFrota, kVeiculos});
    m_listas->proteger({btnGrpSelecionar, btnGrpDesselecionar}, {kGrupos});
    connect(m_listas, &listasCompletas::mudou, this, &frmCadLogin::listasMudaram);
    connect(m_listas, &listasCompletas::perdida, this, &frmCadLogin::listaPerdida);
    // A login's lists load with each choice; meanwhile nothing of it is moved or sent, nor is it
    // edited or deleted, nor another login added or the groups window opened over the load.
    m_espera = esperaAbertura::de(this, conf);
    m_escolha = m_espera->escolha(lstwLogins,
                                  {veiculosNaoPerm.lista, veiculosPerm.lista, gruposNaoPerm.arvore, gruposPerm.arvore},
                                  {btnSelecionar, btnDesselecionar, btnGrpSelecionar, btnGrpDesselecionar, btnAtualizar,
                                   btnAdicionar, btnEditar, btnExcluir, btnAddGrupo});
}

bool frmCadLogin::meu(uint16_t ticket) const
{
    return conf->getComando(ticket).solicitante == this;
}

bool frmCadLogin::direito(int bit) const
{
    return direitosLogin::tem(conf->perm_visualizacao, bit);
}

QList<uint32_t> frmCadLogin::veiculosPermitidos() const
{
    QList<uint32_t> ids;
    ids.reserve(veiculosPerm.pares.size());
    for (const par& p : veiculosPerm.pares)
        ids << p.first;
    return ids;
}

QList<uint32_t> frmCadLogin::gruposPermitidos() const
{
    QList<uint32_t> ids;
    for (const par& p : gruposPerm.pares)
        ids << p.first;
    return ids;
}

// ---- opening, the logins and their buttons

// The logins shown are those of an earlier opening (perhaps another session's): no login is
// loaded from them, the list waits for its answer. The managing company's vehicles are asked
// for again into an empty table; a login's lists are read only once they are stored whole.
void frmCadLogin::show()
{
    SLOG(LOG_ES, " %s\n", "show()");
    if (!direito(kBitLogins) && !direito(kBitDirecionamento)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!m_espera->abrir())
        return;
    m_listas->abrir();
    esvaziarEscolha();
    limpar();
    lstwLogins->setEnabled(false);
    if (!direito(kBitLogins))
        for (QPushButton* b : {btnAdicionar, btnEditar, btnExcluir})
            b->setEnabled(false);
    habilitarDirecionamento();
    m_listas->pedir(kLogins, [this] { emit getLogins(this); });
    conf->limparVeiculoGerenciadora();
    m_listas->pedir(kFrota, [this] { emit getVeiculosGerenciadora(this); });
}

// The rights alone: the lists' completeness holds besides (listasCompletas).
void frmCadLogin::habilitarDirecionamento()
{
    for (QPushButton* b : {btnAtualizar, btnSelecionar, btnDesselecionar})
        b->setEnabled(direito(kBitDirecionamento));
}

// The vehicle lists and filters emptied; with them no login's lists are shown any more.
void frmCadLogin::limpar()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lstwLogins, btnAdicionar, btnEditar, btnExcluir})
        w->setEnabled(true);
    veiculosPerm.filtro->clear();
    veiculosNaoPerm.filtro->clear();
    veiculosNaoPerm.filtrado.clear();
    veiculosPerm.filtrado.clear();
    veiculosNaoPerm.lista->clear();
    veiculosPerm.lista->clear();
    if (m_temLogin) {
        m_temLogin = false;
        m_listas->escolher();
        m_espera->livre(m_escolha);
        pararVeiculos();
    }
}

// No login chosen: nothing of an earlier one stays to be moved, filtered back or sent.
void frmCadLogin::esvaziarEscolha()
{
    m_temLogin = false;
    m_listas->escolher();
    pararVeiculos();
    m_filhosPedidos.clear();
    for (listaVeiculos* l : {&veiculosNaoPerm, &veiculosPerm}) {
        l->lista->clear();
        l->pares.clear();
    }
    for (arvoreGrupos* a : {&gruposNaoPerm, &gruposPerm}) {
        a->arvore->clear();
        a->pares.clear();
    }
}

void frmCadLogin::getLoginsOk(uint16_t ticket)
{
    if (!meu(ticket))
        return;
    // A load of an earlier opening is dropped; the answers of an insert, edit or delete reload.
    if (conf->getComando(ticket).comando == 62 && !m_listas->chegou(ticket))
        return;
    if (!m_espera->carregada(ticket))
        return;
    carregarLogins();
}

void frmCadLogin::carregarLogins()
{
    QList<QStringList> linhas = conf->getLogins();
    if (!linhas.isEmpty())
        linhas.removeFirst();  // the column names
    const QString sessao = conf->getLoginSessao();
    lstwLogins->blockSignals(true);
    lstwLogins->clear();
    for (const QStringList& l : linhas) {
        if (!direito(kBitLogins) && l.value(1).compare(sessao, Qt::CaseInsensitive) != 0)
            continue;
        auto* item = new QListWidgetItem(l.value(1) + QStringLiteral(": ") + l.value(2) + QStringLiteral(", ")
                                         + l.value(3));
        item->setData(Qt::UserRole, l.value(0));
        lstwLogins->addItem(item);
    }
    lstwLogins->setCurrentRow(-1);
    lstwLogins->blockSignals(false);
    lstwLogins->setEnabled(true);
    if (lstwLogins->count() == 0) {
        esvaziarEscolha();
        m_espera->livre(m_escolha);
    }
    linhaEscolhida::escolher(lstwLogins);  // the login worked on, or the first
}

// The login's lists are asked for anew; until they are whole the panes are empty under their
// loading sign (nothing of the login shown before reads as this one's) and the logins list
// waits with them.
void frmCadLogin::on_lstwLogins_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current)
        return;
    const uint32_t logoid = current->data(Qt::UserRole).toUInt();
    esvaziarEscolha();
    m_logoidMostrado = logoid;
    m_temLogin = true;
    if (m_bloqueado)
        liberarControles();
    m_espera->escolher(m_escolha, [&] {
        if (m_listas->falhou(kFrota)) {  // lost or refused before: asked again with the login's
            conf->limparVeiculoGerenciadora();
            m_listas->recomecar(kFrota);
            m_listas->pedir(kFrota, [this] { emit getVeiculosGerenciadora(this); });
        }
        m_listas->pedir(kVeiculos, [&] { emit getAssociacaoLoginVeiculo(this, logoid); });
        gruposNaoPerm.arvore->clear();
        m_listas->pedir(kGrupos, [&] { emit carregarGrupoVeiculosLogin(this, logoid); });
        gruposPerm.arvore->clear();
        m_listas->pedir(kGrupos, [&] { emit carregarGrupoVeiculosSelecionadosLogin(this, logoid); });
    });
    lstwLogins->setEnabled(!m_espera->carregando(m_escolha));
}

// The login still chosen whose lists were not loaded (refused, past the bound) or were put
// away: choosing it again asks them again.
void frmCadLogin::escolherDeNovo(QListWidgetItem* item)
{
    if (item && item == lstwLogins->currentItem() && !m_temLogin)
        on_lstwLogins_currentItemChanged(item, nullptr);
}

void frmCadLogin::on_btnAdicionar_clicked()
{
    cadLoginDetalhe->exec(0, false);
}

void frmCadLogin::on_btnEditar_clicked()
{
    QListWidgetItem* item = lstwLogins->currentItem();
    if (!item) {
        conf->getApresentador().informacao(nullptr, tr("Aviso"), tr("Deve ser selecionado um login!"));
        return;
    }
    cadLoginDetalhe->exec(item->data(Qt::UserRole).toUInt(), true);
}

void frmCadLogin::inserirLoginEmit(const QString& login, const QString& nome, const QString& email,
                                   const QString& senha, uint64_t vis, uint64_t com, uint64_t esp)
{
    linhaEscolhida::guardar(lstwLogins, QVariant(), login + QStringLiteral(": ") + nome + QStringLiteral(", ") + email);
    emit inserirLogin(this, login, nome, email, senha, vis, com, esp);
}

void frmCadLogin::atualizarLoginEmit(uint32_t logoid, const QString& nome, const QString& email,
                                     const QString& senha, uint64_t vis, uint64_t com, uint64_t esp)
{
    linhaEscolhida::guardar(lstwLogins, logoid);
    emit atualizarLogin(this, logoid, nome, email, senha, vis, com, esp);
}

// Logins whose text begins with "*" belong to the service: never deleted from here. A delete
// leaves the login's panes as they are: accepted, its answer reloads the list (getLoginsOk);
// refused, the login is still there and so are its lists and their buttons.
void frmCadLogin::on_btnExcluir_clicked()
{
    QListWidgetItem* item = lstwLogins->currentItem();
    if (!item)
        return;
    if (item->text().startsWith(QLatin1Char('*'))) {
        limpar();
        return;
    }
    if (!conf->getApresentador().perguntar(this, windowTitle(), tr("Tem certeza que deseja excluir este login?")))
        return;
    linhaEscolhida::guardar(lstwLogins, item->data(Qt::UserRole));  // refused, it is still there
    emit excluirLogin(this, item->data(Qt::UserRole).toUInt());
}

// Enabled only while the lists of the login shown are whole (listasCompletas): what goes is
// what the service holds plus the moves.
void frmCadLogin::on_btnAtualizar_clicked()
{
    const QListWidgetItem* atual = lstwLogins->currentItem();
    if (!atual || !m_temLogin || atual->data(Qt::UserRole).toUInt() != m_logoidMostrado || !m_listas->completas())
        return;
    btnAtualizar->setEnabled(false);
    btnAtualizar->setText(tr("Atualizando"));
    emit associarLoginVeiculos(this, m_logoidMostrado, veiculosPermitidos());
    emit associarGruposVeiculosLogin(this, m_logoidMostrado, gruposPermitidos());
    // The window's wait on both bounds it and gives the button back as it ends (answered,
    // refused or past its bound); a fixed pause would leave it off after a quick answer, or
    // on under a slow one. Without that wait, the pause alone.
    if (esperaPedido* e = esperaPedido::da(this); e && e->ativa()) {
        m_atualizando = true;
        connect(e, &esperaPedido::terminou, this, &frmCadLogin::atualizacaoTerminada, Qt::UniqueConnection);
    } else {
        QTimer::singleShot(kEsperaAtualizarMs, this, &frmCadLogin::reenable_btnAtualizar);
    }
}

void frmCadLogin::reenable_btnAtualizar()
{
    btnAtualizar->setText(tr("Atualizar"));
    btnAtualizar->setEnabled(direito(kBitDirecionamento));
}

void frmCadLogin::atualizacaoTerminada()
{
    if (std::exchange(m_atualizando, false))
        reenable_btnAtualizar();
}

void frmCadLogin::on_btnFechar_clicked()
{
    gruposNaoPerm.arvore->clear();
    gruposPerm.arvore->clear();
    close();
}

void frmCadLogin::on_btnAddGrupo_clicked()
{
    emit showCadGruposVeiculos();
    close();
}

// A list refused or not answered in time: the login's lists go, the login stays chosen, and
// choosing it again (or another) asks again; the panes say meanwhile that they were not loaded
// (the choice's wait). Without the logins nothing can be chosen.
void frmCadLogin::listaPerdida(int l)
{
    if (l == kLogins) {
        lstwLogins->blockSignals(true);
        lstwLogins->clear();
        lstwLogins->blockSignals(false);
    }
    esvaziarEscolha();
    liberarControles();
    lstwLogins->setEnabled(l != kLogins);
}

// The chosen login's lists are all in (the managing company's vehicles with them): its panes
// are shown. Until then, empty or still the login shown before, they would read as its lists.
void frmCadLogin::listasMudaram()
{
    lerVeiculosSePronto();
    if (m_bloqueado && m_listas->completa(kGrupos))
        liberarControles();
    if (m_temLogin && m_espera->carregando(m_escolha) && m_listas->completas({kFrota, kVeiculos, kGrupos})) {
        m_espera->carregada(m_escolha);
        lstwLogins->setEnabled(!m_bloqueado);
    }
}

// ---- the vehicles

// A load under way is dropped; the lists shown stay until the new ones are in.
void frmCadLogin::pararVeiculos()
{
    m_inicioLeitura->stop();
    m_leitor->parar();
    m_doLogin.clear();
    montadorNao->cancelar();
    montadorSim->cancelar();
    m_paresNao.reset();
    m_paresSim.reset();
    m_lendoVeiculos = false;
    m_parteLeitura = -1;
}

void frmCadLogin::getVeiculosGerenciadoraOk(uint16_t ticket)
{
    m_listas->chegou(ticket);  // lerVeiculosSePronto follows through listasMudaram
}

// The login's own vehicles are read in the answer's turn, while the store holds what it
// carried; the managing company's are read once they are stored whole, a slice per turn.
void frmCadLogin::getAssociacaoLoginVeiculoOk(uint16_t ticket, uint32_t logoid)
{
    if (!m_listas->atual(ticket) || logoid != m_logoidMostrado)
        return;
    pararVeiculos();
    for (const QString& id : conf->getLogin_veiculo(logoid))
        ++m_doLogin[id.toUInt()];
    m_parteLeitura = m_listas->pedirLocal(kVeiculos);
    m_listas->chegou(ticket);
    lerVeiculosSePronto();
}

void frmCadLogin::lerVeiculosSePronto()
{
    if (m_parteLeitura < 0 || m_lendoVeiculos || !m_listas->completa(kFrota))
        return;
    m_lendoVeiculos = true;
    m_inicioLeitura->start();
}

void frmCadLogin::iniciarLeitura()
{
    m_leitor->ler();
}

void frmCadLogin::veiculosLidos()
{
    const QList<QStringList> linhas = m_leitor->tomar();
    m_listasFaltando = 2;
    montarVeiculos(veiculosNaoPerm, montadorNao, linhas, false, m_paresNao);
    montarVeiculos(veiculosPerm, montadorSim, linhas, true, m_paresSim);
}

// The pairs and the items are made from the rows alone, so a worker may make them: the
// vehicles the login lacks, or those it has, each as many times as the login has it.
void frmCadLogin::montarVeiculos(listaVeiculos& l, montadorItens* m, const QList<QStringList>& linhas,
                                 bool permitidos, std::shared_ptr<QList<par>>& pares)
{
    auto feitos = std::make_shared<QList<par>>();
    pares = feitos;
    m->montar(linhas.size(), [linhas, doLogin = m_doLogin, permitidos, feitos] {
        for (const QStringList& v : linhas) {
            const int vezes = doLogin.value(v.value(0).toUInt());
            const par p(v.value(0).toUInt(), v.value(2) + QStringLiteral(" - ") + v.value(1));
            if (!permitidos && vezes == 0)
                *feitos << p;
            for (int i = 0; permitidos && i < vezes; ++i)
                *feitos << p;
        }
        QList<QListWidgetItem*> itens;
        itens.reserve(feitos->size());
        for (const par& p : qAsConst(*feitos))
            itens << itemVeiculo(p.second, p.first);
        return itens;
    }, l.lista->isSortingEnabled());
}

// Both lists go in in one step, once both are made; a filter applied meanwhile holds.
void frmCadLogin::veiculosMontados()
{
    if (--m_listasFaltando > 0 || !m_paresNao || !m_paresSim)
        return;
    montadorItens::trocar(veiculosNaoPerm.lista, montadorNao->tomar());
    montadorItens::trocar(veiculosPerm.lista, montadorSim->tomar());
    veiculosNaoPerm.pares = std::move(*std::exchange(m_paresNao, nullptr));
    veiculosPerm.pares = std::move(*std::exchange(m_paresSim, nullptr));
    for (listaVeiculos* l : {&veiculosNaoPerm, &veiculosPerm})
        if (!l->filtrado.isEmpty())
            filtrarVeiculos(*l, false);
    m_lendoVeiculos = false;
    m_listas->concluir(std::exchange(m_parteLeitura, -1));
}

void frmCadLogin::moverVeiculos(listaVeiculos& de, listaVeiculos& para)
{
    if (!m_listas->completas({kFrota, kVeiculos}))
        return;
    const QList<QListWidgetItem*> itens = itensLista::tirar(de.lista, de.lista->selectedItems());
    if (itens.isEmpty())
        return;
    QHash<par, int> sair;
    for (QListWidgetItem* it : itens) {
        it->setSelected(false);
        const par p(it->data(Qt::UserRole).toUInt(), it->text());
        para.pares << p;
        ++sair[p];
    }
    // The first equal pair of each moved item leaves, in one pass.
    QList<par> ficam;
    ficam.reserve(de.pares.size());
    for (const par& p : qAsConst(de.pares)) {
        auto i = sair.find(p);
        if (i != sair.end() && i.value() > 0)
            --i.value();
        else
            ficam << p;
    }
    de.pares.swap(ficam);
    itensLista::adicionar(para.lista, itens);
}

void frmCadLogin::filtrarVeiculos(listaVeiculos& l, bool avisar)
{
    const QString texto = avisar ? l.filtro->text().toUpper() : l.filtrado;
    if (texto.isEmpty()) {
        conf->getApresentador().informacao(nullptr, tr("Aviso"), tr("É necessário digitar um texto para filtrar!"));
        return;
    }
    l.filtrado = texto;
    itensLista::filtrar(l.lista, [&texto](const QListWidgetItem* it) { return it->text().contains(texto); });
}

void frmCadLogin::refazerVeiculos(listaVeiculos& l)
{
    l.filtro->clear();
    l.filtrado.clear();
    l.lista->clear();
    QList<QListWidgetItem*> itens;
    itens.reserve(l.pares.size());
    for (const par& p : qAsConst(l.pares))
        itens << itemVeiculo(p.second, p.first);
    itensLista::adicionar(l.lista, itens);
}

// ---- the vehicle groups

// From the first group answer of a login until its trees are whole, no other login is chosen.
void frmCadLogin::bloquearControles()
{
    m_bloqueado = true;
    for (QWidget* w : std::initializer_list<QWidget*>{
             btnGrpSelecionar, btnGrpDesselecionar, btnAddGrupo, btnDesselecionar, btnSelecionar, btnAtualizar,
             lstwLogins, veiculosNaoPerm.lista, veiculosPerm.lista, gruposNaoPerm.arvore, gruposPerm.arvore})
        w->setEnabled(false);
}

// The logins list waits for the whole of the chosen login's lists, its vehicles too.
void frmCadLogin::liberarControles()
{
    m_bloqueado = false;
    for (QWidget* w : std::initializer_list<QWidget*>{
             btnGrpSelecionar, btnGrpDesselecionar, btnAddGrupo, veiculosNaoPerm.lista,
             veiculosPerm.lista, gruposNaoPerm.arvore, gruposPerm.arvore})
        w->setEnabled(true);
    lstwLogins->setEnabled(!m_espera->carregando(m_escolha));
    habilitarDirecionamento();
}

void frmCadLogin::carregarGrupoVeiculosLoginOk(uint16_t ticket, QList<QStringList> linhas)
{
    if (!m_listas->atual(ticket))
        return;
    bloquearControles();
    receberGrupos(gruposNaoPerm, linhas);
    if (linhas.isEmpty())
        btnGrpSelecionar->setEnabled(false);
    m_listas->chegou(ticket);
}

void frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk(uint16_t ticket, QList<QStringList> linhas)
{
    if (!m_listas->atual(ticket))
        return;
    bloquearControles();
    receberGrupos(gruposPerm, linhas);
    if (linhas.isEmpty())
        btnGrpDesselecionar->setEnabled(false);
    m_listas->chegou(ticket);
}

void frmCadLogin::receberGrupos(arvoreGrupos& a, const QList<QStringList>& linhas)
{
    a.arvore->clear();
    a.pares.clear();
    for (const QStringList& g : linhas) {
        auto* item = new QTreeWidgetItem(a.arvore, QStringList{g.value(1)});
        item->setData(0, Qt::UserRole, g.value(0));
        a.pares << par(g.value(0).toUInt(), g.value(1));
    }
    pedirFilhos(a);
    if (!a.filtrado.isEmpty())
        filtrarGrupos(a, false);
}

// Each group's vehicles, asked for again as part of the login's load; each answer goes to its
// group wherever it is then.
void frmCadLogin::pedirFilhos(arvoreGrupos& a)
{
    if (a.arvore->topLevelItemCount() == 0)
        return;
    m_espera->pedirMais(m_escolha, [&] {
        for (int i = 0; i < a.arvore->topLevelItemCount(); ++i) {
            const uint32_t grupo = a.arvore->topLevelItem(i)->data(0, Qt::UserRole).toUInt();
            const int ticket = m_listas->pedir(kGrupos, [&] {
                emit carregarFilhosGruposVeiculos(this, grupo, uint32_t(i), a.selecionados);
            });
            if (ticket >= 0)
                m_filhosPedidos.insert(uint16_t(ticket), {&a, grupo});
        }
    });
    a.arvore->setCurrentItem(a.arvore->topLevelItem(0));
}

void frmCadLogin::carregarFilhosGruposVeiculosOk(uint16_t ticket, QList<QStringList> linhas, uint32_t,
                                                 uint32_t)
{
    if (!m_listas->atual(ticket))
        return;
    const auto pedido = m_filhosPedidos.take(ticket);
    for (arvoreGrupos* a : {&gruposNaoPerm, &gruposPerm}) {
        for (int i = 0; pedido.first && i < a->arvore->topLevelItemCount(); ++i) {
            QTreeWidgetItem* grupo = a->arvore->topLevelItem(i);
            if (grupo->data(0, Qt::UserRole).toUInt() != pedido.second || grupo->childCount() > 0)
                continue;
            for (const QStringList& v : linhas)
                new QTreeWidgetItem(grupo, QStringList{v.value(1) + QStringLiteral(" - ") + v.value(2)});
            break;
        }
    }
    m_listas->chegou(ticket);
}

// A vehicle row moves its whole group.
void frmCadLogin::moverGrupo(arvoreGrupos& de, arvoreGrupos& para)
{
    if (!m_listas->completa(kGrupos))
        return;
    const QList<QTreeWidgetItem*> selecionados = de.arvore->selectedItems();
    if (selecionados.isEmpty())
        return;
    QTreeWidgetItem* origem = selecionados.first();
    if (origem->data(0, Qt::UserRole).toUInt() == 0)
        origem = origem->parent();
    if (!origem)
        return;
    const par p(origem->data(0, Qt::UserRole).toUInt(), origem->text(0));
    auto* novo = new QTreeWidgetItem(para.arvore, QStringList{p.second});
    novo->setData(0, Qt::UserRole, origem->data(0, Qt::UserRole));
    para.pares << p;
    de.pares.removeAll(p);
    for (int i = 0; i < origem->childCount(); ++i)
        new QTreeWidgetItem(novo, QStringList{origem->child(i)->text(0)});
    delete origem;
    de.arvore->clearSelection();

    const bool paraPermitidos = &para == &gruposPerm;
    QPushButton* ida = paraPermitidos ? btnGrpSelecionar : btnGrpDesselecionar;
    QPushButton* volta = paraPermitidos ? btnGrpDesselecionar : btnGrpSelecionar;
    if (de.arvore->selectedItems().isEmpty())
        ida->setEnabled(false);
    volta->setEnabled(true);
    para.arvore->setCurrentItem(nullptr);
}

void frmCadLogin::filtrarGrupos(arvoreGrupos& a, bool avisar)
{
    const QString texto = avisar ? a.filtro->text().toUpper() : a.filtrado;
    if (texto.isEmpty()) {
        conf->getApresentador().informacao(nullptr, tr("Aviso"), tr("É necessário digitar um texto para filtrar!"));
        return;
    }
    a.filtrado = texto;
    for (int i = a.arvore->topLevelItemCount() - 1; i >= 0; --i)
        if (!a.arvore->topLevelItem(i)->text(0).contains(texto))
            delete a.arvore->takeTopLevelItem(i);
}

void frmCadLogin::refazerGrupos(arvoreGrupos& a)
{
    a.arvore->clear();
    for (const par& p : qAsConst(a.pares)) {
        auto* item = new QTreeWidgetItem(a.arvore, QStringList{p.second});
        item->setData(0, Qt::UserRole, p.first);
    }
    a.filtro->clear();
    a.filtrado.clear();
    if (m_temLogin)
        pedirFilhos(a);
    if (&a == &gruposNaoPerm && !a.pares.isEmpty())
        btnGrpSelecionar->setEnabled(true);
}

void frmCadLogin::esvaziarSessao()
{
    limpar();
    esvaziarEscolha();
    m_logoidMostrado = 0;
    for (arvoreGrupos* a : {&gruposNaoPerm, &gruposPerm}) {
        a->filtro->clear();
        a->filtrado.clear();
    }
    sobrasSessao::esvaziar({lstwLogins});
}
