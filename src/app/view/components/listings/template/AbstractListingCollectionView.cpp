/*
 * Shows a collection page by page. onUpdate() turns the current page number into tiles, and
 * prevPage() and nextPage() change that number through turnPage(), which takes a picture of the
 * old page, refills the grid and takes one of the new. While the pictures slide, the live tiles
 * are off the display; onTransitionPagesComplete() puts them back and only then starts their image
 * loads. The isTransitioning_ flag spans all of this, so an override of a slide step must still
 * lead to that last method.
 */
#include "app/view/components/listings/template/AbstractListingCollectionView.h"

#include "app/util/ScreenUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/motion/Tween.h"

namespace korvessa {
namespace {

constexpr Duration kStillTime = 200ms;
constexpr Duration kSlideTime = 1300ms;

} // namespace

AbstractListingCollectionView::AbstractListingCollectionView(
    std::shared_ptr<ListingItemCollection> collection)
    : data_(std::move(collection)), dpiScale_(ScreenUtils::dpiScale())
{
}

void AbstractListingCollectionView::usePageMemory(int& pageMemory)
{
    pageMemory_ = &pageMemory;
    currentPage_ = pageMemory;
}

void AbstractListingCollectionView::rememberPage()
{
    if (pageMemory_) {
        *pageMemory_ = currentPage_;
    }
}

void AbstractListingCollectionView::setCanvas(double width, double height)
{
    canvas_ = {width, height};
    // Filling from an empty collection would set the page to 0 and use up the first-load flag, so
    // the page to open on would be lost and the first real fill would load no pictures.
    if (!data_->isEmpty()) {
        onUpdate();
    }
}

void AbstractListingCollectionView::onUpdate()
{
    const int perPage = itemsPerPage();
    // Rounds up: 13 entries at 6 a page give (13 + 5) / 6 = 3 pages, and page 3 starts at entry 12
    // and holds that one alone.
    totalPages_ = (data_->count() + perPage - 1) / perPage;
    // An empty list thus leaves page 0, on which neither way leads anywhere.
    if (currentPage_ > totalPages_) {
        currentPage_ = totalPages_;
    } else if (currentPage_ < 1) {
        currentPage_ = 1;
    }

    takeTilesBack();
    const int first = (currentPage_ - 1) * perPage;
    // On page 0 `first` is negative, so the start is held at 0 and the loop does not run.
    for (int index = std::max(first, 0); index < std::min(first + perPage, data_->count()); ++index) {
        if (auto tile = makeTile(data_->getItem(index), index - first)) {
            items_->addChild(tiles_.emplace_back(std::move(tile)));
        }
    }

    // Empty places take a swipe as tiles do.
    clearGraphics();
    fillRect({{}, gridSize()}, Qt::transparent);

    if (!data_->isEmpty()) {
        if (chiplets_) {
            chiplets_->update(totalPages_, currentPage_);
        }
        rememberPage();
    }
    // Only a fill that finds the flag set loads pictures here; after a page change they wait for
    // the end of the slide.
    if (std::exchange(isFirstLoad_, false)) {
        loadImages();
    }
}

void AbstractListingCollectionView::takeTilesBack()
{
    items_->removeChildren();
    // The list is emptied before the first tile is released, so releaseTile() runs when the grid
    // no longer holds the tiles.
    for (const auto& tile : std::exchange(tiles_, {})) {
        releaseTile(*tile);
    }
}

void AbstractListingCollectionView::clearPages()
{
    takeTilesBack();
    totalPages_ = 0;
}

void AbstractListingCollectionView::prevPage()
{
    if (hasPrevious()) {
        turnPage(-1);
    }
}

void AbstractListingCollectionView::nextPage()
{
    if (hasNext()) {
        turnPage(+1);
    }
}

void AbstractListingCollectionView::turnPage(int step)
{
    if (std::exchange(isTransitioning_, true)) {
        return;
    }
    // The old page must be drawn before onUpdate() takes its tiles away.
    const DisplayObjectPtr outgoing = addSnapshot();
    addChild(slide_);
    items_->removeFromParent();
    currentPage_ += step;
    onUpdate();

    // The grid is centred, so this puts the incoming page just beyond the edge of the screen.
    const DisplayObjectPtr incoming = addSnapshot();
    const double margin = (ScreenUtils::applicationWidth() - incoming->width()) / 2;
    // On a screen 400 wide with pages 300 wide the margin is 50, so the next page waits at 350
    // from the grid's left edge, and a previous one at -350.
    incoming->setX(step > 0 ? outgoing->width() + margin : -(incoming->width() + margin));
    transitionPages();
}

void AbstractListingCollectionView::transitionPages()
{
    own(Clock::after(transitionInDelay_, [this] { transitionPagesDelay(); }));
}

DisplayObjectPtr AbstractListingCollectionView::addSnapshot()
{
    // Measured from the origin: the only tile of a last page need not lie there.
    const QRectF area = items_->bounds();
    return slide_->add<Bitmap>(drawToBitmap(*items_, {area.right(), area.bottom()}));
}

void AbstractListingCollectionView::transitionPagesDelay()
{
    // The incoming picture was added last. Moving the whole strip by minus its x brings it to 0,
    // where the live tiles will lie.
    const DisplayObject& incoming = *slide_->children().back();
    own(tween(*slide_, kSlideTime,
              {.x = -incoming.x(), .delay = kStillTime, .ease = ease_, .onComplete = [this] {
                   onTransitionPagesComplete();
               }}));
}

void AbstractListingCollectionView::onTransitionPagesComplete()
{
    addChild(items_);
    slide_->removeFromParent();
    slide_->removeChildren();
    // The next slide places its pictures relative to this strip, so it has to start from 0 again.
    slide_->setX(0);
    isTransitioning_ = false;
    // Tiles without a picture load nothing.
    loadImages();
}

void AbstractListingCollectionView::loadImages()
{
    for (const auto& tile : tiles_) {
        tile->imageLoad();
    }
}

} // namespace korvessa
