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
    explicit ContentContainerView(std::shared_ptr<const PageTable> pages);

    void setMainScroller(std::shared_ptr<QNXScroller> scroller) { mainScroller_ = std::move(scroller); }

    /// Shows the splash page at once.
    void showSplashScreen();

    /// Prepares the outgoing page, then the incoming one, and slides them. `ready` is the announcement.
    void startTransition(const NavigationEvent& ready);

    std::shared_ptr<PageView> currentPage() const;

private:
    void dropKeptPagesFrom(std::size_t depth);
    void viewIsReadyForTransition();
    void transitionView();

    std::shared_ptr<const PageTable> pages_;
    std::shared_ptr<QNXScroller> mainScroller_;
    /// For each kept page, how deep the page stack was while it was shown.
    std::vector<std::size_t> keptDepths_;
    std::size_t depth_ = 0;
    NavigationTransitionTypes transition_ = NavigationTransitionTypes::REPLACE;
    std::shared_ptr<PageView> incoming_;
};

} // namespace korvessa
