#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "app/model/listings/values/ListingItemVO.h"
#include "platform/display/Sprite.h"

namespace korvessa {

/// A tile of a listing. It lives until its grid is next filled, and is kept as one bitmap.
/// A tap on it raises a bubbling request for its entry's details page.
class AbstractListingItemView : public Sprite {
public:
    const ListingItemVO& data() const { return *data_; }

    /// Starts loading the tile's picture, if it lacks one. The load ends when the tile leaves the stage.
    virtual void imageLoad() {}

protected:
    AbstractListingItemView(ListingItemPtr data, double pressedAlpha);

    virtual PageRequest detailsRequest() const = 0;

    ListingItemVO& entry() { return *data_; }
    /// Holds a load under way, in place of any earlier one.
    void keepLoad(Subscription load) { load_ = std::move(load); }

private:
    ListingItemPtr data_;
    Subscription load_;
};

} // namespace korvessa
