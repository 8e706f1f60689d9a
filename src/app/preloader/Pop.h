#pragma once

#include "platform/motion/Tween.h"

/// How the loading box and the alert come and go: from and to a faded speck, about their centre.
namespace korvessa::Pop {

constexpr double kRestScale = 0.1;
constexpr Duration kDuration = 200ms;

inline void shrink(DisplayObject& box)
{
    box.setScale(kRestScale);
    box.setAlpha(0);
}

inline Subscription in(DisplayObject& box, Duration delay, Action onComplete = {})
{
    return tween(box, kDuration,
                 {.scale = 1,
                  .alpha = 1,
                  .aboutCentre = true,
                  .delay = delay,
                  .ease = QEasingCurve::OutBack,
                  .onComplete = std::move(onComplete)});
}

inline Subscription out(DisplayObject& box, Duration delay, Action onComplete)
{
    return tween(box, kDuration,
                 {.scale = kRestScale,
                  .alpha = 0,
                  .aboutCentre = true,
                  .delay = delay,
                  .ease = QEasingCurve::InBack,
                  .onComplete = std::move(onComplete)});
}

} // namespace korvessa::Pop
