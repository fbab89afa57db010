/*
 * Drives a small dialog whose mode, fixed in the constructor, decides its button, its client combo
 * and the signal it sends. The constructor wires those signals to the cliConf object, so a caller
 * only has to run the dialog. For a delete it also works out the client up front, because
 * showEvent sends it with the request for the group's drivers. Saving checks the fields, emits one
 * change with the time the editor was opened, and accepts the dialog.
 */
#include "ui/drivers/frmcadgrupoedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "core/fusohorario.h"
#include "platform/apresentador.h"
#include "store/dadoscliente.h"
#include "ui_frmcadgrupoedit.h"

frmCadGrupoEdit::frmCadGrupoEdit(QWidget* parent, cliConf* conf, int32_t idGrupo, const QString& nome,
                                 const QString& tipo)
    : QDialog(parent), ui(std::make_unique<Ui::frmCadGrupoEdit>()), conf(conf), m_tipo(tipo), m_grupo(idGrupo),
      m_nome(nome)
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->ledGrupo->setFocus();
    if (m_tipo == QLatin1String("excluir")) {
        ui->btnSalvar->setText(tr("Excluir"));
        ui->btnSalvar->setIcon(QIcon(QStringLiteral(":/main/imagens/excluir.png")));
        ui->ledGrupo->setEnabled(false);
    } else if (m_tipo == QLatin1String("editar")) {
        ui->btnSalvar->setText(tr("Editar"));
        ui->btnSalvar->setIcon(QIcon(QStringLiteral(":/main/imagens/editar.png")));
    } else {
        // Any other mode counts as a new group, so the later comparisons only ever meet three
        // values.
        m_tipo = QStringLiteral("novo");
    }
    // Word characters and spaces only: a hyphen cannot be typed, so a typed name never holds the "
    // - " that parteDoGrupo cuts at.
    ui->ledGrupo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(\w+[\w\s]*)")), this));
    ui->ledGrupo->setText(nome);
    connect(ui->btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &frmCadGrupoEdit::salvarEditarGrupoMotorista, conf, &cliConf::salvarEditarGrupoMotorista);
    connect(this, &frmCadGrupoEdit::excluirGrupoMotorista, conf, &cliConf::excluirGrupoMotorista);
    connect(this, &frmCadGrupoEdit::getMotoristaGrupo, conf, &cliConf::getMotoristaGrupo);

    const QList<dadosCliente> clientes = conf->getClientes();
    const bool escolhe = conf->isGerenciadora() && m_tipo == QLatin1String("novo");
    // The placeholder goes in first, so index 0 means "nothing chosen" only when this condition
    // holds; otherwise index 0 is the first client, current by default though the combo is hidden.
    if (escolhe)
        ui->cbClientes->addItem(tr("Selecione..."));
    ui->lbCliente->setVisible(escolhe);
    ui->cbClientes->setVisible(escolhe);
    for (const dadosCliente& c : clientes)
        ui->cbClientes->addItem(c.getClinome(), c.getClioid());
    // Must follow the filling of the combo, which clienteDoGrupo falls back on.
    if (m_tipo == QLatin1String("excluir"))
        m_cliente = clienteDoGrupo();
    m_abertura = camposAgoraNoServico();  // sent as the service's time
    ui->ledGrupo->setFocus();
}

frmCadGrupoEdit::~frmCadGrupoEdit() = default;

// A delete asks the group's drivers as the editor shows (already visible here), so the
// editor's wait holds that load: under its sign, Excluir stays off until it is answered, and
// the bound runs.
void frmCadGrupoEdit::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Showing a dialog again raises this event again; the flag keeps the request to one.
    if (m_tipo != QLatin1String("excluir") || m_cargaPedida)
        return;
    m_cargaPedida = true;
    emit getMotoristaGrupo(this, m_grupo, m_cliente);
}

QString frmCadGrupoEdit::parteDoGrupo(const QString& nome)
{
    // "A - B - C" gives "C"; split returns at least one part, so last() has a value even for an
    // empty name.
    return nome.split(QStringLiteral(" - ")).last();
}

int32_t frmCadGrupoEdit::clienteDoGrupo() const
{
    // 0 stands for no stored client, and a new group (id 0) is not looked up at all.
    const uint32_t cliente = m_grupo > 0 ? conf->getClienteGrupoMotorista(static_cast<uint32_t>(m_grupo)) : 0;
    return cliente != 0 ? static_cast<int32_t>(cliente) : ui->cbClientes->currentData().toInt();
}

void frmCadGrupoEdit::on_btnSalvar_clicked()
{
    apresentador& caixas = conf->getApresentador();
    // The same condition under which the constructor added the placeholder; without all of it, a
    // real first client would be refused.
    if (ui->cbClientes->currentIndex() == 0 && m_tipo == QLatin1String("novo") && conf->isGerenciadora()) {
        caixas.critico(nullptr, tr("Campo deve ser informado"), tr("Cliente deve ser informado!"));
        ui->cbClientes->setFocus();
        return;
    }
    if (ui->ledGrupo->text().trimmed().isEmpty()) {
        caixas.critico(nullptr, tr("Campo não pode ser em branco!"), tr("Nome do Grupo de Motorista deve ser informado!"));
        ui->ledGrupo->setFocus();
        return;
    }
    // The change is the list window's: this editor closes as it sends and is gone by the
    // answer, so a refusal or a late answer would name no window.
    QObject* solicitante = parentWidget() ? static_cast<QObject*>(parentWidget()) : this;
    if (m_tipo == QLatin1String("excluir")) {
        if (caixas.perguntar(this, tr("Excluir Grupo de Motorista"), tr("Tem certeza que deseja excluir o grupo de motorista?")))
            emit excluirGrupoMotorista(solicitante, m_cliente, m_grupo, m_abertura);
    } else {
        m_cliente = m_tipo == QLatin1String("editar") ? clienteDoGrupo() : ui->cbClientes->currentData().toInt();
        m_nome = ui->ledGrupo->text();
        // Group id 0 marks a new group; an edit sends its own id.
        emit salvarEditarGrupoMotorista(solicitante, m_cliente, m_tipo == QLatin1String("editar") ? m_grupo : 0, m_nome,
                                        m_abertura);
    }
    accept();
}
