#pragma once
// A combo sized to its contents, as a plain one, that can be given its entries' widest text
// instead of measuring thousands of them on every size question (a central-area condition
// offers every stored area). A long list not measured yet is measured on a worker; the combo
// takes its width when the measure comes back. Any other change of its entries, or of its
// font, and it measures as a plain combo again.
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
    // The widest text when already measured in that font; -1 otherwise.
    int larguraPronta(const QFont& fonte) const { return m_largura >= 0 && m_fonte == fonte ? m_largura : -1; }
    void guardarLargura(const QFont& fonte, int largura) const { m_fonte = fonte; m_largura = largura; }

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
    bool medindo() const { return m_largura == kMedindo; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void esquecer() { m_largura = -1; ++m_geracao; }
    void fixar(int largura);
    QSize tamanho(int largura) const;

    static constexpr int kMedindo = -2;
    int m_largura = -1;  // widest text of every entry, in m_fonte; -1: not known
    int m_largura0 = 0;  // widest of the entries before the one being measured
    quint64 m_geracao = 0;
    QFont m_fonte;
    // A plain combo keeps its first minimum until its style changes, whatever entries or font
    // come later: so does this one.
    mutable QSize m_minimo;
};
