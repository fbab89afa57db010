#include "platform/geometriatela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

QSize tamanhoNaTela(const QVariant& valor)
{
    return valor.canConvert<QSize>() ? tamanhoNaTela(valor.toSize()) : QSize();
}

QSize tamanhoNaTela(const QSize& tamanho)
{
    if (tamanho.width() <= 0 || tamanho.height() <= 0)
        return QSize();
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tamanho.boundedTo(tela->availableSize()) : tamanho;
}
