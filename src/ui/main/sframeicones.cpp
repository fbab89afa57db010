/*
 * Shows items as an icon label and a caption label in a grid. addItem() appends both labels to
 * itens, and limpar(), which the destructor also runs, takes them back out and deletes them.
 */
#include "ui/main/sframeicones.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "base/sdebug.h"

SFrameIcones::SFrameIcones(QWidget* parent, bool vertical, int modoRotulo)
    : QFrame(parent), vertical(vertical), modoRotulo(modoRotulo), layout(new QGridLayout(this))
{
    SLOG(LOG_ES, " %s\n", "> Criando objeto");
    layout->setContentsMargins(1, 1, 1, 1);
}

SFrameIcones::~SFrameIcones()
{
    SLOG(LOG_ES, " %s\n", "> Destruindo objeto");
    limpar();
}

void SFrameIcones::addItem(QString toolTip, QPixmap icone)
{
    SLOG(LOG_ES, "> addItem() %s", toolTip.toLocal8Bit().constData());
    if (toolTip.isEmpty())
        return;
    auto* lblIcone = new QLabel(this);
    auto* lblTexto = new QLabel(this);
    if (vertical) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(lblIcone);
        linha->addWidget(lblTexto);
        linha->addStretch();
        // An empty QGridLayout already counts one row, so the first item lands in row 1 and the
        // second in row 2.
        layout->addLayout(linha, layout->rowCount(), 0);
    } else {
        const int coluna = layout->columnCount();
        layout->addWidget(lblIcone, 0, coluna);
        layout->addWidget(lblTexto, 1, coluna);
    }
    // A null pixmap gets the stock picture, so the icon label isn't blank.
    if (icone.isNull())
        icone = QPixmap(QStringLiteral(":/main/imagens/0.png"));
    lblIcone->setPixmap(icone);
    lblIcone->setToolTip(toolTip);
    lblTexto->setText(toolTip);
    lblTexto->setVisible(modoRotulo != 0);
    lblIcone->setVisible(modoRotulo != 1);
    itens << lblIcone << lblTexto;
}

void SFrameIcones::limpar()
{
    SLOG(LOG_ES, " %s\n", "> limpar()");
    while (!itens.isEmpty()) {
        // Taken off the list first, so itens holds no pointer to a deleted label.
        QWidget* w = itens.takeFirst();
        layout->removeWidget(w);
        delete w;
    }
}
