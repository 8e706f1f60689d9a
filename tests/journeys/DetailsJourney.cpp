/*
 * Plays whole journeys through the app against the demo server: touches, drags, turns and typed
 * text go in, and the tests check the page's state, the texts shown, the geometry and what the
 * server received. `DetailsDriver` adds the steps that these journeys share, and the `Sharing` and
 * `Gallery` fixtures each hold one driver per test. A list from `record` grows as events arrive,
 * so it is taken before the action that it observes. Many tests turn on one rule: the article is a
 * live native view while nothing covers it, and a still picture drawn by the app during alerts and
 * slides.
 */
#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/FavoriteEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/preloader/PreloaderView.h"
#include "app/util/NativeText.h"
#include "app/util/ScreenUtils.h"
#include "app/view/PageView.h"
#include "app/view/components/AlertDialog.h"
#include "app/view/components/chatter/SocialChatterListComponent.h"
#include "app/view/components/chatter/SocialChatterListItem.h"
#include "app/view/components/details/ArticleDetailsContainer.h"
#include "app/view/components/details/DetailsPageSubContentContainer.h"
#include "app/view/components/qualifiers/QualifierItem.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "demo/DemoAccounts.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
#include "platform/native/NativeWebView.h"
#include "platform/text/TextField.h"
#include "support/AppDriver.h"
#include "support/DemoRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryFile>

namespace korvessa {
namespace {

using enum ApplicationStates;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kItemCall = "/dataservice/item/";
constexpr auto kShareQuestion = "Are you sure you want to share this article?";
constexpr auto kImageError = "There was an error loading this image.";

class DetailsDriver : public AppDriver {
public:
    using AppDriver::AppDriver;

    // Suits steps whose end matters. Tests that look at the app in the middle of a change use
    // `tap` and wait for themselves.
    void go(const QString& text)
    {
        tap(text);
        settle();
    }

    /// Starts the app and touches the sport of the day.
    void launchOnASport()
    {
        launch();
        go("LandingPageSportFeature");
    }

    /// Touches the last article of a tablet's panel.
    void openRelatedArticle()
    {
        tap(*findAll<DetailsPageSubContentComponent>().at(1));
        settle();
    }

    /// Scrolls down until `isThere` holds.
    void scrollUntil(const std::function<bool()>& isThere)
    {
        // Each step drags upwards by a fifth of the stage, for example from 480 to 320 on a stage
        // 800 high. After 40 steps the search ends and the check below fails with the texts on
        // screen. That failure leaves this helper but not the test that called it.
        for (int step = 0; step < 40 && !isThere(); ++step) {
            const double height = stage().stageHeight();
            drag({3, height * 0.6}, {3, height * 0.4}, 60ms);
        }
        ASSERT_TRUE(isThere()) << texts().join(" | ").toStdString();
    }

    void scrollTo(const QString& text)
    {
        // `shows` comes first because `find` is dereferenced after it. The text counts as reached
        // when less than one unit of its height is cut off.
        scrollUntil([&] { return shows(text) && inView(*find(text)).height() > find(text)->height() - 1; });
    }

    /// Presses a button of the alert that shows `message`, and waits until it has gone.
    void answer(const QString& message, const QString& button)
    {
        ASSERT_TRUE(waitForText(message)) << texts().join(" | ").toStdString();
        // Holds the alert alive after the app has let go of it, so that its stage can still be
        // asked for below; a plain pointer could dangle by then.
        const auto alert = find<AlertDialog>()->shared_from_this();
        tap(button);
        ASSERT_TRUE(waitFor([&] { return !alert->stage(); }));
        wait(0ms);
    }

    // The area of the native view is empty while the still stands in for it, so the area doubles
    // as the flag.
    bool isArticleLive() { return !webPage().isEmpty(); }

    /// Opens an article that consists of `html`.
    void openArticle(const QString& html)
    {
        // The fault answers any item call with this article, so the record named in `open` merely
        // starts the request. The markup in the title should show as "A bold move", and neither a
        // date nor an author is given.
        const QJsonObject article{{"ID", "x"}, {"Title", "A <b>bold</b> move"}, {"Text", html}};
        server().setFault(
            kItemCall,
            DemoFault::answer(QJsonDocument(QJsonObject{{"Articles", QJsonArray{article}}}).toJson()));
        open(demoArticle(0));
    }

    /// The values of one parameter in the posts that the server has received.
    QStringList posted(const QString& name)
    {
        // Reads the server's whole log in order of arrival, so posts from earlier steps of the
        // same test count too.
        QStringList values;
        for (const DemoRequest& request : server().requests()) {
            if (request.method == "POST" && request.params.contains(name)) {
                values << request.param(name);
            }
        }
        return values;
    }
};

TEST(Details, FromTheLandingPageToASportAQualifierACheerAndBack)
{
    DetailsDriver driver("phone");
    driver.launchSignedIn({.facebook = true});
    driver.go("LandingPageSportFeature");
    ASSERT_EQ(driver.state(), "SPORTS_DETAILS");

    const auto& sites = driver.record(WebViewEvent::LOAD_WEB_VIEW);
    driver.go("View Selection Procedures");
    EXPECT_THAT(sites, SizeIs(1));
    driver.go("CLOSE");

    // A drag that begins on the carousel neither scrolls the page nor opens the athlete.
    driver.scrollTo("right");
    const QRectF thumb = driver.find<QualifierItem>()->stageBounds();
    // The start lies inside the picture, 20 units below its top edge, so the carousel receives the
    // drag. Unchanged bounds then show that the page stayed where it was.
    const QPointF start(thumb.center().x(), thumb.top() + 20);
    driver.drag(start, start - QPointF(0, 150));
    EXPECT_EQ(driver.find<QualifierItem>()->stageBounds(), thumb);

    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    driver.tap(*driver.find<QualifierItem>());
    driver.settle();
    ASSERT_EQ(driver.state(), "ATHLETE_DETAILS");
    // The second item of the page request is the athlete's name, which the opened page has to
    // show.
    EXPECT_TRUE(driver.shows(requests.at(0).data->item<QString>(1)));
    EXPECT_TRUE(driver.shows("QualifierBadgeMobile"));

    driver.scrollTo("TessaryLogo");
    driver.tap("TessaryLogo");
    driver.answer("You are going to be taken out of the Application.", "Okay");
    EXPECT_THAT(driver.openedAddresses(), SizeIs(1));

    driver.scrollTo("CheerButton");
    driver.go("CheerButton");
    // The native field needs a touch before it receives typed text.
    driver.tap(QPointF(driver.find<NativeText>()->viewPort().center()));
    driver.type("Hoistara!");
    driver.tap("SendButton");
    ASSERT_TRUE(driver.waitForText("Thank you for cheering."));
    EXPECT_THAT(driver.posted("message"), ElementsAre("Hoistara!"));
    // The app returns from the cheer to the athlete by itself.
    ASSERT_TRUE(driver.waitFor([&] { return driver.state() == "ATHLETE_DETAILS"; }));
    driver.settle();

    // One step back from the athlete reaches the sport, so the cheer page has left no entry in the
    // history.
    driver.go("BACK");
    EXPECT_EQ(driver.state(), "SPORTS_DETAILS");
    driver.go("BACK");
    EXPECT_EQ(driver.state(), "LANDING");
}

TEST(Details, ACommentOrAReplyComesBackToThePageAsItWas)
{
    DetailsDriver driver;
    driver.launchSignedIn();
    driver.go("LandingPageSportFeature");
    // Recording starts after the sport has loaded, so the list holds just the loads that come
    // later.
    const auto& loads = driver.record(NavigationEvent::REQUEST_PAGE_DATA);

    QList<QDateTime> times;
    SocialChatterListItem* post = nullptr;
    for (auto* row : driver.findAll<SocialChatterListItem>()) {
        // Tweets and wall posts share one row type and differ in the data they carry. The first
        // row that is not a tweet is the post to comment on.
        if (const auto* tweet = std::get_if<TweetVO>(&row->data())) {
            times << tweet->createdTime;
        } else if (post == nullptr) {
            post = row;
        }
    }
    EXPECT_GT(times.size(), 2);
    // Newest first; equal times are allowed.
    EXPECT_TRUE(std::ranges::is_sorted(times, std::greater()));

    ASSERT_NE(post, nullptr);
    driver.scrollUntil([&] { return Driver::inView(*post).height() > 20; });
    driver.tap(*post);
    driver.settle();
    driver.tap(QPointF(driver.find<NativeText>()->viewPort().center()));
    driver.type("Well done");
    driver.tap("SendButton");
    ASSERT_TRUE(driver.waitForText("Thank you for Commenting on this post."));
    EXPECT_THAT(driver.posted("message"), ElementsAre("Well done"));
    driver.wait(4s);
    driver.back();
    driver.settle();
    EXPECT_TRUE(driver.shows("Qualifiers"));
    // The way back showed the sport again without asking for its data.
    EXPECT_THAT(loads, IsEmpty());

    driver.open(demoAthlete(1));
    driver.go("ReplyButton");
    EXPECT_EQ(driver.state(), "TWITTER_DETAILS");
    driver.back();
    driver.settle();
    EXPECT_TRUE(driver.shows("Personal Bio"));
    EXPECT_TRUE(driver.shows("ReplyButton")) << "the body is kept whole for the way back";
    // The single load belongs to opening the athlete; coming back from the reply adds none.
    EXPECT_THAT(loads, SizeIs(1));
}

TEST(Details, ThePageScrollsFurtherOnceAChatterListShowsAllItsRows)
{
    DetailsDriver driver("phone");
    driver.launchSignedIn();
    for (const PageRequest& request : {demoSport(0), demoAthlete(1)}) {
        SCOPED_TRACE(nameOf(*request.state).toStdString());
        driver.open(request);
        const auto scrollToTheEnd = [&] {
            driver.wheel(driver.stage().bounds().center(), -500);
            driver.wait(4s);
        };
        // Looks the rows up again on each call, because expanding a list changes which row is
        // lowest. At least one row must exist, as the maximum of an empty range is undefined.
        const auto lastRow = [&] {
            return std::ranges::max(driver.findAll<SocialChatterListItem>(), {},
                                    [](const auto* row) { return row->stageBounds().bottom(); });
        };
        scrollToTheEnd();
        // Where the lowest row rests at the end of the page before the list grows.
        const double end = lastRow()->stageBounds().bottom();

        driver.tap("ViewAllChatterButton");
        EXPECT_TRUE(Driver::inView(*lastRow()).isEmpty());
        scrollToTheEnd();
        // The new last row comes to rest where the old one did, so the scroll range has grown by
        // exactly the height of the added rows. With the old range it would stop lower down,
        // partly or wholly out of view.
        EXPECT_NEAR(lastRow()->stageBounds().bottom(), end, 1);
        EXPECT_NEAR(Driver::inView(*lastRow()).height(), lastRow()->height(), 1);
    }
}

TEST(Details, AfterTheWallPostsViewAllTheTweetsStayTwentyDpBelowThem)
{
    DetailsDriver driver("phone");
    driver.launchSignedIn();
    driver.open(demoSport(0));
    SocialChatterListComponent* posts = nullptr;
    SocialChatterListComponent* tweets = nullptr;
    const auto findLists = [&] {
        // The conditional chooses which of the two pointers is assigned: a list whose first item
        // is a `StatusVO` holds the wall posts, any other the tweets. Each list must have a first
        // item, since it is dereferenced.
        for (auto* list : driver.findAll<SocialChatterListComponent>()) {
            (std::holds_alternative<StatusVO>(*list->data().getItemAt(0)) ? posts : tweets) = list;
        }
        return posts && tweets;
    };
    driver.scrollUntil(findLists);
    const Artwork* viewAll = nullptr;
    driver.scrollUntil([&] {
        for (auto* button : driver.findAll<Artwork>()) {
            // The button's name alone does not say which list it belongs to, so its grandparent
            // has to be the list of posts.
            if (button->name() == "ViewAllChatterButton" && button->parent()->parent() == posts) {
                viewAll = button;
            }
        }
        return viewAll && Driver::inView(*viewAll).height() >= viewAll->height() - 1;
    });
    driver.tap(*viewAll);
    driver.settle();
    ASSERT_TRUE(posts->viewingAll());
    // The posts' bottom edge has moved down by now, so this distance holds only if the tweets were
    // placed anew.
    EXPECT_EQ(tweets->y(), posts->bottom() + dp(20));
    // Brings the top of the tweets above 60 percent of the stage's height, so that the screenshot
    // shows where the lists meet.
    driver.scrollUntil([&] {
        const QRectF shown = Driver::inView(*tweets);
        return !shown.isEmpty() && shown.top() < driver.stage().stageHeight() * 0.6;
    });
    driver.saveScreenshot("sport-wall-posts-expanded");
}

// What differs between the two networks: the suffix of the test's name, the button to touch, and
// the posted parameter that carries the article's link. For Twitter that is the tweet's own text
// in "status".
struct Network {
    const char* name;
    const char* button;
    const char* linkParameter;
};

// Runs its test once per network, each time with a new driver that nobody has signed in, so the
// first touch of a share button asks for a login.
class Sharing : public testing::TestWithParam<Network> {
protected:
    DetailsDriver driver{"tablet", true};
};

TEST_P(Sharing, TheArticleIsStillDuringAShareAndLiveAfterIt)
{
    driver.launchOnASport();
    driver.openRelatedArticle();
    ASSERT_EQ(driver.state(), "ARTICLE_DETAILS");
    // The reference for the checks below: after each cover or pair of turns the live view must
    // return to exactly this place.
    const QRect area = driver.webPage();
    ASSERT_FALSE(area.isEmpty());

    // Turning the device must not put the native view over the alert.
    driver.tap(GetParam().button);
    ASSERT_TRUE(driver.waitForText("You must be logged in"));
    EXPECT_FALSE(driver.isArticleLive());
    driver.turn();
    EXPECT_FALSE(driver.isArticleLive());
    driver.turn();
    driver.answer("You must be logged in", "Cancel");
    EXPECT_EQ(driver.webPage(), area);

    // Both logins are recorded because the test body serves both networks; the list that is not
    // empty tells which web view to confirm in.
    const auto& twitter = driver.record(UserTwitterEvent::LOG_IN);
    const auto& facebook = driver.record(UserFacebookEvent::LOG_IN);
    driver.tap(GetParam().button);
    driver.answer("You must be logged in", "Login");
    EXPECT_FALSE(driver.isArticleLive());
    driver.settle();
    driver.tapInWebPage(twitter.empty() ? *facebook.at(0).webView : *twitter.at(0).webView,
                        demo::kAllowButtonId);
    // The state changes before the slide has ended, so the still has to remain until `settle`.
    ASSERT_TRUE(driver.waitFor([&] { return driver.state() == "ARTICLE_DETAILS"; }));
    EXPECT_FALSE(driver.isArticleLive()) << "while the page slides";
    driver.settle();
    EXPECT_EQ(driver.webPage(), area);

    driver.tap(GetParam().button);
    driver.answer(kShareQuestion, "No");
    EXPECT_TRUE(driver.isArticleLive());

    // The event class is Facebook's, yet it also marks the end of a Twitter share: the test waits
    // for it in both runs.
    const auto& ends = driver.record(UserFacebookEvent::SHARE_COMPLETED);
    driver.tap(GetParam().button);
    driver.answer(kShareQuestion, "Yes");
    ASSERT_TRUE(driver.waitFor([&] { return !ends.empty(); }));
    // The live view returns between 2900 and 3100 ms after the share has ended, so the result
    // stays up for about three seconds.
    driver.wait(2900ms);
    EXPECT_FALSE(driver.isArticleLive());
    driver.wait(200ms);
    EXPECT_TRUE(driver.isArticleLive());
    const QStringList links = driver.posted(GetParam().linkParameter);
    // Exactly one post: the share answered with "No" sent nothing.
    ASSERT_THAT(links, SizeIs(1));
    EXPECT_TRUE(links.first().contains(driver.server().origin() + "/news/"));

    // A turn brings the live view back at once, in its new place, before the share's result has had its time.
    driver.tap(GetParam().button);
    driver.answer(kShareQuestion, "Yes");
    // The list still holds the first share, hence two.
    ASSERT_TRUE(driver.waitFor([&] { return ends.size() == 2 && !driver.find<AlertDialog>(); }));
    EXPECT_FALSE(driver.isArticleLive());
    driver.turn();
    EXPECT_TRUE(driver.isArticleLive());
    // `QRect::bottom()` is one less than top plus height, hence the added 1. In the upright
    // position the article ends at 785, which is 10 above the panel of 229 at the foot of 1024.
    EXPECT_EQ(driver.webPage().bottom() + 1, 1024 - 229 - 10);
    driver.turn();
    EXPECT_EQ(driver.webPage(), area);

    // The article's own HTML gets neither a local file nor the cookies of the sign-in just made.
    QTemporaryFile secret;
    ASSERT_TRUE(secret.open() && secret.write("secret") > 0 && secret.flush());
    // The script tries to read the file and then opens an address that reports what it got. A
    // refused read throws and leaves "nothing"; a successful one would report "secret". The cookie
    // field of that same request shows whether the sign-in's cookies went along.
    driver.openArticle(
        QString("<script>let got = 'nothing'; try { const call = new XMLHttpRequest();"
                "call.open('GET', 'file://%1', false); call.send(); got = call.responseText; } catch {}"
                "location = '%2/report?got=' + got;</script>")
            .arg(secret.fileName(), driver.server().origin()));
    ASSERT_TRUE(waitUntil([&] { return !driver.server().requests("/report").empty(); }));
    EXPECT_EQ(driver.server().requests("/report").front().param("got"), "nothing");
    EXPECT_EQ(driver.server().requests("/report").front().cookie, "");
}

INSTANTIATE_TEST_SUITE_P(Details, Sharing,
                         testing::Values(Network{"Twitter", "SubNavTwitter", "status"},
                                         Network{"Facebook", "SubNavFacebook", "link"}),
                         [](const auto& test) { return test.param.name; });

TEST(Details, TheStillIsTheRealArticleAndNoAlertIsEverCovered)
{
    DetailsDriver driver("phone");
    driver.launch();
    // The markup breaks off inside an image tag and leaves others open, and must still be shown.
    // The green block is 900 pixels high, so the middle of the view lies within it.
    driver.openArticle("<div style='background:#00ff00;height:900px'><p><table><b>Broken &c <img src=");
    ASSERT_TRUE(driver.shows("A bold move")) << "in the markup of the team's own service";
    const DisplayObject& headline = *driver.find("A bold move");
    EXPECT_EQ(headline.stageBounds(), QRectF(15, 90, headline.width(), headline.height()))
        << "at the top of the body, in its style's own size";
    EXPECT_THAT(driver.texts(), Contains("Posted on: Author:"));
    const QRect area = driver.webPage();
    EXPECT_EQ(area.x(), 15);
    // 695 on a stage 800 high.
    EXPECT_EQ(area.y() + area.height(), 800 - 90 - 15);
    const QPoint inText = area.center();
    // The web view paints in its own time. A still taken before that would not hold the green that
    // the checks below look for.
    ASSERT_TRUE(waitUntil([&] { return driver.screenshot().pixelColor(inText) == Qt::green; }));
    // Draws the app's display tree without the native view, so green here comes from the still and
    // not from the live page.
    const auto drawnByTheApp = [&] {
        return drawToBitmap(driver.page(), driver.stage().stageSize()).pixelColor(inText);
    };

    // An alert of somebody else's, such as the late result of an earlier action.
    driver.context().bus().dispatch(
        AlertEvent(AlertEvent::SHOW_ALERT, {.message = "Late news", .btn1Label = "Okay"}));
    driver.wait(0ms);
    EXPECT_FALSE(driver.isArticleLive());
    EXPECT_EQ(drawnByTheApp(), Qt::green);
    driver.answer("Late news", "Okay");
    EXPECT_TRUE(driver.isArticleLive());

    // The same event switches both ways: the first saves the article under its ID "x", the second
    // removes it.
    for (const bool isFavorite : {true, false}) {
        driver.find<SubNavigationView>()->dispatch(FavoriteEvent(FavoriteEvent::SAVE_TAGS));
        EXPECT_EQ(LocalData::api().isFavorite("x"), isFavorite);
    }

    // The view came back after the alert and has to be painted again before BACK makes a new
    // still.
    ASSERT_TRUE(waitUntil([&] { return driver.screenshot().pixelColor(inText) == Qt::green; }));
    driver.tap("BACK");
    // Ten milliseconds is in the middle of the slide, where the page must still show the article.
    driver.wait(10ms);
    EXPECT_FALSE(driver.isArticleLive());
    EXPECT_EQ(drawnByTheApp(), Qt::green);
}

TEST(Details, AMouseDragScrollsTheArticleAsAFingerWould)
{
    DetailsDriver driver("phone");
    driver.launch();
    driver.openArticle("<div style='background:#00ff00;height:300px'></div><div "
                       "style='background:#0000ff;height:3000px'></div>");
    const QPoint middle = driver.webPage().center();
    ASSERT_TRUE(waitUntil([&] { return driver.screenshot().pixelColor(middle) == Qt::green; }));
    // A point less than 300 pixels down the article starts out green. Moved by 300, a depth of 250
    // becomes 550, which lies in the blue block.
    driver.drag(middle, middle - QPoint(0, 300), 300ms, 0ms);
    EXPECT_TRUE(waitUntil([&] { return driver.screenshot().pixelColor(middle) == Qt::blue; }));
}

TEST(Details, AnArticleHasItsFullSizeWhileItsPicturesAreStillComing)
{
    DetailsDriver driver("phone-hd");
    driver.launch();
    // The picture's request is held open, so the page does not finish loading during this test.
    driver.server().setFault("/slow", DemoFault::stall());
    driver.openArticle("<div style='background:#00ff00;height:100px'></div><img src='slow.jpg'>");
    // The point lies 200 pixels down, while the green block is 100 CSS pixels high. Green there
    // means that the article is already drawn enlarged for this screen.
    const QPoint nearItsEnd = driver.webPage().topLeft() + QPoint(100, 2 * 100);
    EXPECT_TRUE(waitUntil([&] { return driver.screenshot().pixelColor(nearItsEnd) == Qt::green; }));
    // The picture is still outstanding, so the size did not wait for it.
    EXPECT_EQ(driver.server().stalledCount(), 1);
}

TEST(Details, TurningATabletMovesThePanel)
{
    DetailsDriver driver;
    const auto turnAndTurnBack = [&](const QString& state, int barHeight) {
        SCOPED_TRACE(state.toStdString());
        ASSERT_EQ(driver.state(), state);
        const auto* panel = driver.find<DetailsPageSubContentContainer>();
        ASSERT_NE(panel, nullptr);
        // Without an article `webPage()` is an empty rectangle whose bottom is -1, so the sums
        // below expect 0. With one, the factor 1 leaves the full position.
        const int articleBottom = state == "ARTICLE_DETAILS" ? 1 : 0;

        EXPECT_EQ(Driver::inView(*panel), QRectF(0, 1024 - 229, 768, 229));
        EXPECT_EQ(driver.webPage().bottom() + 1, articleBottom * (1024 - 229 - 10));
        driver.turn();
        // Lying down, the stage is 1024 by 768, and the panel moves from the foot to a column 256
        // wide at the right, below the bar. A bar of 104 leaves it 664 high, a bar of 60 leaves
        // 708.
        EXPECT_EQ(Driver::inView(*panel), QRectF(768, barHeight, 256, 768 - barHeight));
        EXPECT_EQ(driver.webPage().bottom() + 1, articleBottom * (768 - 10));
        // Turns back, so that the next page is also met upright.
        driver.turn();
    };
    driver.launchOnASport();
    turnAndTurnBack("SPORTS_DETAILS", 104);
    driver.tap(*driver.find<QualifierItem>());
    driver.settle();
    turnAndTurnBack("ATHLETE_DETAILS", 104);
    driver.openRelatedArticle();
    turnAndTurnBack("ARTICLE_DETAILS", 60);

    driver.open(demoSport(0));
    driver.go("Sports");
    const QString other = LocalData::api().getNGB(demoSport(1).data->item<QString>(0))->title;
    driver.go(other);
    EXPECT_THAT(driver.texts(), Contains("Arvania " + other + " Official Site"));
}

TEST(Details, BadInputLeavesAPageThatCanBeLeft)
{
    DetailsDriver driver;
    driver.launchSignedIn();
    const QString apology = "This athete has not been saved locally.";
    const auto unknown = [](ApplicationStates state) {
        return PageRequest{.state = state, .data = PageData::of(QString("unknown"), QString("No One"))};
    };
    struct Case {
        PageRequest request;
        QString failing; ///< the start of the addresses that fail
        QString shown;   ///< empty: the body shows nothing at all
    };
    // "/none" is the start of no address in use, so those cases test the record itself. "/"
    // matches every address and fails them all at once.
    const std::vector<Case> cases{
        {unknown(ATHLETE_DETAILS), "/none", apology},  {unknown(ARTICLE_DETAILS), "/none", ""},
        {demoAthlete(1), kItemCall, apology},          {demoArticle(0), kItemCall, ""},
        {demoArticle(174), "/none", "Author: "},       {demoAthlete(1), "/pictures/", "Personal Bio"},
        {demoSport(0), "/pictures/", "Official Site"}, {demoSport(0), "/", "Qualifiers"},
    };
    for (const auto& [request, failing, shown] : cases) {
        SCOPED_TRACE((nameOf(*request.state) + ' ' + failing).toStdString());
        driver.server().setFault(failing, DemoFault::status(500));
        driver.open(request);
        if (shown.isEmpty()) {
            const auto* body = driver.find<ArticleDetailsContainer>();
            ASSERT_NE(body, nullptr);
            for (const TextField* field : driver.findAll<TextField>()) {
                // Climbs from each text to the root. Meeting the article's body on the way would
                // mean that it shows something.
                for (const Sprite* above = field->parent(); above != nullptr; above = above->parent()) {
                    EXPECT_NE(above, body) << "shows " << field->plainText().toStdString();
                }
            }
        } else {
            EXPECT_TRUE(driver.shows(shown));
        }
        EXPECT_FALSE(driver.find<PreloaderView>());
        EXPECT_FALSE(driver.isArticleLive());
        // Without a loaded article there is nothing to share, so the buttons raise no alert even
        // though the user is signed in.
        if (request.state == ARTICLE_DETAILS && !driver.shows("Author:")) {
            driver.go("SubNavTwitter");
            driver.go("SubNavFacebook");
            EXPECT_FALSE(driver.find<AlertDialog>());
        }
        // The faults go before BACK, so that the landing page and the next case start with a
        // working server.
        driver.server().clearFaults();
        driver.go("BACK");
        EXPECT_EQ(driver.state(), "LANDING");
    }

    // The data service answers as usual and everything else sends garbage, so the athlete loads
    // while the tweets and the Facebook page do not.
    driver.server().setFaultHook([](const DemoRequest& request) {
        return request.target.startsWith("/dataservice/") ? std::nullopt
                                                          : std::optional(DemoFault::garbage());
    });
    driver.open(demoAthlete(1));
    EXPECT_FALSE(driver.shows("ReplyButton"));
    driver.scrollTo("isn't available on Facebook.");
    EXPECT_FALSE(driver.shows("CheerButton"));
}

class Gallery : public testing::Test {
protected:
    /// Opens a gallery from a sport's panel, and returns its media.
    QList<GalleryMedia> open(const QString& tile)
    {
        // Each call starts a new recording, so the first entry is this gallery's own request,
        // whose first item is the list of media. Clearing the server's log limits later checks to
        // what the gallery asks for.
        const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
        driver.server().clearRequests();
        driver.go(tile);
        return requests.at(0).data->item<QList<GalleryMedia>>(0);
    }

    // -1 goes to the next item and +1 to the one before. The wait and `settle` let the change
    // finish before the caller looks.
    void swipe(int direction)
    {
        driver.swipe(direction);
        driver.wait(600ms);
        driver.settle();
    }

    void SetUp() override { driver.launchOnASport(); }

    DetailsDriver driver;
};

TEST_F(Gallery, PhotosAndVideosAreSwipedThroughAndAVideoPlays)
{
    const QList<GalleryMedia> photos = open("Recent Photos");
    EXPECT_TRUE(driver.shows("Photo Gallery"));
    EXPECT_DOUBLE_EQ(driver.find<Bitmap>()->width(), 768 - 12);
    EXPECT_FALSE(driver.shows(photos[0].title));
    driver.tap("More Info");
    // The second touch follows at once and must not undo the first: after the wait the title is
    // shown.
    driver.tap("More Info");
    driver.wait(600ms);
    EXPECT_TRUE(driver.shows(photos[0].title));

    // The first photo has none before it, so this swipe must change nothing, and the page views
    // below list no extra entry.
    swipe(+1);
    // Set before the swipe that asks for this picture.
    driver.server().setFault(QUrl(photos[1].imageURL).path(), DemoFault::garbage());
    swipe(-1);
    EXPECT_TRUE(driver.shows(kImageError));
    EXPECT_TRUE(driver.shows(photos[1].title));
    swipe(-1);
    EXPECT_FALSE(driver.shows(kImageError));
    // The photo that failed to load is missing here: 0 and 2 were counted, 1 was not.
    EXPECT_THAT(driver.pageViews(),
                ElementsAre("PHOTO_GALLERY|" + photos[0].title, "PHOTO_GALLERY|" + photos[2].title));

    driver.go("BACK");
    const QList<GalleryMedia> videos = open("Recent Videos");
    // One swipe more than there are steps: three videos need two swipes to reach the last, and the
    // third must leave it in place.
    for (qsizetype swipes = 0; swipes < videos.size(); ++swipes) {
        swipe(-1);
    }
    driver.go("LandingPageFeaturedVideoPlayButton");
    EXPECT_THAT(driver.openedAddresses(), ElementsAre(videos.last().videoURL));
    EXPECT_THAT(driver.pageViews(), Contains("VIDEO_GALLERY|video|" + videos.last().title));
}

TEST_F(Gallery, LeavingInTheMiddleOfAChangeStrandsNothing)
{
    const QList<GalleryMedia> photos = open("Recent Photos");
    driver.server().setFault(QUrl(photos[1].imageURL).path(), DemoFault::stall());
    // Uses the driver's own swipe, because the fixture's would wait until the change is over.
    driver.swipe(-1);
    driver.wait(400ms);
    driver.tap("BACK");
    // The alert arrives while the gallery is already on its way out.
    driver.wait(150ms);
    driver.context().bus().dispatch(
        AlertEvent(AlertEvent::SHOW_ALERT, {.message = "Late news", .btn1Label = "Okay"}));
    driver.settle();

    driver.answer("Late news", "Okay");
    EXPECT_EQ(driver.state(), "SPORTS_DETAILS");
    // The change was given up before it asked for the next picture. The log was cleared as the
    // gallery opened, so this covers the whole visit.
    EXPECT_THAT(driver.server().requests(QUrl(photos[1].imageURL).path()), IsEmpty());
}

} // namespace
} // namespace korvessa
