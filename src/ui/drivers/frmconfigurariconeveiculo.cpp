/*
 * Lets the operator choose vehicles from a list and give them one of eleven icon colours. A load
 * passes through two helpers: when leitorFrota has read the vehicles its signal runs montarItens,
 * and when montadorItens has made the items its signal runs aplicarItens, which fills the list and
 * enables the buttons again. A change is written to the local copy at once and then sent to the
 * service. Until the answers come, m_pendentes holds for each vehicle its last confirmed colour
 * and how many answers it awaits, so a refusal can put that colour back.
 */
#include "ui/drivers/frmconfigurariconeveiculo.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <utility>

#include "core/cliconf.h"
#include "ui/common/sucessounico.h"
#include "core/leitorfrota.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "store/dadoscliente.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/itenslista.h"
#include "ui/drivers/montadoritens.h"
#include "ui_frmconfigurariconeveiculo.h"
#include "ui/main/sobrassessao.h"

namespace {
constexpr uint16_t kComando = 274;

// The name is the untranslated text, passed through tr() when the combo is filled. The code is
// what is stored, sent and used to pick the picture, so rows may change places freely but their
// codes may not.
struct corIcone {
    const char* nome;
    int codigo;
};
// Violeta before Verde, as the service's users know the list.
const corIcone kCores[] = {
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Amarelo"), 10},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Azul"), 2},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Branco"), 9},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Cian"), 4},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Cinza"), 5},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Laranja"), 0},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Marrom"), 3},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Preto"), 1},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Violeta"), 7},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Verde"), 6},
    {QT_TRANSLATE_NOOP("frmConfigurarIconeVeiculo", "Vermelho"), 8},
};
}  // namespace

frmConfigurarIconeVeiculo::frmConfigurarIconeVeiculo(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgConfigurarIconeVeiculo>()), conf(conf),
      leitor(new leitorFrota(this, conf)), montador(new montadorItens(this))
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(leitor, &leitorFrota::pronto, this, &frmConfigurarIconeVeiculo::montarItens);
    connect(montador, &montadorItens::pronta, this, &frmConfigurarIconeVeiculo::aplicarItens);
    carregarIcones();
}

frmConfigurarIconeVeiculo::~frmConfigurarIconeVeiculo() = default;

// Code 7 gives ":/main/imagens/veiculo_7.png"; outside 0 to 10 the path is empty and an icon made
// from it is null.
QString frmConfigurarIconeVeiculo::figuraCor(int cor)
{
    if (cor < 0 || cor > 10)
        return QString();
    return QStringLiteral(":/main/imagens/veiculo_%1.png").arg(cor);
}

void frmConfigurarIconeVeiculo::carregarIcones()
{
    ui->cmbIcone->clear();
    // This entry keeps index 0 and carries no colour, which is why on_btnAlterarIcone_clicked
    // refuses any index up to 0.
    ui->cmbIcone->addItem(tr("Selecione..."));
    for (const corIcone& c : kCores)
        ui->cmbIcone->addItem(QIcon(figuraCor(c.codigo)), tr(c.nome), c.codigo);
}

int frmConfigurarIconeVeiculo::exec()
{
    limparCampos();
    carregarVeiculos();
    return QDialog::exec();
}

void frmConfigurarIconeVeiculo::limparCampos()
{
    ui->ledtTexto->clear();
    ui->lstwVeiculos->clear();
    ui->cmbIcone->setCurrentIndex(0);
}

// Both stages count, because the end of the read only starts the making of the items.
bool frmConfigurarIconeVeiculo::carregando() const
{
    return leitor->lendo() || montador->montando();
}

void frmConfigurarIconeVeiculo::carregarVeiculos()
{
    // The buttons stay off until aplicarItens, so no filter or change works on a list about to be
    // replaced.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{ui->btnAlterarIcone, ui->tbtnFiltrar,
                                                                       ui->tbtnFiltroLimpar})
        b->setEnabled(false);
    ui->lstwVeiculos->setCursor(Qt::BusyCursor);
    // Items still being made from an earlier read are given up before the new read begins.
    montador->cancelar();
    leitor->ler();
}

// The clients are read here, once for the whole list; the items, with an icon shared by every
// vehicle of a colour, may be made on a worker.
void frmConfigurarIconeVeiculo::montarItens()
{
    QHash<uint32_t, QString> clientes;
    for (const dadosCliente& c : conf->getClientes())
        clientes.insert(c.getClioid(), c.getClinome());
    // Position equals colour code here, so the items can index this vector directly.
    QVector<QIcon> icones;
    for (int i = 0; i <= 10; ++i)
        icones << QIcon(figuraCor(i));
    // Shared between this window and the function given to montador, so that aplicarItens can
    // still reach the records and dispose of them.
    m_registros = std::make_shared<QVector<dadosVeiculo>>(leitor->tomar());
    const int quantos = m_registros->size();
    // The worker only reads the records: made here, they are freed here a few at a time once
    // the list holds the items (freed on the worker, they piled up for one long turn here).
    montador->montar(quantos, [veiculos = m_registros, clientes = std::move(clientes),
                               icones = std::move(icones)]() mutable {
        QList<QListWidgetItem*> itens;
        itens.reserve(veiculos->size());
        for (const dadosVeiculo& v : qAsConst(*veiculos)) {
            // A vehicle whose client is not in the map gets an empty name between the two dashes.
            auto* item = new QListWidgetItem(v.getVeiplaca() + QStringLiteral(" - ") + clientes.value(v.getVeiclioid())
                                             + QStringLiteral(" - ") + v.getVeicor());
            // A colour above 10 has no entry in icones; such an item goes without an icon.
            if (v.getVeiCorIcone() <= 10)
                item->setIcon(icones[v.getVeiCorIcone()]);
            item->setData(Qt::UserRole, v.getVeioid());
            itens << item;
        }
        clientes = {};
        return itens;
    });
}

// The whole list in one step; vehicles chosen in the list shown meanwhile stay chosen.
void frmConfigurarIconeVeiculo::aplicarItens()
{
    // Kept as ids, since the item pointers do not outlast the exchange of the list's contents.
    QSet<uint32_t> escolhidos;
    for (const QListWidgetItem* it : ui->lstwVeiculos->selectedItems())
        escolhidos.insert(it->data(Qt::UserRole).toUInt());
    const QList<QListWidgetItem*> itens = montador->tomar();
    montadorItens::trocar(ui->lstwVeiculos, itens);
    // The exchange empties the shared vector itself, so another holder of the pointer no longer
    // keeps the records either.
    if (m_registros)
        leitorFrota::descartar(std::exchange(*m_registros, {}));
    if (!escolhidos.isEmpty())
        for (QListWidgetItem* it : itens)
            if (escolhidos.contains(it->data(Qt::UserRole).toUInt()))
                it->setSelected(true);
    ui->lstwVeiculos->unsetCursor();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{ui->btnAlterarIcone, ui->tbtnFiltrar,
                                                                       ui->tbtnFiltroLimpar})
        b->setEnabled(true);
    emit veiculosCarregados();
}

// Narrows what the list shows; removed vehicles come back only with a new load.
void frmConfigurarIconeVeiculo::on_tbtnFiltrar_clicked()
{
    const QString texto = ui->ledtTexto->text();
    // The text joins plate, client and vehicle colour, so any of them can match. Filters add up: a
    // second one searches only what the first left.
    itensLista::filtrar(ui->lstwVeiculos, [&](const QListWidgetItem* it) {
        return it->text().contains(texto, Qt::CaseInsensitive);
    });
}

void frmConfigurarIconeVeiculo::on_tbtnFiltroLimpar_clicked()
{
    ui->ledtTexto->clear();
    carregarVeiculos();
}

void frmConfigurarIconeVeiculo::on_btnAlterarIcone_clicked()
{
    apresentador& caixas = conf->getApresentador();
    if (ui->cmbIcone->currentIndex() <= 0) {
        caixas.informacao(this, windowTitle(), tr("é necessário selecionar um ícone!"));
        return;
    }
    const QList<QListWidgetItem*> selecionados = ui->lstwVeiculos->selectedItems();
    if (selecionados.isEmpty()) {
        caixas.informacao(this, windowTitle(), tr("é necessário selecionar um ou mais veículos!"));
        return;
    }
    const auto cor = static_cast<uint8_t>(ui->cmbIcone->currentData().toUInt());
    QList<uint32_t> ids;
    conf->openSqliteTransaction();
    for (QListWidgetItem* it : selecionados) {
        const uint32_t id = it->data(Qt::UserRole).toUInt();
        ids << id;
        // The colour is read before the local write below, and only for the first change awaited.
        // Going from 2 to 8 and then to 4 leaves 2 as confirmed with two answers awaited. If 8 is
        // accepted and 4 refused, the vehicle returns to 8; if both are refused, to 2.
        if (!m_pendentes.contains(id))
            m_pendentes.insert(id, {conf->getVeiculo(id).getVeiCorIcone(), 0});
        ++m_pendentes[id].esperando;
        conf->atuVeiculoCorIcone(cor, id);
    }
    conf->commitSqliteTransaction();
    // Clearing the list deletes the items in selecionados, so from here on only ids may be used.
    limparCampos();
    carregarVeiculos();
    emit configurarCorIconeVeiculos(this, cor, ids);
}

// The command's data holds the colour first and the vehicles after it: [4, 15, 27] gives 15 and
// 27. A ticket of another window or command gives an empty list.
QList<uint32_t> frmConfigurarIconeVeiculo::veiculosDoTicket(uint16_t ticket)
{
    const stComando c = conf->getComando(ticket);
    QList<uint32_t> ids;
    if (c.solicitante != this || c.comando != kComando)
        return ids;
    const QVariantList dados = c.dados.toList();
    for (int i = 1; i < dados.size(); ++i)
        ids << dados[i].toUInt();
    return ids;
}

void frmConfigurarIconeVeiculo::configurarCorIconeVeiculosOk(uint16_t ticket)
{
    SLOG(LOG_ES, " %s\n", "configurarCorIconeVeiculosOk()");
    if (conf->getComando(ticket).solicitante != this)
        return;
    SLOG(LOG_ES, " %s\n", "continuando");
    const auto cor = static_cast<uint8_t>(conf->getComando(ticket).dados.toList().value(0).toUInt());
    for (uint32_t id : veiculosDoTicket(ticket)) {
        // An id with no entry, as after limpar, is passed over.
        auto it = m_pendentes.find(id);
        if (it == m_pendentes.end())
            continue;
        // The local copy already has its colour from the click; acceptance only moves the point a
        // later refusal returns to.
        it->corConfirmada = cor;
        if (--it->esperando <= 0)
            m_pendentes.erase(it);
    }
    sucessoUnico::informar(conf, this, ticket, windowTitle(), tr("ícone(s) alterado(s) com sucesso!"));
}

// A refused change: each vehicle whose last waiting change it was takes its confirmed colour.
void frmConfigurarIconeVeiculo::comandoRecusado(uint16_t comando, uint16_t ticket, const QString&)
{
    if (comando != kComando)
        return;
    const QList<uint32_t> ids = veiculosDoTicket(ticket);
    for (uint32_t id : ids) {
        auto it = m_pendentes.find(id);
        // The test itself counts the answer down. While others are awaited the local colour stays,
        // as a later change may still be accepted.
        if (it == m_pendentes.end() || --it->esperando > 0)
            continue;
        conf->atuVeiculoCorIcone(it->corConfirmada, id);
        m_pendentes.erase(it);
    }
    // A hidden window needs no reload, since exec loads the list at each opening.
    if (!ids.isEmpty() && isVisible())
        carregarVeiculos();
}

// Answers that arrive after this find no entry and leave the local colours as they are.
void frmConfigurarIconeVeiculo::limpar()
{
    m_pendentes.clear();
}

void frmConfigurarIconeVeiculo::esvaziarSessao()
{
    limpar();
    // The read stops first, because its end would start another making of items.
    leitor->parar();
    montador->cancelar();
    limparCampos();
}
