#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "app/model/listings/values/ListingItemVO.h"
#include "platform/display/Sprite.h"

namespace korvessa {

/// A tile of a listing. It lives until its grid is next filled, and is kept as one bitmap.
/// A tap on it raises a request for its entry's details page, which bubbles unless the tile says otherwise.
class AbstractListingItemView : public Sprite {
public:
    /// The entry shown. A tile that is handed out again is given another; a tile without one shows nothing.
    const ListingItemVO& data() const { return *data_; }
    void setData(ListingItemPtr data) { data_ = std::move(data); }

    /// The screen's density factor, as read when the tile was made.
    double dpiScale() const { return dpiScale_; }

    /// The tile's place on its page, counted from 0.
    int positionIndex() const { return positionIndex_; }
    void setPositionIndex(int index) { positionIndex_ = index; }
    /// The grid's canvas, for tiles that size themselves to it.
    double containerWidth() const { return containerWidth_; }
    void setContainerWidth(double width) { containerWidth_ = width; }
    double containerHeight() const { return containerHeight_; }
    void setContainerHeight(double height) { containerHeight_ = height; }

    /// Draws the tile for its entry, place and canvas. A tile that draws itself when it is made needs none.
    virtual void initUI() {}

    /// Starts loading the tile's picture, if it lacks one. The load ends when the tile leaves the stage.
    virtual void imageLoad() {}

protected:
    /// Taps work for the tile's whole life.
    AbstractListingItemView(ListingItemPtr data, double pressedAlpha);
    /// Taps work only while the handle of `tapToOpen` is kept.
    AbstractListingItemView();

    virtual PageRequest detailsRequest() const = 0;
    /// Whether the request for the details page bubbles up from the tile.
    virtual Bubbles detailsRequestBubbles() const { return Bubbles::Yes; }
    [[nodiscard]] Subscription tapToOpen(double pressedAlpha);

    ListingItemVO& entry() { return *data_; }
    /// Holds a load under way, in place of any earlier one.
    void keepLoad(Subscription load) { load_ = std::move(load); }
    void cancelLoad() { load_.cancel(); }

private:
    ListingItemPtr data_;
    double dpiScale_;
    int positionIndex_ = 0;
    double containerWidth_ = 0;
    double containerHeight_ = 0;
    Subscription load_;
};

} // namespace korvessa
