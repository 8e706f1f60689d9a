#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// The red button with an arrow that leads on. It is scaled for the screen's density, takes touches as one
/// piece and does nothing by itself.
class ForwardButton : public Sprite {
public:
    /// `width` is in dp; a label that is too long for it is set smaller.
    ForwardButton(const QString& label, double width);
};

} // namespace korvessa
