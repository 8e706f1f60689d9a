#pragma once

#include "platform/display/DisplayEvents.h"
#include "platform/events/Owner.h"
#include "platform/motion/Clock.h"

namespace korvessa {

class Stage;

/// Tells a sideways flick anywhere on the stage from the start of a scroll. It goes by where the finger
/// has got to since it came down, so the size of its steps does not matter. A touch gives one flick at most.
class FlickWatch : public Owner {
public:
    /// Turns the stage's touch points on. `onFlick` gets +1 for a flick towards the right and -1 for one
    /// towards the left, shortly after the decision, and never after this object's end.
    FlickWatch(Stage& stage, std::function<void(int offset)> onFlick);

private:
    void onMove(QPointF position);

    std::function<void(int)> onFlick_;
    QPointF start_;
    Duration startTime_{};
    Subscription undecided_;
};

} // namespace korvessa
