#pragma once

#include "app/model/listings/ListingModels.h"
#include "app/view/components/listings/AthleteListingItemView.h"
#include "app/view/components/listings/template/TileGridView.h"

namespace korvessa {

/// The athletes' grid. Head shots load only in a fill that follows `setIsFirstLoad(true)` and at the end of
/// every slide, so that a fill for a new layout keeps the placeholders, and a failed load waits for one of
/// those.
class AthleteListingCollectionView : public TileGridView {
public:
    AthleteListingCollectionView() : TileGridView(AthleteListingModel::api().currentPage) {}

    /// True when made, and cleared by every fill.
    bool isFirstLoad() const { return isFirstLoad_; }
    void setIsFirstLoad(bool isFirstLoad) { isFirstLoad_ = isFirstLoad; }

private:
    std::shared_ptr<AbstractListingItemView> tileFor(ListingItemPtr entry) const override
    {
        return std::make_shared<AthleteListingItemView>(std::move(entry));
    }

    void onFilled() override
    {
        if (std::exchange(isFirstLoad_, false)) {
            loadImages();
        }
    }

    bool isFirstLoad_ = true;
};

} // namespace korvessa
