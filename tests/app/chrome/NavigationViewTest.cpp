/*
 * Drives the main menu by taps, waits and keys, and checks what it shows and what it sends to the
 * bus. The tests play the rest of the application: they announce that a page has arrived, while
 * page requests end up in `requests` and are not carried out. Since nothing answers a request, a
 * test that depends on the current page has to announce it with arriveAt().
 */
#include "app/chrome/ChromeDriver.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/model/LandingPageModel.h"
#include "app/model/TransitionStatus.h"
#include "app/view/components/mainnav/MainNavButtonDivider.h"
#include "app/view/components/mainnav/MenuLabelTab.h"
#include "app/view/components/mainnav/NavigationViewMediator.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "content/net/facades/GATrackingEvent.h"

#include <QUrl>

#include <set>

namespace korvessa {
namespace {

using enum ApplicationStates;
using enum NavigationTransitionTypes;

// A menu on a stage of its own, with a landing model of two days, so that a test can move it to
// the earlier one. The model is mapped before the view is shown, so it is in place when the
// mediator arrives.
class Menu : public ChromeDriver {
public:
    explicit Menu(const QString& device = "tablet") : ChromeDriver(device)
    {
        LandingDays days;
        days.add({.date = "Wed Jun 20 2012"});
        days.add({.date = "Thu Jun 21 2012"});
        landing->setCollection(days);
        landing->setCurrentDate(testMoment().date());
        context.injector().mapValue<ILandingPageModel>(landing);
        show<NavigationView, NavigationViewMediator>();
    }

    // Reports a page as ready, as if a request had been carried out. It adds nothing to
    // `requests`, which records another type of event.
    void arriveAt(ApplicationStates state, NavigationTransitionTypes transition = REPLACE_ALL)
    {
        context.bus().dispatch(NavigationEvent(NavigationEvent::REQUESTED_PAGE_READY, {state, transition}));
    }

    // Call it with the drawer closed, since the MENU tab also closes an open one. The wait gives
    // the rows time to come within reach of a tap.
    void open()
    {
        tap("MENU");
        wait(200ms);
    }

    std::shared_ptr<LandingPageModel> landing = std::make_shared<LandingPageModel>();
};

// One menu serves all rows, so each pass also relies on the drawer having closed properly in the
// pass before.
TEST(MainMenu, ARowAsksForItsPageOnceTheDrawerHasClosed)
{
    Menu menu("phone");
    const QRectF label = menu.placeOf("MENU");
    for (const auto& [row, state, hasPreloader] : std::vector<std::tuple<QString, ApplicationStates, bool>>{
             {"LATEST NEWS", MY_TEAM_ARVANIA, true},
             {"SPORTS", SPORTS_LISTING, true},
             {"2012 TEAM ARVANIA", ATHLETES_LISTING, true},
             {"EVENT SCHEDULE", EVENTS_SCHEDULE, true},
             {"TEAM ARVANIA SHOP", TEAM_ARVANIA_SHOP, false},
             {"SETTINGS", SETTINGS, false},
             {"TODAY'S FEATURE", LANDING, true},
         }) {
        SCOPED_TRACE(qPrintable(row));
        menu.requests.clear();
        menu.open();
        menu.tap(row);
        // Pins the delay to the millisecond: nothing has been sent after 299 ms, and exactly one
        // request is there after 300 ms.
        menu.wait(299ms);
        EXPECT_TRUE(menu.requests.empty());
        menu.wait(1ms);
        ASSERT_EQ(menu.requests.size(), 1);
        EXPECT_EQ(menu.requests[0].state, state);
        EXPECT_EQ(menu.requests[0].transition, REPLACE_ALL);
        EXPECT_EQ(menu.requests[0].hasPreloader, hasPreloader);
        EXPECT_FALSE(menu.shows(row));
        EXPECT_EQ(menu.placeOf("MENU"), label);
    }
}

TEST(MainMenu, ThePageOnShowIsNotAskedForAgainUnlessItIsAnEarlierDay)
{
    Menu menu;
    menu.arriveAt(SETTINGS);
    menu.open();
    menu.tap("SETTINGS");
    menu.wait(1s);
    menu.arriveAt(LANDING);
    menu.clock().setNow({{2026, 12, 1}, {12, 0}}); // the last configured day stands for today
    menu.tap("TeamArvaniaLogo");
    menu.wait(1s);
    // The list is not cleared in between, so this covers both the SETTINGS row on the settings
    // page and the logo on the landing page.
    EXPECT_TRUE(menu.requests.empty());
    EXPECT_FALSE(menu.shows("SETTINGS"));

    // The page stays the same and only its day changes, which is enough for the logo to ask for it
    // again.
    menu.landing->setCurrentDate({2012, 6, 20});
    menu.tap("TeamArvaniaLogo");
    menu.tap("MENU");
    menu.wait(1s);
    ASSERT_EQ(menu.requests.size(), 1);
    EXPECT_EQ(menu.requests[0].state, LANDING);
}

TEST(MainMenu, TheTabClosesAgainWhileTheLogosRequestWaitsForTheClosingToEnd)
{
    Menu menu;
    // A tap on MENU 150 ms after the logo leaves the rows hidden, and one after 250 ms brings them
    // up. Either way the landing page is asked for once.
    for (const auto& [pause, opens] : std::vector<std::pair<Duration, bool>>{{150ms, false}, {250ms, true}}) {
        SCOPED_TRACE(pause.count());
        menu.requests.clear();
        // Needed in each pass: with the landing page on show the logo would ask for nothing.
        menu.arriveAt(SETTINGS);
        menu.tap("TeamArvaniaLogo");
        menu.wait(pause);
        menu.tap("MENU");
        menu.wait(300ms);
        EXPECT_EQ(menu.shows("SETTINGS"), opens);
        ASSERT_EQ(menu.requests.size(), 1);
        EXPECT_EQ(menu.requests[0].state, LANDING);
        menu.tap("MENU");
        menu.wait(1s);
    }
}

TEST(MainMenu, EveryRowButTheLastTwoHasADividerOfItsOwn)
{
    Menu menu;
    menu.open();
    // A set holds each parent once, so seven dividers spread over six rows would give 6 and fail.
    std::set<const DisplayObject*> rows;
    for (const MainNavButtonDivider* divider : menu.findAll<MainNavButtonDivider>()) {
        rows.insert(divider->parent());
        EXPECT_DOUBLE_EQ(divider->stageBounds().bottom(), divider->parent()->stageBounds().bottom());
    }
    EXPECT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.count(menu.find("SETTINGS")->parent()), 0);
}

TEST(MainMenu, DonateAndQuitActAtOnceAndATouchBesideTheDrawerOnlyClosesIt)
{
    Menu menu;
    // One list for three types of event also checks their order. There is no wait between the taps
    // and the comparison, so an action held back until the drawer closes would fail.
    QStringList heard;
    EventDispatcher& bus = menu.context.bus();
    menu.listen(bus, GATrackingEvent::TRACK, [&](const GATrackingEvent& event) { heard << event.path; });
    // Only the path is compared; the host and the query are dropped.
    menu.listen(bus, WebViewEvent::LOAD_WEB_VIEW,
                [&](const WebViewEvent& event) { heard << QUrl(event.path).path(); });
    menu.listen(bus, NavigationEvent::EXIT, [&] { heard << "exit"; });

    menu.open();
    menu.tap("DONATE");
    menu.tap("QUIT APPLICATION");
    EXPECT_EQ(heard, (QStringList{"DONATE|CLICKED", "/korvessa/site/SPageServer", "exit"}));
    menu.wait(1s);

    menu.open();
    // A point on the stage outside the drawer. The checks below want the rows gone and no page
    // asked for, through the whole test.
    menu.tap(QPointF(100, 500));
    menu.wait(1s);
    EXPECT_FALSE(menu.shows("DONATE"));
    EXPECT_TRUE(menu.requests.empty());
}

TEST(MainMenu, TheBackKeyAsksForThePreviousPage)
{
    Menu menu;
    // No page has been announced yet, so the key is left unhandled.
    EXPECT_FALSE(menu.stage().pressKey(Key::Back));

    // An empty `goesBackBy` means that the menu must leave the key to others.
    struct Case {
        ApplicationStates state;
        NavigationTransitionTypes cameBy;
        std::optional<NavigationTransitionTypes> goesBackBy;
        bool showsMenu;
    };
    // The way back depends on the page as well as on how it was reached: two pages here are
    // entered by POP, yet one is left by POP and the other by REPLACE_POP. Pages without the tab
    // still react to the key.
    for (const Case& each : std::vector<Case>{
             {LANDING, REPLACE, std::nullopt, true},
             {SETTINGS, REPLACE_ALL, REPLACE_POP, true},
             {ARTICLE_DETAILS, REPLACE, REPLACE_POP, false},
             {TWITTER_AUTH, PUSH, POP, false},
             {TWITTER_DETAILS, POP, POP, false},
             {FACEBOOK_DETAILS, POP, REPLACE_POP, false},
             {SPORTS_LISTING, REPLACE_POP, REPLACE_POP, true},
         }) {
        SCOPED_TRACE(qPrintable(nameOf(each.state)));
        menu.requests.clear();
        menu.arriveAt(each.state, each.cameBy);
        EXPECT_EQ(menu.shows("MENU"), each.showsMenu);
        EXPECT_FALSE(menu.stage().pressKey(Key::Other));
        // An assertion, because the request read below exists only if the key was handled.
        ASSERT_EQ(menu.stage().pressKey(Key::Back), each.goesBackBy.has_value());
        if (each.goesBackBy) {
            EXPECT_EQ(menu.requests.at(0).transition, each.goesBackBy);
            // The request names no page, only the transition; finding the previous page is left to
            // whoever receives it.
            EXPECT_FALSE(menu.requests.at(0).state);
        }
    }

    // The last page of the table has just accepted the key, so a refusal now comes from the
    // running transition.
    TransitionStatus::api().setIsTransitioning(true);
    EXPECT_FALSE(menu.stage().pressKey(Key::Back));
}

TEST(MainMenu, ANarrowTabletShowsTheLogoOnlyInLandscapeAndTheDrawerKeepsToTheEdge)
{
    Menu menu("small-tablet");
    menu.open();
    EXPECT_FALSE(menu.shows("TeamArvaniaLogo"));
    // The stage turns while the drawer is open, so the open drawer itself has to move. The icon's
    // left is then expected at 1024 - 268 + 15 = 771.
    menu.turn();
    EXPECT_TRUE(menu.shows("TeamArvaniaLogo"));
    EXPECT_EQ(menu.placeOf("MainNavSportsIcon").left(), 1024 - 268 + 15);
    EXPECT_LE(menu.placeOf("QUIT APPLICATION").bottom(), 600);
}

TEST(MainMenu, OnPhonesTheTabSitsInTheBarAndTheLabelHeadingTheDrawerHidesTheBackButton)
{
    for (const char* device : {"phone", "phone-hd", "ios-phone"}) {
        SCOPED_TRACE(device);
        Menu menu(device);
        // Read after the menu is built, because its constructor sets up the screen metrics for the
        // device.
        const double d = ScreenUtils::dpiScale();
        const auto bar = std::make_shared<SubNavigationView>();
        // Index 0 puts the bar behind the menu, so that the label can cover the back button.
        menu.root->addChildAt(bar, 0);
        bar->setBackButton(true);
        bar->onStageResize();
        menu.arriveAt(SETTINGS);
        // With d = 1 the expected top is (53 - 38) / 2 + 2 = 9.5, and with d = 2 it is 19.
        const MenuLabelTab& label = *menu.find<MenuLabelTab>();
        // The tab, from its top to the label's bottom 2 dp + 36 dp below, is centred in the 53-dp bar.
        EXPECT_DOUBLE_EQ(label.stageBounds().top(), (53 * d - 38 * d) / 2 + 2 * d);

        menu.open();
        EXPECT_EQ(label.stageBounds().left(), 0);
        // The label has to cover the whole button; a mere overlap would leave part of it visible.
        EXPECT_TRUE(label.stageBounds().contains(bar->backButton().stageBounds()));
    }
}

TEST(MainMenu, AnIosPhoneCannotQuitAndShowsTheLogoOnTheLandingPageOnly)
{
    Menu menu("ios-phone");
    // The logo shows before any page has been announced, so the menu starts out as on the landing
    // page.
    EXPECT_TRUE(menu.shows("TeamArvaniaLogo"));
    menu.arriveAt(SETTINGS);
    EXPECT_FALSE(menu.shows("TeamArvaniaLogo"));
    // Opened first, so that the missing quit row can't be put down to a closed drawer.
    menu.open();
    EXPECT_LE(menu.placeOf("SETTINGS").bottom(), 960);
    EXPECT_FALSE(menu.shows("QUIT APPLICATION"));
}

} // namespace
} // namespace korvessa
