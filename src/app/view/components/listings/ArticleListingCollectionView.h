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
        restore();
        usePageMemory(ArticleListingModel::api().currentPage);
        setEasingType(QEasingCurve::InOutQuint);
    }

    /// The tiles on one page.
    static constexpr int limit() { return ArticleListingItemView::kSlots; }

    using AbstractListingCollectionView::isFirstLoad;
    using AbstractListingCollectionView::setIsFirstLoad;

    /// Lets go of the tiles and the entries: the grid shows nothing more, has no page on either side until it
    /// is filled again, and a fill makes no tiles until `restore`.
    void destroy() override
    {
        data().clearCollection();
        clearPages();
        if (articlePool_) {
            articlePool_->destroy();
            articlePool_.reset();
        }
    }

    /// Makes the grid's tiles again after `destroy`, for a page that comes back to the screen. A grid that
    /// has its tiles keeps them.
    void restore()
    {
        if (!articlePool_) {
            articlePool_ = std::make_shared<ArticleListingItemViewPool>();
            articlePool_->initialize(limit(), 0);
        }
    }

private:
    int itemsPerPage() const override { return limit(); }

    std::shared_ptr<AbstractListingItemView> makeTile(ListingItemPtr entry, int slot) const override
    {
        auto tile = articlePool_ ? articlePool_->getArticleItem() : nullptr;
        if (!tile) {
            return nullptr;
        }
        tile->setData(std::move(entry));
        tile->setPositionIndex(slot);
        tile->setContainerHeight(canvas().height());
        tile->setContainerWidth(canvas().width());
        tile->initUI();
        return tile;
    }

    void releaseTile(const AbstractListingItemView& tile) override
    {
        if (articlePool_) {
            articlePool_->disposeArticleItem(tile);
        }
    }

    void transitionPagesDelay() override
    {
        dispatch(VLTEvent(VLTEvent::HIDE_PRELOADER));
        AbstractListingCollectionView::transitionPagesDelay();
    }

    std::shared_ptr<ArticleListingItemViewPool> articlePool_;
};

} // namespace korvessa
