#include "app/view/AppSearchPageView.h"

#include "app/model/listings/ListingModels.h"
#include "app/util/ScreenUtils.h"

namespace korvessa {
namespace {

// In pixels on tablets, and in dp on phones.
constexpr QPointF kTabletBackButton(10, 35);
constexpr QPointF kPhoneBackButton(10, 10);
constexpr double kTabletFormGap = 55;
constexpr double kPhoneFormGap = 10;
constexpr double kHeaderGap = 5;

} // namespace

AppSearchPageView::AppSearchPageView() : SearchPageView("Search Articles")
{
    listen(searchButton(), PointerEvent::PRESS, [this] { search(); });
    listen(backButton(), PointerEvent::PRESS, [this] {
        dispatch(NavigationEvent::requestPage({.transition = NavigationTransitionTypes::REPLACE_POP}));
    });
}

void AppSearchPageView::layOut()
{
    if (ScreenUtils::isTablet()) {
        backButton().moveTo(kTabletBackButton);
        layOutForm({centredColumnX(), backButton().bottom() + kTabletFormGap}, kHeaderGap);
    } else {
        backButton().moveTo(kPhoneBackButton * ScreenUtils::dpiScale());
        layOutForm({centredColumnX(), backButton().bottom() + dp(kPhoneFormGap)}, dp(kHeaderGap));
    }
}

void AppSearchPageView::search()
{
    ArticleListingModel::api().currentPage = 1;
    dispatch(NavigationEvent::requestPage(
        {.state = ApplicationStates::SEARCH_RESULTS, .data = PageData::of(searchText())}));
}

} // namespace korvessa
