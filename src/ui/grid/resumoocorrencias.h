#pragma once
// The main window's three occurrence summaries (alerts, free-text messages, macros): one line
// per kind of occurrence in the store with its count, and the click that narrows the grid to
// the vehicles that have that kind.
#include <QList>
#include <cstdint>

class QListWidget;
class QListWidgetItem;
class cliConf;
class tabelaMonitor;

namespace resumoOcorrencias {

struct contagens {
    unsigned alertas = 0, mensagens = 0, macros = 0;
};

// Empties and refills the three lists from the store, largest count first.
contagens preencher(cliConf* conf, QListWidget* alertas, QListWidget* mensagens,
                    QListWidget* macros);

// A line was clicked: the grid shows the vehicles of its kind, and the other lists lose their
// selection so that one line at most looks chosen.
void selecionar(cliConf* conf, QListWidgetItem* item, tabelaMonitor* monitor,
                const QList<QListWidget*>& listas);

}  // namespace resumoOcorrencias
