#pragma once

#include "app/controller/events/VLTEvent.h"
#include "app/model/listings/ListingModels.h"
#include "app/view/components/listings/ArticleListingItemView.h"
#include "app/view/components/listings/ArticleListingItemViewPool.h"
#include "app/view/components/listings/template/AbstractListingCollectionView.h"

namespace korvessa {

/// Four articles to a page, on four tiles that it makes once and shows again in every fill. It raises
/// `HIDE_PRELOADER` when a slide is ready to start.
class ArticleListingCollectionView : public AbstractListingCollectionView {
public:
    /// Opens on the page that the article listing showed last, and slides with a strong ease-in-out.
    explicit ArticleListingCollectionView(std::shared_ptr<ListingItemCollection> collection)
        : AbstractListingCollectionView(std::move(collection))
    {
        articlePool_->initialize(limit(), 0);
        usePageMemory(ArticleListingModel::api().currentPage);
        setEasingType(QEasingCurve::InOutQuint);
    }

    /// The tiles on one page.
    static constexpr int limit() { return ArticleListingItemView::kSlots; }

    using AbstractListingCollectionView::isFirstLoad;
    using AbstractListingCollectionView::setIsFirstLoad;

    /// Lets go of the tiles and the entries: the grid shows nothing more.
    void destroy() override
    {
        data().clearCollection();
        articlePool_->destroy();
    }

private:
    int itemsPerPage() const override { return limit(); }

    std::shared_ptr<AbstractListingItemView> makeTile(ListingItemPtr entry, int slot) const override
    {
        auto tile = articlePool_->getArticleItem();
        tile->setData(std::move(entry));
        tile->setPositionIndex(slot);
        tile->setContainerHeight(canvas().height());
        tile->setContainerWidth(canvas().width());
        tile->initUI();
        return tile;
    }

    void releaseTile(const AbstractListingItemView& tile) override { articlePool_->disposeArticleItem(tile); }

    void transitionPagesDelay() override
    {
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
        AbstractListingCollectionView::transitionPagesDelay();
    }

    std::shared_ptr<ArticleListingItemViewPool> articlePool_ = std::make_shared<ArticleListingItemViewPool>();
};

} // namespace korvessa
