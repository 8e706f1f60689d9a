/*
 * Takes the app on a phone through its page transitions and checks the stack of visited states,
 * the slide, the back key, late data, page-view names and buttons. Tests launch the app through
 * the fixture's driver, then either send a raw request and look at it part-way, or let the driver
 * open a page. The stack can hold more entries than the container keeps page objects: REPLACE adds
 * an entry without keeping the old page, while PUSH keeps the page it covers.
 */
#include "app/controller/events/VideoEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/model/TransitionStatus.h"
#include "app/model/api/IApplicationStateModel.h"
#include "app/model/api/ILandingPageModel.h"
#include "app/view/ContentContainerView.h"
#include "content/net/facades/GATrackingEvent.h"
#include "support/AppDriver.h"
#include "support/DemoRecords.h"

namespace korvessa {
namespace {

using testing::ElementsAre;
using enum ApplicationStates;
using enum NavigationTransitionTypes;

class PageRoad : public testing::Test {
protected:
    // Only dispatches, so a test can look at a transition part-way or send several requests back
    // to back; waiting is up to the caller.
    void request(PageRequest page)
    {
        driver.context().bus().dispatch(NavigationEvent::requestPage(std::move(page)));
    }

    ContentContainerView& container() { return *driver.find<ContentContainerView>(); }

    /// The stack's states, oldest first. The page on screen has to be its top.
    QString stack()
    {
        QStringList states;
        for (const RequestedPageData& entry : driver.model().pageData()) {
            states.append(nameOf(entry.state));
        }
        EXPECT_EQ(states.last(), driver.state());
        return states.join(' ');
    }

    AppDriver driver{"phone"};
};

TEST_F(PageRoad, EachTransitionSlidesItsWayAndKeepsWhatItShould)
{
    struct Step {
        PageRequest request;
        // Sign of the x offset during the slide: -1 is left of the resting place, 1 is right of
        // it. Multiplying x by it must give a positive number, so a page at x = 0 fails either
        // way.
        int leavesTo;
        int entersFrom;
        const char* stack;
        // Page objects held besides the one on screen. After the second PUSH these are SETTINGS
        // and DONATE. REPLACE_ALL leaves none but keeps the stack's entries, so the two steps back
        // after it have to build their pages anew.
        std::size_t keptPages;
    };
    driver.launch();
    for (const Step& step : std::vector<Step>{
             {{SETTINGS, REPLACE}, -1, 1, "LANDING SETTINGS", 0},
             {{DONATE, PUSH}, -1, 1, "LANDING SETTINGS DONATE", 1},
             {{EVENTS_SCHEDULE, PUSH}, -1, 1, "LANDING SETTINGS DONATE EVENTS_SCHEDULE", 2},
             {{std::nullopt, POP}, 1, -1, "LANDING SETTINGS DONATE", 1},
             {{TEAM_ARVANIA_SHOP, REPLACE_ALL}, 1, 1, "LANDING SETTINGS DONATE TEAM_ARVANIA_SHOP", 0},
             {{std::nullopt, REPLACE_POP}, 1, -1, "LANDING SETTINGS DONATE", 0},
             {{std::nullopt, POP}, 1, -1, "LANDING SETTINGS", 0},
             {{LANDING, REPLACE_POP}, 1, -1, "LANDING SETTINGS LANDING", 0}}) {
        SCOPED_TRACE(step.stack);
        const auto leaving = container().currentPage();
        request(step.request);
        driver.wait(49ms);
        EXPECT_TRUE(TransitionStatus::api().isTransitioning());
        // At 149 ms the flag is already down, yet both pages must still be off x = 0: the
        // transition counts as over before the slide has come to rest.
        driver.wait(100ms);
        EXPECT_FALSE(TransitionStatus::api().isTransitioning());
        EXPECT_GT(leaving->x() * step.leavesTo, 0);
        EXPECT_GT(driver.page().x() * step.entersFrom, 0);

        driver.settle();
        EXPECT_EQ(stack(), step.stack);
        EXPECT_EQ(container().views().size() - 1, step.keptPages);
        EXPECT_TRUE(driver.page().isLive());
    }

    driver.wait(2s);
    request({SETTINGS, REPLACE});
    // The raised frame rate outlasts the slide: it still holds 2049 ms after the request and has
    // dropped at 2050.
    driver.wait(2049ms);
    EXPECT_EQ(Clock::frameRate(), 45);
    driver.wait(1ms);
    EXPECT_EQ(Clock::frameRate(), 30);
}

TEST_F(PageRoad, APopBringsBackTheKeptPageOfItsOwnEntryOnly)
{
    driver.launch();
    driver.open({SETTINGS, REPLACE});
    const auto settings = container().currentPage();
    driver.open({DONATE, PUSH});
    driver.open({EVENTS_SCHEDULE, PUSH});
    // This builds the donate page anew, while its first object is still kept.
    driver.open({.transition = REPLACE_POP});
    // The kept pages are now the settings page and the first donate page. Taking whichever was
    // kept last would show DONATE under the entry for SETTINGS.
    driver.open({.transition = POP});

    EXPECT_EQ(container().currentPage(), settings);
    EXPECT_EQ(stack(), "LANDING SETTINGS");
}

TEST_F(PageRoad, TheBackKeyUndoesTheLastTransition)
{
    driver.launch();
    driver.back();
    driver.chooseFromMenu("SETTINGS");
    driver.open({DONATE, REPLACE});
    driver.open({EVENTS_SCHEDULE, PUSH});
    const auto& arrivals = driver.record(NavigationEvent::REQUESTED_PAGE_READY);

    // Three of the five rounds have something to undo: a PUSH is undone by POP, a REPLACE by
    // REPLACE_POP. The last two start on LANDING and must bring no arrival.
    for (int press = 0; press < 5; ++press) {
        driver.back();
        driver.back(); // Ignored: the request before it is under way.
        driver.settle();
    }

    std::vector<std::pair<ApplicationStates, NavigationTransitionTypes>> road;
    for (const NavigationEvent& arrival : arrivals) {
        road.emplace_back(*arrival.state, arrival.transition);
    }
    EXPECT_THAT(road, ElementsAre(std::pair(DONATE, POP), std::pair(SETTINGS, REPLACE_POP),
                                  std::pair(LANDING, REPLACE_POP)));
}

TEST_F(PageRoad, OverlappingRequestsRunInTurnAndThoseWithoutAPageAreIgnored)
{
    driver.launch();
    request({.transition = POP});
    request({SPORTS_DETAILS, REPLACE, PageData::of(QString("no such sport"))});
    request({SPLASH, REPLACE});
    EXPECT_FALSE(TransitionStatus::api().isTransitioning());

    request({SETTINGS, REPLACE});
    request({DONATE, PUSH});
    driver.wait(100ms);
    // Sent while earlier requests are under way. In turn they add SETTINGS, add DONATE, remove
    // DONATE and add EVENTS_SCHEDULE; losing or swapping one would end in a different stack.
    request({.transition = POP});
    request({EVENTS_SCHEDULE, REPLACE});
    driver.settle();

    EXPECT_EQ(stack(), "LANDING SETTINGS EVENTS_SCHEDULE");
    EXPECT_EQ(driver.context().commandMap().detainedCount(), 0U);
}

TEST_F(PageRoad, DataForAPageThatHasGoneIsDroppedAndThePreloaderGoes)
{
    driver.launch();
    const auto& deliveries = driver.record(NavigationEvent::REQUESTED_PAGE_DATA_READY);
    for (const char* slow : {"/dataservice/content/featured", "/search.json"}) {
        driver.server().setFault(slow, DemoFault::stall());
        request({LANDING, REPLACE});
        // Without a request held back there would be no late data, and the checks below would
        // prove nothing.
        ASSERT_TRUE(driver.waitFor([&] { return driver.server().stalledCount() > 0; }));

        driver.open({SETTINGS, PUSH});
        // Faults go before the release, so that the landing page built at the end gets its
        // content.
        driver.server().clearFaults();
        driver.server().releaseStalled();
        driver.wait(30s);
        EXPECT_TRUE(deliveries.empty());
        EXPECT_EQ(driver.context().commandMap().detainedCount(), 0U);
    }

    // The landing page never got its content, so it is built anew rather than brought back.
    driver.back();
    driver.settle();
    EXPECT_EQ(deliveries.size(), 1U);
}

TEST_F(PageRoad, OutsideTheCountdownTheNearestDayShows)
{
    // Days compare by month and day within one year, without wrapping at New Year: 26 December is
    // 153 days after 26 July and only 113 before the next 18 April, yet it shows July. 5 January
    // comes before both and shows April.
    for (const auto& [today, shown] :
         {std::pair{QDate(2026, 12, 26), "Thu Jul 26"}, {QDate(2027, 1, 5), "Wed Apr 18"}}) {
        driver.clock().setNow(today.startOfDay());
        driver.server().clearRequests();
        driver.launch();

        EXPECT_THAT(driver.pageViews(), ElementsAre(QString("LANDING_%1, 2012|").arg(shown)));
        EXPECT_TRUE(driver.get<ILandingPageModel>().currentDate().toString().startsWith(shown));
    }
}

TEST_F(PageRoad, PageViewsAreNamedAfterStateDayAndPath)
{
    driver.launch();
    driver.open({LANDING, REPLACE, PageData::of(QDate(2012, 6, 6))});
    driver.open({SETTINGS, REPLACE});
    driver.open({DONATE, PUSH});
    driver.open({.transition = POP});
    // Gives the bare "SETTINGS" in the list below; names that come from opening a page end in a
    // bar. The pop before it adds no page view.
    driver.context().bus().dispatch(GATrackingEvent("SETTINGS"));
    driver.wait(0ms);
    driver.context().bus().dispatch(VideoEvent("Heats", "https://video.example/1"));

    // The day fills ten characters, so a one-digit day leaves a space before the comma: "Thu Jun
    // 21" but "Wed Jun 6 ".
    EXPECT_THAT(driver.pageViews(), ElementsAre("LANDING_Thu Jun 21, 2012|", "LANDING_Wed Jun 6 , 2012|",
                                                "SETTINGS|", "DONATE|", "SETTINGS", "SETTINGS|video|Heats"));
    EXPECT_EQ(driver.server().requests().back().param("page").section('|', 0, 2),
              "korvessa|" + driver.stage().device().operatingSystem + "|mobile");
    EXPECT_THAT(driver.openedAddresses(), ElementsAre("https://video.example/1"));
}

TEST_F(PageRoad, APhoneNeverTurns)
{
    driver.launch();
    driver.turn();

    EXPECT_EQ(driver.stage().stageSize(), QSize(480, 800));
}

TEST_F(PageRoad, BackAndPageButtonsActOnTheirClickOrReleaseAndShowNoPressedLook)
{
    driver.launch();
    const auto& webPages = driver.record(WebViewEvent::LOAD_WEB_VIEW);
    // A control may change the page or open a web view, so the state and the number of web views
    // are joined to notice either.
    const auto outcome = [&] { return driver.state() + ' ' + QString::number(webPages.size()); };
    const struct {
        PageRequest page;
        const char* control;
    } cases[] = {
        {{.state = SETTINGS}, "Privacy Policy"},
        {{.state = TEAM_ARVANIA_SHOP}, "ShopButton"},
        {{.state = EVENTS_SCHEDULE, .transition = PUSH}, "BACK"},
        {{.state = TWITTER_AUTH, .transition = PUSH}, "CANCEL"},
        {{.state = SEARCH_RESULTS, .data = PageData::of(QString("rowing"))}, "Back"},
        {{.state = ATHLETES_LISTING, .transition = REPLACE}, "BACK"},
        {demoArticle(0), "BACK"},
    };
    for (const auto& [page, control] : cases) {
        SCOPED_TRACE(control);
        request(page);
        driver.settle();
        const QString before = outcome();
        const DisplayObject* pressed = driver.find(control);
        ASSERT_NE(pressed, nullptr);
        // The checks run while the press lasts. The pointer is not used after that, because the
        // release may take the page and its button away.
        driver.hold(*pressed, 600ms, [&] {
            EXPECT_EQ(Driver::shownAlpha(*pressed), 1);
            EXPECT_EQ(outcome(), before) << "nothing happens before the lift";
        });
        driver.settle();
        EXPECT_NE(outcome(), before);
        if (driver.shows("CLOSE")) {
            driver.tap("CLOSE");
            driver.settle();
        }
    }
}

} // namespace
} // namespace korvessa
