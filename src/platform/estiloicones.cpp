#include "platform/estiloicones.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr int kMaxIcones = 64;  // widgets with palettes of their own each add a few

}  // namespace

estiloIcones::estiloIcones(QStyle* base) : QProxyStyle(base)
{
    // Code that asks which style is in use gets the wrapped one's name.
    if (base)
        setObjectName(base->objectName());
}

bool estiloIcones::aplicar(const QString& nome)
{
    QStyle* base = QStyleFactory::create(nome);
    if (!base)
        return false;
    QApplication::setStyle(new estiloIcones(base));
    return true;
}

// What a standard icon can depend on besides the style: its direction and its colours. The
// list stays short (a few icons, the palettes in use), so it is searched in order.
QIcon estiloIcones::standardIcon(StandardPixmap icone, const QStyleOption* opcao, const QWidget* widget) const
{
    const Qt::LayoutDirection direcao = opcao ? opcao->direction
                                              : (widget ? widget->layoutDirection() : QApplication::layoutDirection());
    const QPalette paleta = opcao ? opcao->palette : (widget ? widget->palette() : QApplication::palette());
    for (const guardado& g : qAsConst(m_icones))
        if (g.icone == icone && g.direcao == direcao && g.paleta == paleta)
            return g.figura;
    const QIcon feita = QProxyStyle::standardIcon(icone, opcao, widget);
    if (m_icones.size() >= kMaxIcones)
        m_icones.clear();
    m_icones.append({icone, direcao, paleta, feita});
    return feita;
}
