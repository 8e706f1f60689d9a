#pragma once

#include "platform/display/DisplayObject.h"

namespace korvessa {

/// How a control answers a press.
struct TapPolicy {
    /// Which moves of more than `kSlop` from the press point give the press up.
    enum class Watch { Nothing, Vertical, BothAxes };

    static constexpr double kSlop = 5; ///< stage pixels

    double pressedAlpha = 0.5;
    Watch watch = Watch::Nothing;
    /// Shows the pressed and the normal look, in place of dimming.
    std::function<void(bool isPressed)> showPressed;
};

/// Makes `control` a button: it looks pressed from the press on, and `action` runs when that press is
/// released on it. The press is given up when it slides off, moves as the policy forbids, or becomes a
/// scroll or a swipe, and when the control leaves the stage. The control must take touches itself, as
/// a `Sprite` does.
Subscription onTap(DisplayObject& control, Action action, TapPolicy policy = {});

} // namespace korvessa
