#pragma once

#include "app/model/listings/ListingItemCollection.h"
#include "app/view/components/listings/ListingPaginationChiplets.h"
#include "app/view/components/listings/template/AbstractListingItemView.h"
#include "platform/motion/Clock.h"

#include <QEasingCurve>

namespace korvessa {

/// A grid that shows a collection one page at a time, and has tiles only for that page. A page change slides
/// two still pictures; it is dropped at either end of the list and while a slide runs.
class AbstractListingCollectionView : public Sprite {
public:
    /// The entries: the page's own collection, so that a refill shows with the next `onUpdate`.
    ListingItemCollection& data() const { return *data_; }
    void setData(std::shared_ptr<ListingItemCollection> collection) { data_ = std::move(collection); }

    /// The area that one page of tiles may use. Setting these lays nothing out; `setCanvas` does.
    double canvasWidth() const { return canvas_.width(); }
    void setCanvasWidth(double width) { canvas_.setWidth(width); }
    double canvasHeight() const { return canvas_.height(); }
    void setCanvasHeight(double height) { canvas_.setHeight(height); }

    /// The screen's density factor, as read when the grid was made.
    double dpiScale() const { return dpiScale_; }
    void setDpiScale(double scale) { dpiScale_ = scale; }

    /// The page's dots, which the grid keeps up to date and the page shows and places. The grid makes none:
    /// without them it lights none.
    const std::shared_ptr<ListingPaginationChiplets>& paginationChiplets() const { return chiplets_; }
    void setPaginationChiplets(std::shared_ptr<ListingPaginationChiplets> dots)
    {
        chiplets_ = std::move(dots);
    }

    /// Sets the area that a page of tiles may use and, unless there are no entries, fills the grid.
    void setCanvas(double width, double height);
    /// The part of the canvas that a full page takes, whatever is on show.
    virtual QSizeF gridSize() const { return canvas_; }

    /// Makes the tiles of the current page, which is cut to the number of pages, lights its dot and remembers
    /// it. An empty collection leaves the dots and the remembered page as they were.
    virtual void onUpdate();

    /// Only a filled grid has pages on either side: neither before its first fill nor after `clearPages`.
    bool hasPrevious() const { return currentPage_ > 1 && currentPage_ <= totalPages_; }
    bool hasNext() const { return currentPage_ < totalPages_; }
    /// True from the start of a page change to the end of its slide.
    bool isTransitioning() const { return isTransitioning_; }
    void setIsTransitioning(bool isTransitioning) { isTransitioning_ = isTransitioning; }
    void prevPage();
    void nextPage();

    /// Lets go of what the grid holds. Nothing here.
    virtual void destroy() {}

protected:
    /// The grid shows `collection`, and slides with a back ease-out.
    explicit AbstractListingCollectionView(std::shared_ptr<ListingItemCollection> collection);

    /// The grid opens on `pageMemory`, which must outlive it, and writes every page that it shows there.
    void usePageMemory(int& pageMemory);
    /// Replaces the easing of the slide.
    void setEasingType(QEasingCurve::Type ease) { ease_ = ease; }

    /// At least 1.
    virtual int itemsPerPage() const = 0;
    /// A tile for `entry`, placed for its position on the page, counted from 0; none leaves the place empty.
    virtual std::shared_ptr<AbstractListingItemView> makeTile(ListingItemPtr entry, int slot) const = 0;
    /// Takes back a tile of the page shown before, once the grid has taken it off.
    virtual void releaseTile(const AbstractListingItemView& /*tile*/) {}

    // The three steps of a slide, once the pictures of both pages have been made.
    /// Waits the transition-in delay, in a turn of its own.
    virtual void transitionPages();
    /// Starts the slide.
    virtual void transitionPagesDelay();
    /// Puts the live tiles back, and has them load their pictures.
    virtual void onTransitionPagesComplete();

    /// The next fill has its tiles load their pictures. True when made, and cleared by every fill; so a fill
    /// for a new layout keeps the pictures that are missing until the next slide's end.
    bool isFirstLoad() const { return isFirstLoad_; }
    void setIsFirstLoad(bool isFirstLoad) { isFirstLoad_ = isFirstLoad; }
    /// Has every tile on show load its picture, if it lacks one.
    void loadImages();
    /// Takes the tiles off and back and forgets the number of pages, so that until the next fill the grid
    /// shows no tile and has no page on either side. The current page stays, for that fill.
    void clearPages();
    int currentPage() const { return currentPage_; }
    int totalPages() const { return totalPages_; }

    QSizeF canvas() const { return canvas_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    void rememberPage();

private:
    void turnPage(int step);
    void takeTilesBack();
    DisplayObjectPtr addSnapshot();

    std::shared_ptr<ListingItemCollection> data_;
    int* pageMemory_ = nullptr;
    QEasingCurve::Type ease_ = QEasingCurve::OutBack;
    QSizeF canvas_{0, 0};
    double dpiScale_;
    int currentPage_ = 1;
    int totalPages_ = 0;
    bool isTransitioning_ = false;
    bool isFirstLoad_ = true;
    Duration transitionInDelay_{0};
    std::vector<std::shared_ptr<AbstractListingItemView>> tiles_;
    std::shared_ptr<ListingPaginationChiplets> chiplets_;
    std::shared_ptr<Sprite> items_ = add<Sprite>();
    std::shared_ptr<Sprite> slide_ = std::make_shared<Sprite>();
};

} // namespace korvessa
