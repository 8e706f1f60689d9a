#pragma once

#include "app/view/ListingPageView.h"

namespace korvessa {

class ArticleListingCollectionView;

/// The latest news, or the results of an article search. It slides in empty and then asks for its articles.
class MyTeamArvaniaPageView : public ListingPageView {
public:
    MyTeamArvaniaPageView();

    /// Also lets go of the grid's tiles.
    void destroy() override;

    /// Lists the articles of item 0, and lets the preloader go.
    void setRemoteData(const PageData& remote);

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
    DisplayObjectPtr backdrop_;
    bool isPreparingSlide_ = false; ///< a swipe has put the preloader up, and its slide has not started
};

} // namespace korvessa
