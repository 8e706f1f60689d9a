/*
 * Holds the bar, the grid and the dots, and fits them to a scroller that the page borrows on
 * entry. A subclass's layout calls `placeGrid` first and `placeDotsAndScroller` last. On tablets
 * the scroller stays paused.
 */
#include "app/view/ListingPageView.h"

#include "app/scroll/QNXScroller.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/listings/ListingMetrics.h"
#include "app/view/components/listings/template/AbstractListingCollectionView.h"
#include "app/view/components/subnav/SubNavigationView.h"

#include <cmath>

namespace korvessa {
namespace {

constexpr double kRoomBelowDots = 30; // dp

} // namespace

ListingPageView::ListingPageView(std::shared_ptr<AbstractListingCollectionView> grid, const QString& title)
    : SnapshotPageView(Palette::kPage),
      bar_(wrapper().add<SubNavigationView>(title)),
      paginationChiplets_(std::make_shared<ListingPaginationChiplets>()),
      grid_(std::move(grid))
{
    bar_->onStageResize();
    content_->addChild(paginationChiplets_);
    grid_->setPaginationChiplets(paginationChiplets_);
    content_->addChild(grid_);
}

void ListingPageView::willEnter()
{
    QNXScroller& scroller = *mainScroller();
    scroller.setScrollX(0);
    scroller.setScrollY(bar_->getViewportY());
    scroller.init(wrapper());
    scroller.setContent(content_);
    if (ScreenUtils::isTablet()) {
        scroller.pauseScrolling();
    }
}

QSizeF ListingPageView::phoneCanvas()
{
    return {dp(ListingMetrics::kPhoneCanvasWidth), dp(ListingMetrics::kPhoneCanvasHeight)};
}

void ListingPageView::placeGrid(QSizeF canvas, double top)
{
    grid_->setCanvas(canvas.width(), canvas.height());
    const QSizeF size = grid_->gridSize();
    // Spare height is halved: a grid 500 high in a canvas of 600 with `top` 40 lands at 90. A grid
    // higher than the canvas starts at `top`, not above it.
    grid_->moveTo(std::round((ScreenUtils::applicationWidth() - size.width()) / 2),
                  std::round(top + std::max(canvas.height() - size.height(), 0.0) / 2));
}

void ListingPageView::placeDotsAndScroller(double dotsY)
{
    const double width = ScreenUtils::applicationWidth();
    paginationChiplets_->setY(dotsY);
    centreDots();
    content_->clearGraphics();
    // The invisible strip makes the content reach below the dots, so that they can scroll clear of
    // the bottom edge. Clearing first keeps strips of earlier layouts from piling up.
    content_->fillRect({0, dotsY, width, dp(kRoomBelowDots)}, Qt::transparent);

    bar_->onStageResize();
    QNXScroller& scroller = *mainScroller();
    scroller.setScrollWidth(width);
    scroller.setScrollHeight(bar_->getViewportHeight());
    // Keeps the pause from `willEnter` on tablets; phones go on scrolling.
    scroller.update(ScreenUtils::isTablet());
}

void ListingPageView::centreDots()
{
    paginationChiplets_->centreWithin(ScreenUtils::applicationWidth() - 2 * dotsMargin());
}

void ListingPageView::turnPage(int offset)
{
    if (offset > 0) {
        grid_->prevPage();
    } else {
        grid_->nextPage();
    }
}

} // namespace korvessa
