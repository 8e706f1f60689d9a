#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "app/view/PageView.h"
#include "platform/controls/ViewNavigator.h"

namespace korvessa {

class PageTable;

/// Holds the pages and runs the transitions between them, one at a time. Beneath the page on screen, its
/// stack of views holds the pages that are kept for a `POP`.
class ContentContainerView final : public ViewNavigator {
public:
    /// Fills the table of pages; the context maps their mediators.
    ContentContainerView();
    ~ContentContainerView() override;

    /// The one scroller that each incoming page is handed.
    const std::shared_ptr<QNXScroller>& mainScroller() const { return mainScroller_; }
    void setMainScroller(std::shared_ptr<QNXScroller> scroller) { mainScroller_ = std::move(scroller); }

    /// Shows the splash page at once.
    void showSplashScreen();

    /// Prepares the outgoing page, then the incoming one, and slides them. `data` is the incoming page's,
    /// unless it comes back by `POP`; `hasPreloader` plays no part here. `pageStackDepth` is how many
    /// entries the page stack holds once this page is in: a kept page that was covered at that depth or
    /// deeper will never come back, and is let go. Without it the kept pages stay.
    void startTransition(ApplicationStates state, NavigationTransitionTypes transitionType, PageDataPtr data,
                         bool hasPreloader = true, std::optional<std::size_t> pageStackDepth = {});

    /// The incoming page calls this when it is ready; the slide starts 50 ms later.
    void viewIsReadyForTransition();
    /// Moves the navigator to the incoming page and slides.
    void transitionView();

    std::shared_ptr<PageView> currentPage() const;

private:
    void dropKeptPagesFrom(std::size_t depth);

    std::unique_ptr<const PageTable> pages_;
    std::shared_ptr<QNXScroller> mainScroller_;
    /// For each kept page, how deep the page stack was while it was shown.
    std::vector<std::size_t> keptDepths_;
    std::size_t depth_ = 0;
    NavigationTransitionTypes transition_ = NavigationTransitionTypes::REPLACE;
    std::shared_ptr<PageView> incoming_;
};

} // namespace korvessa
