#pragma once

#include "platform/display/DisplayEvents.h"
#include "platform/events/Owner.h"
#include "platform/motion/Clock.h"

namespace korvessa {

class Stage;

/// Tells a sideways flick anywhere on the stage from the start of a scroll.
///
/// The first move whose step from the point before it is more horizontal than vertical decides: the finger
/// must then lie more than 10 pixels to one side of where it came down, or the touch turns nothing. So a
/// slow sideways drag in small steps is no flick. A touch that has moved only up or down for more than
/// 150 ms is not watched any further. A touch gives one flick at most.
class FlickWatch : public Owner {
public:
    /// Turns the stage's touch points on. `onFlick` gets +1 for a flick towards the right and -1 for one
    /// towards the left, 100 ms after the decision, and never after this object's end.
    FlickWatch(Stage& stage, std::function<void(int offset)> onFlick);

private:
    void onMove(QPointF position);

    std::function<void(int)> onFlick_;
    double startX_ = 0;
    Duration startTime_{};
    Duration lastMoveTime_{};
    QPointF latest_;
    Subscription undecided_;
};

} // namespace korvessa
