/*
 * Builds an athlete's tile in one go: the constructor draws it through initUI(), with the entry's
 * picture if there is one, and imageLoad(), which the grid calls later, swaps in a picture that
 * was missing. A loaded picture is scaled to the tile and kept in the entry. A tap asks for the
 * details page with the athlete's id and name.
 */
#include "app/view/components/listings/AthleteListingItemView.h"

#include "app/fonts/VLTTextField.h"
#include "app/image/ScaleBitmap.h"
#include "app/offlinemode/OfflineImages.h"
#include "app/view/components/listings/template/TileGridView.h"
#include "platform/io/ImageLoader.h"
#include "platform/text/TextField.h"

namespace korvessa {

AthleteListingItemView::AthleteListingItemView(ListingItemPtr athlete)
    : AbstractListingItemView(std::move(athlete), TileGridView::kPressedAlpha)
{
    // Naming the class makes plain that the constructor runs this version, not an override further
    // down.
    AthleteListingItemView::initUI();
}

void AthleteListingItemView::initUI()
{
    headshot_->setImage(data().bm.isNull() ? OfflineImages::api().headshot() : data().bm);
    const auto caption =
        TileGridView::makeCaption(densityStyle("athleteListingItemName").text(data().athleteName) + "<br/>" +
                                  densityStyle("athleteListingItemSport").text(data().ngbTitle));
    // A name of many long words would otherwise hide the sport.
    TileGridView::fitCaption(*caption);
    addChild(caption);
    TileGridView::takeTouchesOverCaption(*this, *caption);
}

void AthleteListingItemView::imageLoad()
{
    if (!data().bm.isNull() || data().imageURL.isEmpty()) {
        return;
    }
    keepLoad(ImageLoader::load(data().imageURL, [this](const QImage& picture) {
        if (!picture.isNull()) {
            const int side = TileGridView::pictureSide();
            // Writing to the entry, not just to this tile, lets a later tile of the same entry
            // draw the picture at once and makes its imageLoad() return early.
            entry().bm = ScaleBitmap::scaleBitmapData(picture, side, side, true, true);
            headshot_->setImage(data().bm);
        }
    }));
}

PageRequest AthleteListingItemView::detailsRequest() const
{
    return {.state = ApplicationStates::ATHLETE_DETAILS,
            .data = PageData::of(data().ahtleteID, data().athleteName)};
}

} // namespace korvessa
