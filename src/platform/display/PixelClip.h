#pragma once

#include <QPainter>

namespace korvessa {

/// Keeps a painter inside a rectangle of device pixels for as long as it lives.
class PixelClip {
public:
    PixelClip(QPainter& painter, const QRect& area) : painter_(painter)
    {
        const QTransform toDevice = painter.transform();
        painter.save();
        painter.resetTransform();
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setTransform(toDevice);
    }

    ~PixelClip() { painter_.restore(); }
    PixelClip(const PixelClip&) = delete;
    PixelClip& operator=(const PixelClip&) = delete;

private:
    QPainter& painter_;
};

} // namespace korvessa
