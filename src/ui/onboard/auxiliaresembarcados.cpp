/*
 * Holds helpers for windows that edit named groups of ids. Vehicle combos are filled and cancelled
 * through `comboVeiculos`, while list items carry their id in the user role, which `item` writes
 * and `moverParaDentro` and `ids` read back. An item belongs to one list at a time, so a move
 * takes it out before adding it elsewhere.
 */
#include "ui/onboard/auxiliaresembarcados.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"
#include "ui/drivers/comboveiculos.h"
#include "ui/drivers/itenslista.h"

namespace embarcados {

void validarNome(QLineEdit* edit)
{
    // The outer * also accepts an empty name; the edit, as parent, deletes the validator.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), edit));
}

bool permitido(cliConf* conf, uint64_t bit, const QString& titulo)
{
    if (conf->perm_visualizacao & bit)
        return true;
    conf->getApresentador().critico(nullptr, titulo, QCoreApplication::translate("embarcados", "Permissão negada!"));
    return false;
}

void carregarVeiculos(QComboBox* combo, cliConf* conf, const QList<int>& modelos, const QList<int>& classesExcluidas,
                      const QList<QWidget*>& dependentes)
{
    comboVeiculos::de(combo, conf)->carregar(
        QCoreApplication::translate("embarcados", "Selecione..."),
        [modelos, classesExcluidas](const dadosVeiculo& v) {
            // Both lists are captured by copy because the slices may be filtered after this call
            // has returned. An empty `modelos` admits no vehicle.
            return modelos.contains(v.getVeiEquipModelo()) && !classesExcluidas.contains(v.getVeiEquipClasse());
        },
        dependentes);
}

void pararVeiculos(QComboBox* combo, cliConf* conf)
{
    comboVeiculos::de(combo, conf)->cancelar();
}

uint32_t veiculoAtual(const QComboBox* combo)
{
    // Index 0 is the "Selecione..." entry and -1 a combo with no current entry; both give 0.
    return combo->currentIndex() > 0 ? combo->currentData().toUInt() : 0;
}

}  // namespace embarcados

#include <QHash>
#include <QListWidget>
#include <QPushButton>

namespace embarcados {

QListWidgetItem* item(const QString& texto, uint32_t id, const QString& dica)
{
    // Created without a list, so the caller owns it until it is added to one.
    auto* i = new QListWidgetItem(texto);
    i->setData(Qt::UserRole, id);
    if (!dica.isEmpty())
        i->setToolTip(dica);
    return i;
}

// Taken out and put in together with the lists' updates held off: a whole list of thousands
// may move at once.
void moverSelecionados(QListWidget* de, QListWidget* para)
{
    itensLista::adicionar(para, itensLista::tirar(de, de->selectedItems()));
}

void moverParaDentro(QListWidget* fora, QListWidget* dentro, const QList<uint32_t>& ids, const QStringList& nomes,
                     const QStringList& dicas)
{
    QHash<uint32_t, QListWidgetItem*> porId;
    // Indexing by id once spares a search of the list for each member; of two items with the same
    // id the later row wins.
    for (int i = 0; i < fora->count(); ++i)
        porId.insert(fora->item(i)->data(Qt::UserRole).toUInt(), fora->item(i));
    fora->setUpdatesEnabled(false);
    for (int n = 0; n < ids.size(); ++n) {
        // take() also drops the id from the index, so an id repeated in `ids` finds nothing the
        // second time and gets a new item. With 7, 7 and one outside item 7, the first moves and
        // the second is created.
        QListWidgetItem* i = porId.take(ids.at(n));
        if (i)
            fora->takeItem(fora->row(i));
        else
            i = item(nomes.value(n), ids.at(n), dicas.value(n));
        dentro->addItem(i);
    }
    fora->setUpdatesEnabled(true);
}

QPushButton* botao(const char* objeto, const QString& texto, const char* icone)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(objeto));
    if (icone)
        b->setIcon(QIcon(QStringLiteral(":/main/imagens/") + QString::fromLatin1(icone)));
    return b;
}

QList<uint32_t> ids(const QListWidget* lista)
{
    QList<uint32_t> r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->data(Qt::UserRole).toUInt();
    return r;
}

}  // namespace embarcados
