/*
 * Tells a caller whether something lies over the middle of a display object, first at once and
 * then when the answer changes. watchCover() makes the watch, runs the first check and hands the
 * watch to the Subscription that it returns. After that, a CHILDREN_CHANGED event on the stage
 * schedules another check through Clock::soon().
 */
#include "platform/controls/CoverWatch.h"

#include "platform/display/Stage.h"
#include "platform/events/Operation.h"
#include "platform/motion/Clock.h"

#include <algorithm>

namespace korvessa {
namespace {

/// Asks what lies above directly, because a touch would find nothing while all input is turned off.
bool isCovered(const DisplayObject& holder)
{
    const QPointF middle = holder.stageBounds().center();
    // Climbs from the holder to the root and tests, at each level, the siblings that come later in
    // the list. With root children A and B, and the holder and X inside A, it tests X and then B.
    // Just the middle point counts, so an object over a corner is no cover.
    for (const DisplayObject* below = &holder; below->parent(); below = below->parent()) {
        const auto& siblings = below->parent()->children();
        const QPointF point = below->parent()->mapFromStage(middle);
        const auto above = std::ranges::find(siblings, below, &DisplayObjectPtr::get) + 1;
        if (std::any_of(above, siblings.end(),
                        [point](const auto& other) { return other->hitTest(point); })) {
            return true;
        }
    }
    return false;
}

// Keeps a reference to the holder, which must outlive the watch and must be on a stage when the
// watch is made.
class CoverWatch : public Operation<bool>, public std::enable_shared_from_this<CoverWatch> {
public:
    CoverWatch(const DisplayObject& holder, Function onChange)
        : Operation(std::move(onChange)),
          holder_(holder),
          changes_(holder.stage()->on(DisplayEvent::CHILDREN_CHANGED,
                                      [this] { await(Clock::soon([this] { check(); })); }))
    {
    }

    void check()
    {
        // Keeps the watch alive until the method ends, even if the callback drops the last
        // Subscription to it.
        const auto self = shared_from_this();
        // covered_ starts empty, which equals neither true nor false, so the first check always
        // reports. It is updated before the call, so a check made from within the callback
        // compares with the new state.
        if (const bool covered = isCovered(holder_); std::exchange(covered_, covered) != covered) {
            call(covered);
        }
    }

private:
    const DisplayObject& holder_;
    std::optional<bool> covered_;
    Subscription changes_;
};

} // namespace

Subscription watchCover(const DisplayObject& holder, std::function<void(bool)> onChange)
{
    const auto watch = std::make_shared<CoverWatch>(holder, std::move(onChange));
    // This cannot move into the constructor, because shared_from_this() needs a shared_ptr that
    // already owns the object. The first report therefore arrives before the caller has its
    // Subscription.
    watch->check();
    return Subscription(watch);
}

} // namespace korvessa
