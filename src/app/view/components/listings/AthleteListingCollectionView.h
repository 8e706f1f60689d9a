#pragma once

#include "app/model/listings/ListingModels.h"
#include "app/view/components/listings/AthleteListingItemView.h"
#include "app/view/components/listings/template/TileGridView.h"

namespace korvessa {

class AthleteListingCollectionView : public TileGridView {
public:
    AthleteListingCollectionView() : TileGridView(AthleteListingModel::api().currentPage) {}

private:
    std::shared_ptr<AbstractListingItemView> tileFor(ListingItemPtr entry) const override
    {
        return std::make_shared<AthleteListingItemView>(std::move(entry));
    }
};

} // namespace korvessa
