#include "ui/macros/frmcadtecladotms3.h"

#include <QIcon>
#include <QLineEdit>
#include <QListWidget>

#include "core/cliconf.h"
#include "ui/common/esperaabertura.h"
#include "ui/common/linhaescolhida.h"
#include "core/leitorfrota.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/common/esperaresposta.h"
#include "ui/common/focoinicial.h"
#include "ui/common/listascompletas.h"
#include "base/sdebug.h"
#include "core/stcomando.h"
#include "platform/apresentador.h"
#include "platform/apresentadoradiado.h"
#include "ui/macros/layouttms3.h"
#include "ui_frmcadtecladotms3.h"
#include "ui/main/sobrassessao.h"

namespace {
constexpr int kIdLayout = Qt::UserRole;
const char* const kTitulo = QT_TRANSLATE_NOOP("frmCadTecladoTMS3", "Layout TMS3");
}  // namespace

frmCadTecladoTMS3::frmCadTecladoTMS3(QWidget* parent, cliConf* conf)
    : QDialog(parent), ui(std::make_unique<Ui::frmCadTecladoTMS3>()), conf(conf), leitor(new leitorFrota(this, conf))
{
    ui->setupUi(this);
    connect(leitor, &leitorFrota::pronto, this, &frmCadTecladoTMS3::aplicarVeiculos);
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    m_aguardo = new esperaResposta(this, conf);
    connect(m_aguardo, &esperaResposta::desistiu, this, [this] { acaoPendente = nenhuma; });
    setWindowTitle(tr("Cadastro de Layout de Teclado TMS3"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/cadastro_macro_td50.png")));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    for (int tecla = 0; tecla < layoutTMS3::kTeclas; ++tecla)
        for (int slot = 1; slot <= layoutTMS3::kMensagens; ++slot)
            edits << findChild<QLineEdit*>(QStringLiteral("F%1_%2").arg(tecla).arg(slot));
    connect(ui->Adicionar, &QPushButton::clicked, this, &frmCadTecladoTMS3::Adicionar_clicked);
    connect(ui->Excluir, &QPushButton::clicked, this, &frmCadTecladoTMS3::Excluir_clicked);
    connect(ui->Salvar, &QPushButton::clicked, this, &frmCadTecladoTMS3::Salvar_clicked);
    connect(ui->Embarcar, &QPushButton::clicked, this, &frmCadTecladoTMS3::Embarcar_clicked);
    connect(ui->Desembarcar, &QPushButton::clicked, this, &frmCadTecladoTMS3::Desembarcar_clicked);
    connect(ui->Fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &frmCadTecladoTMS3::Fechar_clicked);
    connect(ui->ListaLayouts, &QListWidget::currentItemChanged, this, &frmCadTecladoTMS3::layoutMacroSelecionada);
    ui->comboBox->setCurrentIndex(-1);
    m_detalhe = new listasCompletas(this, conf);
    m_detalhe->declarar(0, listasCompletas::daEscolha);
    m_detalhe->proteger({ui->Salvar});
    // The chosen layout's keys load with each choice; meanwhile it is not saved, deleted or
    // embarked.
    m_espera = esperaAbertura::de(this, conf);
    m_escolha = m_espera->escolha(ui->ListaLayouts, {ui->TabelaMensagens}, {ui->Salvar, ui->Excluir, ui->Embarcar});
    atualizarAcoes();
}

frmCadTecladoTMS3::~frmCadTecladoTMS3() = default;

bool frmCadTecladoTMS3::meu(uint16_t ticket) const { return conf->getComando(ticket).solicitante == this; }

uint32_t frmCadTecladoTMS3::idAtual() const
{
    const QListWidgetItem* item = ui->ListaLayouts->currentItem();
    return item ? item->data(kIdLayout).toUInt() : 0;
}

QStringList frmCadTecladoTMS3::mensagens() const
{
    QStringList r;
    for (const QLineEdit* e : edits)
        r << e->text();
    return r;
}

bool frmCadTecladoTMS3::perguntar(const QString& texto, const QString& nao)
{
    return conf->getApresentador().escolher(this, tr(kTitulo), texto, tr("&Sim"), nao.isEmpty() ? tr("&Não") : nao);
}

// The vehicle selector and the embark buttons show for an operator; an administrator only
// edits layouts.
void frmCadTecladoTMS3::show()
{
    if (!m_espera->abrir())
        return;
    limpar(true);  // nothing of an earlier opening is chosen while the list loads
    linhaEscolhida::esquecer(ui->ListaLayouts);
    const bool admin = conf->getLoginAdministrador();
    ui->comboBox->setVisible(!admin);
    ui->Embarcar->setVisible(!admin);
    ui->Desembarcar->setVisible(!admin);
    comboVeiculos::de(ui->comboBox, conf)->cancelar();  // entries still made for an older read
    ui->comboBox->clear();
    ui->comboBox->addItem(tr("Selecione..."));
    for (QWidget* w : {static_cast<QWidget*>(ui->comboBox), static_cast<QWidget*>(ui->Embarcar),
                       static_cast<QWidget*>(ui->Desembarcar)})
        w->setEnabled(false);
    leitor->ler(false);
    emit getLayoutTMS3(this);
}

// The TMS3 keyboards (code 203 on either serial port) outside class 24, each id as text.
void frmCadTecladoTMS3::aplicarVeiculos()
{
    QVector<dadosVeiculo> escolhidos;
    QVector<dadosVeiculo> frota = leitor->tomar();
    for (const dadosVeiculo& v : qAsConst(frota))
        if ((v.getVeiserial0() == 203 || v.getVeiserial1() == 203) && v.getVeiEquipClasse() != 24)
            escolhidos << v;
    leitorFrota::descartar(std::move(frota));  // the rest is freed off the event loop
    for (QWidget* w : {static_cast<QWidget*>(ui->comboBox), static_cast<QWidget*>(ui->Embarcar),
                       static_cast<QWidget*>(ui->Desembarcar)})
        w->setEnabled(true);
    // Thousands of entries are made on a worker; the chooser and its buttons wait for them.
    comboVeiculos::de(ui->comboBox, conf)
        ->mostrar(tr("Selecione..."), std::move(escolhidos), {ui->Embarcar, ui->Desembarcar}, true);
}

void frmCadTecladoTMS3::limpar(bool tudo)
{
    for (QLineEdit* e : qAsConst(edits))
        e->clear();
    if (!tudo)
        return;
    ui->Nome->clear();
    {
        const QSignalBlocker b(ui->ListaLayouts);
        ui->ListaLayouts->clear();
    }
    atualizarAcoes();
}

// A save needs a layout chosen; a delete, one the service keeps.
void frmCadTecladoTMS3::atualizarAcoes()
{
    ui->Salvar->setEnabled(ui->ListaLayouts->currentItem() != nullptr);
    ui->Excluir->setEnabled(idAtual() != 0);
}

void frmCadTecladoTMS3::getLayoutTMS3Ok(uint16_t ticket, const QList<uint32_t>& acemoids,
                                        const QStringList& acemnomes, const QStringList& acemlogins)
{
    if (!meu(ticket) || !m_espera->carregada(ticket))
        return;
    limpar(true);
    {
        const QSignalBlocker b(ui->ListaLayouts);
        for (int i = 0; i < acemoids.size(); ++i) {
            auto* item = new QListWidgetItem(acemlogins.value(i) + QStringLiteral(": ") + acemnomes.value(i));
            item->setData(kIdLayout, acemoids.at(i));
            ui->ListaLayouts->addItem(item);
        }
        ui->ListaLayouts->setCurrentRow(-1);
    }
    // After a save, the layout saved (or the one the operator chose since); an opening, none.
    linhaEscolhida::escolher(ui->ListaLayouts, false);
}

// The name follows the login and ": "; a saved layout asks for its keys, a new one keeps the
// messages shown before as its start.
void frmCadTecladoTMS3::layoutMacroSelecionada(QListWidgetItem* current, QListWidgetItem*)
{
    atualizarAcoes();
    if (!current)
        return;
    const QString texto = current->text();
    const int doisPontos = texto.indexOf(QLatin1Char(':'));
    ui->Nome->setText(doisPontos < 0 ? texto.mid(1) : texto.mid(doisPontos + 2));
    const uint32_t id = current->data(kIdLayout).toUInt();
    m_detalhe->escolher();
    if (id != 0) {
        limpar(false);  // no message of the layout chosen before under the sign
        m_espera->escolher(m_escolha, [&] {
            m_detalhe->pedir(0, [&] { emit getDetalhesLayoutTMS3(this, id, ui->Nome->text()); });
        });
    } else {
        m_detalhe->semPedido(0);
        m_espera->livre(m_escolha);
    }
}

// Only the keys of the layout chosen last are shown: another's would be saved under its id.
void frmCadTecladoTMS3::getDetalhesLayoutTMS3Ok(uint16_t nrTicket, const QStringList& lstTecla,
                                                const QStringList& lstMacro, const QStringList& lstTexto)
{
    if (!meu(nrTicket) || !m_detalhe->chegou(nrTicket) || !m_espera->carregada(m_escolha, nrTicket))
        return;
    const QStringList m = layoutTMS3::preencher(lstTecla, lstMacro, lstTexto);
    for (int i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(m.value(i));
}

void frmCadTecladoTMS3::Adicionar_clicked()
{
    SLOG(LOG_ES, " %s\n", "adicionar()");
    auto* item = new QListWidgetItem(tr("*Novo"));
    item->setData(kIdLayout, 0u);
    ui->ListaLayouts->addItem(item);
    ui->ListaLayouts->setCurrentItem(item);
    focoInicial::dar(ui->Nome);  // the placeholder name, typed over
}

// The window waits under its sign from the question of the carrying vehicles to the list
// the save or delete brings back; its "Fechar" stays usable, and closing it ends the wait.
void frmCadTecladoTMS3::Salvar_clicked()
{
    SLOG(LOG_ES, " %s\n", "Salvar_clicked()");
    if (!ui->ListaLayouts->currentItem())
        return;
    const uint32_t id = idAtual();
    if (id == 0) {
        veioidsEmbarcados.clear();
        placasEmbarcadas.clear();
        atualizar();
        return;
    }
    acaoPendente = salvarLayout;
    m_aguardo->bloquear(this);
    emit buscarVeiculosEmbarcadosTMS3(this, id);
}

void frmCadTecladoTMS3::atualizar()
{
    SLOG(LOG_ES, " %s\n", "salvar()");
    m_aguardo->terminar();
    QString pergunta;
    if (!veioidsEmbarcados.isEmpty())
        pergunta = layoutTMS3::textoVeiculos(placasEmbarcadas) + tr("\nA alteração será válida apenas para novos embarques\n");
    if (!perguntar(pergunta + tr("Tem certeza que deseja salvar o layout?")) || !isVisible())
        return;
    const QString nome = ui->Nome->text().simplified();
    if (nome.isEmpty()) {
        conf->getApresentador().critico(this, tr("Erro"), tr("Nome inválido!"));
        ui->Nome->setFocus();
        return;
    }
    const QString texto = layoutTMS3::montarTexto(mensagens());
    if (texto.isEmpty()) {
        conf->getApresentador().aviso(this, tr(kTitulo), tr("Não e possivel salvar um layout vazio!"));
        return;
    }
    acaoPendente = salvando;
    m_aguardo->bloquear(this, esperaResposta::tipo::alteracao);
    linhaEscolhida::guardar(ui->ListaLayouts);
    emit atualizarTecladoTMS3(this, idAtual(), nome, texto);
}

// The answer this window waits for, or one its wait ran out on: that one is told as a late
// confirmation, and the list shows what the service now keeps. One that comes after the wait
// ended otherwise (closed, given up) changes nothing.
void frmCadTecladoTMS3::atualizarTecladoTMS3Ok(uint32_t id)
{
    if (acaoPendente != salvando && !m_aguardo->semConfirmacao())
        return;
    if (id != 0)
        linhaEscolhida::guardar(ui->ListaLayouts, id);  // a new layout's, chosen once listed
    confirmada();
}

void frmCadTecladoTMS3::confirmada()
{
    if (isVisible())
        recarregarLista();
    else
        m_aguardo->terminar();
}

void frmCadTecladoTMS3::Excluir_clicked()
{
    SLOG(LOG_ES, " %s\n", "excluir()");
    if (idAtual() == 0)
        return;
    acaoPendente = excluirLayout;
    m_aguardo->bloquear(this);
    emit buscarVeiculosEmbarcadosTMS3(this, idAtual());
}

void frmCadTecladoTMS3::excluir()
{
    SLOG(LOG_ES, " %s\n", "excluir()");
    m_aguardo->terminar();
    QString pergunta;
    if (!veioidsEmbarcados.isEmpty())
        pergunta = layoutTMS3::textoVeiculos(placasEmbarcadas) + QLatin1Char('\n');
    if (!perguntar(pergunta + tr("Tem certeza que deseja excluir este Layout?")) || !isVisible() || idAtual() == 0)
        return;
    acaoPendente = excluindo;
    m_aguardo->bloquear(this, esperaResposta::tipo::alteracao);
    // The entry stays until the service's answer: a refused delete leaves the list as it was.
    emit excluirLayoutTecladoTMS3(this, idAtual());
}

void frmCadTecladoTMS3::excluirLayoutTMS3Ok()
{
    if (acaoPendente == excluindo || m_aguardo->semConfirmacao())
        confirmada();
}

// The list again, under the window's own loading wait, as when it opens.
void frmCadTecladoTMS3::recarregarLista()
{
    acaoPendente = nenhuma;
    m_aguardo->terminar();
    if (m_espera->recarregar())
        emit getLayoutTMS3(this);
}

void frmCadTecladoTMS3::buscarVeiculosEmbarcadosTMS3Ok(const QList<uint32_t>& veioids, const QStringList& placas)
{
    if (acaoPendente != excluirLayout && acaoPendente != salvarLayout)
        return;  // asked by a wait that ended: nothing follows
    // It asks before saving or deleting: once the answer's read is over.
    if (apresentadorAdiado::adiarSeLendo(this, [this, veioids, placas] { buscarVeiculosEmbarcadosTMS3Ok(veioids, placas); }))
        return;
    veioidsEmbarcados = veioids;
    placasEmbarcadas = placas;
    const int acao = acaoPendente;
    acaoPendente = nenhuma;
    if (acao == excluirLayout)
        excluir();
    else if (acao == salvarLayout)
        atualizar();
}

void frmCadTecladoTMS3::Embarcar_clicked()
{
    SLOG(LOG_ES, " %s\n", "Embarcar()_clicked()");
    const QListWidgetItem* item = ui->ListaLayouts->currentItem();
    if (ui->comboBox->currentIndex() < 1 || !item) {
        conf->getApresentador().informacao(this, tr(kTitulo),
                                           tr("Voce deve selecionar um layout e um veiculo para embarcar!"));
        return;
    }
    const QString pergunta = tr("Tem certeza que deseja embarcar o layout") + QStringLiteral(" \"") + item->text()
                             + QStringLiteral("\" ") + tr("no veiculo") + QLatin1Char(' ') + ui->comboBox->currentText()
                             + QLatin1Char('?');
    if (perguntar(pergunta, tr("&Nao")))
        emit embarcarTecladoTMS3(this, ui->comboBox->currentData().toUInt(), item->data(kIdLayout).toUInt());
}

void frmCadTecladoTMS3::Desembarcar_clicked()
{
    if (ui->comboBox->currentIndex() < 1) {
        conf->getApresentador().informacao(this, tr(kTitulo), tr("Voce deve selecionar um veiculo para desembarcar!"));
        return;
    }
    if (perguntar(tr("Tem certeza que deseja desembarcar a macro do veiculo ") + QLatin1Char(' ')
                      + ui->comboBox->currentText() + QLatin1Char('?'),
                  tr("&No")))
        emit desembarcarLayoutTMS3(this, ui->comboBox->currentData().toUInt());
}

// A refused request of this window frees it, as the other layout windows do.
void frmCadTecladoTMS3::comandoRecusado(uint16_t, uint16_t nrTicket, const QString&)
{
    if (m_aguardo->ativa() && meu(nrTicket)) {
        acaoPendente = nenhuma;
        m_aguardo->terminar();
    }
}

void frmCadTecladoTMS3::esvaziarSessao()
{
    acaoPendente = nenhuma;
    limpar(true);
    sobrasSessao::esvaziar({ui->comboBox});
}
