/*
 * Moves members between an available and a selected table, for points or for areas, and lets a
 * save through once the layout's totals fit. Four maps hold the state and the tables show parts of
 * them: disponiveis() and selecionados() pick the pair of the kind shown, and switching the kind
 * reloads the tables without losing the other selection. An available map may keep the group's own
 * members too; carregarListas takes the selected ones out for display. Choosing a layout, a group
 * or a filter affects just the available table.
 */
#include "ui/routeguide/frmeditargruporotograma.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRegExpValidator>
#include <algorithm>
#include <functional>

#include "platform/apresentador.h"
#include "ui/routeguide/inputdialog.h"
#include "ui_frmeditargruporotograma.h"

frmEditarGrupoRotograma::frmEditarGrupoRotograma(QWidget* parent, grupoRotograma* grupo, MapIntStr* layouts,
                                                 GruposRotograma* grupos, MapMembrosRotograma* pontos,
                                                 MapMembrosRotograma* areas, apresentador* caixas)
    : QDialog(parent), ui(new Ui::frmEditarGrupoRotograma), grupo(grupo), grupos(grupos),
      caixas(caixas)
{
    ui->setupUi(this);
    ui->ledtFiltro->setValidator(new QRegExpValidator(QRegExp(QString::fromLatin1(InputDialog::kPadraoNome)), this));
    for (QTableWidget* t : {ui->lstwDisponiveis, ui->lstwSelecionados}) {
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->hide();
    }
    m_pontosDisponiveis = *pontos;
    m_areasDisponiveis = *areas;
    // A member missing from the map is kept with a default entry; should its name be empty, it
    // still counts in the selection though preencherTabela shows no row.
    for (const membroGrupoRotograma& m : grupo->areas)
        m_areasSelecionadas.insert(m, areas->value(m));
    for (const membroGrupoRotograma& m : grupo->pontos)
        m_pontosSelecionados.insert(m, pontos->value(m));
    // A rule group takes only areas with arrows, an ordinary group only areas without.
    for (auto it = m_areasDisponiveis.begin(); it != m_areasDisponiveis.end();)
        it = it->sentidoVia != grupo->regra() ? m_areasDisponiveis.erase(it) : std::next(it);
    for (const grupoRotograma& g : qAsConst(*grupos)) {
        if (g.idLayout != grupo->idLayout || g.idGrupo == grupo->idGrupo)
            continue;
        for (const membroGrupoRotograma& m : g.areas) {
            ++itensOutrosGrupos;
            // Looked up in the caller's full map: the area may already be gone from
            // m_areasDisponiveis, which would give a default entry instead of its vertices.
            verticesOutrosGrupos += areas->value(m).vertices;
            m_areasDisponiveis.remove(m);
        }
        for (const membroGrupoRotograma& m : g.pontos) {
            ++itensOutrosGrupos;
            verticesOutrosGrupos += pontos->value(m).vertices;
            m_pontosDisponiveis.remove(m);
        }
    }
    // Opens on the areas when the group has some, else on the points.
    selecionarLista(!m_areasSelecionadas.isEmpty());
    ui->cbLayout->insertItem(0, tr("Todos"), 0u);
    for (auto it = layouts->cbegin(); it != layouts->cend(); ++it)
        if (it.key() != grupo->idLayout)
            ui->cbLayout->addItem(it.value(), it.key());
}

frmEditarGrupoRotograma::~frmEditarGrupoRotograma() { delete ui; }

bool frmEditarGrupoRotograma::isListaAreas() const { return !ui->rbListaPontos->isChecked(); }

MapMembrosRotograma& frmEditarGrupoRotograma::disponiveis()
{
    return isListaAreas() ? m_areasDisponiveis : m_pontosDisponiveis;
}

MapMembrosRotograma& frmEditarGrupoRotograma::selecionados()
{
    return isListaAreas() ? m_areasSelecionadas : m_pontosSelecionados;
}

const QList<membroGrupoRotograma>& frmEditarGrupoRotograma::membrosDoTipo(const grupoRotograma& g) const
{
    return isListaAreas() ? g.areas : g.pontos;
}

void frmEditarGrupoRotograma::selecionarLista(bool areas)
{
    (areas ? ui->rbListaAreas : ui->rbListaPontos)->setChecked(true);
}

void frmEditarGrupoRotograma::on_rbListaPontos_toggled(bool checked)
{
    if (checked)
        mudarLista(false);
}

void frmEditarGrupoRotograma::on_rbListaAreas_toggled(bool checked)
{
    if (checked)
        mudarLista(true);
}

void frmEditarGrupoRotograma::mudarLista(bool areas)
{
    const QString nomeGrupo = grupo->nomeExibido();
    setWindowTitle(areas ? tr("Adicionar Áreas - Grupo %1").arg(nomeGrupo) : tr("Adicionar Pontos - Grupo %1").arg(nomeGrupo));
    ui->lblDisponiveis->setText(areas ? tr("Áreas disponíveis") : tr("Pontos disponíveis"));
    ui->lblSelecionados->setText(areas ? tr("Áreas selecionadas") : tr("Pontos selecionados"));
    ui->lblMostrarDe->setText(areas ? tr("Mostrar Áreas de:") : tr("Mostrar Pontos de:"));
    const QString coluna = areas ? tr("Nome da Área") : tr("Nome do Ponto");
    for (QTableWidget* t : {ui->lstwDisponiveis, ui->lstwSelecionados})
        t->horizontalHeaderItem(0)->setText(coluna);
    on_btnFiltroLimpar_clicked();
}

void frmEditarGrupoRotograma::ordenar(QTableWidget* tabela)
{
    tabela->resizeColumnToContents(0);
    tabela->sortItems(0, Qt::AscendingOrder);
}

void frmEditarGrupoRotograma::carregarListas()
{
    // A working copy: the map itself keeps the selected members, so a member deselected later is
    // available again without being put back.
    MapMembrosRotograma livres = disponiveis();
    const MapMembrosRotograma& escolhidos = selecionados();
    for (auto it = escolhidos.cbegin(); it != escolhidos.cend(); ++it)
        livres.remove(it.key());
    preencherTabela(livres, ui->lstwDisponiveis);
    preencherTabela(escolhidos, ui->lstwSelecionados);
}

// Rows are added unsorted and sorted once.
void frmEditarGrupoRotograma::preencherTabela(const MapMembrosRotograma& mapa, QTableWidget* tabela)
{
    // With automatic sorting on, setting the name could move the row and the next two cells would
    // land in another one.
    tabela->setSortingEnabled(false);
    tabela->setRowCount(0);
    int linhas = 0;
    for (const infoMembroRotograma& i : mapa)
        linhas += i.nome.isEmpty() ? 0 : 1;
    tabela->setRowCount(linhas);
    int linha = 0;
    for (auto it = mapa.cbegin(); it != mapa.cend(); ++it) {
        if (it->nome.isEmpty())
            continue;
        auto* nome = new QTableWidgetItem(it->nome);
        // The buttons rebuild the member from this text, not from the name shown.
        nome->setData(Qt::UserRole, it.key().toString());
        tabela->setItem(linha, 0, nome);
        tabela->setItem(linha, 1, new QTableWidgetItem(it.key().tipo));
        tabela->setItem(linha, 2, new QTableWidgetItem(QString::number(it->vertices)));
        ++linha;
    }
    ordenar(tabela);
}

void frmEditarGrupoRotograma::on_cbLayout_currentIndexChanged(int index)
{
    {
        const QSignalBlocker bloqueio(ui->cbGrupo);
        ui->cbGrupo->clear();
    }
    ui->ledtFiltro->clear();
    filtroAtivo.clear();
    if (index <= 0) {
        carregarListas();
        return;
    }
    const uint32_t layout = ui->cbLayout->currentData().toUInt();
    // Put into an empty box, this item becomes current and runs the group slot with index 0, which
    // empties the available table until a group is chosen.
    ui->cbGrupo->insertItem(0, tr("Selecione o Grupo"), 0u);
    for (const grupoRotograma& g : qAsConst(*grupos))
        if (g.idLayout == layout)
            ui->cbGrupo->addItem(g.nome, g.idGrupo);
}

void frmEditarGrupoRotograma::on_cbGrupo_currentIndexChanged(int index)
{
    ui->ledtFiltro->clear();
    filtroAtivo.clear();
    if (index <= 0) {
        ui->lstwDisponiveis->setRowCount(0);
    } else {
        const grupoRotograma g = grupos->value(ui->cbGrupo->currentData().toUInt());
        MapMembrosRotograma doGrupo;
        // The chosen group belongs to another layout, so its members are shown just as far as this
        // group may take them and has not yet. If it holds A, B and C, with A used by another
        // group of this layout and B already selected, C alone is shown.
        for (const membroGrupoRotograma& m : membrosDoTipo(g))
            if (disponiveis().contains(m) && !selecionados().contains(m))
                doGrupo.insert(m, disponiveis().value(m));
        preencherTabela(doGrupo, ui->lstwDisponiveis);
    }
    ordenar(ui->lstwDisponiveis);
}

QList<int> frmEditarGrupoRotograma::linhasSelecionadas(QTableWidget* tabela)
{
    QList<int> linhas;
    for (const QModelIndex& i : tabela->selectionModel()->selectedRows())
        linhas << i.row();
    return linhas;
}

void frmEditarGrupoRotograma::on_btnSelecionar_clicked()
{
    QTableWidget* origem = ui->lstwDisponiveis;
    const QList<int> linhas = linhasSelecionadas(origem);
    ui->lstwSelecionados->setSortingEnabled(false);
    for (int linha : linhas) {
        // Copied while the row numbers still hold; the removal waits until the loop is done.
        copiarLinha(origem, ui->lstwSelecionados, linha);
        const membroGrupoRotograma m(origem->item(linha, 0)->data(Qt::UserRole).toString());
        if (disponiveis().contains(m))
            selecionados().insert(m, disponiveis().value(m));
    }
    removerLinhas(linhas, origem);
    ordenar(ui->lstwDisponiveis);
    ordenar(ui->lstwSelecionados);
}

void frmEditarGrupoRotograma::on_btnDesselecionar_clicked()
{
    QTableWidget* origem = ui->lstwSelecionados;
    const QList<int> linhas = linhasSelecionadas(origem);
    const bool comGrupo = ui->cbGrupo->currentIndex() >= 1;
    const grupoRotograma g = comGrupo ? grupos->value(ui->cbGrupo->currentData().toUInt()) : grupoRotograma();
    ui->lstwDisponiveis->setSortingEnabled(false);
    for (int linha : linhas) {
        const membroGrupoRotograma m(origem->item(linha, 0)->data(Qt::UserRole).toString());
        // A deselected row returns to the available table when it fits what that table shows; an
        // empty filter fits every row. Otherwise it leaves the selection unseen and can come back
        // with a later reload.
        const bool volta = comGrupo ? membrosDoTipo(g).contains(m) && linhaContemFiltro(origem, linha, filtroAtivo)
                                    : origem->item(linha, 0)->text().contains(filtroAtivo, Qt::CaseInsensitive);
        if (volta)
            copiarLinha(origem, ui->lstwDisponiveis, linha);
        selecionados().remove(m);
    }
    removerLinhas(linhas, origem);
    ordenar(ui->lstwDisponiveis);
    ordenar(ui->lstwSelecionados);
}

void frmEditarGrupoRotograma::on_btnFiltrar_clicked()
{
    // Taken before the reload below, which clears both the field and filtroAtivo.
    const QString texto = ui->ledtFiltro->text();
    if (texto == filtroAtivo)
        return;
    // A filter removes rows from the table, so replacing or dropping one starts from a reload:
    // after "curva" the row "Ponte" is gone, and "ponte" would find nothing. The first filter can
    // work on the table as it is.
    if (texto.isEmpty() || !filtroAtivo.isEmpty()) {
        if (ui->cbGrupo->currentIndex() > 0)
            on_cbGrupo_currentIndexChanged(ui->cbGrupo->currentIndex());
        else
            on_btnFiltroLimpar_clicked();
    }
    filtroAtivo = texto;
    if (texto.isEmpty())
        return;
    QList<int> fora;
    for (int i = 0; i < ui->lstwDisponiveis->rowCount(); ++i)
        if (!linhaContemFiltro(ui->lstwDisponiveis, i, texto))
            fora << i;
    removerLinhas(fora, ui->lstwDisponiveis);
    ordenar(ui->lstwDisponiveis);
}

void frmEditarGrupoRotograma::on_btnFiltroLimpar_clicked()
{
    if (ui->cbLayout->currentIndex() > 0) {
        // The index change runs on_cbLayout_currentIndexChanged, which clears the filter and
        // reloads, so nothing more is done here.
        ui->cbLayout->setCurrentIndex(0);
        return;
    }
    ui->ledtFiltro->clear();
    filtroAtivo.clear();
    // Until the constructor has filled cbLayout the load is put off; inserting the first item
    // changes the index, and that loads the tables.
    if (ui->cbLayout->count() > 0)
        carregarListas();
}

void frmEditarGrupoRotograma::on_btnSalvar_clicked()
{
    // Both kinds count: a group keeps its points and its areas, whichever list is shown.
    uint32_t vertices = 0;
    for (const MapMembrosRotograma* escolhidos : {&m_pontosSelecionados, &m_areasSelecionadas})
        for (const infoMembroRotograma& i : *escolhidos)
            vertices += i.vertices;
    // The limit itself is allowed: 1990 members elsewhere with 6 points and 4 areas make 2000 and
    // pass, one more is refused.
    if (itensOutrosGrupos + m_pontosSelecionados.size() + m_areasSelecionadas.size() > kMaxMembros) {
        caixas->critico(this, tr("Quantidade Inválida"),
                              tr("Quantidade de Pontos/Áreas ultrapassa o máximo permitido no Layout."));
        return;
    }
    const uint32_t total = verticesOutrosGrupos + vertices;
    if (total > kMaxVertices) {
        // The excess is told: 10500 vertices elsewhere and 620 here make 11120, so the operator is
        // asked to drop 120.
        caixas->critico(this, tr("Quantidade Inválida"),
                              tr("Quantidade de Vértices ultrapassa o máximo permitido. Favor reduzir %1 vértices do seu Layout.")
                                  .arg(total - kMaxVertices));
        return;
    }
    accept();
}

bool frmEditarGrupoRotograma::linhaContemFiltro(QTableWidget* tabela, int linha, const QString& texto)
{
    // Name, type and vertex count are all searched, so "12" also finds a row with 112 vertices.
    for (int c = 0; c < tabela->columnCount(); ++c) {
        const QTableWidgetItem* i = tabela->item(linha, c);
        if ((i ? i->text() : QString()).contains(texto, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void frmEditarGrupoRotograma::copiarLinha(QTableWidget* origem, QTableWidget* destino, int linha)
{
    const int nova = destino->rowCount();
    destino->insertRow(nova);
    for (int c = 0; c < origem->columnCount(); ++c) {
        const QTableWidgetItem* i = origem->item(linha, c);
        auto* copia = new QTableWidgetItem(i ? i->text() : QString());
        // The first column's data is the member's key; without it a later move could not tell
        // which member the row is.
        if (i)
            copia->setData(Qt::UserRole, i->data(Qt::UserRole));
        destino->setItem(nova, c, copia);
    }
}

// Highest first, so the numbers left stay valid.
void frmEditarGrupoRotograma::removerLinhas(QList<int> linhas, QTableWidget* tabela)
{
    std::sort(linhas.begin(), linhas.end(), std::greater<int>());
    for (int l : linhas)
        tabela->removeRow(l);
}
