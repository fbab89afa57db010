/*
 * Sums a text's width from left to right out of two tables filled on demand, where NaN marks a
 * cell not yet measured. The sum gives up at the first character somaVale refuses, and that same
 * test keeps each index below 256, inside both tables. An empty text measures 0.
 */
#include "ui/grid/largurapares.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kLatin1 = 256;

bool somaVale(ushort c)
{
    return (c >= 0x20 && c < 0x7f && c != 'f') || (c >= 0xa0 && c <= 0xff && c != 0xad);
}

}  // namespace

larguraPares::larguraPares() : m_metrica(QFont()) {}

void larguraPares::setFonte(const QFont& fonte)
{
    // Two equal fonts may still be of different resolutions: their metrics tell them apart.
    const QFontMetricsF metrica(fonte);
    if (metrica == m_metrica)
        return;
    m_metrica = metrica;
    m_avancos.clear();
    m_pares.clear();
}

float larguraPares::avanco(ushort c)
{
    if (m_avancos.empty())
        m_avancos.assign(kLatin1, std::numeric_limits<float>::quiet_NaN());
    float& a = m_avancos[c];
    if (std::isnan(a))
        a = float(m_metrica.horizontalAdvance(QChar(c)));
    return a;
}

float larguraPares::par(ushort a, ushort b)
{
    if (m_pares.empty())
        m_pares.assign(size_t(kLatin1) * kLatin1, std::numeric_limits<float>::quiet_NaN());
    float& k = m_pares[size_t(a) * kLatin1 + b];
    if (std::isnan(k)) {
        const QChar dois[] = {QChar(a), QChar(b)};
        // For "AV" the cell is 65 * 256 + 86 = 16726, and it keeps what the pair's advance differs
        // from the two single ones: negative when the font draws them closer.
        k = float(m_metrica.horizontalAdvance(QString(dois, 2)) - avanco(a) - avanco(b));
    }
    return k;
}

qreal larguraPares::largura(const QString& texto)
{
    qreal soma = 0;
    ushort anterior = 0;
    for (int i = 0; i < texto.size(); ++i) {
        const ushort c = texto.at(i).unicode();
        if (!somaVale(c))
            return -1;
        soma += avanco(c);
        if (i > 0)
            soma += par(anterior, c);
        anterior = c;
    }
    return soma;
}
