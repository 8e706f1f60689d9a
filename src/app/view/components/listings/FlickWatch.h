#pragma once

#include "platform/display/DisplayEvents.h"
#include "platform/events/Owner.h"
#include "platform/motion/Clock.h"

namespace korvessa {

class Stage;

/// Tells a sideways flick anywhere on the stage from the start of a scroll. The first move of a touch that
/// is more sideways than vertical decides, by how far the finger has come by then.
class FlickWatch : public Owner {
public:
    /// Turns the stage's touch points on. `onFlick` gets +1 for a flick towards the right and -1 for one
    /// towards the left, shortly after the decision, and never after this object's end.
    FlickWatch(Stage& stage, std::function<void(int offset)> onFlick);

private:
    void onMove(QPointF position);

    std::function<void(int)> onFlick_;
    double startX_ = 0;
    Duration startTime_{};
    QPointF latest_;
    Subscription undecided_;
};

} // namespace korvessa
