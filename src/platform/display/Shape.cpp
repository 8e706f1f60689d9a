/*
 * Keeps a list of figures and answers from it what to paint, which points are hit and which pixels
 * are hidden from layers beneath. Every way of adding a figure ends in `addFigure`, which widens
 * the common bounds and reports the change. Rectangles of one solid colour are marked as plain:
 * they are painted snapped to pixels, and only they can count as opaque.
 */
#include "platform/display/Shape.h"

#include "platform/display/Drawing.h"

#include <QPainter>

#include <algorithm>

namespace korvessa {

Shape::Shape(QSizeF size, const QBrush& fill)
{
    fillRect({{}, size}, fill);
}

void Shape::clearGraphics()
{
    figures_.clear();
    // Adding figures only ever widens the bounds, so they have to be reset here.
    figureBounds_ = {};
    contentChanged();
}

void Shape::fillRect(const QRectF& rect, const QBrush& fill)
{
    if (!rect.isEmpty()) {
        QPainterPath path;
        path.addRect(rect);
        addFigure({path, fill, Qt::NoPen, fill.style() == Qt::SolidPattern});
    }
}

void Shape::fillRoundedRect(const QRectF& rect, double radius, const QBrush& fill, const QPen& outline)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    drawPath(path, fill, outline);
}

void Shape::fillCircle(QPointF centre, double radius, const QBrush& fill, const QPen& outline)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    drawPath(path, fill, outline);
}

void Shape::drawPath(const QPainterPath& path, const QBrush& fill, const QPen& outline)
{
    addFigure({path, fill, outline});
}

void Shape::addFigure(Figure figure)
{
    // Half the pen's width lies outside the path: a pen of width 4 widens the bounds by 2 on each
    // side.
    const double rim = figure.outline.style() == Qt::NoPen ? 0 : figure.outline.widthF() / 2;
    figureBounds_ |= figure.path.boundingRect().adjusted(-rim, -rim, rim, rim);
    figures_.push_back(std::move(figure));
    contentChanged();
}

void Shape::paint(QPainter& painter) const
{
    for (const Figure& figure : figures_) {
        if (figure.isPlainRect) {
            fillSnapped(painter, figure.path.boundingRect(), figure.fill.color());
        } else {
            painter.setBrush(figure.fill);
            painter.setPen(figure.outline);
            painter.drawPath(figure.path);
        }
    }
}

QRegion Shape::opaqueContent(const QTransform& toDevice) const
{
    QRegion hidden;
    for (const Figure& figure : figures_) {
        // Rounded figures and free paths are left out even when their fill is opaque. Reporting
        // too little only costs some painting, while reporting too much would leave gaps.
        if (figure.isPlainRect && figure.fill.isOpaque()) {
            hidden += snapToPixels(toDevice.mapRect(figure.path.boundingRect()));
        }
    }
    return hidden;
}

bool Shape::containsPoint(QPointF point) const
{
    return std::ranges::any_of(figures_, [&](const Figure& figure) { return figure.path.contains(point); });
}

} // namespace korvessa
