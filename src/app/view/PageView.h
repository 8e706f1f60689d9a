#pragma once

#include "app/model/ApplicationStates.h"
#include "app/model/NavigationTransitionTypes.h"
#include "app/view/components/interfaces/IPageView.h"
#include "platform/display/Sprite.h"

namespace korvessa {

/// The base of every page: a container of the application's size. It runs the life cycle and calls the hooks
/// below; a page that slides as a still picture derives from `SnapshotPageView`.
class PageView : public Sprite, public IPageView {
public:
    void setData(PageDataPtr data) override;
    QNXScroller* mainScroller() const override { return scroller_; }
    void setMainScroller(QNXScroller* scroller) override { scroller_ = scroller; }
    void onBeforeTransitionIn(const Action& ready) override;
    void onTransitionInComplete() override;
    void onBeforeTransitionOut(const Action& ready) override;
    void onTransitionOutComplete() override {}
    void destroy() override;

    /// Lays the page out again, unless it has begun to leave.
    void onStageResize();

    ApplicationStates state() const;
    /// True from the end of the slide in until the page begins to leave.
    bool isLive() const { return phase_ == Life::Live; }

protected:
    /// Before the first slide in: makes what the page shows.
    virtual void build() {}
    /// Before every slide in, also that of a return by `POP`: places the scroller, makes native views.
    virtual void willEnter() {}
    /// Places everything for the current screen metrics. It follows `willEnter` and every resize.
    virtual void layOut() = 0;
    /// The slide in has ended.
    virtual void didEnter() {}
    /// The page is about to slide out, and is still whole: the moment to freeze native views.
    /// `destroy` follows, which ends `whileShown` and takes the scroller off the page.
    virtual void willLeave() {}

    const PageData& data() const { return *data_; }
    /// The transition that first brought this page object.
    NavigationTransitionTypes transitionType() const;
    /// False until the first `didEnter` has returned.
    bool hasBeenShown() const { return hasBeenShown_; }

    /// Keeps a subscription until the page leaves.
    void whileShown(Subscription subscription) { whileShown_ += std::move(subscription); }

    /// Asks for the previous page: by `POP` when this one was pushed, otherwise by `REPLACE_POP`.
    void goBack();

private:
    friend class SnapshotPageView;

    enum class Life { Away, Entering, Live };

    /// For `SnapshotPageView`: the page starts or stops moving, or has changed while it moves.
    virtual void showStill() {}
    virtual void showLive() {}

    PageDataPtr data_ = PageData::of();
    QNXScroller* scroller_ = nullptr;
    Life phase_ = Life::Away;
    bool hasBeenShown_ = false;
    QSize laidOutFor_;
    Subscriptions whileShown_;
};

} // namespace korvessa
