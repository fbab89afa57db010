/*
 * Finds the rectangle a window may take, trying in turn the fixed area, the widget's screen, the
 * primary screen and, with no screen, 1024x768.
 */
#include "platform/areatela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QRect& areaFixada()
{
    static QRect a;
    return a;
}
}  // namespace

QRect areaTela::disponivel(const QWidget* w)
{
    if (!areaFixada().isEmpty())
        return areaFixada();
    const QScreen* tela = w ? w->screen() : nullptr;
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

void areaTela::fixar(const QRect& area) { areaFixada() = area; }
