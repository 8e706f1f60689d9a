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
        start_ = touch.position;
        startTime_ = Clock::elapsed();
        undecided_ = stage.on(TouchEvent::MOVE, [this](const TouchEvent& move) { onMove(move.position); });
    });
}

void FlickWatch::onMove(QPointF position)
{
    const QPointF travel = position - start_;
    const double across = std::abs(travel.x());
    const double along = std::abs(travel.y());
    if (across > kShortestFlick && across > along) {
        undecided_.cancel();
        own(Clock::after(kReportDelay, [this, travel] { onFlick_(travel.x() > 0 ? 1 : -1); }));
    } else if (along > kShortestFlick && Clock::elapsed() - startTime_ > kTimeToDecide) {
        undecided_.cancel();
    }
}

} // namespace korvessa
