#pragma once
// A combo box whose tool tip can follow its choice, so a long entry can be read in full; where
// its box is narrower than the entry, the entry shows cut with "…".
#include <QComboBox>

class sComboEvento : public QComboBox
{
    Q_OBJECT
public:
    explicit sComboEvento(QWidget* parent);

public slots:
    void setToolTip(QString texto) { QComboBox::setToolTip(texto); }

protected:
    void paintEvent(QPaintEvent* e) override;
};
