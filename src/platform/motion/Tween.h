#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/motion/Clock.h"

#include <QEasingCurve>

namespace korvessa {

/// Where a tween takes its object. What is left out stays as it is.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> alpha;
    /// A tint with the amount 0 takes the tint off.
    std::optional<Tint> tint;
    /// Scales about the middle of the object's bounds instead of its origin.
    bool aboutCentre = false;
    Duration delay{};
    QEasingCurve::Type ease = QEasingCurve::OutQuad;
    Action onComplete;
};

/// Moves `target`, which a `shared_ptr` must own, from how it stands when the delay ends. It arrives exactly
/// at `duration`, whatever the frame rate. Dropping the handle stops it where it is, without completing;
/// so does the end of the target.
Subscription tween(DisplayObject& target, Duration duration, TweenTo to);

/// Calls `apply` on every frame with the eased progress, a last time with 1, and then `onComplete`.
Subscription animate(Duration duration, QEasingCurve::Type ease, const std::function<void(double)>& apply,
                     const Action& onComplete = {});

} // namespace korvessa
