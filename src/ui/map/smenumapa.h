#pragma once
// The map's context menus: "Ocultar" for a reference point, an area or an AVD area, and the
// map's own menu ("Centralizar" here, "Pesquisar..." an address). Each runs its chosen action
// in `acaoAtivada`.
#include <QMenu>
#include <QPoint>

class QGraphicsItem;
class graphicsImagemArea;
class graphicsImagemAreaAvd;
class graphicsImagemPontoReferencia;
class sMapa;

// Hides one item of the map (it stays in the map's lists).
class sMenuItemMapa : public QMenu
{
    Q_OBJECT
public:
    sMenuItemMapa(const QString& titulo, QGraphicsItem* item, const char* tipo, QWidget* parent);

public slots:
    void acaoAtivada(QAction* acao);

private:
    QGraphicsItem* item;
    const char* tipo;
};

class sMenuPontoReferencia : public sMenuItemMapa
{
    Q_OBJECT
public:
    sMenuPontoReferencia(const QString& titulo, graphicsImagemPontoReferencia* item, QWidget* parent);
};

class sMenuArea : public sMenuItemMapa
{
    Q_OBJECT
public:
    sMenuArea(const QString& titulo, graphicsImagemArea* item, QWidget* parent);
};

class sMenuAreaAvd : public sMenuItemMapa
{
    Q_OBJECT
public:
    sMenuAreaAvd(const QString& titulo, graphicsImagemAreaAvd* item, QWidget* parent);
};

class sMenuMapa : public QMenu
{
    Q_OBJECT
public:
    // `posicao`: the picture pixel of the right click.
    sMenuMapa(const QString& titulo, sMapa* mapa, const QPoint& posicao, QWidget* parent);

public slots:
    void acaoAtivada(QAction* acao);

private:
    sMapa* mapa;
    QPoint posicao;
};
