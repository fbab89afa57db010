/*
 * Provides the common part of a window that edits terminal layouts: the list, the vehicle box, the
 * buttons and the questions asked before an action. abrir checks the right and starts loading;
 * receberLista fills the list when the awaited answer arrives; pedirDetalhe and detalheChegou do
 * the same for the chosen layout. Requests themselves are sent by functions the caller passes in,
 * and answers are matched by ticket. A layout is known by the id stored in its list entry, where 0
 * stands for one not saved yet.
 */
#include "ui/macros/janelalayoutterminal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "ui/common/acoesdoescolhido.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/linhaescolhida.h"
#include "ui/common/focoinicial.h"
#include "ui/common/listascompletas.h"
#include "ui/common/retiradaconfirmada.h"
#include "base/sdebug.h"
#include "core/stcomando.h"
#include "platform/apresentador.h"

namespace {
// The role under which a list entry carries the id of its layout.
constexpr int kIdLayout = Qt::UserRole;

QPushButton* botao(QWidget* pai, const QString& texto, const char* imagem, const char* nome)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(imagem)), texto, pai);
    b->setObjectName(QLatin1String(nome));
    // Buttons in a QDialog are auto-default, so Enter in the name field would otherwise press one
    // of them.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

// Accepts an empty text too, so nomeParaSalvar has to check for that. The validator belongs to
// `pai`.
QValidator* janelaLayoutTerminal::validadorTexto(QObject* pai)
{
    return new QRegExpValidator(QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), pai);
}

janelaLayoutTerminal::janelaLayoutTerminal(QWidget* parent, cliConf* conf, const QString& titulo,
                                           const QString& rotuloLista, uint64_t direito, bool desembarque)
    : QDialog(parent), conf(conf), m_direito(direito)
{
    setWindowTitle(titulo);
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_layout_teclado_td40.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);

    lista = new QListWidget(this);
    lista->setObjectName(QStringLiteral("lstLayouts"));
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(rotuloLista, this));
    esquerda->addWidget(lista);

    btnAdicionar = botao(this, tr("&Adicionar"), "adicionar.png", "btnAdicionar");
    btnExcluir = botao(this, tr("E&xcluir"), "excluir.png", "btnExcluir");
    btnSalvar = botao(this, tr("&Salvar"), "salvar.png", "btnSalvar");
    btnFechar = botao(this, tr("&Fechar"), "fechar.png", "btnFechar");
    veiculos = new QComboBox(this);
    veiculos->setObjectName(QStringLiteral("cmbVeiculos"));
    btnEmbarcar = botao(this, tr("E&mbarcar"), "embarcar.png", "btnEmbarcar");
    auto* direita = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionar), static_cast<QWidget*>(btnExcluir),
                       static_cast<QWidget*>(btnSalvar), static_cast<QWidget*>(btnFechar)})
        direita->addWidget(w);
    direita->addStretch();
    direita->addWidget(veiculos);
    direita->addWidget(btnEmbarcar);
    // Only some windows have this button, so abrir tests the pointer before using it.
    if (desembarque) {
        btnDesembarcar = botao(this, tr("&Desembarcar"), "desembarcar.png", "btnDesembarcar");
        direita->addWidget(btnDesembarcar);
    }

    auto* cima = new QHBoxLayout;
    cima->addLayout(esquerda, 1);
    cima->addLayout(direita);
    corpo = new QVBoxLayout(this);
    corpo->addLayout(cima);

    // The name field is created here but put in no layout by this constructor; corpo holds only
    // the upper part so far.
    nome = new QLineEdit(this);
    nome->setObjectName(QStringLiteral("ledtNome"));
    nome->setValidator(validadorTexto(this));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    m_abertura = esperaAbertura::de(this, conf);
    m_detalhe = new listasCompletas(this, conf);
    // Number 0 is the one detail list of this window; pedirDetalhe must use the same number.
    m_detalhe->declarar(0, listasCompletas::daEscolha);
    m_detalhe->proteger({btnSalvar});
    acoesDoEscolhido::ligar(lista, {btnSalvar, btnExcluir});
}

// Nothing is saved, deleted or embarked of the chosen layout while its detail loads.
void janelaLayoutTerminal::declararDetalhe(QWidget* editor)
{
    // The handle is kept for later calls. pedirDetalhe and detalheChegou take a negative value to
    // mean that no choice was declared, and then work with m_detalhe alone.
    m_escolha = m_abertura->escolha(lista, {editor}, {btnSalvar, btnExcluir, btnEmbarcar});
}

void janelaLayoutTerminal::pedirDetalhe(uint32_t id, const std::function<void()>& emitir)
{
    m_detalhe->escolher();
    // A layout never saved has no detail to fetch: emitir is not called, and the wait is ended
    // instead of started.
    if (id == 0) {
        m_detalhe->semPedido(0);
        if (m_escolha >= 0)
            m_abertura->livre(m_escolha);
    } else if (m_escolha >= 0) {
        // The lambda holds emitir by reference, so it has to run before this method returns and
        // must not be kept for later.
        m_abertura->escolher(m_escolha, [&] { m_detalhe->pedir(0, emitir); });
    } else {
        m_detalhe->pedir(0, emitir);
    }
}

bool janelaLayoutTerminal::detalheChegou(uint16_t ticket)
{
    // m_detalhe is asked first, and if it does not take the ticket m_abertura is not told about
    // it. Where a choice was declared, both must agree before the detail counts as arrived.
    return m_detalhe->chegou(ticket) && (m_escolha < 0 || m_abertura->carregada(m_escolha, ticket));
}

janelaLayoutTerminal::~janelaLayoutTerminal() = default;

bool janelaLayoutTerminal::abrir()
{
    // One bit in common with m_direito is enough. The check comes before the opening, so a refusal
    // leaves the list untouched.
    if (!(conf->perm_visualizacao & m_direito)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return false;
    }
    if (!m_abertura->abrir())
        return false;
    // An administrator login gets no vehicle box and no buttons to put a layout on board or take
    // it off.
    const bool admin = conf->getLoginAdministrador();
    veiculos->setVisible(!admin);
    btnEmbarcar->setVisible(!admin);
    if (btnDesembarcar)
        btnDesembarcar->setVisible(!admin);
    {
        // Without the blocker, clearing would report a change of the current entry and the editor
        // would react to a list being emptied.
        const QSignalBlocker b(lista);
        lista->clear();
    }
    linhaEscolhida::esquecer(lista);  // an opening chooses none
    return true;
}

bool janelaLayoutTerminal::recarregar()
{
    return m_abertura->recarregar();
}

void janelaLayoutTerminal::preencherVeiculos(const QList<QPair<QString, uint32_t>>& lst)
{
    veiculos->clear();
    // The prompt takes index 0 and has no id. That is why the confirmations treat any index up to
    // 0 as no vehicle.
    veiculos->addItem(tr("Selecione..."));
    for (const auto& v : lst)
        veiculos->addItem(v.first, v.second);
}

void janelaLayoutTerminal::receberLista(uint16_t ticket, const QList<uint32_t>& ids, const QStringList& textos)
{
    // An answer that m_abertura does not recognise is dropped, so it cannot overwrite the list.
    if (!m_abertura->carregada(ticket))
        return;
    {
        const QSignalBlocker b(lista);
        lista->clear();
        for (int i = 0; i < ids.size(); ++i) {
            // ids and textos run in parallel and ids sets the length; value() gives an empty text
            // where textos is shorter.
            auto* item = new QListWidgetItem(textos.value(i), lista);
            item->setData(kIdLayout, ids.at(i));
        }
        lista->setCurrentRow(-1);
    }
    // Stands outside the block above on purpose: the signals work again here, so a row chosen now
    // is reported. Inside, the choice would reach no one.
    linhaEscolhida::escolher(lista, false);
}

void janelaLayoutTerminal::guardarEscolha(uint32_t id)
{
    // Id 0 is stored as an invalid QVariant, so an unsaved layout is not remembered as the choice.
    linhaEscolhida::guardar(lista, id != 0 ? QVariant(id) : QVariant());
}

void janelaLayoutTerminal::esvaziarSessao()
{
    const QSignalBlocker b(lista);
    lista->clear();
    veiculos->clear();
}

// A ticket is this window's own when its command names the window as requester.
bool janelaLayoutTerminal::meu(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

uint32_t janelaLayoutTerminal::idAtual() const
{
    const QListWidgetItem* item = lista->currentItem();
    // 0 means either no current entry or one not saved; callers that must tell them apart look at
    // currentItem() as well.
    return item ? item->data(kIdLayout).toUInt() : 0;
}

void janelaLayoutTerminal::adicionarNovo()
{
    auto* item = new QListWidgetItem(tr("*novo"), lista);
    // Set before the entry becomes current, since handlers of that change may already read the id
    // through idAtual.
    item->setData(kIdLayout, 0u);
    lista->setCurrentItem(item);
    focoInicial::dar(nome);  // the placeholder name, typed over
}

bool janelaLayoutTerminal::nomeParaSalvar(QString* nomeSimplificado)
{
    // Without a current entry it fails silently and leaves the output alone. Otherwise the output
    // is written even when the name is refused; "  Rota   1 " becomes "Rota 1".
    if (!lista->currentItem())
        return false;
    *nomeSimplificado = nome->text().simplified();
    if (!nomeSimplificado->isEmpty())
        return true;
    conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
    nome->setFocus();
    return false;
}

bool janelaLayoutTerminal::confirmarExclusao()
{
    // With no current entry the answer is false and no question is asked.
    return lista->currentItem()
           && conf->getApresentador().escolher(this, windowTitle(), tr("Tem certeza que deseja excluir este Layout?"),
                                               tr("&Sim"), tr("&Não"));
}

// Taking the entry out makes another one current, which reloads the editor. A layout never
// saved has nothing to delete on the service: it only leaves the list.
void janelaLayoutTerminal::excluirAtual(uint16_t codigo, const std::function<void(uint32_t id)>& emitir)
{
    const uint32_t id = idAtual();
    if (id == 0) {
        // takeItem hands the entry over, so it must be deleted here. With no current entry the row
        // is -1, takeItem returns null and the delete does nothing.
        delete lista->takeItem(lista->currentRow());
        return;
    }
    // Created at the first deletion and kept, so `codigo` counts only in that call; later calls
    // have to pass the same one.
    if (!m_retirada)
        m_retirada = new retiradaConfirmada(this, conf, codigo, lista);
    // Registered before the request goes out, so the id is already known when an answer comes. The
    // entry of a saved layout is not removed by this method.
    m_retirada->enviada(id);
    emitir(id);
}

QString janelaLayoutTerminal::textoVeiculo() const { return veiculos->currentText(); }

bool janelaLayoutTerminal::confirmarEmbarque(uint32_t* veioid)
{
    // Covers the prompt at index 0 as well as an empty box, whose index is -1. *veioid is written
    // only when the answer is yes.
    if (veiculos->currentIndex() <= 0 || !lista->currentItem()) {
        conf->getApresentador().informacao(this, windowTitle(),
                                           tr("Você deve selecionar um layout e um veículo para embarcar!"));
        return false;
    }
    const QString pergunta = tr("Tem certeza que deseja embarcar o layout") + QStringLiteral(" \"")
                             + lista->currentItem()->text() + QStringLiteral("\" ") + tr("no veículo")
                             + QLatin1Char(' ') + textoVeiculo() + QLatin1Char('?');
    if (!conf->getApresentador().escolher(this, windowTitle(), pergunta, tr("&Sim"), tr("&Não")))
        return false;
    *veioid = veiculos->currentData().toUInt();
    return true;
}

bool janelaLayoutTerminal::confirmarDesembarque(const QString& titulo, uint32_t* veioid)
{
    // Only a vehicle is needed here, since the layout on board is removed whatever the list shows.
    // The question uses the title passed in, the warning the window's own.
    if (veiculos->currentIndex() <= 0) {
        conf->getApresentador().informacao(this, windowTitle(), tr("Você deve selecionar um veículo para desembarcar!"));
        return false;
    }
    const QString pergunta =
        tr("Tem certeza que deseja desembarcar o layout do veículo") + QLatin1Char(' ') + textoVeiculo() + QLatin1Char('?');
    if (!conf->getApresentador().escolher(this, titulo, pergunta, tr("&Sim"), tr("&Não")))
        return false;
    *veioid = veiculos->currentData().toUInt();
    return true;
}
