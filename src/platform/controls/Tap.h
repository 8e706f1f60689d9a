#pragma once

#include "platform/display/DisplayObject.h"

namespace korvessa {

/// How a control answers a press.
struct TapPolicy {
    /// Which moves of more than `kSlop` from the press point give the press up.
    enum class Watch { Nothing, Vertical, BothAxes };
    /// What the pointer's leaving the control does to the press. `Holds`: the press goes on off the control,
    /// so a release back on it acts, and a release elsewhere leaves the control pressed, and still watching
    /// the moves, until a move gives the press up or the control is next released on. `Continues`: the press
    /// goes on off the control, so a release back on it acts, and any other release ends it.
    enum class OffControl { GivesUp, Holds, Continues };

    static constexpr double kSlop = 5; ///< stage pixels

    double pressedAlpha = 0.5;
    Watch watch = Watch::Nothing;
    OffControl offControl = OffControl::GivesUp;
    /// Shows the pressed and the normal look, in place of dimming.
    std::function<void(bool isPressed)> showPressed;
};

/// Makes `control` a button: it looks pressed from the press on, and `action` runs when that press is
/// released on it. The press is given up when it moves as the policy forbids or becomes a scroll or a swipe,
/// when the control leaves the stage, and, unless the policy holds it, when it slides off the control or is
/// released elsewhere. The control must take touches itself, as a `Sprite` does.
Subscription onTap(DisplayObject& control, Action action, TapPolicy policy = {});

} // namespace korvessa
