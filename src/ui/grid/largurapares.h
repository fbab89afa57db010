#pragma once
// A text's width in a font without shaping it: the advances of its characters plus the kerning
// of each pair of neighbours, each read from the font once and kept. For the Latin-1 texts a
// fleet sends this is the width the text takes when drawn, to the 64th of a pixel. A text the
// pairs cannot vouch for gives -1, and the caller measures it whole: an "f" (the standard
// ligatures begin with it and shape three or more letters together), a soft hyphen or a
// control (drawn or not by context), a character past Latin-1.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <vector>

class larguraPares
{
public:
    larguraPares();
    // Forgets what it read when the font differs from the last one.
    void setFonte(const QFont& fonte);
    qreal largura(const QString& texto);

private:
    float avanco(ushort c);
    float par(ushort a, ushort b);

    QFontMetricsF m_metrica;
    std::vector<float> m_avancos;  // by Latin-1 code; NaN until read
    std::vector<float> m_pares;    // by 256 * first + second; NaN until read
};
