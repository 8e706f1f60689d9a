#pragma once

#include <QColor>
#include <QPointF>

namespace korvessa::demo {

/// The colours of one time of day.
struct Palette {
    QColor zenith;
    QColor upperSky;
    QColor lowerSky;
    QColor horizon;
    QColor sun;
    QColor rock;
    QColor shadow;
};

/// What the sky, the land and the venue of one scene agree on, in the units of `Canvas`.
struct Light : Palette {
    /// Where the level ground begins.
    double groundY = 0;
    QPointF sunCentre;
    QPointF summit;
};

} // namespace korvessa::demo
