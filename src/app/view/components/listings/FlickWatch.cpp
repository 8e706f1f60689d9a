/*
 * Subscribes to the stage's moves at each touch-down and hands them to onMove(), which compares
 * the step since the last point and drops the subscription once the touch is decided or given up.
 * A flick is reported by a delayed call that this object owns.
 */
#include "app/view/components/listings/FlickWatch.h"

#include "platform/display/Stage.h"

namespace korvessa {
namespace {

constexpr double kShortestFlick = 10; // pixels
constexpr Duration kTimeToDecide = 150ms;
constexpr Duration kReportDelay = 100ms;

} // namespace

FlickWatch::FlickWatch(Stage& stage, std::function<void(int)> onFlick) : onFlick_(std::move(onFlick))
{
    stage.pointer().setInputMode(InputMode::TouchPoints);
    listen(stage, TouchEvent::BEGIN, [this, &stage](const TouchEvent& touch) {
        startX_ = touch.position.x();
        startTime_ = Clock::elapsed();
        latest_ = touch.position;
        undecided_ = stage.on(TouchEvent::MOVE, [this](const TouchEvent& move) { onMove(move.position); });
    });
}

void FlickWatch::onMove(QPointF position)
{
    lastMoveTime_ = Clock::elapsed();
    // Whole pixels are compared, so a step of 3.9 across and 3.2 along counts as 3 against 3 and
    // decides nothing.
    const auto across = static_cast<int>(std::abs(position.x() - latest_.x()));
    const auto along = static_cast<int>(std::abs(position.y() - latest_.y()));
    if (across > along) {
        undecided_.cancel();
        // A touch that began at 100 is a flick to the left at 89, since 100 > 99, but not at 90.
        if (startX_ > position.x() + kShortestFlick) {
            own(Clock::after(kReportDelay, [this] { onFlick_(-1); }));
        } else if (startX_ < position.x() - kShortestFlick) {
            own(Clock::after(kReportDelay, [this] { onFlick_(+1); }));
        }
    } else if (lastMoveTime_ - startTime_ > kTimeToDecide) {
        undecided_.cancel();
    }
    latest_ = position;
}

} // namespace korvessa
