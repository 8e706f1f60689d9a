/*
 * Turns the search form into two navigation requests: one for the results, carrying the typed
 * text, and one back to the page before. Layout hangs the form below the back button.
 */
#include "app/view/AppSearchPageView.h"

#include "app/model/listings/ListingModels.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/BackButton.h"

namespace korvessa {
namespace {

// In pixels on tablets, and in dp on phones.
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
    backButton().moveToCorner();
    if (ScreenUtils::isTablet()) {
        // The tablet gaps go in unscaled, as they are pixels already; at a density of 2 the
        // phone's 10 dp become 20 pixels.
        layOutForm({centredColumnX(), backButton().bottom() + kTabletFormGap}, kHeaderGap);
    } else {
        layOutForm({centredColumnX(), backButton().bottom() + dp(kPhoneFormGap)}, dp(kHeaderGap));
    }
    coverBelowBackdrop();
}

void AppSearchPageView::search()
{
    // The listing model is shared and keeps its page number between searches, so it is set back
    // before the request goes out.
    ArticleListingModel::api().currentPage = 1;
    dispatch(NavigationEvent::requestPage(
        {.state = ApplicationStates::SEARCH_RESULTS, .data = PageData::of(searchText())}));
}

} // namespace korvessa
