#pragma once
// The TMS3 keyboard layout a vehicle carries: its name and one row per key macro. It only
// shows; the main window builds one per answer, runs it and deletes it.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace Ui { class frmLayoutAtualTMS3; }

class frmLayoutAtualTMS3 : public QDialog
{
    Q_OBJECT
public:
    explicit frmLayoutAtualTMS3(QWidget* parent);
    ~frmLayoutAtualTMS3() override;

    // Keys count from 1 (key 1 is "F0").
    void setLayout(QString nome, QList<uint32_t> teclas, QList<uint32_t> macros, QStringList textos);

private slots:

private:
    std::unique_ptr<Ui::frmLayoutAtualTMS3> ui;
};
