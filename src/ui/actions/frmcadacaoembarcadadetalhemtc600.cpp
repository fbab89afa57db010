#include "ui/actions/frmcadacaoembarcadadetalhemtc600.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "core/sdebug.h"
#include "platform/apresentador.h"
#include "ui/alerts/sframeeventoitemacaoavd.h"
#include "ui_frmcadacaoembarcadadetalhemtc600.h"

namespace {

constexpr int kLinhaModulo = 0;
constexpr int kLinhaAtuacao = 8;
constexpr int kGruposPonto = 15;

struct catalogoLinha {
    const char* letras;
    QList<int> fora;  // identifiers the terminal does not take in this kind of row
};

const catalogoLinha& catalogo(int tipoLinha)
{
    static const catalogoLinha modulos{"ESORGJH", {227, 228, 229, 535, 220, 224, 219, 541, 651, 660, 212}};
    static const catalogoLinha atuacoes{"S", {517, 228, 220}};
    return tipoLinha == kLinhaModulo ? modulos : atuacoes;
}

bool letraDeFaixa(const QString& letra)
{
    return !letra.isEmpty() && QStringLiteral("GHJR").contains(letra.at(0));
}

QList<sFrameEventoItemAcaoAvd*> linhas(const QVBoxLayout* lista)
{
    QList<sFrameEventoItemAcaoAvd*> r;
    for (int i = 0; i < lista->count(); ++i)
        if (auto* l = qobject_cast<sFrameEventoItemAcaoAvd*>(lista->itemAt(i)->widget()))
            r << l;
    return r;
}

}  // namespace

frmCadAcaoEmbarcadaDetalheMTC600::frmCadAcaoEmbarcadaDetalheMTC600(QWidget* parent, cliConf* conf, uint32_t aemoid,
                                                                   const QString& nome, bool edicao)
    : QDialog(parent), ui(std::make_unique<Ui::dlgCadAcaoEmbarcadaDetalheMTC600>()), conf(conf), aemoid(aemoid),
      nome(nome), edicao(edicao)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    ui->setupUi(this);
    montarJanela();
    ui->ledtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), this));
}

frmCadAcaoEmbarcadaDetalheMTC600::~frmCadAcaoEmbarcadaDetalheMTC600() = default;

// Each side's rows live in a scrolling frame of their own.
void frmCadAcaoEmbarcadaDetalheMTC600::montarJanela()
{
    auto lista = [this](QWidget* aba) {
        auto* caixa = new QVBoxLayout(aba);
        auto* rolagem = new QScrollArea(this);
        auto* quadro = new QFrame(this);
        rolagem->setWidget(quadro);
        rolagem->setWidgetResizable(true);
        caixa->addWidget(rolagem);
        auto* l = new QVBoxLayout(quadro);
        l->setAlignment(Qt::AlignTop);
        return l;
    };
    layoutModulos = lista(ui->tabModulos);
    layoutAtuacoes = lista(ui->tabAtuacao);
}

// The stored action and the first rows are loaded when the point-group names arrive.
int frmCadAcaoEmbarcadaDetalheMTC600::exec()
{
    setWindowTitle(tr("Cadastro de Ações Embarcadas - AVD ") + nome);
    limpar();
    ui->ledtNome->setText(nome);
    emit getConfigGrupoPonto(this);
    return QDialog::exec();
}

void frmCadAcaoEmbarcadaDetalheMTC600::limpar()
{
    ui->tbwItens->setCurrentIndex(0);
    ui->tbwAcoes->setCurrentIndex(0);
    ui->ledtNome->clear();
    ui->spnTempoAtivacao->setValue(0);
    condicaoMantida.clear();
    acaoMantida.clear();
    for (QVBoxLayout* lista : {layoutModulos, layoutAtuacoes})
        while (QLayoutItem* item = lista->takeAt(lista->count() - 1)) {
            delete item->widget();
            delete item;
        }
}

void frmCadAcaoEmbarcadaDetalheMTC600::getConfigGrupoPontoOk(uint16_t ticket, QStringList stlConfig)
{
    if (conf->getComando(ticket).solicitante != this)
        return;
    if (stlConfig.size() == kGruposPonto) {
        gruposPonto.clear();
        for (int i = 0; i < kGruposPonto; ++i)
            gruposPonto << QStringList{QString::number(i), conf->traduzirAcaoPonto(stlConfig.at(i))};
    } else {
        informar(tr("Erro na recepção dos nomes dos grupos!"));
    }
    carregarDados();
}

// A stored action the store no longer holds opens with its listed name and empty rows.
void frmCadAcaoEmbarcadaDetalheMTC600::carregarDados()
{
    if (edicao) {
        const QStringList acao = conf->getAcaoEmbarcadaMTC600(aemoid);
        if (acao.size() == 5) {
            ui->ledtNome->setText(acao.at(1));
            ui->spnTempoAtivacao->setValue(static_cast<uint16_t>(acao.at(2).toUInt()));
            carregarItens(acao.at(3));
            carregarAcoes(acao.at(4));
        }
    }
    if (layoutModulos->count() == 0)
        adicionarItemModulo();
    if (layoutAtuacoes->count() == 0)
        adicionarItemAtuacao();
}

void frmCadAcaoEmbarcadaDetalheMTC600::adicionarItemModulo(const QString& eveevento)
{
    adicionarLinha(layoutModulos, kLinhaModulo, eveevento);
}

void frmCadAcaoEmbarcadaDetalheMTC600::adicionarItemAtuacao(const QString& eveevento)
{
    adicionarLinha(layoutAtuacoes, kLinhaAtuacao, eveevento);
}

void frmCadAcaoEmbarcadaDetalheMTC600::adicionarLinha(QVBoxLayout* lista, int tipoLinha, const QString& eveevento)
{
    auto* linha = new sFrameEventoItemAcaoAvd(lista->parentWidget(), conf, tipoLinha, 3);
    lista->addWidget(linha);
    linha->cboEvento->addItem(tr("Nenhuma"), QStringLiteral("-1"));
    const catalogoLinha& c = catalogo(tipoLinha);
    for (const char* l = c.letras; *l; ++l)
        for (const QStringList& a : conf->getAtuadores(static_cast<uint8_t>(*l), 2))
            if (!c.fora.contains(a.value(0).toInt()))
                linha->cboEvento->addItem(a.value(1), a.value(0));
    const bool modulo = tipoLinha == kLinhaModulo;
    connect(linha->btnAdd, &QPushButton::clicked, this, [this, modulo] {
        modulo ? adicionarItemModulo() : adicionarItemAtuacao();
    });
    if (modulo)
        connect(linha, &sFrameEventoItemAcaoAvd::removerItemEvento, this, &frmCadAcaoEmbarcadaDetalheMTC600::removerItemModulo);
    else
        connect(linha, &sFrameEventoItemAcaoAvd::removerItemAcao, this, &frmCadAcaoEmbarcadaDetalheMTC600::removerItemAtuacao);
    connect(linha->cboEvento, QOverload<int>::of(&QComboBox::activated), linha,
            [linha](int i) { linha->cboEventoAtivado(i); });
    if (eveevento.isEmpty()) {
        linha->cboEvento->setCurrentIndex(0);
        linha->cboEventoAtivado(0, QString(), QString());
    } else {
        linha->carregar(eveevento);
    }
}

void frmCadAcaoEmbarcadaDetalheMTC600::removerItemModulo(QWidget* w)
{
    removerLinha(layoutModulos, w);
}

void frmCadAcaoEmbarcadaDetalheMTC600::removerItemAtuacao(QWidget* w)
{
    removerLinha(layoutAtuacoes, w);
}

// The last row of a list stays.
void frmCadAcaoEmbarcadaDetalheMTC600::removerLinha(QVBoxLayout* lista, QWidget* w)
{
    if (lista->count() <= 1 || lista->indexOf(w) < 0)
        return;
    lista->removeWidget(w);
    w->deleteLater();
}

QString frmCadAcaoEmbarcadaDetalheMTC600::montarItem(int codigo, const QString& letra, int p1, int p2, int prefixo)
{
    QString item = QStringLiteral("%1 %2 %3 ").arg(codigo).arg(letra).arg(p1);
    if (prefixo != -1)
        item += QString::number(prefixo) + QLatin1Char(',');
    return item + QString::number(p2) + QLatin1Char(' ');
}

// Rows whose module is "Nenhuma", or that offer no state, write no item: every item keeps
// its four tokens.
QString frmCadAcaoEmbarcadaDetalheMTC600::gerarItens() const
{
    QString texto;
    for (sFrameEventoItemAcaoAvd* l : linhas(layoutModulos)) {
        const QString codigo = l->cboEvento->currentData().toString();
        const QString letra = l->cboOperador->currentData().toString();
        if (codigo == QLatin1String("-1") || codigo.isEmpty() || letra.isEmpty())
            continue;
        const int p1 = l->cboOperador->currentIndex() + (letraDeFaixa(letra) ? 1 : 0);
        texto += montarItem(codigo.toInt(), letra, p1, l->cboObrigatorio->currentIndex());
    }
    SLOG(LOG_ES, "eveevento = %s", texto.toLatin1().constData());
    return texto;
}

QString frmCadAcaoEmbarcadaDetalheMTC600::gerarAcoes() const
{
    QString texto;
    for (sFrameEventoItemAcaoAvd* l : linhas(layoutAtuacoes)) {
        const QString codigo = l->cboEvento->currentData().toString();
        const QString letra = l->cboOperador->currentData().toString();
        if (codigo == QLatin1String("-1") || codigo.isEmpty() || !letra.startsWith(QLatin1Char('S')))
            continue;
        texto += montarItem(codigo.toInt(), QStringLiteral("S"), l->cboOperador->currentIndex(), 1);
    }
    return texto;
}

namespace {
// The items of a stored string, four tokens each; a string of another shape gives none.
QList<QStringList> itensArmazenados(const QString& texto)
{
    const QStringList campos = texto.simplified().split(QLatin1Char(' '));
    QList<QStringList> itens;
    if (campos.size() % 4 != 0)
        return itens;
    for (int i = 0; i + 3 < campos.size(); i += 4)
        itens << campos.mid(i, 4);
    return itens;
}

QString numeroOuZero(const QString& campo)
{
    return QString::number(campo.toUInt());
}
}  // namespace

void frmCadAcaoEmbarcadaDetalheMTC600::carregarItens(const QString& aemcondicao)
{
    SLOG(LOG_ES, "aemcondicao = %s", aemcondicao.toLatin1().constData());
    for (const QStringList& c : itensArmazenados(aemcondicao)) {
        if (!c.at(1).isEmpty() && QStringLiteral("EGHJORS").contains(c.at(1).at(0)))
            adicionarItemModulo(QStringList{numeroOuZero(c.at(0)), c.at(1), numeroOuZero(c.at(2)), numeroOuZero(c.at(3))}
                                    .join(QLatin1Char(' ')));
        else
            condicaoMantida << c.join(QLatin1Char(' '));
    }
}

void frmCadAcaoEmbarcadaDetalheMTC600::carregarAcoes(const QString& aemacao)
{
    SLOG(LOG_ES, "aemacao = %s", aemacao.toLatin1().constData());
    for (const QStringList& c : itensArmazenados(aemacao)) {
        if (c.at(1).startsWith(QLatin1Char('S')))
            adicionarItemAtuacao(QStringList{numeroOuZero(c.at(0)), c.at(1), numeroOuZero(c.at(2)), numeroOuZero(c.at(3))}
                                     .join(QLatin1Char(' ')));
        else
            acaoMantida << c.join(QLatin1Char(' '));
    }
}

void frmCadAcaoEmbarcadaDetalheMTC600::informar(const QString& texto)
{
    conf->getApresentador().informacao(this, windowTitle(), texto);
}

void frmCadAcaoEmbarcadaDetalheMTC600::on_btnSalvar_clicked()
{
    if (ui->ledtNome->text().simplified().isEmpty()) {
        informar(tr("é neccessário digitar um nome para a ação!"));
        return;
    }
    if (edicao && !conf->getApresentador().perguntar(this, windowTitle(),
                                                     tr("Tem certeza que deseja alterar esta ação embarcada?")))
        return;
    const QString condicao = (gerarItens() + condicaoMantida.join(QLatin1Char(' '))).simplified();
    const QString acao = (gerarAcoes() + acaoMantida.join(QLatin1Char(' '))).simplified();
    dadosRetorno = QStringList{QString::number(aemoid), ui->ledtNome->text(),
                               QString::number(ui->spnTempoAtivacao->value()), condicao, acao};
    if (condicao.isEmpty() || acao.isEmpty()) {
        informar(tr("Deve ser selecionado itens de analise e ações para salvar a ação embarcada!"));
        return;
    }
    accept();
}
