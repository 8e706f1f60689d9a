#pragma once

#include <QColor>
#include <QImage>

namespace korvessa {

/// Moves every pixel towards one colour and keeps its opacity.
struct Tint {
    QColor colour;
    double amount = 1; ///< 0 leaves the pixels alone, 1 replaces their colour

    bool operator==(const Tint&) const = default;
};

/// A blurred copy of an object's outline beneath it. Its lengths are screen pixels, whatever the scale.
struct DropShadow {
    enum class Quality { Low, High };

    double distance = 0;
    double angle = 45; ///< degrees, clockwise from "to the right"
    QColor colour = Qt::black;
    double blur = 4;
    double strength = 1;
    Quality quality = Quality::Low;

    /// How far the shadow can reach beyond its object.
    int reach() const;
};

enum class BlendMode { Normal, Multiply };

/// Both work in place on a premultiplied image; the shadow needs `reach()` pixels of room on every side.
void applyTint(QImage& image, const Tint& tint);
void applyShadow(QImage& image, const DropShadow& shadow);

} // namespace korvessa
