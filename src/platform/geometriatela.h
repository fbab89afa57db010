#pragma once
// Window sizes read back from the settings file. A size larger than the screen's available
// area is cut to it (a huge one crashes the window system); one that cannot be used at all
// (not a size, empty, negative) is taken as missing: the result is then an invalid QSize.
#include <QSize>

class QVariant;

QSize tamanhoNaTela(const QVariant& valor);
QSize tamanhoNaTela(const QSize& tamanho);
