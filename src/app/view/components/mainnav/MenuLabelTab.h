#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// The red "MENU" label of the main menu's tab, not scaled.
class MenuLabelTab : public Sprite {
public:
    static constexpr double kWidth = 79;
    static constexpr double kHeight = 36;

    MenuLabelTab();

    /// Runs the background further to the right; the lettering stays.
    void setBackgroundWidth(double width);
};

} // namespace korvessa
