#pragma once

#include "app/model/values/LandingPageVO.h"
#include "app/view/SnapshotPageView.h"

#include <QImage>

namespace korvessa {

class ArchiveScroller;
class Artwork;
class LandingPageContentContainer;

/// One featured day of the countdown, over the day's photo. A swipe or a pick in the archive drawer asks for
/// another day. The page asks for its remote data after its first slide in, and takes swipes, picks and
/// scrolls once that has come.
class LandingPageView : public SnapshotPageView {
public:
    /// Makes the default picture the shared backdrop, until the day's photo replaces it.
    LandingPageView();

    /// The shared drawer. The page shows it from the end of its slide in, and forgets it when it has left.
    const std::shared_ptr<ArchiveScroller>& archiveMenu() const { return archiveMenu_; }
    void setArchiveMenu(std::shared_ptr<ArchiveScroller> drawer) { archiveMenu_ = std::move(drawer); }

    void setRemoteData(const PageData& remote);
    void onTransitionOutComplete() override;

    /// Arms swiping, the drawer's events and the scroll handling; arming an armed page changes nothing.
    void addListeners();
    /// Disarms the page: the swipes, the drawer's events and the scroll handling end, and the scroller is let
    /// go.
    void destroy() override;

private:
    void build() override;
    void willEnter() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;

    void takeBackdrop();
    void showArchiveMenu();
    void removeListeners();
    void followArchiveMenu();
    void onSwipe(int offset);
    void requestDay(QDate day, NavigationTransitionTypes transition);
    void setScrolling(bool isScrolling);

    std::shared_ptr<Bitmap> background_;
    std::shared_ptr<Artwork> creditLogo_;
    std::shared_ptr<LandingPageContentContainer> content_;
    std::shared_ptr<ArchiveScroller> archiveMenu_;
    QImage backdrop_;
    QList<LandingPageVO> archive_;
    Subscription swipes_;
    Subscriptions listeners_; ///< of the drawer and the scroller, while the page is armed
    bool hasRemoteData_ = false;
};

} // namespace korvessa
