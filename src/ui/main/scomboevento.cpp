#include "ui/main/scomboevento.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

sComboEvento::sComboEvento(QWidget* parent) : QComboBox(parent) {}

// As the toolkit paints a combo, its text elided to the room the style gives it (its icon and a
// pixel each side out of the field).
void sComboEvento::paintEvent(QPaintEvent* e)
{
    if (isEditable()) {
        QComboBox::paintEvent(e);
        return;
    }
    QStylePainter pintor(this);
    pintor.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    pintor.drawComplexControl(QStyle::CC_ComboBox, opcao);
    int largura = style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, this).width() - 2;
    if (!opcao.currentIcon.isNull())
        largura -= opcao.iconSize.width() + 4;
    opcao.currentText = fontMetrics().elidedText(opcao.currentText, Qt::ElideRight, largura);
    pintor.drawControl(QStyle::CE_ComboBoxLabel, opcao);
}
