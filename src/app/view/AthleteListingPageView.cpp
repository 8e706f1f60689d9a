/*
 * Shows the athletes whom the filter passes, under an introduction that names the date and the
 * Games. The data arrives first and gives up its filter, which `fillList` then reads at each
 * filling, so a change to the filter shows only once the list is filled again. Input is heard only
 * while the page is shown. Layout runs from the introduction down, since the height of its wrapped
 * text sets the place of what follows.
 */
#include "app/view/AthleteListingPageView.h"

#include "app/fonts/VLTTextField.h"
#include "app/model/listings/AthleteFilterModel.h"
#include "app/util/AthleteListingDateConverter.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/AthleteListingEventCalendarButton.h"
#include "app/view/components/ForwardButton.h"
#include "app/view/components/listings/AthleteListingCollectionView.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "content/local/LocalData.h"
#include "platform/display/DisplayEvents.h"

#include <algorithm>

namespace korvessa {
namespace {

using enum ApplicationStates;
using enum NavigationTransitionTypes;

// In dp.
constexpr double kSearchButtonWidth = 150;
constexpr double kTabletIntroY = 65;
constexpr double kPhoneIntroY = 60;
constexpr double kPhoneIntroWidth = 308;
constexpr double kPhoneGap = 20;
constexpr double kCalendarInset = 10;
constexpr double kArrowsIntoCalendar = 15;

} // namespace

// The date is read once, here, so later fillings of the same page repeat it. The introduction
// starts empty and gets its text in `fillList`.
AthleteListingPageView::AthleteListingPageView()
    : GamesListingPageView(
          std::make_shared<AthleteListingCollectionView>(std::make_shared<ListingItemCollection>()),
          "2012 Team Arvania Qualified Athletes"),
      dateText_(AthleteListingDateConverter::convert(Clock::now().date())),
      intro_(VLTTextField::create({}, TextFieldOptions::wrapped(dp(kPhoneIntroWidth)))),
      searchButton_(content().add<ForwardButton>()),
      calendarButton_(content().add<AthleteListingEventCalendarButton>())
{
    intro_->setCacheAsBitmap(true);
    content().addChild(intro_);
    setSearchButtonLabel("Find an Athlete");
}

void AthleteListingPageView::setSearchButtonLabel(const QString& text)
{
    searchButton_->setLabel(text, kSearchButtonWidth);
}

void AthleteListingPageView::setData(PageDataPtr data)
{
    // The filter comes last, in data that the request made for this page alone.
    filter_ = data->takeLast<std::shared_ptr<AthleteFilterModel>>();
    // The base gets the pointer by move, so the filter has to be taken out before this call.
    GamesListingPageView::setData(std::move(data));
}

void AthleteListingPageView::build()
{
    // Only a page that came by `REPLACE` offers a way back; the click handler in `didEnter`
    // answers with the matching `REPLACE_POP`.
    bar().setBackButton(transitionType() == REPLACE);
}

void AthleteListingPageView::didEnter()
{
    GamesListingPageView::didEnter();
    // The watch needs the stage, so it starts on entry and not in the constructor. It calls into
    // this page until `willLeave` resets it.
    flicks_.emplace(*stage(), [this](int offset) { turnPage(offset); });

    const auto request = [this](PageRequest page) {
        dispatch(NavigationEvent::requestPage(std::move(page)));
    };
    // Both buttons act as the finger lifts, and show no pressed look.
    whileShown(searchButton_->on(PointerEvent::RELEASE, [request] {
        request({.state = ATHLETE_SEARCH,
                 .transition = PUSH,
                 .data = PageData::of(sportsToSearch()),
                 .hasPreloader = false});
    }));
    // No data goes with this request; the container puts an empty set in its place before the page
    // is made.
    whileShown(calendarButton_->on(PointerEvent::CLICK,
                                   [request] { request({.state = EVENTS_SCHEDULE, .transition = PUSH}); }));
    whileShown(
        bar().backButton().on(PointerEvent::CLICK, [request] { request({.transition = REPLACE_POP}); }));
}

// The search page gets its own small copies, so sorting them leaves the order of the stored sports
// alone. Fields other than the three copied keep their defaults.
QList<NGB> AthleteListingPageView::sportsToSearch()
{
    QList<NGB> copies;
    for (const NGB& ngb : LocalData::api().getNGBs()) {
        // The reference is good only until the next `emplace_back`, which may move the list's
        // storage.
        NGB& copy = copies.emplace_back();
        copy.id = ngb.id;
        copy.title = ngb.title;
        copy.parasolara = ngb.parasolara;
    }
    // Titles compare by code unit, so capitals come before small letters; sports with equal titles
    // keep their stored order.
    std::ranges::stable_sort(copies, {}, &NGB::title);
    return copies;
}

bool AthleteListingPageView::isParasolara() const
{
    return filter_->parasolara;
}

void AthleteListingPageView::willLeave()
{
    flicks_.reset();
    // Back by `POP`, the page loads the head shots of its fresh list.
    athletes().setIsFirstLoad(true);
}

void AthleteListingPageView::chooseGames(bool isParasolara)
{
    // Another choice of Games passes other athletes, so the list counts as fresh here just as it
    // does on leaving.
    athletes().setIsFirstLoad(true);
    filter_->parasolara = isParasolara;
}

void AthleteListingPageView::fillList()
{
    const QString intro =
        "As of today <span class=\"helveticaMedium\">%1</span> these athletes have qualified "
        "for nomination to the 2012 Arvanian %2 team. Check back daily as Team Arvania "
        "comes together.";
    // The text is written at each filling because the name of the Games can change with the
    // filter. Its height may change too, so layout has to read `bottom()` afterwards.
    VLTTextField::setText(*intro_,
                          densityStyle("athleteListingPageTitle").markup(intro.arg(dateText_, gamesName())));

    // `select` hands back pointers, so the list needs a name that outlives the loop; a temporary
    // inside the loop's header could be gone before the first pass.
    const auto athletes = data().item<QList<LightweightAthlete>>(0);
    for (const LightweightAthlete* athlete : filter_->select(athletes)) {
        grid().data().addItem({.imageURL = athlete->imageURL,
                               .ngbTitle = athlete->ngb.title,
                               .athleteName = athlete->firstName + ' ' + athlete->lastName,
                               .ahtleteID = athlete->id});
    }
}

double AthleteListingPageView::layOutContent()
{
    // The layout for the device places the grid, so the introduction can be lined up with it only
    // afterwards.
    const double dotsY = ScreenUtils::isTablet() ? layOutTabletContent() : layOutPhoneContent();
    intro_->setX(grid().x());
    return dotsY;
}

double AthleteListingPageView::layOutPhoneContent()
{
    // Each item starts where the one above ends: at one pixel per dp, an introduction 80 high ends
    // at 140, the button starts at 160, and the grid's top lies 20 below the button.
    intro_->setY(dp(kPhoneIntroY));
    searchButton_->setY(intro_->bottom() + dp(kPhoneGap));
    const double dotsY = layOutForPhone(searchButton_->bottom() + dp(kPhoneGap));
    // The grid has its x only after `layOutForPhone`, though the button's height was needed before
    // it.
    searchButton_->setX(grid().x());
    calendarButton_->moveTo((ScreenUtils::applicationWidth() - calendarButton_->width()) / 2,
                            arrowsBottom() + dp(kPhoneGap));
    return dotsY;
}

double AthleteListingPageView::layOutTabletContent()
{
    const double width = ScreenUtils::applicationWidth();
    // The width comes before any use of `bottom()`, since a new width wraps the text anew and
    // changes its height.
    intro_->setWidth(width / 2);
    intro_->setY(dp(kTabletIntroY));
    const double dotsY = layOutForTablet(intro_->bottom(), ScreenUtils::dpiScale(),
                                         calendarButton_->height() - dp(kArrowsIntoCalendar));

    // Right edge on the grid's right edge, bottom on the introduction's: with the grid at 40 and
    // 900 wide, a button 150 wide goes to 790.
    searchButton_->moveTo(grid().x() + grid().gridSize().width() - searchButton_->width(),
                          intro_->bottom() - searchButton_->height());
    const double spareWidth = width - calendarButton_->width();
    // Portrait centres the button; landscape keeps it 10 dp from the right edge. In both, its
    // lower edge lies 10 dp below the viewport's height.
    calendarButton_->moveTo(ScreenUtils::isPortrait() ? spareWidth / 2 : spareWidth - dp(kCalendarInset),
                            bar().getViewportHeight() - calendarButton_->height() + dp(kCalendarInset));
    return dotsY;
}

double AthleteListingPageView::dotsMargin() const
{
    // In landscape the calendar button stands at the right end of the dots' line: a long row between the
    // arrows would run under it.
    const bool isBesideCalendar = ScreenUtils::currentDeviceState() == DeviceState::LandscapeTablet;
    // The margin is the button plus an inset on either side: 200 pixels wide at one pixel per dp
    // gives 220.
    return isBesideCalendar ? calendarButton_->width() + 2 * dp(kCalendarInset)
                            : GamesListingPageView::dotsMargin();
}

AthleteListingCollectionView& AthleteListingPageView::athletes() const
{
    // The cast holds because the constructor hands the base a collection view of exactly this
    // type.
    return static_cast<AthleteListingCollectionView&>(grid());
}

} // namespace korvessa
