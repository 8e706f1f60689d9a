#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// A drawing turned once into a smoothed bitmap at the drawing's own scale, with room for its soft edges.
class BlitGraphic : public Sprite {
public:
    /// Moves the source's first child to (5, 5), where it stays, and shows the source drawn into a bitmap
    /// 10 pixels wider and higher than the source, placed at (-5, -5).
    explicit BlitGraphic(Sprite& source);

    /// The object alone, drawn with `margin` pixels on every side.
    static QImage draw(const DisplayObject& source, double margin);
};

} // namespace korvessa
