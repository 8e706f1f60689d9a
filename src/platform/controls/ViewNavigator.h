#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Clock.h"

namespace korvessa {

/// A stack of stage-size views, of which the top one shows. Each change slides the old top out and the new
/// one in, by the stage's width. The entering view is added on top when the slide starts; the leaving one is
/// removed when it ends, with the entering one in place. A change during a slide ends that slide first.
class ViewNavigator : public Sprite {
public:
    enum class Direction { Normal, Reverse };

    /// Null while the stack is empty.
    DisplayObjectPtr currentView() const { return views_.empty() ? nullptr : views_.back(); }
    /// The stack, oldest first.
    const std::vector<DisplayObjectPtr>& views() const { return views_; }
    bool isSliding() const { return slide_.isActive(); }

    /// Zero shows the result at once.
    void setSlideDuration(Duration duration) { duration_ = duration; }

    /// The new view comes in from the right.
    void pushView(DisplayObjectPtr view);
    /// The view below comes in from the left. Does nothing when there is none.
    void popView();
    /// The new view comes in from the right, or in `Reverse` from the left.
    void replaceView(DisplayObjectPtr view, Direction direction = Direction::Normal);
    /// Every view leaves, the top one to the right, while the new one comes in from the right over it.
    void popAllAndPush(DisplayObjectPtr view);

protected:
    /// Takes the view beneath the top one, which must exist, out of the stack.
    void dropCoveredView() { views_.erase(views_.end() - 2); }

private:
    enum Side { kLeft = -1, kRight = 1 };

    void slide(DisplayObjectPtr leaving, Side leavesTo, Side entersFrom);
    void endSlide();

    std::vector<DisplayObjectPtr> views_;
    DisplayObjectPtr leaving_;
    DisplayObjectPtr entering_;
    Duration duration_{};
    Subscription slide_;
};

} // namespace korvessa
