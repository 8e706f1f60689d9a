/*
 * Edits a draft of the athlete filter and writes it to the shared one only when search is tapped.
 * The sports arrive with the page's data, so the drop-down is made in `build`, after the
 * constructor; the filter model has to be set before `setFilter` or a search can use it. Search
 * and back both return to the kept listing by `POP`. Layout stacks the sections in one column, or
 * in landscape on a tablet sets the options in a second column beside the form.
 */
#include "app/view/AthleteSearchPageView.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/view/components/BackButton.h"
#include "app/view/components/search/AthleteFilterButton.h"
#include "app/view/components/search/AthleteFilterSportDropdownButton.h"
#include "app/view/components/search/SearchForm.h"
#include "app/view/components/search/SportsDropdown.h"
#include "content/vo/NGB.h"
#include "platform/text/TextField.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kBackButtonX = 10;
constexpr double kTabletBackButtonY = 35;
constexpr double kPhoneSpacing = 10;
constexpr double kHeaderGap = 5;
constexpr double kTabletSectionGap = 40;
constexpr double kPhoneSectionGap = 35;

/// In dp in landscape, and in pixels in portrait.
constexpr double kTabletFormGap = 55;
/// In pixels: what a portrait tablet adds to the heights of the controls above its options.
constexpr double kPortraitGaps = 135;
/// Divided by the density.
constexpr double kColumnGap = 128;

} // namespace

AthleteSearchPageView::AthleteSearchPageView()
    : SearchPageView("Search Athletes"),
      sportHeader_(addHeader("athleteFilterDropdownTitle", "Narrow by Sport")),
      opener_(wrapper().add<AthleteFilterSportDropdownButton>()),
      optionsHeader_(addHeader("athleteFilterTitle", "Team Arvania")),
      options_(wrapper().add<Sprite>()),
      qualified_(addOption("2012 Solara Qualified Athletes", true, false)),
      solara_(addOption("All 2012 Solara Hopefuls", false, false)),
      parasolara_(addOption("All 2012 Parasolara Hopefuls", false, true))
{
    opener_->setLabel(SportsDropdown::kAllSports);
    // The drop-down is null until `build`, so the handler looks it up at the click and does not
    // capture it here.
    listen(*opener_, PointerEvent::CLICK, [this] { dropdown_->toggleIn(wrapper()); });
    // Both buttons act as the finger lifts, and show no pressed look.
    listen(backButton(), PointerEvent::RELEASE, [this] { returnToListing(); });
    listen(searchButton(), PointerEvent::RELEASE, [this] {
        *filter_ = draft_;
        // The sport and the name have to follow the copy of the draft, which replaces the whole
        // filter and never holds either of them.
        filter_->ngbID = shownSportId_;
        filter_->athleteName = searchText();
        returnToListing();
    });
}

std::shared_ptr<AthleteFilterButton> AthleteSearchPageView::addOption(const QString& label, bool qualified,
                                                                      bool parasolara)
{
    // The height is read before the new button joins, so each option starts below the last: with
    // buttons 40 high, at 0, 40 and 80.
    const double y = options_->height();
    auto option = options_->add<AthleteFilterButton>();
    option->setLabel(label);
    option->setY(y);
    listen(*option, PointerEvent::CLICK, [this, qualified, parasolara] { choose(qualified, parasolara); });
    return option;
}

void AthleteSearchPageView::build()
{
    // Item 0 is the sorted list that the listing page sends with its `PUSH`.
    dropdown_ = std::make_shared<SportsDropdown>(true, data().item<QList<NGB>>(0));
    // The capture phase also brings a tap on the row that is selected, which the drop-down does not record:
    // the search takes the sport that the button shows, whichever row that came from.
    listen(
        *dropdown_, SportsDropdown::Pick::ITEM_CLICKED,
        [this](const SportsDropdown::Pick& pick) {
            opener_->setLabel(pick.data.label);
            shownSportId_ = pick.data.id;
            dropdown_->removeFromParent();
        },
        Phase::Capture);
}

void AthleteSearchPageView::setFilter()
{
    // Going through `choose` fills the draft as well as the marks, so a search without a tap on an
    // option keeps the filter's flags.
    choose(filter_->qualified, filter_->parasolara);
    onStageResize(); // so that the picture that slides in shows the mark
}

// Changes the draft and the marks alone; the filter waits for a search. Exactly one option is
// marked for any pair of flags: when both are true, the Parasolara option wins.
void AthleteSearchPageView::choose(bool qualified, bool parasolara)
{
    draft_.qualified = qualified;
    draft_.parasolara = parasolara;
    qualified_->setSelected(qualified && !parasolara);
    solara_->setSelected(!qualified && !parasolara);
    parasolara_->setSelected(parasolara);
}

void AthleteSearchPageView::layOut()
{
    const bool isTablet = ScreenUtils::isTablet();
    backButton().moveTo(dp(kBackButtonX), dp(isTablet ? kTabletBackButtonY : kPhoneSpacing));
    const double top = backButton().bottom();
    const double x = centredColumnX();

    if (!isTablet) {
        // The form goes first, since the sport picker hangs below the search box and the options
        // below the picker's button.
        layOutForm({x, top + dp(kPhoneSpacing)}, dp(kHeaderGap));
        layOutSportPicker();
        layOutOptions({x, opener_->bottom() + dp(kPhoneSectionGap)});
    } else if (ScreenUtils::isPortrait()) {
        layOutForm({x, top + kTabletFormGap}, dp(kHeaderGap));
        layOutSportPicker();
        const double controlsHeight = searchBox().height() + sportHeader_->height() + opener_->height();
        // The place is a sum of heights, not the picker's real lower edge: with the header ending
        // at 200 and controls of 40, 30 and 45, the options start at 200 + 115 + 135 = 450.
        layOutOptions({x, header().bottom() + controlsHeight + kPortraitGaps});
    } else {
        // The two columns stand half a pitch to either side of the single column's x: 400 wide at
        // a density of 2, the pitch is 400 + 64 = 464, so they move 232 left and right.
        const double columnPitch = SearchForm::columnWidth() + kColumnGap / ScreenUtils::dpiScale();
        layOutForm({x - columnPitch / 2, top + dp(kTabletFormGap)}, dp(kHeaderGap));
        layOutSportPicker();
        // `layOutForm` has just placed the header, so the two columns start level.
        layOutOptions({x + columnPitch / 2, header().y()});
    }
    coverBelowBackdrop();
}

void AthleteSearchPageView::layOutSportPicker()
{
    const double gap = dp(ScreenUtils::isTablet() ? kTabletSectionGap : kPhoneSectionGap);
    sportHeader_->moveTo(searchBox().x(), searchBox().bottom() + gap);
    opener_->moveTo(searchBox().x(), sportHeader_->bottom() + dp(kHeaderGap));
    // Centred under its button: a list 300 wide below a button 200 wide starts 50 to the left of
    // it.
    dropdown_->moveTo(opener_->x() + (opener_->width() - dropdown_->dropDownListWidth()) / 2,
                      opener_->bottom());
    const double screenHeight = ScreenUtils::applicationHeight();
    if (dropdown_->y() + dropdown_->getHeight() > screenHeight) {
        dropdown_->setListViewportHeight(screenHeight - dropdown_->y());
    } else {
        dropdown_->resetHeight();
    }
}

void AthleteSearchPageView::layOutOptions(QPointF topLeft)
{
    optionsHeader_->moveTo(topLeft);
    options_->moveTo(topLeft.x(), optionsHeader_->bottom() + dp(kHeaderGap));
}

void AthleteSearchPageView::willLeave()
{
    SearchPageView::willLeave();
    // The drop-down hangs in the wrapper only while open, so one left open has to be taken out
    // here.
    dropdown_->removeFromParent();
}

void AthleteSearchPageView::returnToListing()
{
    // `POP` brings back the listing object that was kept, so the request needs neither state nor
    // data.
    dispatch(
        NavigationEvent::requestPage({.transition = NavigationTransitionTypes::POP, .hasPreloader = false}));
}

} // namespace korvessa
