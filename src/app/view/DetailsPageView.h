#pragma once

#include "app/view/SnapshotPageView.h"
#include "content/vo/Article.h"

namespace korvessa {

class AbstractDetailsContainer;
class DetailsPageSubContentContainer;
class SubNavigationView;

/// The page of one sport, athlete or article: the bar, a body for the state in the shared scroller, and on
/// tablets a panel of related content. It asks for its remote data once, after its first slide in.
///
/// An article's text is a native view, which would hide whatever the app draws. It is therefore frozen into a
/// still picture while a share is under way, until a layout or the share's end brings it back, and while
/// anything, such as an alert, lies over the page. It is dropped when the page slides out.
class DetailsPageView final : public SnapshotPageView {
public:
    /// Set by the mediator when it registers; the body is given it after each slide in.
    bool isLoggedIntoFacebook() const { return isLoggedIntoFacebook_; }
    void setIsLoggedIntoFacebook(bool isLoggedIn) { isLoggedIntoFacebook_ = isLoggedIn; }

    /// Fills the body and the panel, and reports the page ready.
    void setRemoteDate(const PageData& remote);

    /// A share on either network has been declined, or has had its result, which shows for a while.
    void cancelFacebookShare();
    void shareCompleted();

    /// The page leaves for good: an athlete's body lets go of what it holds. The other bodies keep theirs.
    void destroyDetails();

    /// Stops hearing the bar, its back button and the body, and drops an unfreeze still to come.
    void destroy() override;

private:
    void build() override;
    void willEnter() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;

    void buildBar();
    /// Hears the bar, its back button and the body while the page is in use: from its remote data, or
    /// its return by `POP`, until it begins to leave.
    void arm();
    void onBodyChanged();
    std::shared_ptr<AbstractDetailsContainer> makeBody() const;
    void requestRemoteData();
    void setArticle(const Article* article);
    void addPanel(const PageData& remote);

    void shareOnTwitter();
    void shareOnFacebook();
    void toggleFavorite() const;

    std::shared_ptr<SubNavigationView> topNav_;
    std::shared_ptr<AbstractDetailsContainer> mainContent_;
    std::shared_ptr<DetailsPageSubContentContainer> subContent_;
    PageDataPtr remoteData_; ///< as it came, once
    std::optional<Article> article_;
    bool isLoggedIntoFacebook_ = false;
    Subscription shareCompletedTimeout_;
    Subscriptions armed_;
};

} // namespace korvessa
