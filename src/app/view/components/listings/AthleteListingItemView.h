#pragma once

#include "app/view/components/listings/template/AbstractListingItemView.h"
#include "platform/display/Bitmap.h"

namespace korvessa {

/// An athlete's head shot over name and sport. A placeholder stands in until the head shot has loaded.
class AthleteListingItemView : public AbstractListingItemView {
public:
    /// Draws the tile at once.
    explicit AthleteListingItemView(ListingItemPtr athlete);

    void initUI() override;

    void imageLoad() override;

private:
    PageRequest detailsRequest() const override;

    std::shared_ptr<Bitmap> headshot_ = add<Bitmap>();
};

} // namespace korvessa
