#pragma once

#include "platform/display/DisplayObject.h"

namespace korvessa {

/// Moves `object`, whose origin is its top left corner, to the middle of `area`.
inline void centre(DisplayObject& object, const QRectF& area)
{
    object.moveTo(area.center() - QPointF(object.width(), object.height()) / 2);
}

/// Scales `object` down, in proportion, if it is wider than `width`.
inline void shrinkToWidth(DisplayObject& object, double width)
{
    if (object.width() > width) {
        object.scaleToWidth(width);
    }
}

} // namespace korvessa
