#pragma once
// A combo sized to its contents, as a plain one, that can be given its entries' widest text
// instead of measuring thousands of them on every size question (a central-area condition
// offers every stored area). Any other change of its entries, or of its font, and it measures
// as a plain combo again.
#include <QComboBox>
#include <QFont>
#include <QPair>
#include <QVariant>
#include <QVector>

// Entries (text, data) read once, their widest text measured once per font.
class listaCombo
{
public:
    QVector<QPair<QString, QVariant>> entradas;
    int larguraTexto(const QFont& fonte) const;

private:
    mutable QFont m_fonte;
    mutable int m_largura = -1;
};

class comboMedido : public QComboBox
{
    Q_OBJECT
public:
    explicit comboMedido(QWidget* pai);
    // Appends the entries (data: `prefixo` and the entry's data as text) in one insertion and
    // takes the widest of their texts as measured.
    void preencher(const listaCombo& lista, const QString& prefixo = QString());
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* e) override;

private:
    void esquecer() { m_largura = -1; }

    int m_largura = -1;  // widest text of every entry, in m_fonte; -1: not known
    QFont m_fonte;
    // A plain combo keeps its first minimum until its style changes, whatever entries or font
    // come later: so does this one.
    mutable QSize m_minimo;
};
