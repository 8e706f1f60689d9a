#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// A small spinner of fading bars round its origin. It turns while it is on the stage.
class CirclePreloader : public Sprite {
public:
    explicit CirclePreloader(int barCount = 12, int radius = 6, const QColor& color = Qt::white);

private:
    Subscription spinning_;
};

} // namespace korvessa
