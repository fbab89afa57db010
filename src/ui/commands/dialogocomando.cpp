/*
 * Provides the common frame of the command dialogs: the two buttons, factories for the usual
 * fields, and a run that reports acceptance. A caller constructs it, makes its fields, puts them
 * and the buttons in a layout of its own, then calls executar and reads the fields while the
 * dialog object still exists. Fields and buttons are children of the dialog and go with it. The
 * tab order is worked out when the dialog is shown, from where the layout has placed the fields.
 */
#include "ui/commands/dialogocomando.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "ui/common/focoinicial.h"

#include "ui/grid/tabelamonitor.h"

dialogoComando::dialogoComando(QWidget* grade, const QString& titulo)
    : QDialog(grade),
      ok(new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tabelaMonitor::tr("&Ok"), this)),
      cancelar(new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")),
                               tabelaMonitor::tr("&Cancelar"), this))
{
    setWindowTitle(titulo);
    setModal(true);
    ok->setObjectName(QStringLiteral("ok"));
    cancelar->setObjectName(QStringLiteral("cancelar"));
    // As the default button, it is what Enter triggers while the focus is in a field.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QSpinBox* dialogoComando::novaCaixa(int minimo, int maximo, int inicial, const QString& dica)
{
    auto* caixa = new QSpinBox(this);
    caixa->setObjectName(QStringLiteral("valor"));
    // The range has to come before the value, since QSpinBox clamps to its current range: an
    // initial 600 under the default 0 to 99 would end as 99.
    caixa->setRange(minimo, maximo);
    caixa->setSingleStep(1);
    caixa->setValue(inicial);
    if (!dica.isEmpty())
        caixa->setToolTip(dica);
    return caixa;
}

QLabel* dialogoComando::novoRotulo(const QString& texto)
{
    return new QLabel(texto, this);
}

QCheckBox* dialogoComando::novoDesativar(std::initializer_list<QWidget*> desligados)
{
    auto* marca = new QCheckBox(tabelaMonitor::tr("Desativar"), this);
    marca->setObjectName(QStringLiteral("desativar"));
    // The list is copied because the array behind an initializer_list ends with the caller's
    // expression, while the slot runs later. The widgets themselves must live as long as the check
    // box.
    const QList<QWidget*> lista(desligados);
    connect(marca, &QCheckBox::toggled, this, [lista](bool ticado) {
        for (QWidget* w : lista)
            w->setEnabled(!ticado);
    });
    return marca;
}

// The row comes without a parent, so the caller must add it to a layout, which then takes
// ownership.
QHBoxLayout* dialogoComando::linhaBotoes()
{
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(ok);
    linha->addWidget(cancelar);
    linha->addStretch();
    return linha;
}

bool dialogoComando::executar()
{
    return exec() == QDialog::Accepted;
}

// The fields in reading order (row, then column), then "&Ok" and "&Cancelar".
void dialogoComando::showEvent(QShowEvent* evento)
{
    // A number's or a choice's own line edit goes with it.
    const auto parteDeOutro = [this](const QWidget* w) {
        // Climbs from the widget to the dialog; a spin box's or combo's inner editor meets its
        // owner on the way and is left out, so the field counts once.
        for (const QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
                return true;
        return false;
    };
    QList<QWidget*> campos;
    for (QWidget* w : findChildren<QWidget*>())
        if (w != ok && w != cancelar && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow() && !parteDeOutro(w))
            campos << w;
    // Positions are mapped to the dialog so that fields inside nested widgets compare correctly. A
    // box at (80, 10), a combo at (200, 10) and a tick at (10, 40) come out in that order; equal
    // positions keep the order in which they were found.
    std::stable_sort(campos.begin(), campos.end(), [this](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(this, QPoint()), pb = b->mapTo(this, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    campos << ok << cancelar;
    // Links each widget to the one before it, so a single field gives field, "&Ok", "&Cancelar";
    // without fields only the buttons are linked.
    for (int i = 1; i < campos.size(); ++i)
        setTabOrder(campos.at(i - 1), campos.at(i));
    focoInicial::focar(this);
    QDialog::showEvent(evento);
}
