#pragma once
// The warning after an embark: rule groups of the layout that did not go to vehicles whose
// terminals cannot take them, and the plates of those vehicles, both read from the layout
// window that is its parent.
#include <QDialog>

namespace Ui {
class frmMsgPopup;
}

class frmMsgPopup : public QDialog
{
    Q_OBJECT
public:
    frmMsgPopup(QWidget* parent, int totalGrupos);
    ~frmMsgPopup() override;

private slots:

private:
    Ui::frmMsgPopup* ui;
};
