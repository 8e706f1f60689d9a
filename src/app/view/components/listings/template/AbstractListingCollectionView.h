#pragma once

#include "app/model/listings/ListingItemCollection.h"
#include "app/view/components/listings/ListingPaginationChiplets.h"
#include "app/view/components/listings/template/AbstractListingItemView.h"

#include <QEasingCurve>

namespace korvessa {

/// A grid that shows a collection one page at a time, and has tiles only for that page. A page change slides
/// two still pictures; it is dropped at either end of the list and while a slide runs.
class AbstractListingCollectionView : public Sprite {
public:
    /// The entries. A change shows with the next `onUpdate`.
    ListingItemCollection& data() { return data_; }
    /// The grid keeps these dots up to date; its page shows and places them.
    const std::shared_ptr<ListingPaginationChiplets>& paginationChiplets() const { return chiplets_; }

    /// Sets the area that a page of tiles may use and, unless there are no entries, fills the grid.
    void setCanvas(double width, double height);
    /// The part of the canvas that a full page takes, whatever is on show.
    virtual QSizeF gridSize() const { return canvas_; }

    /// Makes the tiles of the current page, which is cut to the number of pages, lights its dot and remembers
    /// it. An empty collection leaves the dots and the remembered page as they were.
    virtual void onUpdate();

    bool hasPrevious() const { return currentPage_ > 1; }
    bool hasNext() const { return currentPage_ < totalPages_; }
    bool isTransitioning() const { return isTransitioning_; }
    void prevPage();
    void nextPage();

protected:
    /// The grid opens on `pageMemory`, which must outlive it, and writes every page that it shows there.
    explicit AbstractListingCollectionView(int& pageMemory, QEasingCurve::Type ease = QEasingCurve::OutBack);

    /// At least 1.
    virtual int itemsPerPage() const = 0;
    /// A tile for `entry`, placed for its position on the page, counted from 0; none leaves the place empty.
    virtual std::shared_ptr<AbstractListingItemView> makeTile(ListingItemPtr entry, int slot) const = 0;
    /// Takes back a tile of the page shown before, once the grid has taken it off.
    virtual void releaseTile(const AbstractListingItemView& /*tile*/) {}
    /// Starts the slide, in a turn of its own after the pictures of both pages have been made.
    virtual void transitionPagesDelay();
    /// Ends every `onUpdate`. Here the tiles' pictures start loading at once, or when a slide under way has
    /// ended; a slide's end always loads them.
    virtual void onFilled();
    /// Has every tile on show load its picture, if it lacks one.
    void loadImages();
    int currentPage() const { return currentPage_; }
    int totalPages() const { return totalPages_; }

    QSizeF canvas() const { return canvas_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    void rememberPage() { pageMemory_ = currentPage_; }

private:
    void turnPage(int step);
    DisplayObjectPtr addSnapshot();
    void onTransitionPagesComplete();

    ListingItemCollection data_;
    int& pageMemory_;
    QEasingCurve::Type ease_;
    QSizeF canvas_{0, 0};
    int currentPage_;
    int totalPages_ = 0;
    bool isTransitioning_ = false;
    std::vector<std::shared_ptr<AbstractListingItemView>> tiles_;
    std::shared_ptr<ListingPaginationChiplets> chiplets_ = std::make_shared<ListingPaginationChiplets>();
    std::shared_ptr<Sprite> items_ = add<Sprite>();
    std::shared_ptr<Sprite> slide_ = add<Sprite>();
};

} // namespace korvessa
