/*
 * Gives a tile its tap and its clean-up: a tap dispatches a page request built by the subclass,
 * and leaving the stage cancels a load under way.
 */
#include "app/view/components/listings/template/AbstractListingItemView.h"

#include "app/util/ScreenUtils.h"
#include "platform/controls/Tap.h"

namespace korvessa {

AbstractListingItemView::AbstractListingItemView(ListingItemPtr data, double pressedAlpha)
    : AbstractListingItemView()
{
    data_ = std::move(data);
    own(tapToOpen(pressedAlpha));
}

AbstractListingItemView::AbstractListingItemView() : dpiScale_(ScreenUtils::dpiScale())
{
    setCacheAsBitmap(true);
    setTouchChildren(false);
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { load_.cancel(); });
}

Subscription AbstractListingItemView::tapToOpen(double pressedAlpha)
{
    // The request is built at the tap, not here, because this runs in the base constructor, where
    // the subclass's detailsRequest() cannot be reached yet.
    return onTap(
        *this, [this] { dispatch(NavigationEvent::requestPage(detailsRequest(), detailsRequestBubbles())); },
        {.pressedAlpha = pressedAlpha, .watch = TapPolicy::Watch::BothAxes});
}

} // namespace korvessa
