#pragma once
// The geometry every map picture shares: 600 x 600 pixels centred on a point, spanning
// zoom / 89,500 degrees of longitude and zoom / 114,500 degrees of latitude at every latitude.
#include <QtGlobal>
#include <cmath>
#include <cstdint>

namespace geometriaMapa {

constexpr int kLado = 600;
constexpr int kCentro = 300;
constexpr double kDivisorLongitude = 89500.0;
constexpr double kDivisorLatitude = 114500.0;
constexpr uint64_t kZoomMaximo = 10000000;

// A pixel offset toward zero as a 32-bit integer; a point absurdly far away (or a zoom of
// nothing) saturates instead of overflowing.
inline int truncar(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(qBound(-1.0e9, v, 1.0e9));
}

inline int pixelX(double longitude, double centroLongitude, uint64_t zoom)
{
    return kCentro - truncar((centroLongitude - longitude) * kLado / (double(zoom) / kDivisorLongitude));
}

inline int pixelY(double latitude, double centroLatitude, uint64_t zoom)
{
    return truncar((centroLatitude - latitude) * kLado / (double(zoom) / kDivisorLatitude)) + kCentro;
}

}  // namespace geometriaMapa
