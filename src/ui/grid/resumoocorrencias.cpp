/*
 * Fills three list widgets from the occurrence summary rows that cliConf returns, and turns a
 * chosen line into a grid filter. The type number in a row decides its list, icon, tool tip and
 * how its label is cut. Each item carries the row's uncut key in Qt::UserRole, and selecionar()
 * reads it back to ask for the matching filter.
 */
#include "ui/grid/resumoocorrencias.h"

#include <QCoreApplication>
#include <QHash>
#include <QListWidget>
#include <QRegularExpression>

#include "core/cliconf.h"
#include "base/sdebug.h"
#include "ui/grid/tabelamonitor.h"

namespace {

// The values index `listas` in preencher(), which is filled by position, so both must keep the
// same order.
enum lista { alertas, mensagens, macros };

struct tipoResumo {
    lista destino;
    const char* icone;
    const char* dica;
    bool semDuasPalavras;  // the key's first two words name the terminal, not the message
};

// Types without a case, 6 among them, become alerts. The tips are only marked for translation
// here; preencher() translates them on each fill.
tipoResumo tipoDe(int tipo)
{
    switch (tipo) {
    case 0:
        return {alertas, "resumo_panico.png", QT_TRANSLATE_NOOP("frmMain", "Pânico"), false};
    case 9:
        return {alertas, "panico_teste.png", QT_TRANSLATE_NOOP("frmMain", "Pânico teste"), false};
    case 2:
        return {mensagens, "resumo_texto_livre.png", QT_TRANSLATE_NOOP("frmMain", "Texto livre"), true};
    case 1:
        return {macros, "resumo_macro_td40.png", QT_TRANSLATE_NOOP("frmMain", "Macro TD40"), true};
    case 3: case 5: case 8:
        return {macros, "resumo_macro_tmcd.png", QT_TRANSLATE_NOOP("frmMain", "Macro TMCD"), true};
    default:
        return {alertas, "resumo_eventos.png", QT_TRANSLATE_NOOP("frmMain", "Alerta"), false};
    }
}

// Text without a space comes back whole, so the double call in preencher() turns "A B C" into "C"
// but leaves "B" from "A B".
QString semPrimeiraPalavra(const QString& t)
{
    const int i = t.indexOf(QLatin1Char(' '));
    return i < 0 ? t : t.mid(i + 1);
}

}  // namespace

resumoOcorrencias::contagens resumoOcorrencias::preencher(cliConf* conf, QListWidget* alertasL,
                                                           QListWidget* mensagensL,
                                                           QListWidget* macrosL)
{
    static const QRegularExpression quebra(QStringLiteral("<br>"),
                                           QRegularExpression::CaseInsensitiveOption);
    QListWidget* listas[] = {alertasL, mensagensL, macrosL};
    unsigned* contas[3];
    contagens c;
    contas[alertas] = &c.alertas;
    contas[mensagens] = &c.mensagens;
    contas[macros] = &c.macros;
    // Fields by position: 0 key, 1 count, 2 type, 3 unseen count; shorter rows are skipped in both
    // loops.
    const QList<QStringList> linhas = conf->getOcorrenciasResumo();
    // A line is marked while any occurrence of its text, of whatever kind, is unseen: the
    // summary counts them already, so no read per line.
    QHash<QString, qulonglong> novas;
    for (const QStringList& linha : linhas)
        if (linha.size() >= 4)
            novas[linha.at(0)] += linha.at(3).toULongLong();
    // Clearing deletes the items, so pointers to them from an earlier fill must not be kept.
    for (QListWidget* l : listas)
        l->clear();
    const QBrush corAlerta(QColor(QRgb(conf->getCorOcorrencia())), Qt::SolidPattern);
    for (const QStringList& linha : linhas) {
        if (linha.size() < 4)
            continue;
        const QString chave = linha.at(0);
        const tipoResumo t = tipoDe(linha.at(2).toInt());
        QString rotulo = conf->descricaoParametrosComando(chave, false, false);
        if (t.semDuasPalavras)
            rotulo = semPrimeiraPalavra(semPrimeiraPalavra(rotulo));
        else if (linha.at(2).toInt() == 6)
            rotulo = QCoreApplication::translate("frmMain", "Alarme:") + QLatin1Char(' ') + rotulo;
        // Done after the words are cut; no space replaces the tag, so "A<br>B" reads "AB".
        rotulo.remove(quebra);
        auto* item = new QListWidgetItem(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(t.icone)),
                                         rotulo + QStringLiteral(" (") + linha.at(1) + QLatin1Char(')'));
        // The list owns the item from here on.
        listas[t.destino]->addItem(item);
        *contas[t.destino] += linha.at(1).toUInt();
        item->setToolTip(QCoreApplication::translate("frmMain", t.dica));
        item->setData(Qt::UserRole, chave);
        if (novas.value(chave) > 0)
            item->setBackground(corAlerta);
    }
    return c;
}

void resumoOcorrencias::selecionar(cliConf* conf, QListWidgetItem* item, tabelaMonitor* monitor,
                                   const QList<QListWidget*>& listas)
{
    SLOG(LOG_TESTE, " %s\n", " eventoSelecionado()");
    if (!item)
        return;
    // The visible label cannot serve as the key, having been trimmed and given a count.
    monitor->filtroResumoEventos(
        conf->getOcorrenciasResumoFiltro(item->data(Qt::UserRole).toString()));
    for (QListWidget* l : listas)
        if (l != item->listWidget())
            l->clearSelection();
}
