#include "app/view/components/listings/template/AbstractListingItemView.h"

#include "platform/controls/Tap.h"

namespace korvessa {

AbstractListingItemView::AbstractListingItemView(ListingItemPtr data, double pressedAlpha)
    : data_(std::move(data))
{
    setCacheAsBitmap(true);
    setTouchChildren(false);
    own(onTap(*this, [this] { dispatch(NavigationEvent::requestPage(detailsRequest(), Bubbles::Yes)); },
              {.pressedAlpha = pressedAlpha, .watch = TapPolicy::Watch::BothAxes}));
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { load_.cancel(); });
}

} // namespace korvessa
