#pragma once

#include "app/model/listings/ListingModels.h"
#include "app/view/components/listings/SportsListingItemView.h"
#include "app/view/components/listings/template/TileGridView.h"

namespace korvessa {

class SportsListingCollectionView : public TileGridView {
public:
    /// Opens on the page that the sports listing showed last.
    explicit SportsListingCollectionView(std::shared_ptr<ListingItemCollection> collection)
        : TileGridView(std::move(collection))
    {
        usePageMemory(SportsListingModel::api().currentPage);
    }

    /// Games without sports show no dots, and put the listing back on its first page.
    void onUpdate() override
    {
        TileGridView::onUpdate();
        if (data().isEmpty()) {
            setCurrentPage(1);
            if (paginationChiplets()) {
                paginationChiplets()->update(0, 1);
            }
            rememberPage();
        }
    }

private:
    std::shared_ptr<AbstractListingItemView> tileFor(ListingItemPtr entry) const override
    {
        return std::make_shared<SportsListingItemView>(std::move(entry));
    }
};

} // namespace korvessa
