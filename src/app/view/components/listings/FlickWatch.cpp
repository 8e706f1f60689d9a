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
    const QPointF step = position - std::exchange(latest_, position);
    const bool isSideways = std::abs(static_cast<int>(step.x())) > std::abs(static_cast<int>(step.y()));
    if (isSideways || Clock::elapsed() - startTime_ > kTimeToDecide) {
        undecided_.cancel();
    }
    if (const double travel = position.x() - startX_; isSideways && std::abs(travel) > kShortestFlick) {
        own(Clock::after(kReportDelay, [this, travel] { onFlick_(travel > 0 ? 1 : -1); }));
    }
}

} // namespace korvessa
