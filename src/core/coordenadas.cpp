/*
 * Turns bearings and decimal degrees into the texts the windows show, and moves points from WGS84
 * to SAD69. The two latitude and longitude formatters share one routine and differ only in their
 * hemisphere letters. The datum shift goes through earth-centred coordinates: ellipsoid to x, y,
 * z, a fixed translation, then back onto the other ellipsoid.
 */
#include "core/coordenadas.h"

#include <cmath>
#include <cstdio>

#include "core/textodecimal.h"

QString direcaoCardeal(uint32_t graus)
{
    const uint32_t g = graus % 360;
    // Upper bounds, inclusive and ascending, so the first that fits wins: 22 is N, 23 is NE, and
    // 338 to 359 come round to N again.
    static const struct { uint32_t ate; const char* texto; } faixas[] = {
        {22, "N"}, {67, "NE"}, {112, "E"}, {157, "SE"}, {202, "S"}, {247, "SO"}, {292, "O"},
        {337, "NO"}, {359, "N"}};
    for (const auto& f : faixas)
        if (g <= f.ate)
            return QString::fromLatin1(f.texto);
    return QStringLiteral("N");
}

namespace {

// The sign becomes the letter and the rest works on the magnitude: -23.5 gives d 23, r 30, m 30, s
// 0 and the negative letter.
QString gms(double valor, const char* positivo, const char* negativo)
{
    const char* letra = positivo;
    if (valor < 0) {
        valor = -valor;
        letra = negativo;
    }
    const int d = static_cast<int>(valor);
    const double r = (valor - d) * 60;
    const int m = static_cast<int>(r);
    const double s = (r - m) * 60;
    if (!std::isfinite(valor) || valor >= 1e9)
        return QString::asprintf("%d\xC2\xB0 %02d' %02.2f\" %s", d, m, s, letra);
    // As "%d° %02d' %02.2f\" %s" writes it, a point for the decimals whatever the locale: the
    // grid writes two of these per position.
    char t[64];
    // One Latin-1 byte for the degree sign, since the buffer is read back with fromLatin1;
    // asprintf above reads UTF-8 and needs two.
    int n = std::snprintf(t, 32, "%d\xB0 %02d' ", d, m);
    n += escreverDecimal(s, 2, t + n);
    n += std::snprintf(t + n, 8, "\" %s", letra);
    return QString::fromLatin1(t, n);
}

}  // namespace

QString formatarLatitudeGms(double latitude)
{
    return gms(latitude, "N", "S");
}

QString formatarLongitudeGms(double longitude)
{
    return gms(longitude, "E", "W");
}

// About 111 km to the degree: 500 m gives roughly 0.0045.
double metrosParaGraus(double metros)
{
    return metros / 111212.37993707867;  // pi * 6,372,000 / 180
}

void wgs84ParaSad69Graus(double latitude, double longitude, double* latitudeSad69,
                         double* longitudeSad69)
{
    const double pi = 4 * std::atan(1.0);
    const double aWgs = 6378137.0, fWgs = 0.0033528106647474805;
    const double aSad = 6378160.0, bSad = 6356774.719, fSad = 0.003352891869237217;
    const double e2Wgs = (2 - fWgs) * fWgs;
    const double e2Sad = (2 - fSad) * fSad;
    const double el2Sad = e2Sad / (1 - e2Sad);

    const double phi = pi * latitude / 180, lambda = pi * longitude / 180;
    const double n = aWgs / std::sqrt(1 - e2Wgs * std::sin(phi) * std::sin(phi));
    // The translation between the two datums' centres, in metres, is added to each axis here and
    // on the next two lines.
    const double x = n * std::cos(phi) * std::cos(lambda) + 66.87;
    const double y = n * std::cos(phi) * std::sin(lambda) - 4.37;
    const double z = (1 - e2Wgs) * n * std::sin(phi) + 38.52;
    const double p = std::sqrt(x * x + y * y);

    // Reduced latitude on SAD69 (Bowring).
    const double t = (aSad / bSad) * z / p;
    // Cosine and sine taken from the tangent alone; the sine keeps its sign, so southern points
    // stay negative.
    const double cosU = 1 / std::sqrt(t * t + 1), sinU = t / std::sqrt(t * t + 1);
    const double phiSad = std::atan((z + el2Sad * bSad * sinU * sinU * sinU)
                                    / (p - e2Sad * aSad * cosU * cosU * cosU));
    // Two-argument arc tangent: longitudes beyond 90 degrees keep their quadrant.
    const double lambdaSad = std::atan2(y, x);
    *latitudeSad69 = 180 * phiSad / pi;
    *longitudeSad69 = 180 * lambdaSad / pi;
}
