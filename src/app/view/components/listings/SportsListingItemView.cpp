/*
 * Draws a sport's tile in the constructor: a square, the tinted pictogram centred on it, the
 * caption below, and a transparent area that lets the caption take presses. It has no picture to
 * fetch, so it keeps the empty imageLoad() of its base. A tap asks for the details page with the
 * sport's id alone.
 */
#include "app/view/components/listings/SportsListingItemView.h"

#include "app/fonts/VLTTextField.h"
#include "app/managers/GetNGBIconManager.h"
#include "app/util/Layout.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/listings/template/TileGridView.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kTallIconHeight = 109;
constexpr double kWideIconWidth = 115;

} // namespace

SportsListingItemView::SportsListingItemView(ListingItemPtr sport)
    : AbstractListingItemView(std::move(sport), TileGridView::kPressedAlpha)
{
    SportsListingItemView::initUI();
}

void SportsListingItemView::initUI()
{
    const double side = TileGridView::pictureSide();
    fillRect({0, 0, side, side}, Palette::kSky);

    // An icon that fills this 115 by 109 dp box leaves 17.5 dp free at either side of the 150 dp
    // square, and 20.5 dp above and below.
    const auto icon = GetNGBIconManager().getIcon(data().ngbID, {dp(kWideIconWidth), dp(kTallIconHeight)});
    centre(*icon, {0, 0, side, side});
    icon->setTint(Palette::kNavy);
    addChild(icon);

    const auto caption =
        TileGridView::makeCaption(densityStyle("sportsListingItemLabel").text(data().ngbTitle));
    addChild(caption);
    TileGridView::takeTouchesOverCaption(*this, *caption);
}

PageRequest SportsListingItemView::detailsRequest() const
{
    return {.state = ApplicationStates::SPORTS_DETAILS, .data = PageData::of(data().ngbID)};
}

} // namespace korvessa
