/*
 * Fills the listing grid with the sports of the chosen Games and turns its pages on a swipe. The
 * choice is held in the shared `SportsListingModel`, not in the page: `chooseGames` writes the
 * flag there, and `fillList` reads it back through `isParasolara` to filter the sports. The
 * inherited layout places the grid below the subtitle, which is then lined up with it.
 */
#include "app/view/SportsListingPageView.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/listings/SportsListingCollectionView.h"
#include "content/net/facades/GATrackingEvent.h"
#include "content/vo/NGB.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace korvessa {
namespace {

// In pixels.
constexpr double kSubTitleY = 112;
constexpr double kPhoneGridGap = 27;

} // namespace

SportsListingPageView::SportsListingPageView()
    : GamesListingPageView(
          std::make_shared<SportsListingCollectionView>(std::make_shared<ListingItemCollection>()), "Sports"),
      subTitle_(VLTTextField::create())
{
    subTitle_->setY(kSubTitleY);
    subTitle_->setCacheAsBitmap(true);
    content().addChild(subTitle_);
}

void SportsListingPageView::didEnter()
{
    GamesListingPageView::didEnter();
    stage()->pointer().setInputMode(InputMode::Gestures);
    whileShown(grid().on(SwipeEvent::SWIPE, [this](const SwipeEvent& swipe) { turnPage(swipe.offsetX); }));
}

bool SportsListingPageView::isParasolara() const
{
    return SportsListingModel::api().isParasolara;
}

void SportsListingPageView::chooseGames(bool isParasolara)
{
    SportsListingModel::api().isParasolara = isParasolara;
    // Dispatched after the flag is set, so that `gamesName()` answers for the new choice.
    dispatch(GATrackingEvent(gamesName()));
}

void SportsListingPageView::fillList()
{
    VLTTextField::setText(*subTitle_, densityStyle("listingPageSubTitle").text(gamesName() + " Sports"));

    auto sports = data().item<QList<NGB>>(0);
    // Sorts a copy of the page's data; sports with the same title keep the order they came in.
    std::ranges::stable_sort(sports, {}, &NGB::title);
    for (const NGB& sport : sports) {
        if (sport.parasolara == isParasolara()) {
            grid().data().addItem({.ngbTitle = sport.title, .ngbID = sport.id});
        }
    }
}

double SportsListingPageView::layOutContent()
{
    const double dotsY = ScreenUtils::isTablet() ? layOutForTablet(subTitle_->bottom(), 1, 0)
                                                 : layOutForPhone(subTitle_->bottom() + kPhoneGridGap);
    // Comes after the grid's layout, since it takes over the grid's x.
    subTitle_->setX(grid().x());
    return dotsY;
}

} // namespace korvessa
