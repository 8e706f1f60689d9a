#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// A drawing turned once into a bitmap at the drawing's own scale, with a margin for its soft edges.
class BlitGraphic : public Sprite {
public:
    explicit BlitGraphic(const DisplayObject& source);

    /// The bitmap alone, with `margin` pixels on every side.
    static QImage draw(const DisplayObject& source, double margin);
};

} // namespace korvessa
