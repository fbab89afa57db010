/*
 * Sizes a combo from one stored number, the widest text of its entries, instead of measuring them
 * at each size question. Filling the combo sets that number at once, or from a worker thread when
 * the list is long and not yet measured. The model's change signals discard it and raise a
 * generation count, by which a late worker result is recognised as stale. The size hints use the
 * number only while the font and the size policy still match, and otherwise fall back to the plain
 * combo's answer.
 */
#include "ui/common/combomedido.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QStandardItemModel>
#include <QThread>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>
#include <memory>

namespace {
constexpr int kLongaDemais = 1000;  // entries measured on a worker from here on
}

int listaCombo::larguraTexto(const QFont& fonte) const
{
    // One font is remembered at a time: asking in another measures every entry again. An empty
    // list gives 0, which counts as measured; only a negative width means unknown.
    if (m_largura < 0 || m_fonte != fonte) {
        const QFontMetrics fm(fonte);
        int largura = 0;
        for (const auto& e : entradas)
            largura = std::max(largura, fm.boundingRect(e.first).width());
        m_fonte = fonte;
        m_largura = largura;
    }
    return m_largura;
}

comboMedido::comboMedido(QWidget* pai) : QComboBox(pai)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QAbstractItemModel* m = model();
    connect(m, &QAbstractItemModel::rowsInserted, this, &comboMedido::esquecer);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &comboMedido::esquecer);
    connect(m, &QAbstractItemModel::rowsMoved, this, &comboMedido::esquecer);
    connect(m, &QAbstractItemModel::modelReset, this, &comboMedido::esquecer);
    connect(m, &QAbstractItemModel::layoutChanged, this, &comboMedido::esquecer);
    connect(m, &QAbstractItemModel::dataChanged, this, &comboMedido::esquecer);
}

void comboMedido::preencher(const listaCombo& lista, const QString& prefixo)
{
    // Without a prefix the data keeps its own type; with one it becomes text, so prefix "a" and
    // data 7 give "a7".
    const auto dado = [&](const QVariant& v) { return prefixo.isEmpty() ? v : QVariant(prefixo + v.toString()); };
    auto* modelo = qobject_cast<QStandardItemModel*>(model());
    if (!modelo) {
        for (const auto& e : lista.entradas)
            addItem(e.first, dado(e.second));
        return;
    }
    // The entries already there measured as a plain combo would; one with an icon leaves the
    // measuring to it.
    const QFontMetrics fm(font());
    int largura = 0;
    bool comIcone = false;
    for (int i = 0; i < count() && !comIcone; ++i) {
        comIcone = !itemIcon(i).isNull();
        largura = std::max(largura, fm.boundingRect(itemText(i)).width());
    }
    QList<QStandardItem*> itens;
    itens.reserve(lista.entradas.size());
    for (const auto& e : lista.entradas) {
        auto* item = new QStandardItem(e.first);
        item->setData(dado(e.second), Qt::UserRole);
        itens << item;
    }
    // The insertion fires rowsInserted, which runs esquecer and clears the width. Any width must
    // therefore be set after this line, and an early return below leaves the combo measuring as a
    // plain one.
    modelo->invisibleRootItem()->appendRows(itens);
    if (comIcone || count() == 0 || minimumContentsLength() > 0 || !placeholderText().isEmpty())
        return;
    const int pronta = lista.larguraPronta(font());
    // 999 unmeasured entries are measured here, 1000 go to the worker; a list already measured in
    // this font skips the worker whatever its length.
    if (pronta >= 0 || lista.entradas.size() < kLongaDemais) {
        fixar(std::max(largura, lista.larguraTexto(font())));
        return;
    }
    // Thousands of texts: measured on a worker with their own copies, the width taken when it
    // comes back unless the entries or the font changed meanwhile.
    QStringList textos;
    textos.reserve(lista.entradas.size());
    for (const auto& e : lista.entradas)
        textos << e.first;
    const QFont fonte = font();
    // Shared by both lambdas, so it outlives whichever ends first. The worker holds neither the
    // combo nor the list, and its result is read only after it has finished.
    auto resultado = std::make_shared<int>(0);
    QThread* linha = QThread::create([textos, fonte, resultado] {
        const QFontMetrics fmLinha(fonte);
        int maior = 0;
        for (const QString& t : textos)
            maior = std::max(maior, fmLinha.boundingRect(t).width());
        *resultado = maior;
    });
    m_largura = kMedindo;
    m_largura0 = largura;
    m_fonte = fonte;
    // Taken after the insertion above, so that the combo's own append does not make the result
    // look stale.
    const quint64 geracao = m_geracao;
    // With the combo as context this runs in the combo's thread, and not at all once the combo is
    // destroyed.
    connect(linha, &QThread::finished, this, [this, geracao, fonte, resultado, largura] {
        if (geracao == m_geracao && m_largura == kMedindo && font() == fonte)
            fixar(std::max(largura, *resultado));
    });
    connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    linha->start();
}

void comboMedido::fixar(int largura)
{
    m_largura = largura;
    m_fonte = font();
    updateGeometry();
}

// As a plain combo sized to its contents: the widest text, the font's height, the style's frame.
QSize comboMedido::tamanho(int largura) const
{
    // A font 17.2 high gives 18 + 2 = 20; one 11 high is raised to 14 and gives 16.
    QSize sh(largura, qMax(qCeil(QFontMetricsF(fontMetrics()).height()), 14) + 2);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, sh, this);
}

QSize comboMedido::sizeHint() const
{
    if (m_largura == kMedindo && font() == m_fonte && sizeAdjustPolicy() == QComboBox::AdjustToContents)
        return tamanho(m_largura0);  // for the moment the measure takes
    // Covers both negative states: not known, and a measure under way whose font no longer
    // matches.
    if (m_largura < 0 || sizeAdjustPolicy() != QComboBox::AdjustToContents || font() != m_fonte)
        return QComboBox::sizeHint();
    return tamanho(m_largura);
}

QSize comboMedido::minimumSizeHint() const
{
    if (m_minimo.isValid())
        return m_minimo;
    // Keeping the provisional width here would hold the minimum at it even after the worker brings
    // a wider one.
    if (m_largura == kMedindo && font() == m_fonte)
        return sizeHint();  // not kept: the measure decides
    m_minimo = m_largura < 0 || sizeAdjustPolicy() != QComboBox::AdjustToContents || font() != m_fonte
                   ? QComboBox::minimumSizeHint()
                   : sizeHint();
    return m_minimo;
}

// A default QSize is not valid, so clearing the minimum makes the next minimumSizeHint work it out
// again.
void comboMedido::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::StyleChange)  // a plain combo forgets its minimum only here
        m_minimo = QSize();
    QComboBox::changeEvent(e);
}
