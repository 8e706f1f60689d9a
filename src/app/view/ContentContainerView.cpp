/*
 * Runs a page change as a chain of callbacks: the outgoing page prepares, then the incoming one,
 * then after a short pause the navigator slides. `startTransition` leaves the type of change and
 * the incoming page in members, which `transitionView` reads at the end of the chain, so a second
 * start before then would overwrite them. A list of depths runs beside the covered pages and
 * decides which of them are let go.
 */
#include "app/view/ContentContainerView.h"

#include "app/model/PageKeys.h"
#include "app/model/TransitionStatus.h"
#include "app/view/PageTable.h"
#include "app/view/SplashScreenView.h"

namespace korvessa {
namespace {

using enum NavigationTransitionTypes;

constexpr Duration kPauseBeforeSlide = 50ms;
constexpr Duration kSlideDuration = 200ms;
constexpr Duration kFastFramesFor = 2000ms;
constexpr int kSlideFrameRate = 45;

} // namespace

ContentContainerView::ContentContainerView() : pages_(std::make_unique<const PageTable>())
{
    setSlideDuration(kSlideDuration);
}

ContentContainerView::~ContentContainerView() = default;

void ContentContainerView::showSplashScreen()
{
    const auto splash = std::make_shared<SplashScreenView>();
    setSlideDuration(0ms);
    // The lambda holds `splash` by reference, so it has to run before this function returns.
    splash->onBeforeTransitionIn([&] { pushView(splash); });
    splash->onTransitionInComplete();
    setSlideDuration(kSlideDuration);
}

std::shared_ptr<PageView> ContentContainerView::currentPage() const
{
    // The cast relies on the navigator holding nothing but pages.
    return std::static_pointer_cast<PageView>(currentView());
}

void ContentContainerView::startTransition(ApplicationStates state, NavigationTransitionTypes transitionType,
                                           PageDataPtr data, [[maybe_unused]] bool hasPreloader,
                                           std::optional<std::size_t> pageStackDepth)
{
    transition_ = transitionType;
    // The old depth belongs to the outgoing page and is what a `PUSH` records for it; without a
    // new depth the value stays.
    const std::size_t outgoingDepth = std::exchange(depth_, pageStackDepth.value_or(depth_));
    if (transition_ == POP) {
        // The page to return to lies just beneath the top, so a `POP` needs at least two views. It
        // is not given new data.
        incoming_ = std::static_pointer_cast<PageView>(views().end()[-2]);
        keptDepths_.pop_back();
    } else {
        // A page that is built anew has no more use for the object that was kept for it.
        dropKeptPagesFrom(transition_ == REPLACE_ALL ? 0 : depth_);
        if (transition_ == PUSH) {
            // Recorded after the dropping, so that the page now being covered is not let go with
            // the others.
            keptDepths_.push_back(outgoingDepth);
        }
        if (!data) {
            data = PageData::of();
        }
        // The state and type are written into the caller's own data object, before the page
        // receives it.
        data->set(PageKeys::STATE, state);
        data->set(PageKeys::TRANSITION_TYPE, transition_);
        incoming_ = pages_->create(state);
        incoming_->setData(data);
    }

    currentPage()->onBeforeTransitionOut([this] {
        incoming_->setMainScroller(mainScroller_.get());
        incoming_->onBeforeTransitionIn([this] { viewIsReadyForTransition(); });
    });
}

void ContentContainerView::dropKeptPagesFrom(std::size_t depth)
{
    // Works from the top and stops at the first shallower page: with depths 1, 2 and 3 and a new
    // depth of 2, the pages at 3 and 2 go. A depth of 0 drops them all.
    while (!keptDepths_.empty() && keptDepths_.back() >= depth) {
        keptDepths_.pop_back();
        dropCoveredView();
    }
}

void ContentContainerView::viewIsReadyForTransition()
{
    own(Clock::after(kPauseBeforeSlide, [this] { transitionView(); }));
}

void ContentContainerView::transitionView()
{
    Clock::setFrameRate(kSlideFrameRate);
    // Emptying the member keeps the container from holding on to the page after the slide.
    auto incoming = std::exchange(incoming_, nullptr);
    switch (transition_) {
    case PUSH:
        pushView(std::move(incoming));
        break;
    case POP:
        popView();
        break;
    case REPLACE:
        replaceView(std::move(incoming));
        break;
    case REPLACE_POP:
        // The same replacement as `REPLACE`, but sliding the other way, as a step back.
        replaceView(std::move(incoming), Direction::Reverse);
        break;
    case REPLACE_ALL:
        popAllAndPush(std::move(incoming));
        break;
    }

    TransitionStatus::api().setIsTransitioning(false);
    own(Clock::after(kFastFramesFor, [] {
        TransitionStatus::api().setIsTransitioning(false);
        Clock::setFrameRate(Clock::kDefaultFrameRate);
    }));
}

} // namespace korvessa
