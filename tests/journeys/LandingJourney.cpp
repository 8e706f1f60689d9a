/*
 * Checks the landing page: moving between days by swipe and by the drawer of earlier days, the
 * requests its tiles and tweet buttons send, turns of the device, and a first start seen through
 * the requests that reach the demo server. Days count down, so an earlier date has a higher
 * number, and on the test's date the page shows DAY 36. Small helpers pair each gesture with the
 * wait it needs, and a test that wants two gestures to overlap calls the driver directly instead.
 * What the page asks for is read from lists of recorded events, which also grow with pages that
 * the test opens itself.
 */
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/controller/events/VideoEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/model/BackgroundImageModel.h"
#include "app/view/LandingPageView.h"
#include "app/view/components/landing/ArchiveScroller.h"
#include "app/view/components/landing/LandingPageContentContainer.h"
#include "app/view/components/landing/LandingTiles.h"
#include "app/view/components/landing/LandingTweetCards.h"
#include "app/view/components/twitter/TweetTextField.h"
#include "content/vo/GalleryMedia.h"
#include "platform/display/Artwork.h"
#include "support/AppDriver.h"

namespace korvessa {
namespace {

using enum ApplicationStates;
using enum NavigationTransitionTypes;

// The label of the tab that opens the drawer and closes it again.
constexpr auto kTab = "PREVIOUS FEATURES";

// A direction of +1 goes to the day before, from DAY 36 to DAY 37, and -1 goes to the day after.
void swipe(AppDriver& driver, int direction)
{
    driver.swipe(direction);
    driver.settle();
}

void tapTab(AppDriver& driver)
{
    driver.tap(kTab);
    driver.wait(600ms);
}

/// Drags along the left edge, where there is no tile.
void scroll(AppDriver& driver, double distance)
{
    // A positive distance moves the finger up: 400 goes from 700 to 300.
    driver.drag({2, 700}, {2, 700 - distance});
    driver.wait(100ms);
}

bool showsDefaultBackdrop()
{
    return BackgroundImageModel::api().bd() == Artwork::image("LandingDefaultBg", 1);
}

TEST(Landing, SwipesGoFromDayToDayAndStopAtBothEnds)
{
    AppDriver driver("phone");
    driver.launch();
    EXPECT_TRUE(driver.shows("DAY 36"));
    EXPECT_FALSE(showsDefaultBackdrop());
    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);

    // DAY 36 is the newest day, so there is nothing to ask for in this direction.
    swipe(driver, -1);
    EXPECT_TRUE(requests.empty());

    // This swipe is not settled, so the next one comes while the page is still changing and must
    // be dropped. Together they move one day, not two.
    driver.swipe(+1);
    swipe(driver, +1); // too soon after the first
    EXPECT_TRUE(driver.shows("DAY 37"));
    swipe(driver, -1);
    EXPECT_TRUE(driver.shows("DAY 36"));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].transition, REPLACE_POP);
    EXPECT_EQ(requests[1].transition, REPLACE);

    // April 18 is 64 days before June 21, and 36 + 64 makes it DAY 100, the first day there is.
    // The swipe adds no request; the third one is this open itself.
    driver.open({.state = LANDING, .data = PageData::of(QDate(2012, 4, 18))});
    swipe(driver, +1);
    EXPECT_TRUE(driver.shows("DAY 100"));
    EXPECT_EQ(requests.size(), 3);
}

TEST(Landing, TheOpenDrawerHoldsThePageStillAndPicksADay)
{
    AppDriver driver("tablet");
    driver.launch();
    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    const auto& resizes = driver.record(VLTEvent::STAGE_RESIZE);
    // Were the listeners added twice, a tap on the tab would be handled twice and the counts below
    // would not hold.
    driver.find<LandingPageView>()->addListeners(); // an armed page is armed once

    tapTab(driver);
    // This is the day already on show, so picking it must not load the page again.
    driver.tap("THU JUN 21 2012");
    swipe(driver, +1);
    scroll(driver, 400);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(driver.shows("DAY 36"));

    tapTab(driver);
    // Opening and closing the drawer make one resize between them, not one each.
    EXPECT_EQ(resizes.size(), 1);
    scroll(driver, 400);
    EXPECT_FALSE(driver.shows("DAY 36"));

    tapTab(driver);
    driver.tap("TUE JUN 19 2012");
    driver.settle();
    EXPECT_TRUE(driver.shows("DAY 38"));
    EXPECT_FALSE(driver.shows("TUE JUN 19 2012"));
    swipe(driver, +1);
    tapTab(driver);
    // The list begins with DAY 100 at index 0. The swipe went from DAY 38 to DAY 39, which is at
    // index 61.
    EXPECT_EQ(driver.find<RecyclingList>()->selectedIndex(), 100 - 39);
}

TEST(Landing, ADayPastMidnightIsNotInTheDrawerButCanBeSwiped)
{
    AppDriver driver("tablet");
    driver.launch();
    // The clock passes midnight while the app is running. Today becomes DAY 35, for which the
    // drawer has no row, so nothing is selected in it.
    driver.clock().setNow(testMoment().addDays(1));
    driver.chooseFromMenu("TODAY'S FEATURE");
    EXPECT_TRUE(driver.shows("DAY 35"));

    tapTab(driver);
    EXPECT_EQ(driver.find<RecyclingList>()->selectedIndex(), -1);
    EXPECT_TRUE(driver.shows("THU JUN 21 2012"));
    tapTab(driver);
    swipe(driver, +1);
    EXPECT_TRUE(driver.shows("DAY 36"));
}

TEST(Landing, TilesAskForTheirPagesAlsoAfterAScroll)
{
    AppDriver driver("tablet");
    driver.launch();
    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    const auto follow = [&](const DisplayObject* tile) {
        const std::size_t before = requests.size();
        driver.tap(*tile);
        // The request is copied before the landing page is opened again, because that adds to the
        // same list and could move its elements. at() throws if the tap sent nothing.
        const PageRequest request = requests.at(before);
        driver.settle();
        driver.open({.state = LANDING});
        EXPECT_EQ(request.transition, REPLACE);
        return request;
    };

    const PageRequest sport = follow(driver.find<LandingPageSportFeatureComponent>());
    EXPECT_EQ(sport.state, SPORTS_DETAILS);
    EXPECT_FALSE(sport.data->item<QString>(0).isEmpty());

    const PageRequest article = follow(driver.find<LandingPageCircleFeatureComponent>());
    EXPECT_EQ(article.state, ARTICLE_DETAILS);
    EXPECT_FALSE(article.data->item<QString>(0).isEmpty());

    const std::size_t beforeScroll = requests.size();
    const QPointF onTile = driver.find("PHOTO GALLERY")->stageBounds().center();
    driver.press(onTile);
    // Moving the finger by 200 pixels turns the press into a scroll. While it lasts, the container
    // shows a copy of its content and the frame rate goes up from 30 to 45.
    driver.move(onTile - QPointF(0, 200));
    EXPECT_TRUE(driver.find<LandingPageContentContainer>()->showsCopy());
    EXPECT_EQ(Clock::frameRate(), 45);
    driver.wait(200ms);
    // The release ends a scroll that began on a tile. It must not count as a tap, so no request is
    // added.
    driver.release(onTile - QPointF(0, 200));
    driver.wait(100ms);
    EXPECT_EQ(Clock::frameRate(), 30);
    EXPECT_EQ(requests.size(), beforeScroll);

    const PageRequest gallery = follow(driver.find("PHOTO GALLERY"));
    EXPECT_EQ(gallery.state, PHOTO_GALLERY);
    EXPECT_FALSE(gallery.data->item<QList<GalleryMedia>>(0).isEmpty());
}

TEST(Landing, TheVideoTheDonationAndALinkOpen)
{
    AppDriver driver("tablet");
    driver.launch();
    const auto& videos = driver.record(VideoEvent::PLAY_VIDEO);
    const auto& sites = driver.record(WebViewEvent::LOAD_WEB_VIEW);

    driver.tap(*driver.find<LandingPageVideoFeatureComponent>());
    ASSERT_EQ(videos.size(), 1);
    EXPECT_TRUE(driver.shows(videos[0].title));
    EXPECT_EQ(driver.openedAddresses(), QStringList{videos[0].path});

    driver.tap("DonateBtn");
    driver.wait(1s);
    // The swipe is made at the height of the CLOSE button, that is, across the web view's header.
    driver.swipe(+1, driver.find("CLOSE")->stageBounds().center().y());
    driver.tap("CLOSE");
    driver.settle();
    EXPECT_TRUE(driver.shows("DAY 36")) << "A swipe over the web view's header must not turn the day";
    EXPECT_EQ(driver.pageViews().filter("|DONATE|CLICKED").size(), 1);

    driver.find<TwitterComponentLandingPage>()->setTweet({"#GoTeamArvania", "", ""});
    driver.wait(1s);
    // The text starts with the hashtag, so a point just inside the field's corner hits it. The
    // search address carries the tag without its # sign.
    driver.tap(driver.find<TweetTextField>()->stageBounds().topLeft() + QPointF(20, 8));
    ASSERT_EQ(sites.size(), 2);
    EXPECT_TRUE(sites[0].path.contains("/korvessa/site/SPageServer?"));
    EXPECT_TRUE(sites[1].path.endsWith("/search?q=GoTeamArvania"));
}

TEST(Landing, TweetButtonsReachTheBusAndAPushedPageComesBackWithoutNewData)
{
    AppDriver driver("tablet", true);
    driver.launch();
    const auto& dataRequests = driver.record(NavigationEvent::REQUEST_PAGE_DATA);
    // The push keeps the landing page's object, so going back must show it without asking for its
    // data again.
    driver.open({.state = SETTINGS, .transition = PUSH, .hasPreloader = false});
    driver.back();
    driver.settle();
    EXPECT_TRUE(dataRequests.empty());

    for (const auto& [button, type] : {std::pair{"RetweetButton", UserTwitterEvent::RETWEET},
                                       {"FavoriteButton", UserTwitterEvent::FAVORITE},
                                       {"ReplyButton", UserTwitterEvent::REPLY}}) {
        const auto& heard = driver.record(type);
        driver.tap(button);
        ASSERT_EQ(heard.size(), 1) << button;
        EXPECT_TRUE(driver.shows(heard[0].tweet.userText));
        driver.wait(1s);
        // A button may bring up a dialog. It is closed so that the next round can reach the
        // buttons under it.
        if (driver.shows("Cancel")) {
            driver.tap("Cancel");
            driver.wait(1s);
        }
    }

    // The tiles left the stage with the page, and are armed again.
    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    driver.tap("LandingPageSportFeature");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].state, SPORTS_DETAILS);
    driver.settle();
    driver.back();
    driver.settle();
    swipe(driver, +1);
    EXPECT_TRUE(driver.shows("DAY 37"));
}

TEST(Landing, FollowsATurnOfTheTabletAlsoWhileTheDrawerSlides)
{
    AppDriver driver("tablet");
    driver.launch();
    tapTab(driver);
    driver.turn();
    driver.settle();
    // The turned tablet is 1024 by 768. The logo keeps 10 pixels from both edges, and the open
    // drawer takes the bottom 236, from 532 down.
    EXPECT_EQ(driver.find<LandingPageSportFeatureComponent>()->position(), QPointF(0.83 * 1024, 255));
    EXPECT_EQ(driver.find("PhotoAgencyLogo")->stageBounds().bottomRight(), QPointF(1014, 758));
    EXPECT_EQ(driver.find<RecyclingList>()->stageBounds(), QRectF(0, 768 - 236, 1024, 236));
    EXPECT_LT(driver.screenshot().pixelColor(1020, 4).lightness(), 100);
    driver.drag({2, 450}, {2, 50});
    EXPECT_TRUE(driver.shows("DAY 36"));

    // Here the tab is tapped without the usual wait, so the turn comes in the middle of the slide.
    // The swipe that follows works only if the drawer still ended up closed.
    driver.tap(kTab);
    driver.turn();
    driver.settle();
    swipe(driver, +1);
    EXPECT_TRUE(driver.shows("DAY 37"));
}

TEST(Landing, WorksWithoutPicturesTweetsAndArticles)
{
    AppDriver driver("tablet");
    // The hook is set before the launch, since the first page loads its content then. Garbage is
    // an answer that arrives but cannot be read, unlike a failed request.
    driver.server().setFaultHook([](const DemoRequest& request) -> std::optional<DemoFault> {
        const bool fails = request.path().endsWith(".jpg") || request.path() == "/search.json" ||
                           request.path().contains("Featured", Qt::CaseInsensitive);
        return fails ? std::optional(DemoFault::garbage()) : std::nullopt;
    });
    driver.launch();
    EXPECT_TRUE(showsDefaultBackdrop());
    EXPECT_EQ(driver.findAll<LandingTile>().size(), 2);
    EXPECT_TRUE(driver.findAll<LandingTweetCard>().empty());

    tapTab(driver);
    EXPECT_NE(driver.find<ArchiveScrollerTodayMarker>(), nullptr);
    driver.tap("WED JUN 20 2012");
    driver.settle();
    EXPECT_TRUE(driver.shows("DAY 37"));

    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    driver.tap("LandingPageSportFeature");
    EXPECT_EQ(requests.size(), 1);
}

TEST(Landing, TheFirstStartAsksForTheDaysContentOnceItsWaitsAreOverAndForNoThumbnailOutOfView)
{
    // The pause after the probe, the one before the slide, the slide, and the pause before loading.
    constexpr Duration kFixedWaits = 1000ms + 50ms + 200ms + 500ms;
    constexpr int kYear = 365;
    const QStringList daysInView{"Day41", "Day40", "Day39", "Day38", "Day37", "Day36"};
    for (const bool thumbnailsFail : {false, true}) {
        SCOPED_TRACE(thumbnailsFail ? "thumbnails that fail" : "thumbnails that come");
        AppDriver driver(
            "tablet", false,
            {.athletes = AppDriver::kFewAthletes, .days = kYear, .thumbnailsFail = thumbnailsFail});
        // The app is started but not waited for, so that the test can note the moment of each
        // request.
        driver.start();
        const auto asked = [&driver](const QString& part) {
            return std::ranges::any_of(driver.server().requests(), [&](const DemoRequest& request) {
                return request.target.contains(part);
            });
        };
        ASSERT_TRUE(driver.waitFor([&] { return asked("/probe"); }));
        const Duration probed = Clock::elapsed();
        ASSERT_TRUE(driver.waitFor([&] { return asked("/dataservice/content/featured/"); }));
        EXPECT_LE(Clock::elapsed() - probed, kFixedWaits);

        QStringList thumbnails;
        for (const DemoRequest& request : driver.server().requests()) {
            if (request.path().endsWith("_Thumb.jpg")) {
                // Takes the day out of the file name: a path ending in /Day41_Thumb.jpg gives
                // Day41.
                thumbnails.append(request.path().section('/', -1).section('_', 0, 0));
            }
        }
        // A thumbnail asked for twice fails this as well, so a failed load must not be tried again
        // before the content is requested.
        EXPECT_THAT(thumbnails, testing::UnorderedElementsAreArray(daysInView));
        driver.settle();
        EXPECT_TRUE(driver.shows("DAY 36"));
    }
}

} // namespace
} // namespace korvessa
