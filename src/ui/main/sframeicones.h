#pragma once
// A frame listing icons with captions, in rows (vertical) or in columns; modoRotulo 0 shows
// only the icons, 1 only the captions, anything else both.
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QString>

class QGridLayout;

class SFrameIcones : public QFrame
{
    Q_OBJECT
public:
    SFrameIcones(QWidget* parent, bool vertical, int modoRotulo);
    ~SFrameIcones() override;

    int quantidadeItens() const { return itens.size(); }

public slots:
    void addItem(QString toolTip, QPixmap icone);
    void limpar();

private:
    QString nomeClasse = QStringLiteral("SFrameIcones");
    QList<QWidget*> itens;
    bool vertical;
    int modoRotulo;
    QGridLayout* layout;
};
