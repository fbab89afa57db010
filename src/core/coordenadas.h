#pragma once
// Coordinates and bearings as the windows show them, and the datum shift of typed points.
#include <QString>
#include <cstdint>

// "N", "NE", "E", "SE", "S", "SO", "O" or "NO" for a bearing in degrees (taken modulo 360).
QString direcaoCardeal(uint32_t graus);
// Degrees, minutes and seconds with the hemisphere letter: 23° 30' 0.00" S.
QString formatarLatitudeGms(double latitude);
QString formatarLongitudeGms(double longitude);
// An arc in metres as degrees on a sphere of radius 6,372,000 m.
double metrosParaGraus(double metros);
// A WGS84 point (decimal degrees, height 0) in the SAD69 datum, one closed-form pass.
void wgs84ParaSad69Graus(double latitude, double longitude, double* latitudeSad69,
                         double* longitudeSad69);
