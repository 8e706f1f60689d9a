#pragma once

#include "app/view/ListingPageView.h"

namespace korvessa {

/// The latest news, or the results of an article search. It slides in empty and then asks for its articles.
class MyTeamArvaniaPageView : public ListingPageView {
public:
    MyTeamArvaniaPageView();

    /// Lists the articles of item 0, and lets the preloader go.
    void setRemoteData(const PageData& remote);

private:
    void build() override;
    void layOut() override;
    void didEnter() override;
    void willLeave() override;
    double dotsMargin() const override;

    void onSwipe(int offset);

    DisplayObjectPtr backdrop_;
    bool isPreparingSlide_ = false; ///< a swipe has put the preloader up, and its slide has not started
};

} // namespace korvessa
