#pragma once

#include "app/view/components/listings/template/AbstractListingItemView.h"

namespace korvessa {

/// A sport's pictogram on a square, over its name. A sport without a pictogram has the bare square.
class SportsListingItemView : public AbstractListingItemView {
public:
    /// Draws the tile at once.
    explicit SportsListingItemView(ListingItemPtr sport);

    void initUI() override;

private:
    PageRequest detailsRequest() const override;
    /// The page's mediator hears the request on its way down.
    Bubbles detailsRequestBubbles() const override { return Bubbles::No; }
};

} // namespace korvessa
