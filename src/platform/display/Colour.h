#pragma once

#include <QBrush>
#include <QColor>

namespace korvessa {

/// A colour from its 0xRRGGBB value.
constexpr QColor rgb(unsigned value, double alpha = 1)
{
    constexpr int kFull = 255;
    return {qRed(value), qGreen(value), qBlue(value), static_cast<int>(alpha * kFull)};
}

/// A fill that runs from `top` to `bottom` over whatever shape it fills.
inline QBrush verticalGradient(const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

} // namespace korvessa
