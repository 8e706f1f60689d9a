/*
 * Signs in to Twitter and Facebook through their pages in a native web view, against a demo server
 * that can stall or fail requests. Each test starts on SETTINGS, and open() pushes a sign-in page
 * there and keeps the web view that the log-in event carries. The test then acts in that view or
 * on the page around it, and expectReturn() checks that the app is back on SETTINGS with the view
 * hidden. open() therefore has to come before anything that uses the view.
 */
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/model/facebook/IUserFacebookModel.h"
#include "app/model/twitter/IUserTwitterModel.h"
#include "app/scroll/QNXScroller.h"
#include "app/service/facebook/FacebookPostServices.h"
#include "app/service/twitter/TwitterPostServices.h"
#include "app/view/SignInPageView.h"
#include "platform/native/NativeWebView.h"
#include "support/AppDriver.h"

#include <QDirIterator>
#include <QLoggingCategory>

#include <mutex>

namespace korvessa {
namespace {

using enum ApplicationStates;
using enum NavigationTransitionTypes;

/// Collects everything that the app logs, at every level, while it lives. The demo server's own log is not
/// the app's, and comes from threads of the server's.
class LogRecorder {
public:
    LogRecorder() { QLoggingCategory::setFilterRules("korvessa.*=true\nkorvessa.demo.*=false"); }
    ~LogRecorder()
    {
        // The handler goes back first, so that nothing is added once the text is cleared. Clearing
        // lets the next recorder start empty; as the text is static, two recorders must not live
        // at once.
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
        const std::scoped_lock lock(mutex_);
        text_.clear();
    }

    static QByteArray text()
    {
        const std::scoped_lock lock(mutex_);
        return text_;
    }

private:
    static inline std::mutex mutex_;
    static inline QByteArray text_;

    // A Qt message handler is a plain function pointer, so the lambda cannot capture an object,
    // which is why the text and its mutex are static. As a member initializer this runs before the
    // constructor's body sets the filter rules.
    QtMessageHandler previous_ =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            const std::scoped_lock lock(mutex_);
            text_ += message.toUtf8() + '\n';
        });
};

class SignIn : public testing::Test {
protected:
    void SetUp() override
    {
        driver.launch();
        driver.chooseFromMenu("SETTINGS");
    }

    /// Opens a sign-in page and waits for the network's own page in it.
    void open(ApplicationStates state, NavigationTransitionTypes transition = PUSH)
    {
        // Generic because the two networks have different event types. The subscriptions are made
        // before the page opens, so the event cannot be missed, and end with this method, while
        // the view stays shared with the fixture.
        const auto keepView = [this](const auto& event) { view = event.webView; };
        const Subscription twitter = driver.context().bus().on(UserTwitterEvent::LOG_IN, keepView);
        const Subscription facebook = driver.context().bus().on(UserFacebookEvent::LOG_IN, keepView);
        driver.open({.state = state, .transition = transition, .hasPreloader = false});
    }

    void expectReturn()
    {
        EXPECT_TRUE(driver.waitFor([this] { return driver.state() == "SETTINGS"; }));
        driver.settle();
        // The fixture's own share lets the view be asked after its page has gone; a null capture
        // means that nothing of it shows.
        EXPECT_TRUE(view->capture().isNull());
    }

    // Fetched at each call, so that a test which launches again reads the models of the new run.
    IUserTwitterModel& twitter() { return driver.get<IUserTwitterModel>(); }
    IUserFacebookModel& facebook() { return driver.get<IUserFacebookModel>(); }

    /// What the user is told after one post to each network.
    QStringList postToBoth()
    {
        QStringList texts;
        const auto note = [&texts](const auto& event) { texts << event.resultText; };
        TwitterFavoriteService favourite(twitter(), "1");
        FacebookSendCheerService cheer("1", "Go!");
        const Subscription first = favourite.on(TwitterEvent::COMPLETE, note);
        const Subscription second = cheer.on(FacebookEvent::COMPLETE, note);
        // The answers may come in either order. If one stays out, the wait gives up and the list
        // is short, which the caller's comparison notices.
        driver.waitFor([&] { return texts.size() == 2; });
        return texts;
    }

    AppDriver driver;
    std::shared_ptr<NativeWebView> view;
};

TEST_F(SignIn, BothOutliveARestartUntilTheUserSignsOutAndLeaveNoTokenBehind)
{
    const LogRecorder log;
    for (const ApplicationStates page : {TWITTER_AUTH, FACEBOOK_AUTH}) {
        open(page);
        driver.tapInWebPage(*view, demo::kAllowButtonId);
        expectReturn();
    }
    EXPECT_TRUE(twitter().isLoggedIn() && facebook().isLoggedIn());

    driver.launch();
    EXPECT_EQ(twitter().userTwitterVO().screenName, demo::kTwitterScreenName);
    EXPECT_EQ(facebook().userFacebookVO().firstName, demo::kFacebookFirstName);
    EXPECT_THAT(postToBoth(), testing::UnorderedElementsAre("Thank you for Favoriting this Tweet.",
                                                            "Thank you for cheering."));

    // Failures are what gets logged.
    driver.server().setFault("/1", DemoFault::status(500));
    postToBoth();
    driver.server().clearFaults();
    QByteArray traces = LogRecorder::text();
    // Shows that the recorder did catch the failed post; otherwise finding no secret in the log
    // would mean nothing.
    EXPECT_TRUE(traces.contains("/1/favorites/create/1.json"));
    // The files are read while both accounts are signed in, since after signing out a missing
    // token would prove little. Hidden files and subdirectories count too.
    for (QDirIterator files(Files::storageDirectory(), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        traces += Files::read(files.next()).value();
    }
    for (const char* secret : {demo::kTwitterAccessToken, demo::kTwitterAccessSecret,
                               demo::kFacebookUserToken, "oauth_signature"}) {
        EXPECT_FALSE(traces.contains(secret)) << secret;
    }

    const auto& twitterOut = driver.record(UserTwitterEvent::LOGGED_OUT);
    const auto& facebookOut = driver.record(UserFacebookEvent::LOGGED_OUT);
    driver.context().bus().dispatch(UserTwitterEvent(UserTwitterEvent::LOG_OUT));
    driver.context().bus().dispatch(UserFacebookEvent(UserFacebookEvent::LOG_OUT));
    driver.settle();
    EXPECT_EQ(twitterOut.size() + facebookOut.size(), 2);
    EXPECT_FALSE(twitter().accessToken());
    EXPECT_EQ(facebook().userFacebookVO().accessToken, "");

    driver.launch();
    EXPECT_FALSE(twitter().isLoggedIn() || facebook().isLoggedIn());
}

TEST_F(SignIn, DecliningLeavesTheTwitterPageButIsAskedAgainOnFacebooks)
{
    open(TWITTER_AUTH);
    driver.tapInWebPage(*view, demo::kDenyButtonId);
    expectReturn();
    EXPECT_FALSE(twitter().isLoggedIn());

    open(FACEBOOK_AUTH, REPLACE);
    driver.tapInWebPage(*view, demo::kDenyButtonId);
    driver.settle();
    // One request from opening the page and a second after the refusal, which asks the user again
    // instead of leaving.
    EXPECT_EQ(driver.server().requests("/dialog/oauth").size(), 2);
    driver.tapInWebPage(*view, demo::kAllowButtonId);
    expectReturn();
    EXPECT_TRUE(facebook().isLoggedIn());
}

TEST_F(SignIn, LeavingThePageEndsTheSignIn)
{
    driver.server().setFault("/oauth/request_token", DemoFault::stall());
    driver.server().setFault("/dialog/oauth", DemoFault::stall());
    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    const Action cancelTwice = [this] {
        // The place is worked out once, before the first tap, because that tap may take the button
        // away.
        const QPointF button = Driver::inView(*driver.find("CANCEL")).center();
        driver.tap(button);
        driver.tap(button);
    };
    for (const ApplicationStates page : {TWITTER_AUTH, FACEBOOK_AUTH}) {
        for (const Action& leave : {cancelTwice, Action([this] { driver.back(); })}) {
            open(page);
            ASSERT_EQ(driver.server().stalledCount(), 1);
            // Counted after the page has opened, as opening it is a request too. One more is
            // allowed, so the second tap on CANCEL must not ask for another page.
            const std::size_t before = requests.size();
            leave();
            expectReturn();
            EXPECT_EQ(requests.size(), before + 1);
            // Nobody releases the stalled request here, so it can only go by being given up. The
            // next round also relies on starting from zero.
            EXPECT_TRUE(waitUntil([this] { return driver.server().stalledCount() == 0; }));
        }
    }
}

TEST_F(SignIn, AnAccessErrorShowsOnThePageUntilTheUserLeaves)
{
    driver.server().setFault("/oauth/request_token", DemoFault::status(401));
    open(TWITTER_AUTH);
    // The pause shows that the message stays and the page does not leave by itself.
    driver.wait(5s);
    EXPECT_TRUE(driver.shows("We're sorry. There was an error accessing Twitter"));

    driver.tap("CANCEL");
    expectReturn();
}

TEST_F(SignIn, ThePagesTakeNoSharedScrollerAndLeaveItAlone)
{
    for (const ApplicationStates state : {TWITTER_AUTH, FACEBOOK_AUTH}) {
        SCOPED_TRACE(qPrintable(nameOf(state)));
        open(state);
        EXPECT_EQ(driver.find<SignInPageView>()->mainScroller(), nullptr);
        auto& scroller = driver.get<QNXScroller>();
        constexpr double kMark = 7;
        // A mark other than zero, so that a reset by the sign-in page on its way out would be
        // noticed.
        scroller.setScrollY(kMark);
        driver.tap("CANCEL");
        expectReturn();
        EXPECT_EQ(scroller.scrollY(), kMark);
    }
}

TEST_F(SignIn, TheWebViewGivesWayToAnAlert)
{
    open(TWITTER_AUTH);
    driver.context().bus().dispatch(NavigationEvent(NavigationEvent::EXIT));
    driver.wait(1s);
    EXPECT_TRUE(view->capture().isNull());

    driver.tap("No");
    driver.wait(1s);
    EXPECT_FALSE(driver.shows("Are you sure"));
    EXPECT_FALSE(view->capture().isNull());
}

TEST_F(SignIn, TheWebViewFillsThePageBelowTheBarAlsoAfterATurn)
{
    open(TWITTER_AUTH);
    const int barHeight = view->viewPort().top();
    EXPECT_GT(barHeight, Driver::inView(*driver.find("CANCEL")).bottom());

    driver.turn();
    driver.settle();
    // The bar keeps its height through the turn and the view takes all the rest: a bar of 60 would
    // leave 1024 by 708.
    EXPECT_EQ(view->viewPort(), QRect(0, barHeight, 1024, 768 - barHeight));
}

TEST_F(SignIn, ATurnBeforeTheFirstPageShowsTheTwitterViewOnlyOnceThatPageHasLoaded)
{
    driver.server().setFault("/oauth/authorize", DemoFault::stall());
    open(TWITTER_AUTH);
    ASSERT_TRUE(driver.waitFor([this] { return driver.server().stalledCount() == 1; }));
    driver.turn();
    driver.settle();
    // The turn lays the page out again, which must not reveal a view that has nothing loaded yet.
    // Once the page arrives, the view has to appear in the size for the turned screen.
    EXPECT_TRUE(view->viewPort().isEmpty());
    EXPECT_TRUE(driver.shows("Loading Twitter..."));

    driver.server().releaseStalled();
    ASSERT_TRUE(driver.waitFor([this] { return !view->viewPort().isEmpty(); }));
    const int barHeight = view->viewPort().top();
    EXPECT_GT(barHeight, Driver::inView(*driver.find("CANCEL")).bottom());
    EXPECT_EQ(view->viewPort(), QRect(0, barHeight, 1024, 768 - barHeight));
}

} // namespace
} // namespace korvessa
