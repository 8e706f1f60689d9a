/*
 * Checks the sports, athletes and news listings and the two search pages that belong with them:
 * turning pages, remembering tab, page and filter, loading pictures, and coping with odd search
 * texts or empty data. ListingDriver launches the app and reads the tiles, dots and options that
 * are on show, so the tests compare what a user would see. A page turn has delays of its own, and
 * a check after one therefore first waits kPageTurn or goes through restingPage(). Several tests
 * write to the local data or set server faults before opening a listing, because the page takes
 * its content when it opens.
 */
#include "app/controller/events/VLTEvent.h"
#include "app/model/listings/AthleteFilterModel.h"
#include "app/model/listings/ListingModels.h"
#include "app/preloader/PreloaderView.h"
#include "app/util/NativeText.h"
#include "app/util/Palette.h"
#include "app/view/MyTeamArvaniaPageView.h"
#include "app/view/PageView.h"
#include "app/view/components/listings/ListingPaginationChiplets.h"
#include "app/view/components/listings/template/AbstractListingItemView.h"
#include "app/view/components/search/AthleteFilterButton.h"
#include "app/view/components/search/SearchInputField.h"
#include "content/local/LocalData.h"
#include "support/AppDriver.h"

#include <QUrl>

namespace korvessa {
namespace {

using enum ApplicationStates;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Long enough for any page change, with its delays and its preloader.
constexpr Duration kPageTurn = 3s;

// Launches on construction. A test that has to set faults or data before the launch uses AppDriver
// directly.
class ListingDriver : public AppDriver {
public:
    explicit ListingDriver(const QString& device = "tablet") : AppDriver(device) { launch(); }

    /// One field of every tile on show.
    QStringList listed(QString ListingItemVO::* field)
    {
        // The field is a pointer to a member, so listed(&ListingItemVO::ngbTitle) gives the titles
        // of the tiles on show.
        QStringList values;
        for (const AbstractListingItemView* tile : findAll<AbstractListingItemView>()) {
            values.append(tile->data().*field);
        }
        return values;
    }

    // Needs at least one tile on show, and the reference lasts no longer than that tile; a page
    // turn calls for a new one.
    AbstractListingItemView& firstTile() { return *findAll<AbstractListingItemView>().at(0); }
    ListingPaginationChiplets& dots() { return *findAll<ListingPaginationChiplets>().at(0); }

    /// The lit dot, once whatever has been set off has ended.
    int restingPage()
    {
        wait(kPageTurn);
        return dots().current();
    }

    void go(const QString& button)
    {
        tap(button);
        settle();
    }

    void typeIntoBox(const QString& text)
    {
        // The tap gives the box the focus. Typing adds to what it already holds, so "ing" after
        // "row" makes "rowing".
        tap(*findAll<NativeText>().at(0));
        type(text);
    }

    QStringList markedOptions()
    {
        QStringList labels;
        for (const AthleteFilterButton* option : findAll<AthleteFilterButton>()) {
            if (option->selected()) {
                labels.append(option->label());
            }
        }
        return labels;
    }

    /// Taps the first tile, and expects one request for `state` with the tile's `id`.
    void expectFirstTileOpens(ApplicationStates state, QString ListingItemVO::* id)
    {
        // The id is read before any gesture, since the tile may go once its page is requested. A
        // finger that moves 6 pixels is no longer tapping, while 5 still count as a tap.
        const auto& requests = record(NavigationEvent::REQUEST_PAGE);
        const QString expected = firstTile().data().*id;
        const QPointF middle = inView(firstTile()).center();
        drag(middle, middle + QPointF(6, 0));
        EXPECT_THAT(requests, IsEmpty());

        drag(middle, middle + QPointF(5, 0));
        ASSERT_THAT(requests, SizeIs(1));
        EXPECT_EQ(requests[0].state, state);
        EXPECT_EQ(requests[0].transition, NavigationTransitionTypes::REPLACE);
        EXPECT_EQ(requests[0].data->item<QString>(0), expected);
    }
};

TEST(Listings, SportsTurnByArrowAndSwipeAndAreRemembered)
{
    ListingDriver app;
    app.chooseFromMenu("SPORTS");
    EXPECT_TRUE(app.shows("Solara Sports"));
    QStringList sports = app.listed(&ListingItemVO::ngbTitle);
    EXPECT_THAT(sports, SizeIs(12));

    app.tap("nextPage");
    EXPECT_EQ(app.restingPage(), 2);
    sports += app.listed(&ListingItemVO::ngbTitle);
    // The two pages joined must still be in order, which shows that the second goes on where the
    // first ended.
    EXPECT_TRUE(std::ranges::is_sorted(sports));
    app.swipe(+1);
    EXPECT_EQ(app.restingPage(), 1);
    // Page 3 is the last, so the third swipe leaves the dots where they are.
    for (const int page : {2, 3, 3}) {
        app.swipe(-1);
        EXPECT_EQ(app.restingPage(), page);
    }

    app.tap("PARASOLARA");
    EXPECT_EQ(app.dots().total(), 2);
    EXPECT_THAT(app.pageViews(), Contains("SPORTS_LISTING|Parasolara"));
    app.chooseFromMenu("SETTINGS");
    app.chooseFromMenu("SPORTS");
    EXPECT_TRUE(app.shows("Parasolara Sports"));
    // The sports were left on page 3, but this tab has 2 pages, so the page is held to the last
    // one there is.
    EXPECT_EQ(app.dots().current(), 2);
    app.tap("previousPage");
    EXPECT_EQ(app.restingPage(), 1);
    EXPECT_TRUE(app.shows("Goalball"));

    app.turn();
    app.wait(kPageTurn);
    // A landscape page holds 10 tiles where an upright one holds 12.
    EXPECT_THAT(app.listed(&ListingItemVO::ngbTitle), SizeIs(10));
    app.expectFirstTileOpens(SPORTS_DETAILS, &ListingItemVO::ngbID);
}

TEST(Listings, AthletesTurnByFlickAndAreRemembered)
{
    ListingDriver app("phone");
    app.chooseFromMenu("2012 TEAM ARVANIA");
    EXPECT_TRUE(app.shows("As of today June 21, 2012 these athletes"));
    EXPECT_FALSE(app.shows("BACK"));
    EXPECT_FALSE(app.firstTile().data().bm.isNull());
    const QStringList firstPage = app.listed(&ListingItemVO::ahtleteID);
    EXPECT_THAT(firstPage, SizeIs(8));

    struct Stroke {
        QPointF travel;
        int page;
    };
    // Each stroke is made in ten steps. Only its first sideways step counts, and that must end more than
    // 10 pixels from where the finger came down.
    for (const auto& [travel, page] : {Stroke{{110, 0}, 1},
                                       {{-10, 0}, 1},
                                       {{-30, 10}, 1},
                                       {{-90, 0}, 1},
                                       {{-110, 0}, 2},
                                       {{-110, 0}, 3},
                                       {{-110, 120}, 3},
                                       {{110, 0}, 2}}) {
        // The first step is a tenth of the travel. For 110 it is 11 pixels, which is enough; for
        // 90 it is 9, which is not. With 120 downwards as well, the first step is 11 across and 12
        // down and so not sideways. The opening stroke to the right finds no page before the
        // first.
        const QPointF start(240, 250);
        app.drag(start, start + travel);
        EXPECT_EQ(app.restingPage(), page) << travel.x() << ", " << travel.y();
    }
    EXPECT_NE(app.listed(&ListingItemVO::ahtleteID), firstPage);
    EXPECT_FALSE(app.firstTile().data().bm.isNull());

    app.tap("PARASOLARA");
    EXPECT_TRUE(app.shows("2012 Arvanian Parasolara team"));
    const QStringList parasolarans = app.listed(&ListingItemVO::ahtleteID);
    // Scrolls down to the link at the foot of the page.
    app.wheel({240, 400}, -100);
    app.wait(kPageTurn);
    app.go("View Event Schedule");
    EXPECT_EQ(app.state(), "EVENTS_SCHEDULE");
    app.go("BACK");
    EXPECT_EQ(app.listed(&ListingItemVO::ahtleteID), parasolarans);

    // A flick whose page goes before its moment has come turns nothing.
    app.drag({300, 250}, {200, 250}, 20ms, 0ms);
    app.open({.state = ATHLETES_LISTING});
    // The listing was on page 2 before the flick. Had the flick still gone through, this would be
    // page 3.
    EXPECT_EQ(app.restingPage(), 2);
    EXPECT_TRUE(app.shows("BACK"));
    app.expectFirstTileOpens(ATHLETE_DETAILS, &ListingItemVO::ahtleteID);
}

TEST(Listings, HeadShotsLoadForANewListAndAfterASlideButNotForATurn)
{
    ListingDriver app;
    const QString folder = "/pictures/portrait/";
    // The portraits fail from the start, so the first list shows its tiles without any.
    app.server().setFault(folder, DemoFault::status(500));
    app.turn();
    app.chooseFromMenu("2012 TEAM ARVANIA");
    const auto portraits = [&app] {
        return std::ranges::count_if(app.findAll<AbstractListingItemView>(),
                                     [](const auto* tile) { return !tile->data().bm.isNull(); });
    };
    // The number of tries is kept for comparison. If nothing had been tried, an unchanged number
    // after the turn would say nothing about retries.
    const std::size_t tried = app.server().requests(folder).size();
    EXPECT_GT(tried, 0U);
    EXPECT_EQ(portraits(), 0);

    app.server().clearFaults();
    // With the faults lifted, a retry would now succeed. The unchanged count and the tiles still
    // without portraits show that a turn makes none.
    app.turn();
    app.wait(kPageTurn);
    EXPECT_EQ(app.server().requests(folder).size(), tried) << "a new layout tries no failed load again";
    EXPECT_EQ(portraits(), 0);

    app.tap("nextPage");
    app.wait(kPageTurn);
    EXPECT_EQ(portraits(), std::ssize(app.findAll<AbstractListingItemView>()));
}

TEST(Listings, AnAthleteSearchNarrowsTheListing)
{
    ListingDriver app;
    // This sport sorts ahead of "All Sports", into the row that starts selected.
    LocalData::api().writeNGBs({NGB(QJsonObject{{"id", "aerials"}, {"title", "Aerials"}})});
    const auto& arrivals = app.record(NavigationEvent::REQUESTED_PAGE_READY);
    app.chooseFromMenu("2012 TEAM ARVANIA");
    // This is a reference to the app's own filter, so the checks below see each search change it.
    const auto& filter = app.get<AthleteFilterModel>();
    const QStringList everybody = app.listed(&ListingItemVO::athleteName);
    // The page takes the filter out of the data that it is given, and holds it.
    ASSERT_FALSE(arrivals.empty());
    EXPECT_NE(arrivals.back().data->at<QList<LightweightAthlete>>(0), nullptr);
    EXPECT_EQ(arrivals.back().data->at<std::shared_ptr<AthleteFilterModel>>(1), nullptr);

    // The first visit types a name and taps an option but leaves by BACK. The filter must stay as
    // it was, so the list is the same as before.
    app.go("Find an Athlete");
    EXPECT_THAT(app.markedOptions(), ElementsAre("2012 Solara Qualified Athletes"));
    app.typeIntoBox("nobody");
    app.tap("All 2012 Parasolara Hopefuls");
    app.go("BACK");
    EXPECT_EQ(app.listed(&ListingItemVO::athleteName), everybody);

    app.go("Find an Athlete");
    // The text is matched without regard to case and across the space between the names: "ra vel"
    // lies within "Mira Velander".
    app.typeIntoBox("RA vel");
    app.tap("All Sports");
    app.tap("Archery");
    app.tap("All 2012 Solara Hopefuls");
    app.go("Search");
    EXPECT_THAT(app.listed(&ListingItemVO::athleteName), ElementsAre("Mira Velander"));
    EXPECT_FALSE(filter.qualified);

    app.go("Find an Athlete");
    EXPECT_THAT(app.markedOptions(), ElementsAre("All 2012 Solara Hopefuls"));
    app.tap("All Sports");
    app.tap("Aerials");
    EXPECT_TRUE(app.shows("Aerials")) << "the button shows the row";
    app.tap("2012 Solara Qualified Athletes");
    app.go("Search");
    EXPECT_EQ(filter.ngbID, "aerials") << "also for the row that starts selected";
    // The box was left empty on this visit, so the name from the search before must not linger.
    EXPECT_EQ(filter.athleteName, "");
    // Nobody takes part in the sport added above, so a filter that works leaves nothing.
    EXPECT_THAT(app.listed(&ListingItemVO::athleteName), IsEmpty());
    app.go("Find an Athlete");
    EXPECT_TRUE(app.shows("All Sports")) << "every visit starts with all sports";
    app.go("Search");
    // An empty id stands for all sports.
    EXPECT_EQ(filter.ngbID, "");

    // Nobody found leaves the dots and the remembered page as they were.
    app.tap("nextPage");
    app.wait(kPageTurn);
    // Nothing found gives no page count of its own, so the number of dots before the search is
    // kept for comparison.
    const int pages = app.dots().total();
    app.go("Find an Athlete");
    app.typeIntoBox("nobody");
    app.go("Search");
    app.tap("PARASOLARA");
    EXPECT_THAT(app.listed(&ListingItemVO::athleteName), IsEmpty());
    EXPECT_EQ(app.dots().total(), pages);
    EXPECT_EQ(app.dots().current(), 2);
    EXPECT_EQ(AthleteListingModel::api().currentPage, 2);

    app.go("Find an Athlete");
    EXPECT_THAT(app.markedOptions(), ElementsAre("All 2012 Parasolara Hopefuls"));
    app.go("Search");
    EXPECT_TRUE(filter.qualified && filter.parasolara);
    // The name box starts empty, so searching again drops "nobody" and fills a whole page.
    EXPECT_THAT(app.listed(&ListingItemVO::athleteName), SizeIs(12));
}

TEST(Listings, TheAthleteSearchLeadsBackAfterAMenuChoice)
{
    ListingDriver app;
    app.chooseFromMenu("2012 TEAM ARVANIA");
    app.go("Find an Athlete");
    app.chooseFromMenu("SPORTS");
    // The menu choice is undone by the back key, and the search page that returns must still work
    // with its list and button.
    app.back();
    app.settle();
    ASSERT_EQ(app.state(), "ATHLETE_SEARCH");

    app.tap("All Sports");
    app.tap("Boxing");
    app.go("Search");
    ASSERT_EQ(app.state(), "ATHLETES_LISTING");
    // Each() also holds for an empty list, so Contains() is there to demand at least one tile.
    EXPECT_THAT(app.listed(&ListingItemVO::ngbTitle), testing::AllOf(Contains("Boxing"), Each("Boxing")));
}

TEST(Listings, PagingAndSearchButtonsActOnTheReleaseAndShowNoPressedLook)
{
    struct Case {
        const char* fromMenu; ///< empty: the control is on the page that the case before led to
        const char* control;
        const char* leadsTo;
        int page; ///< of the listing that it leads to; 0 for another page
    };
    ListingDriver app;
    // The cases form a chain, and their order matters: each one with an empty menu entry starts on
    // the page where the one before it ended.
    for (const auto& [fromMenu, control, leadsTo, page] :
         {Case{"SPORTS", "nextPage", "SPORTS_LISTING", 2},
          {"2012 TEAM ARVANIA", "nextPage", "ATHLETES_LISTING", 2},
          {"", "previousPage", "ATHLETES_LISTING", 1},
          {"", "Find an Athlete", "ATHLETE_SEARCH", 0},
          {"", "BACK", "ATHLETES_LISTING", 1},
          {"", "Find an Athlete", "ATHLETE_SEARCH", 0},
          {"", "Search", "ATHLETES_LISTING", 1},
          {"", "View Event Schedule", "EVENTS_SCHEDULE", 0}}) {
        SCOPED_TRACE(control);
        if (*fromMenu != 0) {
            app.chooseFromMenu(fromMenu);
        }
        const QString state = app.state();
        // The two arrows are the controls whose names end in "Page". For the others the dots are
        // not read, as their page may have none.
        const bool turnsPage = QString(control).endsWith("Page");
        const int litDot = turnsPage ? app.dots().current() : 0;
        const DisplayObject* pressed = app.find(control);
        ASSERT_NE(pressed, nullptr);
        // The press is held for as long as a whole page change takes, so anything set off by the
        // press itself would be over, and visible, when the checks run.
        app.hold(*pressed, kPageTurn, [&] {
            EXPECT_EQ(Driver::shownAlpha(*pressed), 1);
            EXPECT_EQ(app.state(), state) << "nothing happens before the release";
            if (turnsPage) {
                EXPECT_EQ(app.dots().current(), litDot) << "nor does the page turn";
            }
        });
        app.settle();
        EXPECT_EQ(app.state(), leadsTo);
        // A zero means that the control leads to a page that is not a listing and has no dots to
        // read.
        if (page != 0) {
            EXPECT_EQ(app.restingPage(), page);
        }
    }
}

TEST(Listings, TheSearchPagesTakeNoSharedScrollerAndTheirBackdropCoversTheScreen)
{
    for (const auto& [device, landscape] : {std::pair{"phone", false}, {"tablet", false}, {"tablet", true}}) {
        for (const ApplicationStates state : {APP_SEARCH, ATHLETE_SEARCH}) {
            SCOPED_TRACE(testing::Message() << device << landscape << qPrintable(nameOf(state)));
            AppDriver app(device, landscape);
            app.launch();
            app.open({.state = state});
            EXPECT_EQ(app.page().mainScroller(), nullptr);
            // Held upright, the screen is taller than the square backdrop. The page is white below it, but
            // where the athlete options of a phone lie past its foot, its navy ground runs on to the bottom.
            const QImage shown = app.screenshot();
            if (!landscape) {
                const bool optionsPastTheBackdrop = state == ATHLETE_SEARCH && QString(device) == "phone";
                // The pixel is close to the lower left corner, beneath the square backdrop of an
                // upright screen.
                EXPECT_EQ(shown.pixelColor(4, shown.height() - 3),
                          QColor(optionsPastTheBackdrop ? Palette::kNavy : Qt::white));
            }
        }
    }
}

TEST(Listings, TheSearchBoxGivesWayToTheOpenMenu)
{
    ListingDriver app("phone");
    app.open({.state = APP_SEARCH});
    const NativeText& input = *app.find<NativeText>();
    // The menu is opened and closed between the two words. That the box ends up with "rowing"
    // shows that it kept its text and takes input again.
    app.typeIntoBox("row");
    app.tap("MENU");
    app.wait(1s);
    app.saveScreenshot("search-under-menu");
    app.tap("MENU");
    app.wait(1s);
    app.typeIntoBox("ing");
    EXPECT_EQ(input.text(), "rowing");

    const auto& requests = app.record(NavigationEvent::REQUEST_PAGE);
    app.tap("MENU");
    app.wait(1s);
    // The point is one pixel inside the right edge of the box, where the open menu lies over it.
    // If the box took the tap, no page would be requested.
    app.tap(QPointF(input.viewPort().right() - 1, input.viewPort().center().y()));
    app.settle();
    EXPECT_THAT(requests, SizeIs(1)) << "the row over the box takes the tap";
}

TEST(Listings, NewsTurnsBySwipeAndASearchStartsAtItsFirstPage)
{
    ListingDriver app;
    app.chooseFromMenu("LATEST NEWS");
    EXPECT_EQ(app.dots().total(), 4);
    EXPECT_TRUE(app.shows("Posted on: Thu Jul 26, 2012"));
    EXPECT_TRUE(app.firstTile().data().articleText.contains("to its feet. \"I looked"));
    EXPECT_TRUE(app.firstTile().data().hasFavoriting);
    // The point is 100 pixels in from the corner of the tile, within its picture. If no picture
    // were drawn, the light grey ground would show there.
    const QPoint inPicture = (app.firstTile().stageBounds().topLeft() + QPointF(100, 100)).toPoint();
    EXPECT_NE(app.screenshot().pixelColor(inPicture), Palette::kLightGrey) << "its picture";

    // The page's mediator also relays the preloader requests of the page and its grid; each comes once.
    const auto& shows = app.record(VLTEvent::SHOW_PRELOADER);
    const auto& hides = app.record(VLTEvent::HIDE_PRELOADER);
    auto* news = app.find<MyTeamArvaniaPageView>();
    ASSERT_NE(news, nullptr);
    for (const auto type : {VLTEvent::SHOW_PRELOADER, VLTEvent::HIDE_PRELOADER}) {
        EXPECT_TRUE(news->hasListener(type, Phase::Capture));
    }
    const PreloaderView& preloader = app.get<PreloaderView>();
    // There is no page before the first, so this swipe must not even bring up the preloader.
    app.swipe(+1);
    EXPECT_FALSE(preloader.stage());
    EXPECT_EQ(app.restingPage(), 1);
    for (const int page : {2, 3}) {
        app.swipe(-1);
        // Just under a second after the swipe the preloader is up, but the dots still show the old
        // page, because the turn itself comes later.
        app.wait(999ms);
        EXPECT_TRUE(preloader.stage());
        EXPECT_EQ(app.dots().current(), page - 1);
        EXPECT_EQ(app.restingPage(), page);
        EXPECT_FALSE(preloader.stage());
    }
    // Two real turns give two of each. The swipe at the first page adds none, and a request that
    // was relayed twice would make more.
    EXPECT_EQ(shows.size(), 2);
    EXPECT_EQ(hides.size(), 2);
    app.chooseFromMenu("SETTINGS");
    app.chooseFromMenu("LATEST NEWS");
    EXPECT_EQ(app.dots().current(), 3);

    app.open({.state = APP_SEARCH});
    app.go("BACK");
    EXPECT_EQ(app.state(), "MY_TEAM_ARVANIA");
    app.open({.state = APP_SEARCH});
    app.typeIntoBox("books a place");
    app.go("Search");
    EXPECT_TRUE(app.shows("Search Results"));
    EXPECT_FALSE(app.firstTile().data().hasFavoriting);
    // The news was left on page 3, but a search keeps its own place and starts at 1.
    EXPECT_EQ(app.dots().current(), 1);
    EXPECT_EQ(app.listed(&ListingItemVO::articleTitle).filter("books a place").size(), 4);
    app.expectFirstTileOpens(ARTICLE_DETAILS, &ListingItemVO::articleID);
}

TEST(Listings, ASwipeThatIsStillWaitingEndsWithItsPage)
{
    ListingDriver app;
    app.chooseFromMenu("LATEST NEWS");
    app.swipe(-1);
    // The settings are opened while the swipe's turn is still pending. The turn must end with the
    // page, leaving no work running and the remembered page at 1.
    app.open({.state = SETTINGS});
    app.wait(kPageTurn);
    EXPECT_FALSE(app.isBusy());
    EXPECT_EQ(ArticleListingModel::api().currentPage, 1);
}

// The sign-in offer of an article's share outlives the article when the back key is pressed under it, and its
// Login then pushes the sign-in page over the news, whose page object comes back by the next back key.
TEST(Listings, TheNewsComesBackWholeFromASignInPushedOverIt)
{
    ListingDriver app("phone");
    app.chooseFromMenu("LATEST NEWS");
    const QStringList firstPage = app.listed(&ListingItemVO::articleID);
    app.tap(app.firstTile());
    app.settle();
    ASSERT_EQ(app.state(), "ARTICLE_DETAILS");
    app.tap("SubNavFacebook");
    ASSERT_TRUE(app.waitForText("You must be logged in to Facebook"));
    // The offer stays up while the page under it goes back to the news, so its Login is now tapped
    // over a different page.
    app.back();
    app.settle();
    ASSERT_EQ(app.state(), "MY_TEAM_ARVANIA");
    app.go("Login");
    ASSERT_EQ(app.state(), "FACEBOOK_AUTH");

    app.back();
    app.settle();
    ASSERT_EQ(app.state(), "MY_TEAM_ARVANIA");
    EXPECT_EQ(app.listed(&ListingItemVO::articleID), firstPage);
    // The news page is the same object as before the push. The helper expects exactly one request,
    // so listeners added again on its return would show up here.
    app.expectFirstTileOpens(ARTICLE_DETAILS, &ListingItemVO::articleID);
}

TEST(Listings, AnySearchTextTravelsAsOneSegmentOrFindsNothing)
{
    ListingDriver app("phone");
    app.open({.state = APP_SEARCH});
    // The texts are an empty one, one that a path could take for the parent folder, one full of
    // characters with a meaning in addresses, and one of 20000 letters.
    for (const QString& text :
         {QString(), QString(".."), QString("a/b?c#d%2F&e+ \"f\" '🏅'"), QString(20000, 'x')}) {
        SCOPED_TRACE(qPrintable(text.left(40)));
        app.server().clearRequests();
        app.find<NativeText>()->setText(text);
        app.go("Search");
        ASSERT_EQ(app.state(), "SEARCH_RESULTS");
        EXPECT_THAT(app.listed(&ListingItemVO::articleID), IsEmpty());
        const auto requests = app.server().requests("/dataservice/");
        // A text may find nothing without a request being sent, but the one with the slash must
        // reach the server, or the encoding would go unchecked.
        EXPECT_TRUE(!requests.empty() || !text.contains('/'));
        for (const DemoRequest& request : requests) {
            // The text is section 4 of the path, and "1/8" follows it. A slash left unencoded
            // would push part of the text into section 5 and fail here.
            EXPECT_EQ(request.path().section('/', 5), "1/8");
            EXPECT_EQ(QUrl::fromPercentEncoding(request.path().section('/', 4, 4).toUtf8()), text);
        }

        // Swiping over an empty result must not keep the page from leading back.
        app.swipe(-1);
        app.go("Back");
        ASSERT_EQ(app.state(), "APP_SEARCH");
        EXPECT_EQ(app.find<NativeText>()->text(), "");
    }
}

TEST(Listings, TheNewsListTheArticlesOfBothListsInTheOrderReceived)
{
    AppDriver app;
    // With the service failing, the page opens with no tiles, so the articles handed over below
    // are the only ones in it.
    app.server().setFault("/dataservice/", DemoFault::status(500));
    app.launch();
    app.chooseFromMenu("LATEST NEWS");
    ASSERT_EQ(app.find<AbstractListingItemView>(), nullptr);
    const auto article = [](const char* title) {
        return Article(QJsonObject{{"ID", title}, {"Text", "Rowed."}, {"Title", title}});
    };
    auto& page = dynamic_cast<MyTeamArvaniaPageView&>(app.page());
    page.setRemoteData(*PageData::of(QList{article("A1"), article("A2")}, QList{article("B1")}));
    // A second delivery adds to the list and does not replace it.
    page.setRemoteData(*PageData::of(QList{article("C1")}));
    app.settle();
    auto tiles = app.findAll<AbstractListingItemView>();
    // findAll() is not relied on for the order on the page, so the tiles are sorted by their place
    // in the grid.
    std::ranges::sort(tiles, {}, &AbstractListingItemView::positionIndex);
    QStringList titles;
    for (const AbstractListingItemView* tile : tiles) {
        titles.append(tile->data().articleTitle);
    }
    EXPECT_THAT(titles, ElementsAre("A1", "A2", "B1", "C1"));
}

TEST(Listings, ThePageDotsShrinkToTheRoomBetweenTheArrows)
{
    struct Case {
        const char* device;
        bool isLandscape;
        const char* row;
    };
    for (const auto& [device, isLandscape, row] : {Case{"phone", false, "SPORTS"},
                                                   {"tablet", false, "SPORTS"},
                                                   {"tablet", true, "SPORTS"},
                                                   {"phone", false, "2012 TEAM ARVANIA"}}) {
        ListingDriver app(device);
        // Enough of each for a row of dots wider than any screen.
        QList<NGB> sports;
        for (int index = 0; index < 2000; ++index) {
            NGB& sport = sports.emplace_back();
            sport.id = QString::number(index);
            // The number is padded to four places, so that the titles sort like the numbers: 7
            // comes before 10.
            sport.title = QString("Sport %1").arg(index, 4);
        }
        LocalData::api().writeNGBs(sports);
        // Without this, the listing would hold just the qualified athletes and have fewer dots.
        app.get<AthleteFilterModel>().qualified = false;
        const QList<LightweightAthlete> athletes = LocalData::api().getAthletes();
        QList<LightweightAthlete> crowd;
        for (int copy = 0; copy < 10; ++copy) {
            crowd.append(athletes);
        }
        LocalData::api().writeLightweightAthletes(crowd);
        if (isLandscape) {
            app.turn();
        }
        app.chooseFromMenu(row);
        // On a page longer than the screen, the dots are at the foot, so it is scrolled down
        // before they are measured.
        app.wheel({100, 400}, -100);
        app.wait(kPageTurn);
        const double arrow = app.find("previousPage")->width();
        const double width = app.stage().stageSize().width();
        EXPECT_NEAR(app.dots().width(), width - 2 * arrow, 0.01) << device << isLandscape << row;
        // Unscaled, a dot is 8 wide and the next begins 16 further on. A row of 167 dots is 16 *
        // 166 + 8 = 2664 by 8, and shrinking must keep that ratio, or the dots would not stay
        // round.
        EXPECT_NEAR(app.dots().height() / app.dots().width(), 8.0 / (16 * (app.dots().total() - 1) + 8),
                    1e-9);
        EXPECT_NEAR(app.dots().x(), arrow, 0.01);
    }
}

TEST(Listings, TheSearchInputIsCentredInItsBoxAndLiftedAsThePageLeaves)
{
    for (const char* device : {"phone", "tablet-hd"}) {
        ListingDriver app(device);
        app.open({.state = APP_SEARCH});
        // A shared pointer is held, so that the input can still be read while its page is leaving.
        const auto input = app.find<NativeText>()->shared_from_this();
        const DisplayObject& box = *app.find<SearchInputField>();
        // The input is 20 pixels in from the box on both sides.
        EXPECT_EQ(input->width(), box.width() - 40) << device;
        EXPECT_EQ(input->x() - box.x(), 20) << device;
        const double y = input->y();
        app.typeIntoBox("row");
        app.tap("BACK");
        // The input is moved up by one pixel as soon as BACK is tapped, which is why this is
        // checked before the page change settles.
        EXPECT_EQ(input->y(), y - 1) << device;
        app.settle();
    }
}

TEST(Listings, WorkWithNothingToList)
{
    AppDriver app;
    app.server().setFault("/dataservice/", DemoFault::status(500));
    app.launch();
    for (const char* row : {"2012 TEAM ARVANIA", "LATEST NEWS"}) {
        app.chooseFromMenu(row);
        // An empty listing has no page to turn to, yet the swipe and the turn must both end
        // without leaving the app busy.
        app.swipe(-1);
        app.turn();
        app.wait(kPageTurn);
        EXPECT_FALSE(app.isBusy()) << row;
        EXPECT_EQ(app.find<AbstractListingItemView>(), nullptr) << row;
    }

    QList<NGB> sports = LocalData::api().getNGBs();
    // Marking all sports as Parasolara leaves the Solara tab empty although there is data. The
    // arrow is tapped there, and the other tab must still fill afterwards.
    for (NGB& sport : sports) {
        sport.parasolara = true;
    }
    LocalData::api().writeNGBs(sports);
    app.chooseFromMenu("SPORTS");
    app.tap("nextPage");
    EXPECT_EQ(app.find<AbstractListingItemView>(), nullptr);
    app.tap("PARASOLARA");
    EXPECT_TRUE(app.shows("Archery"));
}

} // namespace
} // namespace korvessa
