/*
 * Shows the records of an area import that need a decision and applies the user's choices straight
 * to the caller's list, which is held by pointer and must outlive the dialog. The tables are only
 * a view of that list: Excluir, Renomear and Substituir find a record by its file line, change it,
 * set alterado and call preencherTabelas(), which builds both tables anew and decides which
 * records are still listed. Once a change leaves no row, Concluir is enabled and emits the list
 * through salvarAreas. Edits stay in the list even if the dialog is closed another way.
 */
#include "ui/areas/frmimpareainconsistencias.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/cliconf.h"

namespace {
// The order is that of the headers in tabela() and of the itens array in acrescentar(); a new
// column has to go into all three, and the count of 5 has to follow.
enum { colMarca, colLinha, colTipo, colNome, colTexto };

QTableWidget* tabela(QWidget* pai, const char* nome)
{
    auto* t = new QTableWidget(0, 5, pai);
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels({QString(), frmImpAreaInconsistencias::tr("Linha do arquivo"),
                                  frmImpAreaInconsistencias::tr("Tipo"), frmImpAreaInconsistencias::tr("Nome da Área"),
                                  frmImpAreaInconsistencias::tr("Inconsistência")});
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setShowGrid(true);
    t->setWordWrap(true);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    return t;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const char* icone)
{
    auto* b = icone ? new QPushButton(QIcon(QLatin1String(icone)), texto, pai) : new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}
}  // namespace

frmImpAreaInconsistencias::frmImpAreaInconsistencias(QWidget* parent, cliConf* conf, QList<stAreaImportacao>* lista,
                                                     QString arquivo, std::shared_ptr<areasArmazenadas> armazenadas)
    : QDialog(parent), conf(conf), lista(lista), armazenadas(std::move(armazenadas))
{
    // montar() comes first because connectSlotsByName() finds the buttons and the tab widget by
    // object name. tableitemchanged() has no on_ name, so its two connections are made by hand.
    montar(arquivo);
    QMetaObject::connectSlotsByName(this);
    btnConcluir->setEnabled(false);
    btnExcluir->setEnabled(false);
    btnRenomear->setEnabled(false);
    btnSubstituir->setEnabled(false);
    btnSelecionarTudo->setEnabled(true);
    listaAreas->setFocus();
    connect(listaAreas, &QTableWidget::itemChanged, this, &frmImpAreaInconsistencias::tableitemchanged);
    connect(listaAreas_2, &QTableWidget::itemChanged, this, &frmImpAreaInconsistencias::tableitemchanged);
    preencherTabelas();
}

void frmImpAreaInconsistencias::montar(const QString& arquivo)
{
    setObjectName(QStringLiteral("frmImpAreaInconsistencias"));
    setWindowTitle(tr("Cadastro de Áreas"));
    setWindowIcon(QIcon(QStringLiteral(":/main/imagens/desenhar-area-online.png")));
    resize(818, 480);
    auto* vertical = new QVBoxLayout(this);
    vertical->addWidget(new QLabel(
        tr("Verifique as inconsistências encontradas e faça as correções necessárias antes de continuar."), this));
    tabInconsistencias = new QTabWidget(this);
    tabInconsistencias->setObjectName(QStringLiteral("tabInconsistencias"));
    listaAreas = tabela(this, "listaAreas");
    listaAreas_2 = tabela(this, "listaAreas_2");
    tabInconsistencias->addTab(listaAreas, tr("Inconsistências no Nome"));
    tabInconsistencias->addTab(listaAreas_2, tr("Inconsistências no Layout"));
    tabInconsistencias->setCurrentIndex(1);
    vertical->addWidget(tabInconsistencias);
    auto* botoes = new QHBoxLayout;
    btnSelecionarTudo = botao(this, "btnSelecionarTudo", tr("Selecionar Todos"), nullptr);
    btnSubstituir = botao(this, "btnSubstituir", tr("Substituir"), ":/main/imagens/replace.png");
    btnRenomear = botao(this, "btnRenomear", tr("Renomear"), ":/main/imagens/editar.png");
    btnExcluir = botao(this, "btnExcluir", tr("Excluir"), ":/main/imagens/excluir.png");
    btnConcluir = botao(this, "btnConcluir", tr("Concluir"), ":/main/imagens/importar-area.png");
    for (QPushButton* b : {btnSelecionarTudo, btnSubstituir, btnRenomear, btnExcluir, btnConcluir})
        botoes->addWidget(b);
    botoes->addStretch();
    vertical->addLayout(botoes);
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(new QLabel(tr("Arquivo:"), this));
    auto* ledtArquivo = new QLineEdit(arquivo, this);
    ledtArquivo->setObjectName(QStringLiteral("ledtArquivo"));
    ledtArquivo->setReadOnly(true);
    linhaArquivo->addWidget(ledtArquivo);
    vertical->addLayout(linhaArquivo);
}

void frmImpAreaInconsistencias::acrescentar(QTableWidget* t, const stAreaImportacao& r, const QString& texto,
                                            bool nomeEditavel)
{
    const int linha = t->rowCount();
    t->insertRow(linha);
    auto* marca = new QTableWidgetItem;
    marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    marca->setCheckState(Qt::Unchecked);
    auto* numero = new QTableWidgetItem;
    // Stored as an int, not as text, so that sorting puts 9 before 10. Records count lines from 0
    // and the user from 1: r.linha 11 is shown as 12, and linhaArquivo() turns it back into 11.
    numero->setData(Qt::DisplayRole, int(r.linha + 1));
    QTableWidgetItem* itens[5] = {marca, numero, new QTableWidgetItem(importacaoAreas::tipoTexto(r.tipo)),
                                  new QTableWidgetItem(importacaoAreas::tirarAspas(r.nome)), new QTableWidgetItem(texto)};
    // The tick column got its flags above and is left out. The name stays editable on the name
    // tab, since Renomear reads the new name from that cell.
    for (int c = colLinha; c <= colTexto; ++c)
        if (c != colNome || !nomeEditavel)
            itens[c]->setFlags(itens[c]->flags() & ~Qt::ItemIsEditable);
    for (int c = 0; c < 5; ++c)
        t->setItem(linha, c, itens[c]);
}

void frmImpAreaInconsistencias::preencherTabelas()
{
    // Without the blockers the new cells would emit itemChanged and run tableitemchanged() on
    // half-filled tables; the direct call at the end stands in for those signals.
    const QSignalBlocker b1(listaAreas), b2(listaAreas_2);
    for (QTableWidget* t : {listaAreas, listaAreas_2}) {
        // Sorting is off during the fill: with it on, a row could move as soon as its sort cell is
        // set, and the next setItem() for that index would hit another row.
        t->setSortingEnabled(false);
        t->setRowCount(0);
    }
    if (!armazenadas)
        armazenadas = std::make_shared<areasArmazenadas>(conf);
    for (stAreaImportacao& r : *lista) {
        if (r.inconsistencias != 0) {
            // Name bits win: a record with both kinds of problem goes to the name tab, and once
            // Renomear clears those bits the layout bits still left bring it to the layout tab.
            const bool nome = r.inconsistencias & (importacaoAreas::nomeLongo | importacaoAreas::nomeForaPadrao);
            acrescentar(nome ? listaAreas : listaAreas_2, r, importacaoAreas::textoInconsistencias(r.inconsistencias),
                        nome);
        } else if (!r.substituir) {
            // Stored names are looked up by area type, so the same name under another type is no
            // clash here.
            const auto& nomes = armazenadas->nomes(r.tipo);
            const auto achado = nomes.constFind(importacaoAreas::tirarAspas(r.nome));
            if (achado != nomes.constEnd()) {
                acrescentar(listaAreas, r, tr("Nome já existente"), true);
                // Keeps the id of the stored area with that name; Renomear sets it back to 0 when
                // the record takes another name.
                r.id = achado.value();
            }
        }
    }
    // Empty tables are not enough: without a change made in this dialog Concluir stays disabled.
    if (listaAreas->rowCount() == 0 && listaAreas_2->rowCount() == 0 && alterado) {
        for (QPushButton* b : {btnExcluir, btnRenomear, btnSelecionarTudo, btnSubstituir})
            b->setEnabled(false);
        btnConcluir->setEnabled(true);
    }
    listaAreas->resizeColumnToContents(colMarca);
    listaAreas_2->resizeColumnToContents(colMarca);
    tabInconsistencias->setTabEnabled(0, listaAreas->rowCount() > 0);
    tabInconsistencias->setTabEnabled(1, listaAreas_2->rowCount() > 0);
    tabInconsistencias->setCurrentIndex(listaAreas->rowCount() > 0 ? 0 : 1);
    for (QTableWidget* t : {listaAreas, listaAreas_2}) {
        t->setSortingEnabled(true);
        t->resizeColumnToContents(colLinha);
    }
    tableitemchanged(nullptr);
}

QTableWidget* frmImpAreaInconsistencias::tabelaAtual() const
{
    return tabInconsistencias->currentIndex() == 0 ? listaAreas : listaAreas_2;
}

QList<int> frmImpAreaInconsistencias::linhasMarcadas(QTableWidget* t) const
{
    QList<int> r;
    for (int i = 0; i < t->rowCount(); ++i)
        if (t->item(i, colMarca) && t->item(i, colMarca)->checkState() == Qt::Checked)
            r << i;
    return r;
}

uint32_t frmImpAreaInconsistencias::linhaArquivo(QTableWidget* t, int linha) const
{
    // Rows are matched to records through this cell and not by row index, because the user can
    // sort the tables.
    return uint32_t(t->item(linha, colLinha)->data(Qt::DisplayRole).toInt() - 1);
}

void frmImpAreaInconsistencias::tableitemchanged(QTableWidgetItem*)
{
    const bool nome = tabInconsistencias->currentIndex() == 0;
    // The changed item is ignored and the state read anew from the ticks of the current tab, which
    // is why preencherTabelas() can pass nullptr.
    const bool marcado = !linhasMarcadas(tabelaAtual()).isEmpty();
    btnExcluir->setEnabled(marcado);
    if (nome) {
        btnRenomear->setEnabled(marcado);
        btnSubstituir->setEnabled(marcado);
    }
}

void frmImpAreaInconsistencias::on_tabInconsistencias_currentChanged(int)
{
    const bool nome = tabInconsistencias->currentIndex() == 0;
    btnSubstituir->setVisible(nome);
    btnRenomear->setVisible(nome);
    // Each table keeps its own ticks, so the state of Excluir has to be worked out again for the
    // tab now shown.
    btnExcluir->setEnabled(!linhasMarcadas(tabelaAtual()).isEmpty());
}

void frmImpAreaInconsistencias::on_btnSelecionarTudo_clicked()
{
    QTableWidget* t = tabelaAtual();
    for (int i = 0; i < t->rowCount(); ++i)
        t->item(i, colMarca)->setCheckState(Qt::Checked);
}

void frmImpAreaInconsistencias::on_btnSubstituir_clicked()
{
    if (tabInconsistencias->currentIndex() != 0)
        return;
    bool algum = false;
    for (int i : linhasMarcadas(listaAreas)) {
        const uint32_t linha = linhaArquivo(listaAreas, i);
        for (stAreaImportacao& r : *lista)
            if (r.linha == linha) {
                // preencherTabelas() then leaves the record out, unless it has inconsistency bits:
                // those keep it listed whatever this mark says.
                r.substituir = true;
                algum = alterado = true;
            }
    }
    if (algum)
        preencherTabelas();
}

// A new name is tested against every other record before any record takes it: on a clash
// nothing changes.
void frmImpAreaInconsistencias::on_btnRenomear_clicked()
{
    if (tabInconsistencias->currentIndex() != 0)
        return;
    bool algum = false;
    for (int i : linhasMarcadas(listaAreas)) {
        const QString novo = listaAreas->item(i, colNome)->text();
        QTableWidgetItem* texto = listaAreas->item(i, colTexto);
        // A name outside the pattern ends the whole batch, while a clash or an overlong name skips
        // only its own row. Rows renamed before that keep their new name, and the refill at the
        // end still runs for them.
        if (!importacaoAreas::nomeNoPadrao(novo)) {
            texto->setText(importacaoAreas::textoInconsistencias(importacaoAreas::nomeForaPadrao));
            break;
        }
        const uint32_t linha = linhaArquivo(listaAreas, i);
        bool conflito = false;
        // Looks in the import list only, without quotes and regardless of type; a clash with a
        // stored area shows up when preencherTabelas() runs.
        for (const stAreaImportacao& r : *lista)
            conflito = conflito || (r.linha != linha && importacaoAreas::tirarAspas(r.nome) == novo);
        if (conflito) {
            texto->setText(tr("Nome já existente"));
            continue;
        }
        // 255 characters still pass, 256 do not.
        if (novo.size() > 255) {
            texto->setText(importacaoAreas::textoInconsistencias(importacaoAreas::nomeLongo));
            continue;
        }
        for (stAreaImportacao& r : *lista) {
            // A record that already has this name is no rename: alterado is not set for it and the
            // row stays.
            if (r.linha != linha || importacaoAreas::tirarAspas(r.nome) == novo)
                continue;
            r.nome = novo;
            r.id = 0;
            r.inconsistencias &= uint16_t(~(importacaoAreas::nomeLongo | importacaoAreas::nomeForaPadrao));
            algum = alterado = true;
        }
    }
    if (algum)
        preencherTabelas();
}

void frmImpAreaInconsistencias::on_btnExcluir_clicked()
{
    QTableWidget* t = tabelaAtual();
    const QList<int> marcadas = linhasMarcadas(t);
    bool algum = false;
    for (int k = marcadas.size() - 1; k >= 0; --k) {
        const uint32_t linha = linhaArquivo(t, marcadas.at(k));
        // Goes backwards so that removeAt() does not shift entries still to be visited, and goes
        // on after a match so that every record with that line is removed.
        for (int i = lista->size() - 1; i >= 0; --i)
            if (lista->at(i).linha == linha) {
                lista->removeAt(i);
                algum = alterado = true;
            }
    }
    if (algum)
        preencherTabelas();
}

void frmImpAreaInconsistencias::on_btnConcluir_clicked()
{
    // The signal carries a reference to the caller's list; a directly connected slot finishes
    // before close() runs.
    emit salvarAreas(*lista);
    close();
}
