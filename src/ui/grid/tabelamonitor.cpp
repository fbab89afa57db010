#include "ui/grid/tabelamonitor.h"

#include <QHeaderView>

tabelaMonitor::tabelaMonitor(QWidget* parent, cliConf* conf, QList<QLineEdit*>* editsFiltro)
    : QTableWidget(0, kColunas, parent), conf(conf)
{
    Q_UNUSED(editsFiltro)
    horizontalHeader()->setSectionsMovable(true);
}

QStringList tabelaMonitor::titulosColunas() const
{
    QStringList titulos;
    for (int i = 0; i < columnCount(); ++i)
        titulos << model()->headerData(i, Qt::Horizontal).toString();
    return titulos;
}

int tabelaMonitor::posicaoColuna(int coluna) const
{
    return horizontalHeader()->visualIndex(coluna);
}

void tabelaMonitor::moverColuna(int coluna, int posicao)
{
    if (coluna < 0 || coluna >= columnCount() || posicao < 0 || posicao >= columnCount())
        return;
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(coluna), posicao);
}
