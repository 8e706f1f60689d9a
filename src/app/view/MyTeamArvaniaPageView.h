#pragma once

#include "app/view/ListingPageView.h"
#include "content/vo/Article.h"

namespace korvessa {

class ArticleListingCollectionView;

/// The latest news, or the results of an article search. It slides in empty and then asks for its articles.
class MyTeamArvaniaPageView : public ListingPageView {
public:
    MyTeamArvaniaPageView();

    /// Starts with no articles.
    void setData(PageDataPtr data) override;
    /// Also lets go of the grid's tiles and of the articles.
    void destroy() override;

    /// Adds the articles of items 0 and 1, in that order, to those listed, and lets the preloader go.
    void setRemoteData(const PageData& remote);
    /// A sideways swipe anywhere on the stage turns the page, until the page leaves.
    void addListeners();

private:
    explicit MyTeamArvaniaPageView(std::shared_ptr<ArticleListingCollectionView> articles);

    void build() override;
    void willEnter() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;
    double dotsMargin() const override;

    void onSwipe(int offset);

    std::shared_ptr<ArticleListingCollectionView> articles_;
    QList<Article> articleList_; ///< in the order received
    DisplayObjectPtr backdrop_;
    bool isPreparingSlide_ = false; ///< a swipe has put the preloader up, and its slide has not started
};

} // namespace korvessa
