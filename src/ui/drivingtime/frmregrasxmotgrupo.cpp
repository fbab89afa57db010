#include "ui/drivingtime/frmregrasxmotgrupo.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "base/sdebug.h"
#include "ui/common/listascompletas.h"
#include "ui_frmregrasxmotgrupo.h"
#include "ui/main/sobrassessao.h"

namespace {
constexpr int32_t kTodas = -1;
}  // namespace

frmRegrasXMotGrupo::frmRegrasXMotGrupo(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgRegrasXMotGrupo>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    setWindowTitle(tr("Vinculo de Regras a Grupos"));
    m_listas = new listasCompletas(this, conf);
    m_listas->declarar(kEsquerda);
    m_listas->declarar(kDireita);
    m_listas->proteger({ui->btnVincularAdicionando, ui->btnVincularSubstituindo});
    // ">>" links the left side's groups, "<<" the right side's.
    m_espera = esperaAbertura::de(this, conf);
    m_escolha[kEsquerda] = m_espera->escolha(ui->cbRegras, {ui->tbwGruposRegra1}, {ui->btnVincularAdicionando});
    m_escolha[kDireita] = m_espera->escolha(ui->cbRegrasTo, {ui->tbwGruposRegra2}, {ui->btnVincularSubstituindo});
}

frmRegrasXMotGrupo::~frmRegrasXMotGrupo() = default;

void frmRegrasXMotGrupo::mostra_janela()
{
    if (!m_espera->abrir())
        return;
    m_listas->abrir();
    emit getRegrasTD(this);
}

// Every answer is taken, except one another window asked for (the per-group window asks for
// the same list), which would reset both sides under the user.
void frmRegrasXMotGrupo::getRegrasTDOk(uint16_t ticket, QList<stTempoDirecaoRegra>* lista)
{
    const QObject* quem = conf->getComando(ticket).solicitante;
    if ((quem && quem != this) || (quem == this && !m_espera->carregada(ticket)))
        return;
    regras = lista ? *lista : QList<stTempoDirecaoRegra>();
    carregarCombos();
}

// "Todos" goes first into each empty box and becomes its current entry, which asks for the
// groups of every rule on both sides.
void frmRegrasXMotGrupo::carregarCombos()
{
    if (preenchendo)
        return;
    preenchendo = true;
    ui->cbRegras->clear();
    ui->cbRegrasTo->clear();
    ui->cbRegras->addItem(tr("Todos"), kTodas);
    ui->cbRegrasTo->addItem(tr("Todos"), kTodas);
    for (const stTempoDirecaoRegra& r : qAsConst(regras)) {
        ui->cbRegras->addItem(r.nome, r.id);
        ui->cbRegrasTo->addItem(r.nome, r.id);
    }
    preenchendo = false;
}

int32_t frmRegrasXMotGrupo::regraEscolhida(const QComboBox* combo)
{
    const QVariant v = combo->currentData();
    return v.isValid() ? v.toInt() : kTodas;
}

void frmRegrasXMotGrupo::on_cbRegras_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    pedirGrupos(true);
    enableDisableButtons();
}

// A side's list asked for again, under its loading sign: until it is in, nothing is linked
// from or to it.
void frmRegrasXMotGrupo::pedirGrupos(bool esquerda)
{
    (esquerda ? ui->tbwGruposRegra1 : ui->tbwGruposRegra2)->clear();
    const int l = esquerda ? kEsquerda : kDireita;
    m_recarga[l] = -1;
    m_listas->recomecar(l);
    m_espera->escolher(m_escolha[l], [&] {
        m_listas->pedir(l, [&] {
            if (esquerda)
                emit carregarGrupoVeiculosRegra1(this, regraEscolhida(ui->cbRegras));
            else
                emit carregarGrupoVeiculosRegra2(this, regraEscolhida(ui->cbRegrasTo));
        });
    });
}

void frmRegrasXMotGrupo::on_cbRegrasTo_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    pedirGrupos(false);
    enableDisableButtons();
}

// A side's list asked again for the rule it shows (after a link), without its choice's load:
// the list stays as it is, under the link's own wait, until the answer replaces it.
void frmRegrasXMotGrupo::recarregarGrupos(bool esquerda)
{
    const int l = esquerda ? kEsquerda : kDireita;
    if (m_espera->carregando(m_escolha[l]) || m_espera->falhou(m_escolha[l])) {
        pedirGrupos(esquerda);  // its choice's own load is still the one to show
        return;
    }
    m_listas->recomecar(l);
    m_recarga[l] = m_listas->pedir(l, [&] {
        if (esquerda)
            emit carregarGrupoVeiculosRegra1(this, regraEscolhida(ui->cbRegras));
        else
            emit carregarGrupoVeiculosRegra2(this, regraEscolhida(ui->cbRegrasTo));
    });
}

// Only the answer of the side's last choice, or of its list asked again since, is shown. Asked
// again, the group the operator stood on stays current; a choice's first list starts unselected.
bool frmRegrasXMotGrupo::preencherGrupos(int lado, uint16_t ticket, const QList<QStringList>& grupos)
{
    const bool recarga = m_recarga[lado] >= 0 && m_recarga[lado] == int(ticket);
    if (conf->getComando(ticket).solicitante != this || (!recarga && !m_espera->aceita(m_escolha[lado], ticket))
        || !m_listas->chegou(ticket))
        return false;
    QListWidget* lista = lado == kEsquerda ? ui->tbwGruposRegra1 : ui->tbwGruposRegra2;
    const QListWidgetItem* antes = recarga ? lista->currentItem() : nullptr;
    const QString atual = antes ? antes->data(Qt::UserRole).toString() : QString();
    lista->clear();
    int linha = lado == kEsquerda && !grupos.isEmpty() ? 0 : -1;
    for (const QStringList& g : grupos) {
        auto* item = new QListWidgetItem(g.value(1));
        item->setData(Qt::UserRole, g.value(0));
        lista->addItem(item);
        if (!atual.isEmpty() && g.value(0) == atual)
            linha = lista->count() - 1;
    }
    if (linha >= 0)
        lista->setCurrentRow(linha);
    lista->clearSelection();
    if (recarga)
        m_recarga[lado] = -1;
    else
        m_espera->carregada(m_escolha[lado]);
    return true;
}

void frmRegrasXMotGrupo::carregarGrupoRegra1Ok(uint16_t ticket, const QList<QStringList>& lstGruposVeiculos)
{
    preencherGrupos(kEsquerda, ticket, lstGruposVeiculos);
}

void frmRegrasXMotGrupo::carregarGrupoRegra2Ok(uint16_t ticket, const QList<QStringList>& lstGruposVeiculos)
{
    preencherGrupos(kDireita, ticket, lstGruposVeiculos);
}

// One request per selected group, in the order the list reports its selection.
void frmRegrasXMotGrupo::vincular(QListWidget* de, QComboBox* regraDestino)
{
    if (!m_listas->completas())
        return;
    const int32_t regra = regraEscolhida(regraDestino);
    for (QListWidgetItem* item : de->selectedItems())
        emit insertGrupoRegra(this, regra, item->data(Qt::UserRole).toInt());
}

void frmRegrasXMotGrupo::on_btnVincularAdicionando_clicked() { vincular(ui->tbwGruposRegra1, ui->cbRegrasTo); }
void frmRegrasXMotGrupo::on_btnVincularSubstituindo_clicked() { vincular(ui->tbwGruposRegra2, ui->cbRegras); }

void frmRegrasXMotGrupo::insertGrupoRegraOk(uint16_t nrTicket)
{
    if (conf->getComando(nrTicket).solicitante != this)
        return;
    recarregarGrupos(true);
    recarregarGrupos(false);
}

void frmRegrasXMotGrupo::enableDisableButtons()
{
    const int32_t esquerda = regraEscolhida(ui->cbRegras);
    const int32_t direita = regraEscolhida(ui->cbRegrasTo);
    ui->btnVincularSubstituindo->setEnabled(esquerda != kTodas && esquerda != direita);
    ui->btnVincularAdicionando->setEnabled(direita != kTodas && direita != esquerda);
}

void frmRegrasXMotGrupo::esvaziarSessao()
{
    regras.clear();
    sobrasSessao::esvaziar({ui->cbRegras, ui->cbRegrasTo, ui->tbwGruposRegra1, ui->tbwGruposRegra2});
}
