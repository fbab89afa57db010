#include "ui/commands/dialogocomando.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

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
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QSpinBox* dialogoComando::novaCaixa(int minimo, int maximo, int inicial, const QString& dica)
{
    auto* caixa = new QSpinBox(this);
    caixa->setObjectName(QStringLiteral("valor"));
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
    const QList<QWidget*> lista(desligados);
    connect(marca, &QCheckBox::toggled, this, [lista](bool ticado) {
        for (QWidget* w : lista)
            w->setEnabled(!ticado);
    });
    return marca;
}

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
