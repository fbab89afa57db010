/*
 * Builds context menus whose actions carry a number as their data, and acts on that number once
 * one is chosen. Each constructor connects the menu's own triggered signal to its `acaoAtivada`.
 * The item menus share one base and give it only their item and a log label, while the map menu
 * calls back into `sMapa`. Item and map are held as plain pointers, so they must outlive the menu.
 */
#include "ui/map/smenumapa.h"

#include <QGraphicsScene>

#include "base/sdebug.h"
#include "ui/map/frmlocalizarendereco.h"
#include "ui/map/graphicsimagemarea.h"
#include "ui/map/smapa.h"

sMenuItemMapa::sMenuItemMapa(const QString& titulo, QGraphicsItem* item, const char* tipo, QWidget* parent)
    : QMenu(titulo, parent), item(item), tipo(tipo)
{
    addAction(tr("Ocultar"))->setData(0u);
    connect(this, &QMenu::triggered, this, &sMenuItemMapa::acaoAtivada);
}

void sMenuItemMapa::acaoAtivada(QAction* acao)
{
    SLOG(LOG_ES, "%s()", tipo);
    // An action without data also reads as 0 here and would hide the item, so a further action
    // needs a nonzero number.
    if (acao->data().toUInt() != 0) {
        SLOG(LOG_ES, "ação desconhecida");
        return;
    }
    item->setVisible(false);
    // scene() is null for an item that is in no scene.
    if (item->scene())
        item->scene()->advance();
}

sMenuPontoReferencia::sMenuPontoReferencia(const QString& titulo, graphicsImagemPontoReferencia* item,
                                           QWidget* parent)
    : sMenuItemMapa(titulo, item, "sMenuPontoReferencia", parent)
{
}

sMenuArea::sMenuArea(const QString& titulo, graphicsImagemArea* item, QWidget* parent)
    : sMenuItemMapa(titulo, item, "sMenuArea", parent)
{
}

sMenuAreaAvd::sMenuAreaAvd(const QString& titulo, graphicsImagemAreaAvd* item, QWidget* parent)
    : sMenuItemMapa(titulo, item, "sMenuAreaAvd", parent)
{
}

sMenuMapa::sMenuMapa(const QString& titulo, sMapa* mapa, const QPoint& posicao, QWidget* parent)
    : QMenu(titulo, parent), mapa(mapa), posicao(posicao)
{
    SLOG(LOG_ES, "criando objeto");
    addAction(tr("Centralizar"))->setData(0u);
    addAction(QIcon(QStringLiteral(":/main/imagens/pesquisar_endereco.png")), tr("Pesquisar..."))->setData(1u);
    connect(this, &QMenu::triggered, this, &sMenuMapa::acaoAtivada);
}

void sMenuMapa::acaoAtivada(QAction* acao)
{
    SLOG(LOG_ES, "sMenuMapa()");
    switch (acao->data().toUInt()) {
    case 0:
        SLOG(LOG_ES, "ação CENTRALIZAR ativada");
        mapa->centralizarEm(posicao.x(), posicao.y());
        break;
    case 1:
        SLOG(LOG_ES, "ação LOCALIZAR ativada");
        mapa->localizarEndereco->show();
        break;
    default:
        SLOG(LOG_ES, "ação desconhecida");
    }
}
