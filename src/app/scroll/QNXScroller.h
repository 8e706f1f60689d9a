#pragma once

#include "platform/controls/ScrollPane.h"

namespace korvessa {

/// The one scroller of the app's pages, which moves from page to page. While it is placed and not paused
/// it raises its pane's `ScrollEvent`s on itself.
class QNXScroller : public EventDispatcher {
public:
    explicit QNXScroller(ScrollDirection direction = ScrollDirection::Vertical) : direction_(direction) {}

    /// The view port in the parent's coordinates. It takes effect with `init` and `update`.
    double scrollX() const { return scrollX_; }
    void setScrollX(double scrollX) { scrollX_ = scrollX; }
    double scrollY() const { return scrollY_; }
    void setScrollY(double scrollY) { scrollY_ = scrollY; }
    double scrollWidth() const { return scrollWidth_; }
    void setScrollWidth(double scrollWidth) { scrollWidth_ = scrollWidth; }
    double scrollHeight() const { return scrollHeight_; }
    void setScrollHeight(double scrollHeight) { scrollHeight_ = scrollHeight; }
    /// Kept for the pages; the scroller does not read it.
    bool useCacheAsBitmap() const { return useCacheAsBitmap_; }
    void setUseCacheAsBitmap(bool useCacheAsBitmap) { useCacheAsBitmap_ = useCacheAsBitmap; }

    /// The pane takes it with `init`, `resumeScrolling` and each scroll's beginning.
    ScrollDirection direction() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }

    /// Puts the pane into `parent`, ready to scroll.
    void init(Sprite& parent, int childIndex = 0);
    /// Takes the pane off its page and lets go of the content; the view port's fields stay as they were.
    /// Harmless when it is not placed.
    void destroy();

    /// Replaces the scrolled object, goes back to the top and updates.
    void setContent(DisplayObjectPtr content);
    /// The scrolled object, or null.
    const DisplayObjectPtr& getContent() const { return content_; }
    /// Harmless without content.
    void removeContent();

    /// Applies the view port, brings the pane's position back into its range for the new size or content,
    /// and resumes a paused scroller unless told to keep it paused.
    void update(bool keepPaused = false);

    /// A scroll under way ends, with its `SCROLL_END`.
    void pauseScrolling();
    void resumeScrolling();

    /// True from the first move of a scroll until its end. A listener to a move or an end still reads the
    /// value from before it.
    bool isScrolling() const { return isScrolling_; }
    void setIsScrolling(bool isScrolling) { isScrolling_ = isScrolling; }

    /// Fills the view port beneath the content; none leaves it clear.
    void setOpaqueBg(std::optional<QColor> colour) { pane_->setOpaqueBackground(colour); }

private:
    void applyViewPort();

    ScrollDirection direction_;
    std::shared_ptr<ScrollPane> pane_ = std::make_shared<ScrollPane>();
    DisplayObjectPtr content_;
    Subscriptions relays_;
    double scrollX_ = 0;
    double scrollY_ = 0;
    double scrollWidth_ = 0;
    double scrollHeight_ = 0;
    bool useCacheAsBitmap_ = false;
    bool isScrolling_ = false;
};

} // namespace korvessa
