#include "ui/drivers/frmcadmotorista.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include "core/cliconf.h"
#include "ui/common/edicaodevolvida.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/pedidoregistro.h"
#include "base/sdebug.h"
#include "core/stmotorista.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "ui/drivers/frmmotorista.h"
#include "ui_frmcadmotorista.h"
#include "ui/main/sobrassessao.h"

namespace {
constexpr uint64_t kBitJanela = 1ull << 21;
constexpr uint16_t kCodigoFiliais = 206;

uint8_t letra(const QString& texto) { return texto.isEmpty() ? 0 : static_cast<uint8_t>(texto.at(0).toLatin1()); }
}  // namespace

frmCadMotorista::frmCadMotorista(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadMotorista>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // Its list goes before each load: none of an earlier one shows under the sign or after a failure.
    esperaAbertura::de(this, conf)->registro({ui->lstwMotoristas});
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ui->ledFiltroNome->clear();
}

frmCadMotorista::~frmCadMotorista() = default;

bool frmCadMotorista::meu(uint16_t ticket)
{
    return conf->getComando(ticket).solicitante == this;
}

void frmCadMotorista::show()
{
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"));
        return;
    }
    esperaAbertura* e = esperaAbertura::de(this, conf);
    if (!e->abrir())
        return;
    e->esperarPartes(3);  // the editor's branches and groups, and the list
    if (conf->isGerenciadora()) {
        ui->btnDuplicar->setVisible(true);
        ui->btnDuplicar->setToolTip(tr("Cadastra um motorista com base nos dados do motorista selecionado.\n "
                                       "Necessário vincular a um cliente diferente do motorista de origem!"));
    }
    ui->lstwMotoristas->clear();
    ui->rbAtivo->setChecked(true);
    ui->rbInativo->setChecked(false);
    emit getFiliais(this);
    emit getGrupoMotoristas(this);
    emit getListaMotoristas(this);
}

// Rows: id, name, inactivation mark, generic flag. The generic driver's "*" sorts first.
void frmCadMotorista::getListaMotoristasOk(QList<QStringList> lstMotoristas, uint16_t nrTicket)
{
    if (!meu(nrTicket) || !esperaAbertura::de(this, conf)->carregada(nrTicket))
        return;
    QListWidget* lista = ui->lstwMotoristas;
    lista->clear();
    const bool inativos = ui->rbInativo->isChecked();
    for (const QStringList& m : qAsConst(lstMotoristas)) {
        const bool inativo = !m.value(2).isEmpty();
        if (inativo != inativos || (!inativos && !ui->rbAtivo->isChecked()))
            continue;
        const bool generico = m.value(3).toUInt() != 0;
        auto* item = new QListWidgetItem((generico ? QStringLiteral("*") : QString()) + m.value(1).simplified());
        item->setData(Qt::UserRole, m.value(0));
        if (generico)
            item->setToolTip(tr("Motorista Genérico"));
        lista->addItem(item);
    }
    lista->sortItems(Qt::AscendingOrder);
    emit getMotoristas(this);  // the editor's checks read the store's copy
}

void frmCadMotorista::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando == kCodigoFiliais && meu(nrTicket))
        esperaAbertura::de(this, conf)->carregada(nrTicket);
}

void frmCadMotorista::grupoMotoristaOk(uint16_t, uint16_t nrTicket)
{
    if (meu(nrTicket))
        esperaAbertura::de(this, conf)->carregada(nrTicket);
}

void frmCadMotorista::pedirLista()
{
    esperaAbertura::de(this, conf)->recarregar();
    emit getListaMotoristas(this);
}

void frmCadMotorista::on_ledFiltroNome_textChanged(const QString& texto)
{
    for (int i = 0; i < ui->lstwMotoristas->count(); ++i) {
        QListWidgetItem* it = ui->lstwMotoristas->item(i);
        it->setHidden(!texto.isEmpty() && !it->text().startsWith(texto, Qt::CaseInsensitive)
                      && !it->text().endsWith(texto, Qt::CaseInsensitive));
    }
}

void frmCadMotorista::on_rbAtivo_clicked()
{
    ui->rbInativo->setChecked(false);
    pedirLista();
}

void frmCadMotorista::on_rbInativo_clicked()
{
    ui->rbAtivo->setChecked(false);
    pedirLista();
}

uint32_t frmCadMotorista::selecionado(const QString& texto)
{
    if (ui->lstwMotoristas->selectedItems().isEmpty() || !ui->lstwMotoristas->currentItem()) {
        conf->getApresentador().critico(nullptr, tr("Motorista não selecionado"), texto);
        return 0;
    }
    return ui->lstwMotoristas->currentItem()->data(Qt::UserRole).toUInt();
}

void frmCadMotorista::on_btnEditar_clicked()
{
    pedirDetalhe(tr("Motorista deve ser informado para edição!"), false);
}

// The copy goes without id and branch: it must be placed under a branch of its own.
void frmCadMotorista::on_btnDuplicar_clicked()
{
    pedirDetalhe(tr("Motorista deve ser informado para duplicar!"), true);
}

// The driver and the mode are the click's: they travel with the request, and its answer opens
// the editor on them whatever is chosen by then.
void frmCadMotorista::pedirDetalhe(const QString& semEscolha, bool copia)
{
    pedidoRegistro* pedido = pedidoRegistro::de(this, conf);
    if (pedido->aguardando())
        return;
    const uint32_t id = selecionado(semEscolha);
    if (id == 0)
        return;
    pedido->pedir([&] { emit getDetalheMotorista(this, id, copia); });
}

void frmCadMotorista::on_btnAdicionar_clicked()
{
    stMotorista novo;
    editar(novo, false);
}

void frmCadMotorista::getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot,
                                            QString motodt_contratacao, QString mototp_chave, QString motochave,
                                            QString mototp_cnh, QString motodt_cnhvenc, QString motofone,
                                            QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                                            uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha,
                                            QPixmap pixImg, bool motoGenerico, uint32_t motopaisid,
                                            QString data_invalidacao)
{
    if (!meu(nrTicket) || !pedidoRegistro::de(this, conf)->aceita(nrTicket))
        return;  // not the request waited for, or its window closed: nothing opens
    const QVariantList pedido = conf->getComando(nrTicket).dados.toList();
    const uint32_t id = pedido.value(0).toUInt();
    const bool duplicar = pedido.value(1).toBool();
    stMotorista r;
    r.motooid = duplicar ? 0 : id;
    r.motofilioid = duplicar ? 0 : motofilioid;
    r.motonome = motonome;
    r.mototp_mot = letra(mototp_mot);
    r.motodt_contratacao = motodt_contratacao;
    r.mototp_chave = letra(mototp_chave);
    r.motochave = motochave;
    r.mototp_cnh = mototp_cnh;
    r.motodt_cnhvenc = motodt_cnhvenc;
    r.motofone = motofone;
    r.motocel = motocel;
    r.motomogroid = motomogroid;
    r.motochaveirooid = motochaveirooid;
    r.motologin = motologin;
    r.motosenha = motosenha;
    r.pixImg = pixImg;
    if (!pixImg.isNull())
        r.fotoRecebida = conf->getFotoMotoristaRecebida(nrTicket);
    r.motoGenerico = motoGenerico ? 1 : 0;
    r.motopaisid = motopaisid;
    r.data_invalidacao = data_invalidacao;
    // The editor runs its own loop: once the answer's read is over, and only while the wait
    // is still on (the window open).
    apresentadorAdiado::depoisDaLeitura(this, [this, r, duplicar, nrTicket, id]() mutable {
        if (!pedidoRegistro::de(this, conf)->concluir(nrTicket))
            return;
        m_idExibido = duplicar ? 0 : id;
        m_nomeExibido = r.motonome;
        m_senhaExibida = r.motosenha;
        editar(r, duplicar);
    });
}

void frmCadMotorista::editar(stMotorista& r, bool duplicar)
{
    // The editor writes into its own copy, which lives as long as it does: a save that fails
    // brings it back as the operator left it.
    auto* dados = new stMotorista(r);
    auto* editor = new frmMotorista(this, conf, dados, duplicar);
    connect(editor, &QObject::destroyed, [dados] { delete dados; });
    connect(editor, &frmMotorista::exibirSenha, this, &frmCadMotorista::exibirSenhaMotoristaEditado);
    edicaoDevolvida::executar(editor, [this, dados] {
        // Sent only for a window still open: the session's end closes both.
        if (!isVisible())
            return;
        const stMotorista& m = *dados;
        QByteArray foto;
        m.fotoJpg(foto);
        emit inserirAtualizarMotorista(this, m.motooid, m.motonome, m.mototp_mot, m.motodt_contratacao, m.mototp_chave,
                                       m.motochave, m.mototp_cnh, m.motodt_cnhvenc, m.motofone, m.motocel,
                                       m.motofilioid, m.motomogroid, m.motochaveirooid, m.motologin, m.motosenha,
                                       static_cast<uint32_t>(foto.size()), foto, m.motoGenerico, m.motopaisid,
                                       m.invalidacao);
        pedirLista();
    });
}

void frmCadMotorista::inserirAtualizarMotoristaOk(uint32_t, uint16_t nrTicket)
{
    if (meu(nrTicket))
        pedirLista();
}

// The local copy goes at once, whatever the service answers; the list reload shows the service's.
void frmCadMotorista::on_btnExcluir_clicked()
{
    const uint32_t id = selecionado(tr("Motorista deve ser informado!"));
    if (id == 0)
        return;
    if (!conf->getApresentador().perguntar(this, windowTitle(),
                                           tr("Tem certeza que deseja excluir este cadastro de motorista?")))
        return;
    conf->apagaMotorista(id);
    emit excluirCadastroMotorista(this, id);
    pedirLista();
}

// Asked under the window's wait, as the record was: its answer shows the box for that driver.
void frmCadMotorista::exibirSenhaMotoristaEditado(uint32_t motooid)
{
    if (motooid != 0)
        pedidoRegistro::de(this, conf)->pedir([&] { emit exibirSenhaMotorista(this, motooid); });
}

void frmCadMotorista::mostrarSenhaMotorista(uint16_t nrTicket)
{
    if (!meu(nrTicket) || !pedidoRegistro::de(this, conf)->concluir(nrTicket)
        || conf->getComando(nrTicket).dados.toUInt() != m_idExibido || m_idExibido == 0)
        return;
    conf->getApresentador().sobre(this, tr("Mostrar Senha do motorista"),
                                  tr("O motorista ") + m_nomeExibido + tr(" possui a senha ")
                                      + QString::number(m_senhaExibida));
}

void frmCadMotorista::esvaziarSessao()
{
    sobrasSessao::esvaziar({ui->lstwMotoristas, ui->ledFiltroNome});
}
