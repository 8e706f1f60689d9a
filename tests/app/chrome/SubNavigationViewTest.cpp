/*
 * Tests the bar that frames a page: the room it leaves, the events its buttons raise, how its
 * title fits and how its edges are drawn. showBar() puts a bar into the state under test, after
 * which the tests compare its reported viewport with places and pixels on the screen. Tables of
 * devices and states cover tablets, with a bar at the top, and phones, which can have a second one
 * at the bottom.
 */
#include "app/chrome/ChromeDriver.h"
#include "app/controller/events/FavoriteEvent.h"
#include "app/controller/events/TwitterButtonEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/managers/SubNavStateManager.h"
#include "app/view/components/ChromeMetrics.h"
#include "app/view/components/subnav/SubNavButtons.h"
#include "app/view/components/subnav/SubNavigationViewMediator.h"

namespace korvessa {
namespace {

using enum ApplicationStates;

std::shared_ptr<SubNavigationView> showBar(ChromeDriver& driver, ApplicationStates state)
{
    const auto bar = driver.show<SubNavigationView, SubNavigationViewMediator>();
    // Building the manager is what brings the bar into the state, so it may go when the function
    // returns. The resize comes after it, so that the layout fits the buttons and title now in
    // place.
    const SubNavStateManager stateManager(*bar, state);
    bar->onStageResize();
    return bar;
}

TEST(SubNavigationBar, LeavesThePageTheRoomBetweenItsBars)
{
    struct Case {
        const char* device;
        ApplicationStates state;
        double top;
        double height;
        QStringList texts;
    };
    // On the tablet top and height add up to 1024, the full stage, as in 60 + 964. On phone-hd
    // SETTINGS ends at 106 + 1174 = 1280, but the two details states end at 1160, which leaves 120
    // for the bottom bar.
    for (const Case& each : std::vector<Case>{
             {"tablet", SPORTS_DETAILS, 104, 920, {"Sports"}},
             {"tablet", ARTICLE_DETAILS, 60, 964, {}},
             {"phone-hd", SETTINGS, 106, 1174, {}},
             {"phone-hd", ATHLETE_DETAILS, 106, 1054, {}},
             {"phone-hd", ARTICLE_DETAILS, 120, 1040, {}},
         }) {
        SCOPED_TRACE(qPrintable(each.device + nameOf(each.state)));
        ChromeDriver driver(each.device);
        const auto bar = showBar(driver, each.state);
        EXPECT_EQ(bar->getViewportY(), each.top);
        EXPECT_EQ(bar->displayHeight(), each.top) << "the bar shows as high as its top bar";
        EXPECT_EQ(bar->getViewportHeight(), each.height);
        EXPECT_EQ(driver.texts(), each.texts);
        // The search button may stand in either bar but never over the page; 2000 is wider than
        // the screens used here.
        EXPECT_FALSE(driver.placeOf("SubNavSearch").intersects({0, each.top, 2000, each.height}));
    }
}

TEST(SubNavigationBar, TheArticleButtonsRaiseTheirEventsOnceAndFollowATurn)
{
    ChromeDriver driver;
    const auto bar = showBar(driver, ARTICLE_DETAILS);
    QStringList heard;
    driver.listen(*bar, TwitterButtonEvent::SHARE, [&] { heard << "twitter"; });
    driver.listen(*bar, UserFacebookEvent::SHARE, [&] { heard << "facebook"; });

    driver.turn();
    EXPECT_EQ(driver.placeOf("SubNavFacebook").right(), 1024 - 20);
    // A press that is dragged off the button must not count, or a second search request would show
    // up below.
    driver.drag(driver.placeOf("SubNavSearch").center(), {100, 400});
    for (const char* button : {"SubNavSearch", "SubNavTwitter", "SubNavFacebook"}) {
        driver.tap(button);
    }

    EXPECT_EQ(heard, (QStringList{"twitter", "facebook"}));
    // The checks that follow read the first request, so the test stops here if there is none.
    ASSERT_EQ(driver.requests.size(), 1);
    EXPECT_EQ(driver.requests[0].state, APP_SEARCH);
    EXPECT_FALSE(driver.requests[0].hasPreloader);
    // The favourite button exists in this state but is not on show.
    EXPECT_NE(bar->favBtn(), nullptr);
    EXPECT_FALSE(driver.shows("SubNavFavorite"));
}

TEST(SubNavigationBar, TheFavouriteButtonSwitchesAndReportsIt)
{
    ChromeDriver driver;
    int switches = 0;
    // The button is a child of the root, so hearing the event here shows that it bubbles.
    driver.listen(*driver.root, FavoriteEvent::SAVE_TAGS, [&] { ++switches; });
    // It starts out selected, so the tap switches it off.
    driver.root->add<FavoriteBtn>()->setFavorite();

    driver.tap("SubNavFavoriteSelected");
    EXPECT_FALSE(driver.shows("SubNavFavoriteSelected"));
    EXPECT_EQ(switches, 1);
}

TEST(SubNavigationBar, ATabletTitleKeepsItsSizeUnlessItWouldRunUnderTheMenuTab)
{
    constexpr auto kLongest = "2012 Team Arvania Qualified Athletes";
    struct Case {
        const char* device;
        bool landscape;
        const char* title;
        bool isShrunk;
    };
    for (const Case& each : std::vector<Case>{
             {"tablet", false, "Team Arvania Shop", false},
             {"tablet", true, kLongest, false},
             {"small-tablet", false, kLongest, false},
             {"tablet-hd", true, kLongest, false},
             {"tablet", false, kLongest, true},
             {"tablet-hd", false, kLongest, true},
         }) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(each.device).arg(each.landscape).arg(each.title).toStdString());
        ChromeDriver driver(each.device, each.landscape);
        driver.show<SubNavigationView, SubNavigationViewMediator>()->setTitle(each.title);
        const QRectF title = driver.placeOf(each.title);
        // The title is centred on the whole width, not on the room left of the tab. It can
        // therefore be at most the width less two tabs: 768 wide with a tab of 100 would allow
        // 568.
        const double tabLeft = ScreenUtils::applicationWidth() - ChromeMetrics::shownTabWidth();
        if (each.isShrunk) {
            EXPECT_DOUBLE_EQ(title.right(), tabLeft);
        } else {
            // Left alone, the title is as wide as its own bounds times the screen scale.
            EXPECT_DOUBLE_EQ(title.width(),
                             driver.find(each.title)->bounds().width() * ScreenUtils::dpiScale());
            EXPECT_LT(title.right(), tabLeft);
        }
        EXPECT_DOUBLE_EQ(title.center().x(), ScreenUtils::applicationWidth() / 2.0);
    }
}

TEST(SubNavigationBar, DrawsNoRuleAlongItsBars)
{
    struct Case {
        const char* device;
        ApplicationStates state;
        QColor colour;
    };
    for (const Case& each : std::vector<Case>{
             {"tablet", SETTINGS, Qt::white},
             {"tablet", ARTICLE_DETAILS, QColor(0xE2, 0xE3, 0xE3)},
             {"phone-hd", ATHLETE_DETAILS, Qt::white},
         }) {
        SCOPED_TRACE(qPrintable(each.device + nameOf(each.state)));
        ChromeDriver driver(each.device);
        // Black lies under everything, so a pixel that the bar leaves free is black and a stray
        // line at its edge shows up.
        driver.root->add<Sprite>(QSizeF(2000, 2000), Qt::black);
        const auto bar = showBar(driver, each.state);
        const QImage screen = driver.screenshot();
        // With a viewport that starts at 104, row 103 is the bar's last and row 104 the page's
        // first.
        const int edgeOfTop = static_cast<int>(bar->getViewportY()) - 1;
        EXPECT_EQ(screen.pixelColor(5, edgeOfTop), each.colour);
        EXPECT_EQ(screen.pixelColor(5, edgeOfTop + 1), QColor(Qt::black));
        if (!ScreenUtils::isTablet()) {
            // On phone-hd the page ends at 106 + 1054 = 1160, so that row is the first of the
            // bottom bar and 1159 must still be black.
            const int edgeOfBottom = static_cast<int>(bar->getViewportY() + bar->getViewportHeight());
            EXPECT_EQ(screen.pixelColor(5, edgeOfBottom), each.colour);
            EXPECT_EQ(screen.pixelColor(5, edgeOfBottom - 1), QColor(Qt::black));
        }
    }
}

} // namespace
} // namespace korvessa
