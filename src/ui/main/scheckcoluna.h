#pragma once
// A check box of the columns dock: starts checked and says which box changed.
#include <QCheckBox>

class sCheckColuna : public QCheckBox
{
    Q_OBJECT
public:
    sCheckColuna(const QString& texto, QWidget* parent);

signals:
    void statusAlterado(sCheckColuna* item, int state);

private slots:
    void alterado(int state);
};
