/*
 * Lists one of two sets of games at a time, with the subclass deciding which set and supplying its
 * items. On entry and on a button tap, `refill` syncs the buttons with `isParasolara`, empties the
 * grid's collection and has `fillList` fill it. Layout runs through the subclass's
 * `layOutContent`, which can use the phone or tablet helper here; the y that it returns places the
 * dots. `placeArrows` serves both helpers.
 */
#include "app/view/GamesListingPageView.h"

#include "app/image/BackgroundImage.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/listings/SportsListingFilterButton.h"
#include "app/view/components/listings/template/AbstractListingCollectionView.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

/// The room around a tablet's grid.
struct Margins {
    double side;
    double top;
    double bottom;
};

constexpr Margins kPortraitMargins{27, 25, 64};
constexpr Margins kLandscapeMargins{63, 18, 35};
/// In landscape the arrows stand level with the middle of the pictures rather than of the whole tiles.
constexpr double kCaptionAllowance = 36.5;
constexpr double kRoomBelowLandscapeDots = 15;

constexpr double kButtonGap = 7;      // dp
constexpr double kPhoneArrowGap = 10; // pixels

// Both arrows share one artwork: a `direction` of -1 gives a negative x scale, which mirrors it,
// so that it extends to the left of its own x.
std::shared_ptr<Sprite> addArrow(Sprite& parent, const QString& name, double direction)
{
    auto arrow = parent.add<Sprite>();
    arrow->setName(name);
    arrow->add<Artwork>("PaginationArrow");
    arrow->setScale(dp(direction), dp(1));
    arrow->setCacheAsBitmap(true);
    return arrow;
}

} // namespace

GamesListingPageView::GamesListingPageView(std::shared_ptr<AbstractListingCollectionView> grid,
                                           const QString& title)
    : ListingPageView(std::move(grid), title),
      solara_(
          wrapper().add<SportsListingFilterButton>("Solara", false, SportsListingFilterButton::State::On)),
      parasolara_(wrapper().add<SportsListingFilterButton>("Parasolara", true,
                                                           SportsListingFilterButton::State::Off)),
      leftArrow_(addArrow(content(), "previousPage", 1)),
      rightArrow_(addArrow(content(), "nextPage", -1))
{
    // Index 0 puts the backdrop behind the dots and the grid, which the base constructor has
    // already added.
    content().addChildAt(backdrop_, 0);
}

void GamesListingPageView::willEnter()
{
    ListingPageView::willEnter();
    refill();
    // The layout that follows fills the grid only if there is something to show.
    if (grid().data().isEmpty()) {
        grid().onUpdate();
    }
}

void GamesListingPageView::didEnter()
{
    // The arrows turn as the finger lifts, and show no pressed look.
    whileShown(leftArrow_->on(PointerEvent::RELEASE, [this] { grid().prevPage(); }));
    whileShown(rightArrow_->on(PointerEvent::RELEASE, [this] { grid().nextPage(); }));
    for (const auto& button : {solara_, parasolara_}) {
        // `tapped` refers to the button itself, which the page owns; the loop's `button` is gone
        // by the time of a tap. `chooseGames` must come first, because `refill` reads the choice
        // back through `isParasolara`. The dots are centred here because this path does not go
        // through `layOut`.
        whileShown(button->on(PointerEvent::CLICK, [this, &tapped = *button] {
            chooseGames(tapped.isParasolara());
            refill();
            grid().onUpdate();
            centreDots();
        }));
    }
}

// Changes the data and the buttons only; the callers see to the grid's update. The collection is
// cleared first because `fillList` expects it empty.
void GamesListingPageView::refill()
{
    using enum SportsListingFilterButton::State;
    solara_->setState(isParasolara() ? Off : On);
    parasolara_->setState(isParasolara() ? On : Off);
    grid().data().clearCollection();
    fillList();
}

QString GamesListingPageView::gamesName() const
{
    return (isParasolara() ? parasolara_ : solara_)->filterName();
}

double GamesListingPageView::dotsMargin() const
{
    // Keeps the dots between the arrows: on a screen 800 wide with arrows of 50, they are centred
    // within 700.
    return leftArrow_->width();
}

void GamesListingPageView::layOut()
{
    // Scaling the picture is needed only when the screen's size has changed; other layouts keep
    // the bitmap.
    if (backdrop_->image().size() != ScreenUtils::applicationSize()) {
        backdrop_->setImage(BackgroundImage(Artwork::image("SubPageBackgroundGradiant", 1)).getBitmapData());
    }

    // Centres the two buttons as one group: widths of 100 and 120 with a gap of 10 make 230, so on
    // a screen 800 wide the first starts at 285.
    const double buttonsWidth = solara_->width() + dp(kButtonGap) + parasolara_->width();
    solara_->moveTo((ScreenUtils::applicationWidth() - buttonsWidth) / 2, bar().getViewportY());
    parasolara_->moveTo(solara_->right() + dp(kButtonGap), solara_->y());

    placeDotsAndScroller(layOutContent());
}

double GamesListingPageView::layOutForPhone(double top)
{
    // The grid must be placed first, since the arrows hang below its final position and size.
    placeGrid(phoneCanvas(), top);
    return placeArrows(grid().y() + grid().gridSize().height() + kPhoneArrowGap);
}

double GamesListingPageView::layOutForTablet(double headingBottom, double scale, double arrowsLift)
{
    const Margins margins = ScreenUtils::isPortrait() ? kPortraitMargins : kLandscapeMargins;
    const double belowBar = ScreenUtils::applicationHeight() - bar().displayHeight();
    // In portrait at scale 1, a heading that ends at 100 puts the top at 125; with 1000 below the
    // bar the canvas is 1000 - 125 - 64 = 811 high, and on a screen 768 wide it is 714 wide.
    const double top = headingBottom + margins.top * scale;
    const QSizeF canvas(ScreenUtils::applicationWidth() - 2 * margins.side * scale,
                        belowBar - top - margins.bottom * scale);
    placeGrid(canvas, top);

    // In portrait the dots share the arrows' row, so the arrows' middle is the result. In
    // landscape the arrows stand beside the grid, and the dots get their own place near the
    // bottom.
    if (ScreenUtils::isPortrait()) {
        return placeArrows(belowBar - leftArrow_->height() - arrowsLift);
    }
    placeArrows(top + (canvas.height() - leftArrow_->height()) / 2 - kCaptionAllowance * scale);
    return bar().getViewportHeight() - ListingPaginationChiplets::dotSize() - kRoomBelowLandscapeDots * scale;
}

/// Returns the y of the arrows' middle.
double GamesListingPageView::placeArrows(double y)
{
    leftArrow_->moveTo(0, y);
    // The mirrored arrow is drawn leftwards from its x, so the screen's right edge is the right
    // place for it.
    rightArrow_->moveTo(ScreenUtils::applicationWidth(), y);
    return y + leftArrow_->height() / 2;
}

} // namespace korvessa
