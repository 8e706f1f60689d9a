#pragma once

#include "platform/display/Sprite.h"
#include "platform/motion/Clock.h"

#include <deque>

namespace korvessa {

enum class ScrollDirection { None, Vertical, Horizontal };

/// Every `SCROLL_BEGIN` is followed by one `SCROLL_END`, when the content has come to rest.
struct ScrollEvent : EventOf<ScrollEvent> {
    static constexpr Type SCROLL_BEGIN{"SCROLL_BEGIN"};
    static constexpr Type SCROLL_MOVE{"SCROLL_MOVE"};
    static constexpr Type SCROLL_END{"SCROLL_END"};

    explicit ScrollEvent(Type type, QPointF distance = {}) : EventOf(type), moved(distance) {}

    QPointF moved; ///< how far the content moved, on `SCROLL_MOVE`
};

/// A view port over one object, which a drag or the wheel scrolls, with inertia and a bounce at the ends.
/// The scroll range follows the content's size as it changes. A drag takes the press over from whatever
/// was pressed, and so does a press that stops a glide.
class ScrollPane : public Sprite {
public:
    ScrollPane();

    /// The size of the view port; the content is not scaled.
    void setWidth(double width) override;
    void setHeight(double height) override;

    ScrollDirection direction() const { return direction_; }
    /// `None` holds the content where it is, and ends a scroll under way.
    void setDirection(ScrollDirection direction);

    /// Replaces the content, or takes it out when null, and goes back to the start.
    void setContent(DisplayObjectPtr content);

    /// How far the content is scrolled from its start.
    double offset() const { return offset_; }
    /// Jumps there, as far as the range allows.
    void scrollTo(double offset);
    /// Brings the position back into the range after a change of size or content.
    void update();

    void setScrollBarVisible(bool visible) { showsScrollBar_ = visible; }

protected:
    virtual double contentLength() const;
    /// Called when another stretch of the content has come into view.
    virtual void viewChanged() {}

    bool isHorizontal() const { return isHorizontal_; }
    double viewLength() const { return isHorizontal_ ? size_.width() : size_.height(); }
    /// The container that moves.
    Sprite& holder() const { return *holder_; }

private:
    struct Sample {
        Duration time;
        double position;
    };

    void resize(QSizeF size);
    double along(QPointF point) const { return isHorizontal_ ? point.x() : point.y(); }
    double range() const;
    double overshoot() const;
    double density() const;
    bool canScroll() const { return direction_ != ScrollDirection::None && range() > 0; }

    void onPress(PointerEvent& event);
    void onMove(QPointF position);
    void onRelease();
    void onWheel(PointerEvent& event);
    double releaseVelocity() const;

    void beginScroll();
    void glide();
    void glideFor(double seconds);
    void moveContent(double offset);
    void stop();
    void place(double offset);
    void placeScrollBar();

    std::shared_ptr<Sprite> holder_ = add<Sprite>();
    std::shared_ptr<Shape> scrollBar_ = add<Shape>();
    DisplayObjectPtr content_;
    QSizeF size_{0, 0};
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool isHorizontal_ = false;
    bool showsScrollBar_ = true;
    bool isScrolling_ = false;
    bool isDragging_ = false;
    double offset_ = 0;
    double velocity_ = 0; ///< pixels a second
    QPointF pressPoint_;
    std::deque<Sample> samples_;
    Subscriptions whilePressed_;
    Subscription gliding_;
};

} // namespace korvessa
