/*
 * Writes a double as fixed-point text by scaling it to an integer, rounding and peeling digits off
 * in reverse; values outside that path go through Qt's conversion, and textoDecimal wraps the
 * buffer writer.
 */
#include "core/textodecimal.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr long double kEscala[] = {1.0L, 10.0L, 100.0L};

}  // namespace

// A double times 1, 10 or 100 fits the 64-bit mantissa of long double exactly, so the rounding
// below sees the exact value, ties included.
int escreverDecimal(double valor, int casas, char* destino)
{
    // Below 1e15 the scaled value stays under 1e17 and fits 64 bits. The fallback copies at most
    // 31 chars, and neither path writes a terminator.
    if (casas < 0 || casas > 2 || !std::isfinite(valor) || std::fabs(valor) >= 1e15) {
        const QByteArray t = QString::number(valor, 'f', casas).toLatin1();
        const int n = qMin(t.size(), 31);
        memcpy(destino, t.constData(), size_t(n));
        return n;
    }
    const long double p = static_cast<long double>(std::fabs(valor)) * kEscala[casas];
    unsigned long long n = static_cast<unsigned long long>(p);
    if (p - static_cast<long double>(n) >= 0.5L)
        ++n;
    char invertido[32];
    int k = 0;
    // -1.25 with one decimal: p is 12.5, n rounds to 13, invertido holds "3.1", written backwards
    // as "-1.3".
    for (int i = 0; i < casas; ++i, n /= 10)
        invertido[k++] = char('0' + n % 10);
    if (casas > 0)
        invertido[k++] = '.';
    do {
        invertido[k++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    int escritos = 0;
    if (valor < 0)
        destino[escritos++] = '-';
    while (k > 0)
        destino[escritos++] = invertido[--k];
    return escritos;
}

QString textoDecimal(double valor, int casas)
{
    char texto[32];
    return QString::fromLatin1(texto, escreverDecimal(valor, casas, texto));
}
