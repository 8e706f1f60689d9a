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
/// An article's text is a native view, which would hide whatever the app draws. It is therefore live only
/// while the page is at rest, no share is under way and nothing, such as an alert, lies over the page.
class DetailsPageView final : public SnapshotPageView {
public:
    void setLoggedIntoFacebook(bool isLoggedIn) { isLoggedIntoFacebook_ = isLoggedIn; }

    /// Fills the body and the panel, and reports the page ready.
    void setRemoteDate(const PageData& remote);

    /// A share on either network has been declined, or has had its result, which shows for a while.
    void cancelFacebookShare();
    void shareCompleted();

private:
    void build() override;
    void willEnter() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;

    void buildBar();
    std::shared_ptr<AbstractDetailsContainer> makeBody() const;
    void requestRemoteData();
    void setArticle(const Article* article);
    void addPanel(const PageData& remote);

    void shareOnTwitter();
    void shareOnFacebook();
    void setSharing(bool isSharing);
    void freezeArticleAsNeeded();
    void toggleFavorite() const;

    std::shared_ptr<SubNavigationView> topNav_;
    std::shared_ptr<AbstractDetailsContainer> mainContent_;
    std::shared_ptr<DetailsPageSubContentContainer> subContent_;
    std::optional<Article> article_;
    bool isLoggedIntoFacebook_ = false;
    bool isSharing_ = false;
    bool isCovered_ = false;
    Subscription shareCompletedTimeout_;
};

} // namespace korvessa
