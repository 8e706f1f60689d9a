/*
 * Changes the stack of views first and then slides the old top view and the new one across the
 * stage. slide() keeps the pair in leaving_ and entering_ until endSlide() puts them to rest,
 * whether the animation has finished or another change cuts it short.
 */
#include "platform/controls/ViewNavigator.h"

#include "platform/display/Stage.h"
#include "platform/motion/Tween.h"

#include <cmath>

namespace korvessa {

void ViewNavigator::pushView(DisplayObjectPtr view)
{
    auto leaving = currentView();
    views_.push_back(std::move(view));
    slide(std::move(leaving), kLeft, kRight);
}

void ViewNavigator::popView()
{
    if (views_.size() > 1) {
        auto leaving = currentView();
        views_.pop_back();
        slide(std::move(leaving), kRight, kLeft);
    }
}

void ViewNavigator::replaceView(DisplayObjectPtr view, Direction direction)
{
    auto leaving = currentView();
    if (leaving) {
        views_.pop_back();
    }
    views_.push_back(std::move(view));
    const bool isNormal = direction == Direction::Normal;
    slide(std::move(leaving), isNormal ? kLeft : kRight, isNormal ? kRight : kLeft);
}

void ViewNavigator::popAllAndPush(DisplayObjectPtr view)
{
    auto leaving = currentView();
    views_ = {std::move(view)};
    slide(std::move(leaving), kRight, kRight);
}

void ViewNavigator::slide(DisplayObjectPtr leaving, Side leavesTo, Side entersFrom)
{
    if (isSliding()) {
        // Both views come to rest first, since the one that was entering may be the one that now
        // leaves.
        endSlide();
    }
    leaving_ = std::move(leaving);
    entering_ = currentView();
    if (duration_ <= 0ms || !stage()) {
        addChild(entering_);
        endSlide();
        return;
    }

    const auto place = [this, leavesTo, entersFrom](double progress) {
        const double width = stage() ? stage()->stageWidth() : 0;
        // In a push on a stage 400 wide, a quarter of the way puts the new view at 300 and the old
        // one at -100, so their edges meet.
        const double travelled = std::round(width * progress);
        entering_->setX(static_cast<int>(entersFrom) * (width - travelled));
        if (leaving_) {
            leaving_->setX(static_cast<int>(leavesTo) * travelled);
        }
    };
    // Placed before it is added, so that the view does not show at its final position for a
    // moment.
    place(0);
    slide_ = animate(duration_, QEasingCurve::OutQuad, place, [this] { endSlide(); });
    addChild(entering_);
}

void ViewNavigator::endSlide()
{
    slide_.cancel();
    std::exchange(entering_, nullptr)->setX(0);
    if (const auto leaving = std::exchange(leaving_, nullptr)) {
        removeChild(*leaving);
        leaving->setX(0);
    }
}

} // namespace korvessa
