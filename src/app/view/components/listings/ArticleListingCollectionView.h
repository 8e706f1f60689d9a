#pragma once

#include "app/controller/events/VLTEvent.h"
#include "app/model/listings/ListingModels.h"
#include "app/view/components/listings/ArticleListingItemView.h"
#include "app/view/components/listings/template/AbstractListingCollectionView.h"

namespace korvessa {

/// Four articles to a page. It raises `HIDE_PRELOADER` when a slide is ready to start.
class ArticleListingCollectionView : public AbstractListingCollectionView {
public:
    ArticleListingCollectionView()
        : AbstractListingCollectionView(ArticleListingModel::api().currentPage, QEasingCurve::InOutQuint)
    {
    }

private:
    int itemsPerPage() const override { return ArticleListingItemView::kSlots; }

    std::shared_ptr<AbstractListingItemView> makeTile(ListingItemPtr entry, int slot) const override
    {
        return std::make_shared<ArticleListingItemView>(std::move(entry), slot, canvas());
    }

    void transitionPagesDelay() override
    {
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
        AbstractListingCollectionView::transitionPagesDelay();
    }
};

} // namespace korvessa
