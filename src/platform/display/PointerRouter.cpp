/*
 * Follows one press at a time and reports it to the display tree. A press records the objects
 * beneath it, moves tell objects when the pointer has left them, and the release decides between a
 * swipe, a click and neither. Listeners run in between and may take or end the stroke, so `move`
 * looks at it again after dispatching, and `takeOver` works on a copy. Paths hold weak pointers,
 * so an object that dies during the press drops out of it.
 */
#include "platform/display/PointerRouter.h"

#include "platform/display/Stage.h"

namespace korvessa {
namespace {

constexpr double kSwipeInches = 0.3;
constexpr Duration kLongestSwipe = 800ms;
/// A swipe runs at least this many times as far across as up or down.
constexpr double kSwipeFlatness = 2;

bool holds(const DisplayObject& outer, const DisplayObject& inner)
{
    return &outer == &inner || (inner.parent() && holds(outer, *inner.parent()));
}

} // namespace

void PointerRouter::press(QPointF position)
{
    // Objects that a listener removes live until the turn ends, which keeps `target` valid across
    // the dispatches below.
    const Turn turn;
    // Comes before the target is looked up, because listeners of the old press may change the
    // tree.
    cancel();
    DisplayObject& target = targetAt(position);
    const Path path = pathFrom(target);
    stroke_ = Stroke{position, position, Clock::elapsed(), path, path};
    raiseTouch(TouchEvent::BEGIN, position);
    target.dispatch(PointerEvent(PointerEvent::PRESS, position));
}

void PointerRouter::move(QPointF position)
{
    // Without a press there are no move events, so hovering goes unreported.
    if (!stroke_ || stroke_->latest == position) {
        return;
    }
    const Turn turn;
    // Set before anything is dispatched, because `takeOver` and `cancel` read the position from
    // here.
    stroke_->latest = position;
    dispatch(PointerEvent(PointerEvent::MOVE, position));
    raiseTouch(TouchEvent::MOVE, position);
    if (stroke_ && !stroke_->isTaken) {
        DisplayObject& target = targetAt(position);
        leaveAllBut(target, position);
        target.dispatch(PointerEvent(PointerEvent::MOVE, position));
    }
}

void PointerRouter::release(QPointF position)
{
    const Turn turn;
    move(position);
    if (!stroke_) {
        return;
    }

    const bool swiped = isSwipe();
    if (swiped) {
        // With no taker, every pressed object hears `CANCEL` before the swipe is raised.
        takeOver();
    }
    DisplayObject& origin = innermostPressed();
    DisplayObject& target = targetAt(position);
    // The innermost pressed object that also contains the release target. A press on a button's
    // label that ends on the same button's icon clicks the button.
    DisplayObject& clicked = innermostPressed(&target);
    // From here on no press is under way, so a listener that calls `cancel` changes nothing.
    const Stroke stroke = *std::exchange(stroke_, std::nullopt);

    dispatch(PointerEvent(PointerEvent::RELEASE, position));
    if (swiped) {
        origin.dispatch(SwipeEvent(position.x() > stroke.start.x() ? 1 : -1));
    } else if (!stroke.isTaken) {
        target.dispatch(PointerEvent(PointerEvent::RELEASE, position));
        // A `RELEASE` listener may have taken the object off the stage.
        if (clicked.stage()) {
            clicked.dispatch(PointerEvent(PointerEvent::CLICK, position));
        }
    }
}

void PointerRouter::cancel()
{
    if (stroke_) {
        const QPointF position = stroke_->latest;
        // Marking the stroke as taken first leaves `release` with only the router's own `RELEASE`
        // to raise, so those who follow the press still hear its end.
        takeOver();
        release(position);
    }
}

void PointerRouter::wheel(QPointF position, double delta)
{
    PointerEvent event(PointerEvent::WHEEL, position);
    event.wheelDelta = delta;
    targetAt(position).dispatch(event);
}

void PointerRouter::takeOver(const DisplayObject* taker)
{
    // Only the first taker succeeds; later calls do nothing.
    if (!stroke_ || std::exchange(stroke_->isTaken, true)) {
        return;
    }
    const Stroke stroke = *stroke_;
    for (const auto& entry : stroke.pressed) {
        if (const auto object = entry.lock(); object && object.get() != taker) {
            // The path already lists every ancestor below the stage, so bubbling would reach them
            // repeatedly.
            object->dispatch(PointerEvent(PointerEvent::CANCEL, stroke.latest, Bubbles::No));
        }
    }
}

DisplayObject& PointerRouter::targetAt(QPointF position) const
{
    DisplayObject* hit = stage_.hitTest(position);
    return hit ? *hit : stage_;
}

PointerRouter::Path PointerRouter::pathFrom(DisplayObject& target) const
{
    Path path;
    // The stage itself is left out, so a press on bare stage has an empty path and can never be a
    // swipe.
    for (DisplayObject* object = &target; object != &stage_ && object; object = object->parent()) {
        path.push_back(object->weak_from_this());
    }
    return path;
}

DisplayObject& PointerRouter::innermostPressed(const DisplayObject* holding) const
{
    for (const auto& entry : stroke_->pressed) {
        if (const auto object = entry.lock();
            object && object->stage() && (!holding || holds(*object, *holding))) {
            return *object;
        }
    }
    return stage_;
}

void PointerRouter::leaveAllBut(DisplayObject& target, QPointF position)
{
    // The new path is stored before any `OUT` goes out. Moving from a button's icon to its label
    // sends `OUT` to the icon but not to the button, which still holds the target.
    for (const auto& entry : std::exchange(stroke_->under, pathFrom(target))) {
        if (const auto object = entry.lock(); object && !holds(*object, target)) {
            object->dispatch(PointerEvent(PointerEvent::OUT, position, Bubbles::No));
        }
    }
}

void PointerRouter::raiseTouch(TouchEvent::Type type, QPointF position)
{
    if (stroke_ && mode_ == InputMode::TouchPoints) {
        targetAt(position).dispatch(TouchEvent(type, position));
    }
}

bool PointerRouter::isSwipe() const
{
    // At 160 dpi a swipe needs 48 pixels across, and with exactly 48 it may stray at most 24 up or
    // down.
    const QPointF travel = stroke_->latest - stroke_->start;
    return mode_ == InputMode::Gestures && !stroke_->isTaken && !stroke_->pressed.empty() &&
           Clock::elapsed() - stroke_->startTime <= kLongestSwipe &&
           std::abs(travel.x()) >= kSwipeInches * stage_.device().dpi &&
           std::abs(travel.x()) >= kSwipeFlatness * std::abs(travel.y());
}

} // namespace korvessa
