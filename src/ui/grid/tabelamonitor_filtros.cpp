// The grid's filters: the text filter and the summary filter (which exclude each other and
// which the map follows) and the column filters on top of either.
#include <QLineEdit>

#include "base/sdebug.h"
#include "ui/grid/filtromonitor.h"
#include "ui/grid/modelomonitor.h"
#include "ui/grid/tabelamonitor.h"

QStringList tabelaMonitor::textosFiltroColunas() const
{
    QStringList textos;
    if (editsFiltro)
        for (const QLineEdit* e : *editsFiltro)
            textos << (e ? e->text() : QString());
    return textos;
}

void tabelaMonitor::aplicarFiltros()
{
    m_filtro->aplicar(filtroTexto, filtroResumo, textosFiltroColunas(), colunasEmVigor);
}

// The map is told only what changed for this vehicle.
void tabelaMonitor::avisarMapa(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const linhaMonitor& l = m_modelo->linha(row);
    const bool oculto = m_filtro->ocultoNoMapa(l);
    if (oculto == l.ocultoNoMapa)
        return;
    m_modelo->setOcultoNoMapa(row, oculto);
    emit setVeiculoHidden(l.veioid, oculto);
}

// A text that matches no cell hides every row, as it hides every vehicle on the map.
void tabelaMonitor::filtrar(const QString& texto)
{
    if (texto.isEmpty())
        return;
    filtroTexto = texto;
    filtroResumo.clear();
    if (rowCount() == 0) {
        aplicarFiltros();
        return;
    }
    emit setVeiculoHidden(0, true);
    filtrarColunas();
    for (int row = 0; row < rowCount(); ++row) {
        const linhaMonitor& l = m_modelo->linha(row);
        const bool oculto = !m_filtro->casaTexto(l);
        m_modelo->setOcultoNoMapa(row, oculto);
        if (!oculto)
            emit setVeiculoHidden(l.veioid, false);
    }
}

void tabelaMonitor::filtrarColunas()
{
    colunasEmVigor = true;
    aplicarFiltros();
}

void tabelaMonitor::filtroResumoEventos(QList<uint32_t> lstui)
{
    SLOG(LOG_ES, " %s\n", "filtroResumoEventos()");
    if (lstui.isEmpty())
        return;
    filtroResumo = lstui;
    filtroTexto.clear();
    colunasEmVigor = false;  // until a column filter changes again
    aplicarFiltros();
    for (int row = 0; row < rowCount(); ++row) {
        const linhaMonitor& l = m_modelo->linha(row);
        const bool oculto = !m_filtro->casaResumo(l);
        m_modelo->setOcultoNoMapa(row, oculto);
        emit setVeiculoHidden(l.veioid, oculto);
    }
}

void tabelaMonitor::removerFiltro()
{
    filtroTexto.clear();
    filtroResumo.clear();
    colunasEmVigor = false;  // the edits keep their text until their next change
    aplicarFiltros();
    for (int row = 0; row < rowCount(); ++row)
        m_modelo->setOcultoNoMapa(row, false);
    emit setVeiculoHidden(0, false);
}

void tabelaMonitor::ocultarColuna(int column, bool ocultar)
{
    if (column < 0 || column >= kColunas)
        return;
    setColumnHidden(column, ocultar);
    if (editsFiltro && column < editsFiltro->size() && editsFiltro->at(column))
        editsFiltro->at(column)->setText(QString());
    filtrarColunas();
}
