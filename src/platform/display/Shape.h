#pragma once

#include "platform/display/DisplayObject.h"

#include <QPainterPath>
#include <QPen>

namespace korvessa {

/// A vector drawing: filled and outlined figures, painted in the order in which they were added.
/// A figure takes touches even when its fill is fully transparent.
class Shape : public DisplayObject {
public:
    Shape() = default;
    /// A shape that starts with one filled rectangle at its origin.
    Shape(QSizeF size, const QBrush& fill);

    /// Removes every figure.
    void clearGraphics();
    /// A plain colour is filled with crisp edges; a gradient or a tiled bitmap as any other figure.
    void fillRect(const QRectF& rect, const QBrush& fill);
    void fillRoundedRect(const QRectF& rect, double radius, const QBrush& fill,
                         const QPen& outline = Qt::NoPen);
    void fillCircle(QPointF centre, double radius, const QBrush& fill, const QPen& outline = Qt::NoPen);
    void drawPath(const QPainterPath& path, const QBrush& fill, const QPen& outline = Qt::NoPen);

protected:
    QRectF contentBounds() const override { return figureBounds_; }
    void paint(QPainter& painter) const override;
    QRegion opaqueContent(const QTransform& toDevice) const override;
    bool containsPoint(QPointF point) const override;

private:
    struct Figure {
        QPainterPath path;
        QBrush fill;
        QPen outline;
        bool isPlainRect = false;
    };

    void addFigure(Figure figure);

    std::vector<Figure> figures_;
    QRectF figureBounds_;
};

} // namespace korvessa
