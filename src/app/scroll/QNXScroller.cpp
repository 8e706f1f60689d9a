/*
 * Wraps a single ScrollPane and passes its scroll events on as its own. The relays in relays_
 * double as the state: an empty list means paused, which is how update() knows whether to resume.
 */
#include "app/scroll/QNXScroller.h"

namespace korvessa {

void QNXScroller::init(Sprite& parent, int childIndex)
{
    applyViewPort();
    resumeScrolling();
    parent.addChildAt(pane_, childIndex);
    pane_->setTouchEnabled(true);
    pane_->setVisible(true);
}

void QNXScroller::destroy()
{
    pauseScrolling();
    pane_->removeFromParent();
    removeContent();
    pane_->setTouchEnabled(false);
    pane_->setVisible(false);
}

void QNXScroller::setContent(DisplayObjectPtr content)
{
    content_ = std::move(content);
    pane_->setContent(content_);
    // Called with its default argument, so new content also resumes a paused scroller.
    update();
}

void QNXScroller::removeContent()
{
    content_ = nullptr;
    pane_->setContent(nullptr);
}

void QNXScroller::update(bool keepPaused)
{
    applyViewPort();
    pane_->update();
    if (relays_.isEmpty() && !keepPaused) {
        resumeScrolling();
    }
}

void QNXScroller::pauseScrolling()
{
    // The direction goes first: this ends a scroll under way, and the relays must still be there
    // to pass on its SCROLL_END.
    pane_->setDirection(ScrollDirection::None);
    relays_.clear();
}

void QNXScroller::resumeScrolling()
{
    // Without this, a second call would relay the events twice.
    relays_.clear();
    for (const auto type : {ScrollEvent::SCROLL_BEGIN, ScrollEvent::SCROLL_MOVE, ScrollEvent::SCROLL_END}) {
        relays_ += pane_->on(type, [this](const ScrollEvent& event) {
            dispatch(ScrollEvent(event));
            if (event.type() == ScrollEvent::SCROLL_BEGIN) {
                // Picks up a direction set since the last scroll.
                pane_->setDirection(direction_);
            } else {
                isScrolling_ = event.type() == ScrollEvent::SCROLL_MOVE;
            }
        });
    }
    pane_->setDirection(direction_);
}

void QNXScroller::applyViewPort()
{
    pane_->moveTo(scrollX_, scrollY_);
    pane_->setSize(scrollWidth_, scrollHeight_);
}

} // namespace korvessa
