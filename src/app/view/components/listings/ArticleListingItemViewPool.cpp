#include "app/view/components/listings/ArticleListingItemViewPool.h"

#include "app/view/components/listings/ArticleListingItemView.h"

#include <algorithm>

namespace korvessa {

void ArticleListingItemViewPool::initialize(int size, int growth)
{
    destroy();
    growth_ = growth;
    grow(size);
}

void ArticleListingItemViewPool::grow(int count)
{
    // The new tiles go in under the free ones, so that the tiles out stay above them all.
    for (int made = 0; made < count; ++made) {
        tiles_.insert(tiles_.begin(), std::make_shared<ArticleListingItemView>());
        ++free_;
    }
}

std::shared_ptr<ArticleListingItemView> ArticleListingItemViewPool::getArticleItem()
{
    if (free_ == 0) {
        // The grid takes every tile back before a fill, so this only keeps a tile from ever being missing.
        grow(std::max(growth_, 1));
    }
    handedOutLast_ = tiles_.at(--free_);
    return handedOutLast_;
}

void ArticleListingItemViewPool::disposeArticleItem(const AbstractListingItemView& tile)
{
    const auto found = std::find_if(tiles_.begin() + free_, tiles_.end(),
                                    [&tile](const auto& held) { return held.get() == &tile; });
    if (found != tiles_.end()) {
        std::iter_swap(found, tiles_.begin() + free_++);
    }
}

void ArticleListingItemViewPool::destroy()
{
    tiles_.clear();
    free_ = 0;
    handedOutLast_.reset();
}

} // namespace korvessa
