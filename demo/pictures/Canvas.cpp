/*
 * Paints in view coordinates that do not depend on the size in pixels: the constructor sets the
 * painter's transform and everything drawn on the canvas later passes through it. `line`, `oval`
 * and `glow` build a path and end in the general `stroke` and `fill`. The free functions below
 * make the colours, gradients and outlines that callers pass in. Drawing must be over before
 * `finish` gives out the image.
 */
#include "demo/pictures/Canvas.h"

#include <QSvgRenderer>

#include <cmath>
#include <numbers>

namespace korvessa::demo {

Canvas::Canvas(QSize size, int seed) : image_(size, QImage::Format_RGB32), painter_(&image_), dice_(seed)
{
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter_.translate(size.width() / 2.0, 0);
    // One factor for both axes keeps circles round. At 800 by 500 pixels it is 0.5, x = 0 lies at
    // pixel 400 and `edge` is 800.
    painter_.scale(size.height() / kHeight, size.height() / kHeight);
}

double Canvas::edge() const
{
    return kHeight / 2 * image_.width() / image_.height();
}

void Canvas::band(double top, double bottom, const QBrush& brush)
{
    painter_.fillRect(QRectF(-kReach, top, 2 * kReach, bottom - top), brush);
}

void Canvas::fill(const QPainterPath& shape, const QBrush& brush)
{
    painter_.fillPath(shape, brush);
}

void Canvas::fill(const QPolygonF& shape, const QBrush& brush)
{
    fill(outline(shape), brush);
}

void Canvas::stroke(const QPainterPath& line, const QBrush& brush, double width)
{
    painter_.strokePath(line, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::line(QPointF from, QPointF to, const QBrush& brush, double width)
{
    QPainterPath path(from);
    path.lineTo(to);
    stroke(path, brush, width);
}

void Canvas::oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush)
{
    QPainterPath shape;
    shape.addEllipse(centre, radiusX, radiusY);
    fill(shape, brush);
}

void Canvas::glow(QPointF centre, double radiusX, double radiusY, const QColor& colour)
{
    QRadialGradient light({0, 0}, 1);
    light.setStops(
        {{0, colour}, {0.3, faded(colour, 0.5)}, {0.65, faded(colour, 0.13)}, {1, faded(colour, 0)}});
    QBrush brush(light);
    // Stretches the unit circle of the gradient to the oval's radii, then moves it to the centre.
    brush.setTransform(QTransform::fromTranslate(centre.x(), centre.y()).scale(radiusX, radiusY));
    oval(centre, radiusX, radiusY, brush);
}

void Canvas::pictogram(const QString& symbol, QPointF centre, double side, const QColor& colour)
{
    const QRectF place(centre - QPointF(side, side) / 2, QSizeF(side, side));
    // Rendered at its final size in pixels to stay sharp: a side of 100 in a picture 500 high
    // takes 50.
    QImage icon(painter_.transform().mapRect(place).size().toSize(), QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        QSvgRenderer(":/art/" + symbol + ".svg").render(&painter);
        // Keeps the icon's opacity and replaces its colours.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(icon.rect(), colour);
    }
    painter_.drawImage(place, icon);
}

void Canvas::mirrorAt(double y)
{
    constexpr int kBlur = 6;
    const QImage above = image_.copy(0, 0, image_.width(), static_cast<int>(y / kHeight * image_.height()));
    // Shrinking and enlarging again blurs the copy, more across than down; a size of zero would
    // give no image.
    const QSize blurred = QSize(above.width() / kBlur, above.height() / 2).expandedTo({1, 1});
    // At y = 600 the copy is 480 high and runs past the bottom; at y = 300 it is stretched to 700
    // to reach it.
    painter_.drawImage(QRectF(-edge(), y, 2 * edge(), std::max(kHeight - y, y * 0.8)),
                       above.scaled(blurred, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).mirrored());
}

QImage Canvas::finish()
{
    painter_.end();
    return image_;
}

QColor mix(const QColor& from, const QColor& to, double share)
{
    const auto blend = [&](int one, int other) { return qRound(std::lerp(one, other, share)); };
    return {blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())};
}

QColor faded(QColor colour, double opacity)
{
    // Fading multiplies, so halving twice leaves a quarter.
    colour.setAlpha(qRound(colour.alpha() * opacity));
    return colour;
}

QLinearGradient downwards(double top, double bottom, const QGradientStops& stops)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops(stops);
    return gradient;
}

QPainterPath outline(const QPolygonF& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath curve(QPointF start, std::initializer_list<std::pair<QPointF, QPointF>> bends)
{
    QPainterPath path(start);
    for (const auto& [control, end] : bends) {
        path.quadTo(control, end);
    }
    return path;
}

QPolygonF star(QPointF centre, double radius)
{
    QPolygonF corners;
    for (int corner = 0; corner < 10; ++corner) {
        // Corner 0 points straight up and each next one turns by 36 degrees; the odd ones lie at
        // 0.4 of the radius.
        const double angle = corner * std::numbers::pi / 5;
        corners << centre +
                       (QPointF(std::sin(angle), -std::cos(angle)) * radius * (corner % 2 == 0 ? 1 : 0.4));
    }
    return corners;
}

} // namespace korvessa::demo
