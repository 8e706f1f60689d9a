#pragma once

#include "app/view/SnapshotPageView.h"

namespace korvessa {

class AbstractListingCollectionView;
class ListingPaginationChiplets;
class SubNavigationView;

/// A page with a bar and, below it, a paged grid and its dots, which scroll on phones only.
class ListingPageView : public SnapshotPageView {
protected:
    /// `grid` shows its own collection, which the page fills, with the page's dots.
    ListingPageView(std::shared_ptr<AbstractListingCollectionView> grid, const QString& title);

    void willEnter() override;

    /// Gives the grid its canvas, and centres it across the screen and in the `canvas` height below `top`.
    void placeGrid(QSizeF canvas, double top);
    /// The last step of a layout: places the dots, and fits the scroller to the screen and the content.
    void placeDotsAndScroller(double dotsY);
    void centreDots();
    /// The room that the dots leave on each side of the screen.
    virtual double dotsMargin() const = 0;

    /// Goes to the previous page for a stroke towards the right, +1, and to the next for -1.
    void turnPage(int offset);

    static QSizeF phoneCanvas();

    SubNavigationView& bar() const { return *bar_; }
    Sprite& content() const { return *content_; }
    AbstractListingCollectionView& grid() const { return *grid_; }

private:
    std::shared_ptr<SubNavigationView> bar_;
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<ListingPaginationChiplets> paginationChiplets_;
    std::shared_ptr<AbstractListingCollectionView> grid_;
};

} // namespace korvessa
