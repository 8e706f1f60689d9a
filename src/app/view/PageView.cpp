/*
 * Runs a page through Away, Entering and Live, and calls the subclass hooks at each change.
 * `onBeforeTransitionIn` prepares and lays out the page, `onTransitionInComplete` makes it live,
 * and `onBeforeTransitionOut` ends what lasts only while it is shown. `phase_` decides which of
 * these calls, and which resizes, take effect.
 */
#include "app/view/PageView.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/model/PageKeys.h"
#include "app/scroll/QNXScroller.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Stage.h"

namespace korvessa {

void PageView::setData(PageDataPtr data)
{
    data_ = std::move(data);
}

ApplicationStates PageView::state() const
{
    return data_->value(PageKeys::STATE);
}

NavigationTransitionTypes PageView::transitionType() const
{
    return data_->value(PageKeys::TRANSITION_TYPE);
}

void PageView::onBeforeTransitionIn(const Action& ready)
{
    if (!hasBeenShown_) {
        build();
    }
    willEnter();
    // Set before the layout, because `onStageResize` returns at once while the phase is still
    // Away.
    phase_ = Life::Entering;
    onStageResize();
    ready();
}

void PageView::onTransitionInComplete()
{
    // The mediator forwards each completion it hears on the bus, so one that arrives while the
    // page is live or away is dropped.
    if (phase_ != Life::Entering) {
        return;
    }
    phase_ = Life::Live;
    // Between its building and its slide the page was off the stage, where it hears of no resize.
    if (laidOutFor_ != ScreenUtils::applicationSize()) {
        onStageResize();
    }
    showLive();
    didEnter();
    hasBeenShown_ = true;
}

void PageView::onBeforeTransitionOut(const Action& ready)
{
    // Away is set before the hooks run, so a resize during them is ignored, and a second call goes
    // straight to `ready`.
    if (std::exchange(phase_, Life::Away) != Life::Away) {
        willLeave();
        showStill();
        destroy();
    }
    ready();
}

void PageView::destroy()
{
    whileShown_.clear();
    if (QNXScroller* scroller = std::exchange(scroller_, nullptr)) {
        scroller->destroy();
    }
    if (stage()) {
        stage()->pointer().setInputMode(InputMode::Plain);
    }
}

void PageView::onStageResize()
{
    if (phase_ == Life::Away) {
        return;
    }
    laidOutFor_ = ScreenUtils::applicationSize();
    setClip(QRectF({}, laidOutFor_));
    layOut();
    if (phase_ == Life::Entering) {
        showStill();
    }
}

void PageView::goBack()
{
    using enum NavigationTransitionTypes;
    dispatch(NavigationEvent::requestPage(
        {.transition = transitionType() == PUSH ? POP : REPLACE_POP, .hasPreloader = false}));
}

} // namespace korvessa
