#include "ui/grid/filtromonitor.h"

#include "ui/grid/modelomonitor.h"

filtroMonitor::filtroMonitor(modeloMonitor* modelo, QObject* parent)
    : QSortFilterProxyModel(parent), m_modelo(modelo)
{
    setSourceModel(modelo);
    setDynamicSortFilter(true);
}

void filtroMonitor::aplicar(const QString& texto, const QList<uint32_t>& resumo,
                           const QStringList& colunas, bool colunasEmVigor)
{
    m_texto = texto;
    m_resumo = QSet<uint32_t>(resumo.begin(), resumo.end());
    m_temResumo = !resumo.isEmpty();
    m_colunas = colunas;
    m_colunasEmVigor = colunasEmVigor;
    invalidateFilter();
}

bool filtroMonitor::casaTexto(const linhaMonitor& l) const
{
    if (m_texto.isEmpty())
        return true;
    for (int c = 0; c < colunaMonitor::Total; ++c)
        if (l.temItem(c) && l.texto[size_t(c)].contains(m_texto, Qt::CaseInsensitive))
            return true;
    return false;
}

bool filtroMonitor::casaResumo(const linhaMonitor& l) const
{
    return !m_temResumo || m_resumo.contains(l.veioid);
}

bool filtroMonitor::casaColunas(const linhaMonitor& l) const
{
    if (!m_colunasEmVigor)
        return true;
    const int n = qMin(m_colunas.size(), int(colunaMonitor::Total));
    for (int c = 0; c < n; ++c) {
        const QString& f = m_colunas.at(c);
        if (!f.isEmpty() && !l.texto[size_t(c)].contains(f, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool filtroMonitor::filterAcceptsRow(int linhaOrigem, const QModelIndex&) const
{
    const linhaMonitor& l = m_modelo->linha(linhaOrigem);
    return casaTexto(l) && casaResumo(l) && casaColunas(l);
}

// The display texts compared as a table item compares them: character codes, not the locale.
bool filtroMonitor::lessThan(const QModelIndex& esquerda, const QModelIndex& direita) const
{
    const size_t c = size_t(esquerda.column());
    return m_modelo->linha(esquerda.row()).texto[c] < m_modelo->linha(direita.row()).texto[c];
}

// Rows are numbered 1..n down the view, whatever the sort and the filters leave.
QVariant filtroMonitor::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Vertical && papel == Qt::DisplayRole)
        return secao + 1;
    return QSortFilterProxyModel::headerData(secao, orientacao, papel);
}
