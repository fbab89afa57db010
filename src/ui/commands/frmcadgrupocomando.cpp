#include "ui/commands/frmcadgrupocomando.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/acoesdoescolhido.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/focoinicial.h"
#include "ui/common/linhaescolhida.h"
#include "ui/common/listascompletas.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadosatuador.h"
#include "store/dadosveiculo.h"
#include "ui/alerts/sframeeventoitem.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/commands/itensacao.h"
#include "ui/main/sobrassessao.h"
#include "ui/common/retiradaconfirmada.h"

namespace {
constexpr uint64_t kDireitoJanela = 0x800;
constexpr int kLinhaGrupo = 8;
constexpr uint16_t kSalvar = 127;  // a group saved (inserted or updated)
const QString kNenhuma = QStringLiteral("-1");

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(icone)));
    return b;
}
}  // namespace

const QString frmCadGrupoComando::kConfiguracaoNova = QStringLiteral(
    "533 y 1 536 T 0 515 I 120 509 O 0 530 I 60 521 O 0 502 < 60 528 I 30 529 I 15");

frmCadGrupoComando::frmCadGrupoComando(QWidget* parent, cliConf* conf)
    : QDialog(parent),
      conf(conf),
      lblGrupoComando(new QLabel(tr("Lista de Grupo de comandos:"), this)),
      lstwGrupoComando(new QListWidget(this)),
      btnAdicionar(botao(this, "btnAdicionar", tr("&Adicionar"), "adicionar.png")),
      btnExcluir(botao(this, "btnExcluir", tr("E&xcluir"), "excluir.png")),
      btnSalvar(botao(this, "btnSalvar", tr("&Salvar"), "salvar.png")),
      btnFechar(botao(this, "btnFechar", tr("&Fechar"), "fechar.png")),
      cboVeiculos(new QComboBox(this)),
      btnAplicar(botao(this, "btnAplicar", tr("A&plicar"), nullptr)),
      frotaVeiculos(comboVeiculos::de(cboVeiculos, conf)),
      fraGrupoComando(new QFrame(this)),
      edtNome(new QLineEdit(fraGrupoComando)),
      chkInicioOperacao(new QCheckBox(tr("Executar o início de operação"), fraGrupoComando)),
      layoutLinhas(nullptr)
{
    setWindowTitle(tr("Cadastro de Grupo de Comandos"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_grupo_comando.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    lblGrupoComando->setObjectName(QStringLiteral("lblGrupoComando"));
    lstwGrupoComando->setObjectName(QStringLiteral("lstwGrupoComando"));
    cboVeiculos->setObjectName(QStringLiteral("cboVeiculos"));
    fraGrupoComando->setObjectName(QStringLiteral("fraGrupoComando"));
    edtNome->setObjectName(QStringLiteral("edtNome"));
    chkInicioOperacao->setObjectName(QStringLiteral("chkInicioOperacao"));
    edtNome->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), edtNome));

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(lblGrupoComando);
    esquerda->addWidget(lstwGrupoComando);
    auto* direita = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnExcluir),
                       static_cast<QWidget*>(btnSalvar), static_cast<QWidget*>(btnFechar)})
        direita->addWidget(w);
    direita->addStretch();
    direita->addWidget(cboVeiculos);
    direita->addWidget(btnAplicar);
    topo->addLayout(esquerda);
    topo->addLayout(direita);
    // The configuration rows get the larger share: several read at once.
    principal->addLayout(topo, 1);
    principal->addWidget(fraGrupoComando, 2);

    auto* editor = new QVBoxLayout(fraGrupoComando);
    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel(tr("Nome:"), fraGrupoComando));
    nome->addWidget(edtNome);
    nome->addWidget(chkInicioOperacao);
    editor->addLayout(nome);
    editor->addWidget(new QLabel(tr("Configuração:"), fraGrupoComando));
    auto* area = new QScrollArea(fraGrupoComando);
    area->setWidgetResizable(true);
    auto* interno = new QFrame(area);
    interno->setObjectName(QStringLiteral("linhas"));
    layoutLinhas = new QVBoxLayout(interno);
    layoutLinhas->setAlignment(Qt::AlignTop);
    area->setWidget(interno);
    area->setMinimumHeight(180);
    editor->addWidget(area, 1);

    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAdicionar, &QPushButton::clicked, this, &frmCadGrupoComando::btnAdicionar_clicked);
    connect(btnAplicar, &QPushButton::clicked, this, &frmCadGrupoComando::btnAplicar_clicked);
    connect(frotaVeiculos, &comboVeiculos::ocupado, btnAplicar, &QWidget::setDisabled);
    connect(btnSalvar, &QPushButton::clicked, this, &frmCadGrupoComando::btnSalvar_clicked);
    connect(btnExcluir, &QPushButton::clicked, this, &frmCadGrupoComando::btnExcluir_clicked);
    connect(lstwGrupoComando, &QListWidget::currentItemChanged, this, &frmCadGrupoComando::itemSelecionado);
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(kGrupos);
    m_listas->declarar(kAcoes);
    m_listas->proteger({lstwGrupoComando, btnAdicionar, btnSalvar});
    acoesDoEscolhido::ligar(lstwGrupoComando, {btnSalvar, btnExcluir});
    // Each load of the groups starts from an empty window: none of the list loaded before, nor
    // of the group chosen in it (its name, its start-of-operation tick), shows under the sign or
    // after a failed load.
    esperaAbertura* espera = esperaAbertura::de(this, conf);
    espera->registro({lstwGrupoComando, fraGrupoComando});
    connect(espera, &esperaAbertura::registroEsvaziado, this, &frmCadGrupoComando::removerLinhas);
}

frmCadGrupoComando::~frmCadGrupoComando() = default;

// Loading until the group list and the embedded actions its rows offer arrive.
void frmCadGrupoComando::show()
{
    if ((conf->perm_visualizacao & kDireitoJanela) == 0) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    if (!isVisible())
        reservarLinhas();
    esperaAbertura* e = esperaAbertura::de(this, conf);
    if (!e->abrir())
        return;
    e->esperarPartes(2);
    linhaEscolhida::esquecer(lstwGrupoComando);  // an opening chooses none
    const bool administrador = conf->getLoginAdministrador();
    cboVeiculos->setVisible(!administrador);
    btnAplicar->setVisible(!administrador);
    m_listas->abrir();
    m_listas->pedir(kAcoes, [this] { emit getAcaoEmbarcada(this); });
    pedirGrupos();
}

// The rows' area as wide as the widest row the catalogue makes, before the window is sized:
// it opens at the width a chosen group or "Adicionar" needs, and keeps it.
void frmCadGrupoComando::reservarLinhas()
{
    sFrameEventoItem::reservarLargura({layoutLinhas}, conf, kLinhaGrupo, catalogo());
}

void frmCadGrupoComando::pedirGrupos()
{
    m_listas->recomecar(kGrupos);
    m_listas->pedir(kGrupos, [this] { emit getGrupoComando(this, 0); });
}

void frmCadGrupoComando::getAcaoEmbarcadaOk(uint16_t ticket)
{
    if (conf->getComando(ticket).solicitante == this && m_listas->chegou(ticket))
        esperaAbertura::de(this, conf)->carregada(ticket);
}

// Only the list asked for last is shown: the store holds what its answer put there.
void frmCadGrupoComando::getGrupoComandoOk(uint16_t ticket)
{
    if (conf->getComando(ticket).solicitante != this || !m_listas->chegou(ticket)
        || !esperaAbertura::de(this, conf)->carregada(ticket))
        return;
    const QList<QStringList> grupos = conf->getGrupoComando();
    limpar();
    {
        const QSignalBlocker bloqueio(lstwGrupoComando);
        lstwGrupoComando->clear();
        for (const QStringList& g : grupos) {
            auto* item = new QListWidgetItem(g.value(1), lstwGrupoComando);
            item->setData(Qt::UserRole, g.value(0).toUInt());
        }
        lstwGrupoComando->setCurrentItem(nullptr);
    }
    // After a save, the group saved (or the one the operator chose since); an opening, none.
    linhaEscolhida::escolher(lstwGrupoComando, false);
}

// The vehicles a group can be applied to: classic terminals but class 24.
void frmCadGrupoComando::limpar()
{
    edtNome->clear();
    comboVeiculos::esvaziar(cboVeiculos);
    cboVeiculos->addItem(tr("Selecione..."));
    frotaVeiculos->acrescentar([](const dadosVeiculo& v) { return v.getVeiEquipModelo() == 0 && v.getVeiEquipClasse() != 24; });
    removerLinhas();
}

void frmCadGrupoComando::removerLinhas()
{
    for (sFrameEventoItem* l : linhas())
        descartar(l);
}

QList<sFrameEventoItem*> frmCadGrupoComando::linhas() const
{
    QList<sFrameEventoItem*> r;
    for (int i = 0; i < layoutLinhas->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItem*>(layoutLinhas->itemAt(i)->widget()))
            r << l;
    return r;
}

void frmCadGrupoComando::inserirGrupoComandoOk(uint16_t ticket, uint32_t oid)
{
    if (conf->getComando(ticket).solicitante != this)
        return;
    if (oid != 0)
        linhaEscolhida::guardar(lstwGrupoComando, oid);  // a new group's id, unless another was chosen since
    limpar();
    esperaAbertura::de(this, conf)->recarregar();
    pedirGrupos();
}

void frmCadGrupoComando::btnAdicionar_clicked()
{
    limpar();
    auto* item = new QListWidgetItem(tr("*novo"), lstwGrupoComando);
    item->setData(Qt::UserRole, 0u);
    lstwGrupoComando->setCurrentItem(item);
    focoInicial::dar(edtNome);  // the placeholder name, typed over
}

void frmCadGrupoComando::itemSelecionado(QListWidgetItem* current, QListWidgetItem*)
{
    if (!current)
        return;
    const uint32_t id = current->data(Qt::UserRole).toUInt();
    if (id != 0) {
        const QStringList g = conf->getGrupoComando(id);
        edtNome->setText(g.value(1));
        carregarItemAcao(g.value(2));
    } else {
        edtNome->setText(current->text());
        carregarItemAcao(kConfiguracaoNova);
    }
}

// "533 y <flag>" and then whole items; a short text loads one empty row and keeps the flag.
void frmCadGrupoComando::carregarItemAcao(QString configuracao)
{
    removerLinhas();
    const QStringList tokens = configuracao.split(QLatin1Char(' '));
    SLOG(LOG_ES, "%d tokens: %s", int(tokens.size()), SL1(configuracao));
    if (tokens.size() <= 4) {
        adicionarItemAcao();
        return;
    }
    chkInicioOperacao->setChecked(tokens.at(2).toInt() != 0);
    for (int i = 3; i + 2 < tokens.size(); i += 3)
        adicionarItemAcao(tokens.at(i) + QLatin1Char(' ') + tokens.at(i + 1) + QLatin1Char(' ') + tokens.at(i + 2));
}

QList<QStringList> frmCadGrupoComando::catalogo() const
{
    QList<QStringList> itens{{tr("Nenhuma"), kNenhuma}};
    for (uint16_t codigo : {509, 521, 502})
        itens << QStringList{conf->getAtuador(codigo).getAtudescricao(), QString::number(codigo)};
    itens << QStringList{tr("Todos os sensores"), QStringLiteral("0")};
    for (char tipo : {'E', 'S', 'A', 'T'})
        for (const QStringList& a : conf->getAtuadores(uint8_t(tipo), 1))
            itens << QStringList{a.value(1), a.value(0)};
    return itens;
}

void frmCadGrupoComando::adicionarItemAcao(QString eveacao)
{
    auto* l = new sFrameEventoItem(layoutLinhas->parentWidget(), conf, kLinhaGrupo, 3);
    layoutLinhas->addWidget(l);
    for (const QStringList& i : catalogo())
        l->cboEvento->addItem(i.value(0), i.value(1));
    connect(l->btnAdd, &QPushButton::clicked, this, [this] { adicionarItemAcao(); });
    connect(l, &sFrameEventoItem::removerItemAcao, this, &frmCadGrupoComando::removerItemAcao);
    connect(l->cboEvento, QOverload<int>::of(&QComboBox::activated), l,
            [l](int i) { l->cboEventoAtivado(i); });
    if (eveacao.isEmpty()) {
        l->cboEvento->setCurrentIndex(0);
        l->cboEventoAtivado(0, QString(), QString());
    } else if (!manterItem(l, eveacao)) {
        l->carregar(eveacao);
    }
}

// An item whose code the catalogue does not offer would load as "Nenhuma" and be lost at the
// next save: the row shows it by its code and the save writes it back as it came.
bool frmCadGrupoComando::manterItem(sFrameEventoItem* l, const QString& eveacao)
{
    const QStringList pecas = eveacao.split(QLatin1Char(' '));
    if (pecas.size() < 3)
        return false;
    bool numero = false;
    const int codigo = pecas.at(0).toInt(&numero);
    for (int i = 0; numero && i < l->cboEvento->count(); ++i)
        if (l->cboEvento->itemData(i).toString().toInt() == codigo)
            return false;
    l->manterItem(eveacao);
    return true;
}

void frmCadGrupoComando::removerItemAcao(QWidget* w)
{
    if (layoutLinhas->count() < 2)
        return;
    descartar(w);
}

// A row may be the one whose button is being handled: it goes once that is over.
void frmCadGrupoComando::descartar(QWidget* linha)
{
    layoutLinhas->removeWidget(linha);
    linha->hide();
    linha->deleteLater();
}

QString frmCadGrupoComando::configuracao() const
{
    return QStringLiteral("533 y ") + (chkInicioOperacao->isChecked() ? QStringLiteral("1 ") : QStringLiteral("0 "))
           + itensAcao::juntar(linhas(), [](const sFrameEventoItem& l) { return itensAcao::itemGrupo(l); });
}

// The edited group goes as it is: the service keeps what it is sent.
void frmCadGrupoComando::btnSalvar_clicked()
{
    if (!m_listas->completas())
        return;
    QListWidgetItem* atual = lstwGrupoComando->currentItem();
    if (!atual) {
        informar(tr("é necessario selecionar um grupo de comandos!"));
        return;
    }
    if (layoutLinhas->count() == 0) {
        conf->getApresentador().critico(this, windowTitle(), tr("Não há nenhuma ação!"));
        return;
    }
    const uint32_t oid = atual->data(Qt::UserRole).toUInt();
    const QString nome = edtNome->text().simplified();
    linhaEscolhida::guardar(lstwGrupoComando, oid != 0 ? QVariant(oid) : QVariant(), oid != 0 ? QString() : nome);
    emit inserirGrupoComando(this, oid, nome, configuracao());
}

// Whether the service kept the group is unknown: the list is read again, as after a save.
void frmCadGrupoComando::respostaNaoLida(uint16_t comando)
{
    if (comando != kSalvar || !isVisible())
        return;
    limpar();
    esperaAbertura::de(this, conf)->recarregar();
    pedirGrupos();
}

// A group never saved has nothing to delete on the service; it only leaves the list at once.
void frmCadGrupoComando::btnExcluir_clicked()
{
    QListWidgetItem* atual = lstwGrupoComando->currentItem();
    if (!atual || !perguntar(tr("Tem certeza que deseja excluir este grupo de comandos?")))
        return;
    const uint32_t oid = atual->data(Qt::UserRole).toUInt();
    if (oid == 0) {
        delete lstwGrupoComando->takeItem(lstwGrupoComando->row(atual));
        return;
    }
    // A saved group's row leaves once the service accepts the delete: refused, it stays.
    retiradaConfirmada::enviar(this, conf, 128, lstwGrupoComando, oid, [this, oid] { emit excluirGrupoComando(this, oid); });
}

void frmCadGrupoComando::btnAplicar_clicked()
{
    if (frotaVeiculos->carregando())
        return;
    QListWidgetItem* atual = lstwGrupoComando->currentItem();
    if (!atual) {
        informar(tr("é necessario selecionar um grupo de comandos!"));
        return;
    }
    if (cboVeiculos->currentIndex() <= 0) {
        informar(tr("Veículo deve ser selecionado!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja aplicar") + QStringLiteral(" \"") + atual->text()
                             + QStringLiteral("\" ") + tr("no veículo") + QLatin1Char(' ')
                             + cboVeiculos->currentText() + QLatin1Char('?');
    if (perguntar(pergunta))
        emit aplicarGrupoComando(this, cboVeiculos->currentData().toUInt(), atual->data(Qt::UserRole).toUInt());
}

bool frmCadGrupoComando::perguntar(const QString& texto)
{
    return conf->getApresentador().perguntar(this, windowTitle(), texto);
}

void frmCadGrupoComando::informar(const QString& texto)
{
    conf->getApresentador().informacao(this, windowTitle(), texto);
}

// No fleet is read for a session that is over (limpar() would).
void frmCadGrupoComando::esvaziarSessao()
{
    edtNome->clear();
    removerLinhas();
    sobrasSessao::esvaziar({lstwGrupoComando, cboVeiculos});
}
