#include "ui/onboard/auxiliaresembarcados.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "core/cliconf.h"
#include "platform/apresentador.h"
#include "store/dadosveiculo.h"

namespace embarcados {

void validarNome(QLineEdit* edit)
{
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

void carregarVeiculos(QComboBox* combo, cliConf* conf, const QList<int>& modelos, const QList<int>& classesExcluidas)
{
    combo->clear();
    combo->addItem(QCoreApplication::translate("embarcados", "Selecione..."));
    for (const dadosVeiculo& v : conf->getVeiculos())
        if (modelos.contains(v.getVeiEquipModelo()) && !classesExcluidas.contains(v.getVeiEquipClasse()))
            combo->addItem(v.getVeiplaca(), v.getVeioid());
}

uint32_t veiculoAtual(const QComboBox* combo)
{
    return combo->currentIndex() > 0 ? combo->currentData().toUInt() : 0;
}

}  // namespace embarcados

#include <QListWidget>

namespace embarcados {

QListWidgetItem* item(const QString& texto, uint32_t id, const QString& dica)
{
    auto* i = new QListWidgetItem(texto);
    i->setData(Qt::UserRole, id);
    if (!dica.isEmpty())
        i->setToolTip(dica);
    return i;
}

void moverSelecionados(QListWidget* de, QListWidget* para)
{
    for (QListWidgetItem* i : de->selectedItems()) {
        de->takeItem(de->row(i));
        i->setSelected(false);
        para->addItem(i);
    }
}

QList<uint32_t> ids(const QListWidget* lista)
{
    QList<uint32_t> r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->data(Qt::UserRole).toUInt();
    return r;
}

}  // namespace embarcados
