#pragma once
// A combo box whose tool tip can follow its choice, so a long entry can be read in full.
#include <QComboBox>

class sComboEvento : public QComboBox
{
    Q_OBJECT
public:
    explicit sComboEvento(QWidget* parent);

public slots:
    void setToolTip(QString texto) { QComboBox::setToolTip(texto); }
};
