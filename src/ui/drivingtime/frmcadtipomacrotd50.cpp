#include "ui/drivingtime/frmcadtipomacrotd50.h"

#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/sucessounico.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"
#include "ui_frmcadtipomacrotd50.h"
#include "ui/main/sobrassessao.h"

namespace {
constexpr uint64_t kBitJanela = 1ull << 12;  // the same right as the TD50 macro register
constexpr int kCodigoTipoMacro = 364;
}  // namespace

frmCadTipoMacroTd50::frmCadTipoMacroTd50(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadTipoMacroTd50>()), conf(conf)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    connect(ui->btnFechar_2, &QPushButton::clicked, this, &QDialog::reject);
    setWindowTitle(tr("Tempo de Direção - Configuração de Macros"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_td50.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The size remembered by default is smaller than the macro names need.
    setMinimumSize(520, 420);
    esperaAbertura::de(this, conf)->registro({ui->comboBox, ui->lstwLista_2});
}

frmCadTipoMacroTd50::~frmCadTipoMacroTd50() = default;

bool frmCadTipoMacroTd50::meu(uint16_t ticket) { return conf->getComando(ticket).solicitante == this; }

// Shown at once with what it held before, loading until its macros come.
void frmCadTipoMacroTd50::show()
{
    if (!(conf->perm_visualizacao & kBitJanela)) {
        conf->getApresentador().critico(nullptr, tr("Restrição"), tr("Permissão negada!"));
        return;
    }
    esperaAbertura* e = esperaAbertura::de(this, conf);
    if (!e->abrir())
        return;
    e->esperarPartes(3);
    emit getSequenciaMacroTd50(this);
    emit getTiposTempoDirecao(this);
    emit getMacroTd50(this);
}

void frmCadTipoMacroTd50::getTiposTempoDirecaoOk(uint16_t ticket) { chegou(ticket); }
void frmCadTipoMacroTd50::getMacroTd50Ok(uint16_t ticket) { chegou(ticket); }
void frmCadTipoMacroTd50::getSequenciaMacroTd50Ok(uint16_t ticket) { chegou(ticket); }

void frmCadTipoMacroTd50::chegou(uint16_t ticket)
{
    esperaAbertura* e = esperaAbertura::de(this, conf);
    if (meu(ticket) && e->carregada(ticket) && !e->aguardando())
        mostrar();
}

// The store then holds the last answers of the three, in whatever order they came. The
// service's descriptions go through this window's translations too.
void frmCadTipoMacroTd50::mostrar()
{
    ui->comboBox->clear();
    ui->comboBox->addItem(tr("Selecione"), 0);
    for (const QStringList& t : conf->getTiposTempoDirecao())
        ui->comboBox->addItem(tr(t.value(1).toUtf8().constData()), t.value(0));
    ui->lstwLista_2->clear();
    for (const QStringList& m : conf->getMacroTd50()) {
        QString texto = m.value(1);
        const int sequencia = m.value(5).toInt();
        if (sequencia > 0)
            texto += QStringLiteral(" (%1)").arg(conf->getSeqnomeBySqmoid(sequencia));
        auto* item = new QListWidgetItem(texto);
        item->setData(Qt::UserRole, m.value(0));
        ui->lstwLista_2->addItem(item);
    }
    ui->lstwLista_2->setCurrentRow(linhaSelecionada);
    if (QListWidgetItem* atual = ui->lstwLista_2->currentItem())
        setTipoItemAtual(atual);
}

// A type the chooser does not hold leaves it without a current entry.
void frmCadTipoMacroTd50::setTipoItemAtual(QListWidgetItem* item)
{
    if (!item)
        return;
    const int tipo = conf->getTipoMacroTd50(item->data(Qt::UserRole).toUInt());
    ui->comboBox->setCurrentIndex(ui->comboBox->findData(tipo, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void frmCadTipoMacroTd50::on_lstwLista_2_currentItemChanged(QListWidgetItem* current, QListWidgetItem*)
{
    if (current)
        setTipoItemAtual(current);
}

// "Selecione" sends type 0: the macro is left without a type.
void frmCadTipoMacroTd50::on_btnSalvar_clicked()
{
    if (ui->comboBox->currentIndex() < 0)
        return;
    const int tipo = ui->comboBox->currentData().toInt();
    const QList<QListWidgetItem*> macros = ui->lstwLista_2->selectedItems();
    m_tiposSalvando = int(macros.size());
    for (QListWidgetItem* item : macros)
        emit setTipoTempoDirecaoMacroTd50(this, static_cast<int>(item->data(Qt::UserRole).toUInt()), tipo);
    linhaSelecionada = ui->lstwLista_2->currentRow();
    esperaAbertura::de(this, conf)->recarregar();
    emit getMacroTd50(this);
}

// One box for the save, however many macros it typed, once the last of them is accepted (a
// refused one's box says what went wrong instead); none when its wait told the late answer.
void frmCadTipoMacroTd50::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando != kCodigoTipoMacro || !meu(nrTicket) || m_tiposSalvando <= 0 || --m_tiposSalvando > 0)
        return;
    sucessoUnico::informar(conf, this, nrTicket, tr("Confirmação"), tr("Tipo salvo com sucesso!"));
}

void frmCadTipoMacroTd50::comandoRecusado(uint16_t nrComando, uint16_t nrTicket, const QString&)
{
    if (nrComando == kCodigoTipoMacro && meu(nrTicket))
        m_tiposSalvando = 0;
}

void frmCadTipoMacroTd50::esvaziarSessao()
{
    sobrasSessao::esvaziar({ui->comboBox, ui->lstwLista_2});
}
