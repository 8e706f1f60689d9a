#pragma once

#include "platform/display/Sprite.h"

namespace korvessa {

/// One row of the main menu's drawer: an icon and a label on white, scaled for the screen's density.
class MainNavButtonComponent : public Sprite {
public:
    static constexpr double kWidth = 268; ///< dp

    MainNavButtonComponent(const QString& label, const QString& iconSymbol, bool hasDivider);
};

} // namespace korvessa
