#pragma once

#include "app/view/ListingPageView.h"

namespace korvessa {

class SportsListingFilterButton;

/// A listing of the Solara or the Parasolara Games, with a button for each and an arrow at either side.
class GamesListingPageView : public ListingPageView {
protected:
    GamesListingPageView(std::shared_ptr<AbstractListingCollectionView> grid, const QString& title);

    void willEnter() override;
    void didEnter() override;
    double dotsMargin() const override;

    /// Which Games are listed. The choice outlives the page.
    virtual bool isParasolara() const = 0;
    /// A button has been tapped, perhaps the one that is on already. `fillList` follows.
    virtual void chooseGames(bool isParasolara) = 0;
    /// Fills the grid's empty collection, and names the Games in the heading.
    virtual void fillList() = 0;
    /// Places the heading, the grid and the arrows, and returns the y of the dots.
    virtual double layOutContent() = 0;

    /// "Solara" or "Parasolara".
    QString gamesName() const;

    /// These place the grid and the arrows, and return the y of the dots.
    double layOutForPhone(double top);
    /// The measures of a tablet's layout are multiplied by `scale`. In portrait the arrows stand
    /// `arrowsLift` above the bottom of the screen.
    double layOutForTablet(double headingBottom, double scale, double arrowsLift);

    double arrowsBottom() const { return leftArrow_->bottom(); }

private:
    void layOut() final;
    void refill();
    double placeArrows(double y);

    std::shared_ptr<Bitmap> backdrop_ = std::make_shared<Bitmap>();
    std::shared_ptr<SportsListingFilterButton> solara_;
    std::shared_ptr<SportsListingFilterButton> parasolara_;
    std::shared_ptr<Sprite> leftArrow_;
    std::shared_ptr<Sprite> rightArrow_;
};

} // namespace korvessa
