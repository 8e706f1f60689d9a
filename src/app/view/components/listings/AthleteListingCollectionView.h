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
    /// Opens on the page that the athlete listing showed last.
    explicit AthleteListingCollectionView(std::shared_ptr<ListingItemCollection> collection)
        : TileGridView(std::move(collection))
    {
        usePageMemory(AthleteListingModel::api().currentPage);
    }

    using TileGridView::isFirstLoad;
    using TileGridView::setIsFirstLoad;

private:
    std::shared_ptr<AbstractListingItemView> tileFor(ListingItemPtr entry) const override
    {
        return std::make_shared<AthleteListingItemView>(std::move(entry));
    }
};

} // namespace korvessa
