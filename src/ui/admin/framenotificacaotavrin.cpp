/*
 * Shows notifications in a tree grouped by type, either as a pending list whose rows can be
 * concluded or as a history searched by period and plate. The mode given at construction decides
 * which widgets exist, how many columns the tree has and what a double click does. Incoming
 * notifications become rows under their type's group, and each group shows its row count.
 * Concluding only emits ids and leaves the tree as it is; rows go when the removal or clearing
 * methods are called. A history search converts the period to server time, empties the tree and
 * emits the request.
 */
#include "ui/admin/framenotificacaotavrin.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "platform/apresentador.h"

namespace {

// Has to equal the context written in the QT_TRANSLATE_NOOP marks below, or the lookups in
// traduzir would not find those texts.
const char* const kContexto = "FrameNotificacaoTavrin";
// The types and titles the catalogue knows; the service may send others.
const char* const kTextosServico[] = {
    QT_TRANSLATE_NOOP("FrameNotificacaoTavrin", "DIRECIONADO"),
    QT_TRANSLATE_NOOP("FrameNotificacaoTavrin", "RETIRADO"),
    QT_TRANSLATE_NOOP("FrameNotificacaoTavrin", "Sinal Direcionado"),
    QT_TRANSLATE_NOOP("FrameNotificacaoTavrin", "Sinal Retirado"),
};
// Stops at the minute, so a time of 15:30:45 in an edit is sent as 15:30.
const QString kFormatoPedido = QStringLiteral("yyyy-MM-dd hh:mm");
constexpr int kLarguraBotao = 120;
constexpr int kLarguraPlaca = 80;  // a plate's seven characters and some room

QPushButton* novoBotao(QWidget* pai, const QString& texto, const char* icone)
{
    return new QPushButton(QIcon(QString::fromLatin1(icone)), texto, pai);
}

// The wall-clock time of a zone's date-time, as the edit shows it.
QDateTime relogio(const QDateTime& d) { return QDateTime(d.date(), d.time()); }

}  // namespace

FrameNotificacaoTavrin::FrameNotificacaoTavrin(QWidget* pagina, cliConf* conf, int modo)
    : QFrame(pagina), conf(conf), m_modo(modo), treeNotificacao(new QTreeWidget(this))
{
    // The array exists so that the translation tools pick up its texts; nothing reads it at run
    // time.
    Q_UNUSED(kTextosServico)
    setFrameShape(QFrame::NoFrame);
    // The frame installs its own layout on the page, so the page must arrive without one: a widget
    // takes only one layout.
    auto* pag = new QGridLayout(pagina);
    pag->setContentsMargins(0, 0, 0, 0);
    pag->addWidget(this, 0, 0);
    if (m_modo == kPendentes)
        montarPendentes();
    else
        montarHistorico();
    connect(treeNotificacao, &QTreeWidget::itemDoubleClicked, this,
            &FrameNotificacaoTavrin::treeNotificacao_itemDoubleClicked);
}

void FrameNotificacaoTavrin::montarPendentes()
{
    treeNotificacao->setHeaderLabels({tr("Tipo"), tr("Placa"), tr("Data")});
    btnConcluirTodos = novoBotao(this, tr("Concluir &todos"), ":/main/imagens/concluir_todos.png");
    btnConcluir = novoBotao(this, tr("&Concluir"), ":/main/imagens/concluir.png");
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {btnConcluirTodos, btnConcluir}) {
        b->setFixedWidth(kLarguraBotao);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(treeNotificacao);
    layout->addLayout(botoes);
    connect(btnConcluirTodos, &QPushButton::clicked, this, &FrameNotificacaoTavrin::concluirTodasNotificacoes);
    connect(btnConcluir, &QPushButton::clicked, this, &FrameNotificacaoTavrin::concluirNotificao);
}

void FrameNotificacaoTavrin::montarHistorico()
{
    // These five labels also set the column count, which inserir tests before writing the two
    // conclusion columns. The last literal is split after the soft hyphen's bytes because the "d"
    // that follows is a hex digit and would be read as part of the escape.
    treeNotificacao->setHeaderLabels({tr("Tipo"), tr("Placa"), tr("Data"), tr("Concluído por"),
                                      tr("Concluí\xC2\xAD" "do em")});
    dtInicio = new QDateTimeEdit(this);
    dtFim = new QDateTimeEdit(this);
    ledtPlaca = new QLineEdit(this);
    ledtPlaca->setMinimumWidth(kLarguraPlaca);
    btnPesquisar = novoBotao(this, QString(), ":/main/imagens/pesquisar_endereco.png");
    auto* busca = new QHBoxLayout;
    const QList<QPair<QString, QWidget*>> campos = {
        {tr("Data início"), dtInicio}, {tr("Data fim"), dtFim}, {tr("Placa"), ledtPlaca}};
    for (const auto& c : campos) {
        auto* rotulo = new QLabel(c.first, this);
        rotulo->setBuddy(c.second);
        busca->addWidget(rotulo);
        busca->addWidget(c.second);
    }
    for (QDateTimeEdit* d : {dtInicio, dtFim})
        d->setCalendarPopup(true);
    busca->addWidget(btnPesquisar);
    busca->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(busca);
    layout->addWidget(treeNotificacao);
    // Runs this class's own show, which fills the period, so both date edits must already exist.
    show();
    // The name is shared by this slot without arguments and a signal with four; qOverload picks
    // the slot.
    connect(btnPesquisar, &QPushButton::clicked, this, qOverload<>(&FrameNotificacaoTavrin::getNotificacaoTavrin));
}

QString FrameNotificacaoTavrin::traduzir(const QString& recebido)
{
    const QByteArray chave = recebido.toUtf8();
    // A text the catalogue does not know comes back as it was received, so new types and titles
    // from the service still show.
    return QCoreApplication::translate(kContexto, chave.constData());
}

// ---- the tree

QTreeWidgetItem* FrameNotificacaoTavrin::grupoDoTipo(int32_t tipo) const
{
    for (int i = 0; i < treeNotificacao->topLevelItemCount(); ++i) {
        QTreeWidgetItem* g = treeNotificacao->topLevelItem(i);
        // inserir stores the type as unsigned, so both sides are compared that way: a type of -1
        // is kept as 4294967295 and still finds its group.
        if (g->data(0, Qt::UserRole).toUInt() == static_cast<uint32_t>(tipo))
            return g;
    }
    return nullptr;
}

void FrameNotificacaoTavrin::escreverTotal(QTreeWidgetItem* grupo) const
{
    // Counts the rows present now, giving for example "Total=3", so it must run after a row is
    // added or removed, not before.
    grupo->setText(1, tr("Total") + QLatin1Char('=') + QString::number(grupo->childCount()));
}

// Groups keep the order their type first came in; rows go to the end of their group.
void FrameNotificacaoTavrin::inserir(const notificacaoTavrin& n)
{
    QTreeWidgetItem* grupo = grupoDoTipo(n.getTipo());
    if (!grupo) {
        grupo = new QTreeWidgetItem(treeNotificacao);
        grupo->setText(0, traduzir(n.getDescricaoTipo()));
        grupo->setData(0, Qt::UserRole, static_cast<uint32_t>(n.getTipo()));
    }
    auto* linha = new QTreeWidgetItem(grupo);
    // The same role holds the type on a group and the notification id on a row. Code reading it
    // must first know which of the two it has.
    linha->setData(0, Qt::UserRole, static_cast<uint32_t>(n.getId()));
    linha->setData(0, kPapelTipo, static_cast<uint32_t>(n.getTipo()));
    // Kept already translated for the double-click box, since no column shows the title.
    linha->setData(0, kPapelTitulo, traduzir(n.getMensagem()));
    linha->setToolTip(0, traduzir(n.getDescricaoTipo()));
    linha->setText(1, n.getPlaca());
    linha->setText(2, n.getData());
    if (treeNotificacao->columnCount() > 3) {
        linha->setText(3, n.getLoginConclusao());
        linha->setText(4, n.getDataConclusao());
    }
    escreverTotal(grupo);
    grupo->setExpanded(true);
}

void FrameNotificacaoTavrin::ajustarColunas()
{
    for (int c = 0; c < treeNotificacao->columnCount(); ++c)
        treeNotificacao->resizeColumnToContents(c);
}

void FrameNotificacaoTavrin::insereNotificacaoTavrin(notificacaoTavrin notificacao)
{
    inserir(notificacao);
    ajustarColunas();
}

// A login's whole list: one repaint and one fit for all of it.
void FrameNotificacaoTavrin::insereNotificacoesTavrin(QList<notificacaoTavrin> notificacoes)
{
    if (notificacoes.isEmpty())
        return;
    // The earlier state is put back at the end, so a caller that had already turned updates off
    // does not find them on again.
    const bool atualizava = treeNotificacao->updatesEnabled();
    treeNotificacao->setUpdatesEnabled(false);
    for (const notificacaoTavrin& n : qAsConst(notificacoes))
        inserir(n);
    ajustarColunas();
    treeNotificacao->setUpdatesEnabled(atualizava);
    treeNotificacao->viewport()->update();
}

bool FrameNotificacaoTavrin::removeNotificacaoTavrin(notificacaoTavrin notificacao)
{
    // The row sought is the one whose id is the negative of the id received: -57 takes out row 57.
    // Working in 64 bits keeps the negation from overflowing.
    const int64_t chave = -int64_t(notificacao.getId());
    for (int g = 0; g < treeNotificacao->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grupo = treeNotificacao->topLevelItem(g);
        for (int r = grupo->childCount() - 1; r >= 0; --r) {
            if (int64_t(grupo->child(r)->data(0, Qt::UserRole).toUInt()) != chave)
                continue;
            delete grupo->takeChild(r);
            // A group goes with its last row, so a group in the tree has at least one child;
            // concluirNotificao relies on this to tell groups from rows.
            if (grupo->childCount() == 0)
                delete treeNotificacao->takeTopLevelItem(g);
            else
                escreverTotal(grupo);
            // Leaves at once because the group may just have been deleted and the indexes after it
            // have shifted.
            return true;
        }
    }
    return false;
}

void FrameNotificacaoTavrin::clearNotificacoes()
{
    treeNotificacao->clear();
}

// Hides QWidget::show and does not make the frame visible: it resets the search period to the last
// 24 hours of the session clock. Pending mode returns early because its date edits were never
// created.
void FrameNotificacaoTavrin::show()
{
    if (m_modo != kHistorico)
        return;
    // relogio drops the zone and keeps the clock reading; otherwise the edit could convert the
    // value to the machine's local time.
    const QDateTime agora = relogio(conf->dataHoraAtual());
    dtInicio->setDateTime(agora.addDays(-1));
    dtFim->setDateTime(agora);
}

// ---- concluding

void FrameNotificacaoTavrin::concluirGrupo(QTreeWidgetItem* grupo)
{
    // Goes from the last row down, so the indexes still to visit stay valid if a receiver removes
    // the row just emitted.
    for (int r = grupo->childCount() - 1; r >= 0; --r)
        emit concluirNotificacoes(this, grupo->child(r)->data(0, Qt::UserRole).toUInt());
}

void FrameNotificacaoTavrin::concluirTodasNotificacoes()
{
    if (treeNotificacao->topLevelItemCount() == 0)
        return;
    // The question comes once for the whole tree; after a yes, one signal goes out for each row
    // listed.
    if (!conf->getApresentador().perguntar(
            this, tr("Concluir todas as notificações"),
            tr("Concluir todos poderá concluir notificações que não estejam sendo exibidos. Deseja continuar?")))
        return;
    for (int g = 0; g < treeNotificacao->topLevelItemCount(); ++g)
        concluirGrupo(treeNotificacao->topLevelItem(g));
}

void FrameNotificacaoTavrin::concluirNotificao()
{
    QTreeWidgetItem* atual = treeNotificacao->currentItem();
    if (!atual)
        return;
    // With a group selected, its rows are concluded together and no further question is asked.
    if (atual->childCount() > 0) {
        concluirGrupo(atual);
        return;
    }
    const uint32_t id = atual->data(0, Qt::UserRole).toUInt();
    // An id of 0, which is also what missing data reads as, is not sent.
    if (id != 0)
        emit concluirNotificacoes(this, id);
}

void FrameNotificacaoTavrin::treeNotificacao_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item || item->childCount() > 0 || !item->parent())
        return;
    const QString titulo = item->data(0, kPapelTitulo).toString();
    const QString texto = tr("Placa ") + item->text(1) + QStringLiteral(" - ") + titulo;
    apresentador& caixas = conf->getApresentador();
    if (m_modo == kHistorico) {
        caixas.informacao(this, titulo, texto);
        return;
    }
    // concluirNotificao works on the current item, so the row that was double-clicked is made
    // current first.
    treeNotificacao->setCurrentItem(item);
    if (caixas.escolher(this, titulo, texto, tr("&Concluir"), tr("&Fechar")))
        concluirNotificao();
}

// ---- history

QString FrameNotificacaoTavrin::textoServidor(const QDateTimeEdit* campo) const
{
    // The text is converted from the format it was written in, so both arguments must use the same
    // one.
    return conf->paraHorarioServidor(campo->dateTime().toString(kFormatoPedido), kFormatoPedido);
}

void FrameNotificacaoTavrin::getNotificacaoTavrin()
{
    if (m_modo != kHistorico)
        return;
    const QString inicio = textoServidor(dtInicio), fim = textoServidor(dtFim);
    // inserir only appends, so results of an earlier search would otherwise stay mixed with the
    // new ones.
    treeNotificacao->clear();
    emit getNotificacaoTavrin(this, inicio, fim, ledtPlaca->text());
}
