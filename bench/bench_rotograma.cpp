// The route-guide group editor with 5,000 areas and 2,000 of them selected: the time to open
// it, to move every available row to the selection and to search, each beside a plain
// QTableWidget fill of the same rows in the same run. Offscreen; prints figures, never fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdio>

#include "core/rotograma.h"
#include "medidas.h"
#include "platform/apresentador.h"
#include "ui/routeguide/frmeditargruporotograma.h"

namespace {

// The plain way: every row set into an unsorted table, sorted once.
double preencherSimples(const MapMembrosRotograma& mapa)
{
    QTableWidget t(0, 3);
    QElapsedTimer c;
    c.start();
    t.setRowCount(mapa.size());
    int linha = 0;
    for (auto it = mapa.cbegin(); it != mapa.cend(); ++it, ++linha) {
        t.setItem(linha, 0, new QTableWidgetItem(it->nome));
        t.setItem(linha, 1, new QTableWidgetItem(it.key().tipo));
        t.setItem(linha, 2, new QTableWidgetItem(QString::number(it->vertices)));
    }
    t.sortItems(0);
    return ms(c);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int areas = tamanho("AREAS", 5000), selecionadas = tamanho("SELECIONADAS", 2000);

    MapMembrosRotograma pontos, todas;
    grupoRotograma grupo;
    grupo.nome = QStringLiteral("Bench");
    grupo.idLayout = 1;
    grupo.idGrupo = 1;
    for (int i = 0; i < areas; ++i) {
        const membroGrupoRotograma m(QStringLiteral("AREA"), uint32_t(i + 1));
        todas.insert(m, {QStringLiteral("Area %1").arg(i + 1, 5, 10, QLatin1Char('0')), 4, 0});
        if (i < selecionadas)
            grupo.areas << m;
    }
    GruposRotograma grupos{{1, grupo}};
    MapIntStr layouts{{1, QStringLiteral("L")}};
    apresentador caixas;

    QElapsedTimer c;
    c.start();
    frmEditarGrupoRotograma e(nullptr, &grupos[1], &layouts, &grupos, &pontos, &todas, &caixas);
    e.show();
    const double abrir = ms(c);

    auto* disponiveis = e.findChild<QTableWidget*>(QStringLiteral("lstwDisponiveis"));
    c.restart();
    disponiveis->selectAll();
    e.findChild<QPushButton*>(QStringLiteral("btnSelecionar"))->click();
    const double mover = ms(c);

    c.restart();
    e.findChild<QPushButton*>(QStringLiteral("btnDesselecionar"))->click();  // nothing selected: a no-op
    e.findChild<QLineEdit*>(QStringLiteral("ledtFiltro"))->setText(QStringLiteral("Area 04"));
    e.findChild<QPushButton*>(QStringLiteral("btnFiltroLimpar"))->click();
    e.findChild<QLineEdit*>(QStringLiteral("ledtFiltro"))->setText(QStringLiteral("Area 04"));
    e.findChild<QPushButton*>(QStringLiteral("btnFiltrar"))->click();
    const double pesquisar = ms(c);

    const double simples = preencherSimples(todas);
    std::printf("group editor, %d areas, %d selected\n", areas, selecionadas);
    std::printf("  open          %8.1f ms\n", abrir);
    std::printf("  move all rows %8.1f ms\n", mover);
    std::printf("  search        %8.1f ms\n", pesquisar);
    std::printf("  plain QTableWidget fill of %d rows %8.1f ms (open / plain = %.2f)\n", areas, simples,
                simples > 0 ? abrir / simples : 0.0);
    return 0;
}
