#pragma once

#include "demo/Dice.h"

#include <QPainter>
#include <QPainterPath>

namespace korvessa::demo {

/// A picture being painted. Whatever its size in pixels, y runs from 0 at the top to `kHeight` at the bottom
/// and x is 0 in the middle, so a wider picture shows more of the same view.
class Canvas {
public:
    static constexpr double kHeight = 1000;
    /// No picture reaches further to the left or right than this.
    static constexpr double kReach = 1250;

    Canvas(QSize size, int seed);

    Dice& dice() { return dice_; }
    /// The x of the picture's right edge.
    [[nodiscard]] double edge() const;

    void band(double top, double bottom, const QBrush& brush);
    void fill(const QPainterPath& shape, const QBrush& brush);
    void fill(const QPolygonF& shape, const QBrush& brush);
    void stroke(const QPainterPath& line, const QBrush& brush, double width);
    void line(QPointF from, QPointF to, const QBrush& brush, double width);
    void oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush);
    void disc(QPointF centre, double radius, const QBrush& brush) { oval(centre, radius, radius, brush); }
    /// A soft light that fades out towards its rim.
    void glow(QPointF centre, double radiusX, double radiusY, const QColor& colour);
    /// Draws one of the app's sport icons in `colour`.
    void pictogram(const QString& symbol, QPointF centre, double side, const QColor& colour);
    /// Paints what lies above `y` upside down below it, down to the bottom of the picture.
    void mirrorAt(double y);

    /// Ends the painting.
    QImage finish();

private:
    QImage image_;
    QPainter painter_;
    Dice dice_;
};

QColor mix(const QColor& from, const QColor& to, double share);
QColor faded(QColor colour, double opacity);
QLinearGradient downwards(double top, double bottom, const QGradientStops& stops);
QPainterPath outline(const QPolygonF& corners);
/// A line from `start` through quadratic curves, each given as its control point and its end.
QPainterPath curve(QPointF start, std::initializer_list<std::pair<QPointF, QPointF>> bends);
/// A five-pointed star.
QPolygonF star(QPointF centre, double radius);

} // namespace korvessa::demo
