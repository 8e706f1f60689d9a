#pragma once

#include <memory>
#include <vector>

namespace korvessa {

class AbstractListingItemView;
class ArticleListingItemView;

/// The article tiles of one grid, made once and handed out again for every fill. The free tiles lie at the
/// bottom of the stack, and the topmost of them goes out first.
class ArticleListingItemViewPool {
public:
    /// Makes `size` tiles without an entry, all free. When all are out, a request first makes `growth` more.
    void initialize(int size, int growth);

    /// The topmost free tile, never none: when every tile is out it makes one, even with a growth of 0.
    std::shared_ptr<ArticleListingItemView> getArticleItem();
    /// Puts a tile of this pool back as the topmost free one. Any other tile, or a free one, is ignored.
    void disposeArticleItem(const AbstractListingItemView& tile);

    /// Lets go of every tile.
    void destroy();

private:
    void grow(int count);

    std::vector<std::shared_ptr<ArticleListingItemView>> tiles_;
    int free_ = 0;
    int growth_ = 0;
    std::shared_ptr<ArticleListingItemView> handedOutLast_;
};

} // namespace korvessa
