/*
 * Drives a web view against a local demo server and compares the events it reports, the pixels it
 * draws and the values its scripts produce. A typical test sets the server's answer for a path,
 * starts a load through afterLoad and checks the list of event names and paths that the listeners
 * collected. Script results travel through the document's title, which valueOf sets and reads
 * back.
 */
#include "platform/native/NativeWebView.h"

#include "demo/DemoServer.h"
#include "platform/events/Activity.h"
#include "platform/io/Settings.h"
#include "support/Driver.h"

namespace korvessa {
namespace {

using Profile = NativeWebView::Profile;
using testing::ElementsAre;

class NativeWebViewTest : public testing::Test {
protected:
    NativeWebViewTest() { useNewView(Profile::Content); }

    void useNewView(Profile profile)
    {
        // The new view is built before the assignment destroys the old one, so for a moment both
        // exist on the stage.
        view = std::make_unique<NativeWebView>(driver.stage(), profile);
        for (const auto type : {NativeWebViewEvent::COMPLETE, NativeWebViewEvent::FAILED,
                                NativeWebViewEvent::LOCATION_CHANGE}) {
            listening += view->on(type, [this](const NativeWebViewEvent& event) {
                // Only the path is noted, which keeps the server's origin, queries and fragments
                // out of the expected strings.
                heard << QString::fromUtf8(event.type().name) + ' ' + event.location.path();
            });
        }
    }

    /// Does `step`, and gives what the view has reported by the end of the load that follows.
    QStringList afterLoad(const Action& step)
    {
        // Clearing comes before the step, because the step itself may already cause a report.
        heard.clear();
        step();
        // A load is over once something other than a location change has been heard. With
        // "locationChange /page" alone the counts are 1 and 1 and the wait goes on; "complete
        // /page" makes them 2 and 1.
        EXPECT_TRUE(
            waitUntil([&] { return heard.size() > heard.filter("locationChange").size(); }, &driver.clock()));
        return heard;
    }

    QStringList load(const QString& path, const QByteArray& html)
    {
        server.setFault(path, DemoFault::answer("<!doctype html>" + html));
        return afterLoad([&] { view->loadURL(server.origin() + path); });
    }

    // Assigns the expression to the page's title and reads that back. The answer comes through a
    // callback that writes to a local variable, so the wait has to deliver it before the return.
    // Browsers trim and condense white space in document.title, so an expression should not depend
    // on runs of spaces.
    QString valueOf(const QString& expression)
    {
        QString title;
        view->runScript("document.title = " + expression);
        view->readTitle([&](const QString& answer) { title = answer; });
        driver.wait(0ms);
        return title;
    }

    // Members are destroyed from the last to the first: the subscriptions go before the view, the
    // view before the driver whose stage it uses, and the server goes last.
    DemoServer server{{.athletes = 30}};
    Driver driver;
    std::unique_ptr<NativeWebView> view;
    Subscriptions listening;
    QStringList heard;
};

TEST_F(NativeWebViewTest, LoadsAPageRunsAScriptReadsALongTitleAndDrawsIntoABitmap)
{
    EXPECT_THAT(load("/page", "<body style='background:#ff0000'>"),
                ElementsAre("locationChange /page", "complete /page"));
    // All 10,003 characters have to come back, which a shortened title would fail.
    EXPECT_EQ(valueOf("'x'.repeat(10000) + 'end'"), QString(10'000, 'x') + "end");
    // Without a view port there is nothing to draw into, even though the page has loaded.
    EXPECT_TRUE(view->capture().isNull());

    view->setViewPort({10, 100, 300, 200});
    // Painting may follow the end of the load, hence the wait. The pixel lies close to the lower
    // right corner, so a page drawn at a smaller size would not pass.
    EXPECT_TRUE(waitUntil([&] { return view->capture().pixelColor(290, 190) == Qt::red; }));
    EXPECT_EQ(view->capture().size(), QSize(300, 200));
    // The view starts at (10, 100), so the screenshot's (300, 290) is the view's own (290, 190),
    // the pixel checked above.
    EXPECT_EQ(driver.screenshot().pixelColor(300, 290), QColor(Qt::red));

    view->setViewPort({});
    EXPECT_EQ(driver.screenshot().pixelColor(300, 290), QColor(Qt::white));
}

TEST_F(NativeWebViewTest, ReportsEveryMoveAlsoAPostToTheSameAddress)
{
    load("/start", "<form method='post' action='/form'></form>");
    EXPECT_FALSE(view->isHistoryBackEnabled());

    server.setFault("/form", DemoFault::answer("<!doctype html><form method='post' action='/form'></form>"));
    // The first round goes from /start to /form. The second posts from /form to /form, where the
    // address stays the same and the move must still be reported.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(afterLoad([&] { view->runScript("document.forms[0].submit()"); }),
                    ElementsAre("locationChange /form", "complete /form"));
    }
}

TEST_F(NativeWebViewTest, ALoadAskedForDuringAnotherEndsItAndIsTheOnlyOneToReport)
{
    // The first page is shown but never finishes, for a picture that does not come.
    server.setFault("/picture", DemoFault::stall());
    server.setFault("/first", DemoFault::answer("<!doctype html><img src='/picture'>"));
    view->loadURL(server.origin() + "/first");
    // Both conditions are needed: the picture's request is held by the server and the location
    // change has been heard, so the next load surely interrupts one that is under way.
    ASSERT_TRUE(waitUntil([&] { return server.stalledCount() == 1 && heard.size() == 1; }, &driver.clock()));
    server.setFault("/second", DemoFault::answer("<!doctype html><p>Second</p>"));
    // The list is cleared when this load starts, so a late report from the first page would show
    // up as an extra entry.
    EXPECT_THAT(afterLoad([&] { view->loadURL(server.origin() + "/second"); }),
                ElementsAre("locationChange /second", "complete /second"));
    EXPECT_EQ(view->location().path(), "/second");
}

TEST_F(NativeWebViewTest, FailsOnAnErrorOnSilenceAndOnLocalFiles)
{
    // A refused address gives the failure alone, with no location change before it.
    EXPECT_THAT(afterLoad([&] { view->loadURL(QUrl("file:///etc/passwd")); }),
                ElementsAre("failed /etc/passwd"));

    server.setFault("/gone", DemoFault::drop());
    EXPECT_THAT(afterLoad([&] { view->loadURL(server.origin() + "/gone"); }),
                testing::Contains("failed /gone"));

    // A new view keeps reports of the two failed loads above out of this case.
    useNewView(Profile::Content);
    server.setFault("/silent", DemoFault::stall());
    EXPECT_THAT(afterLoad([&] {
                    view->loadURL(server.origin() + "/silent");
                    // The request has to reach the server before the clock moves on by the whole
                    // limit. This wait is given no clock, unlike the one in afterLoad.
                    waitUntil([&] { return server.stalledCount() == 1; });
                    driver.clock().advance(Settings::current().network.timeout);
                }),
                testing::Contains(testing::ResultOf(
                    [](const QString& event) { return event.startsWith("failed"); }, true)));
}

TEST_F(NativeWebViewTest, APageGivenAsAStringCannotReadFiles)
{
    afterLoad([&] {
        // The result starts as 'refused' and changes only if the read goes through. The request is
        // synchronous, so the value is settled when the script ends.
        view->loadString("<script>var result = 'refused'; try { const request = new XMLHttpRequest();"
                         "request.open('GET', 'file:///etc/passwd', false); request.send(); result = 'read';"
                         "} catch (error) {}</script>");
    });
    EXPECT_EQ(valueOf("result"), "refused");
}

TEST_F(NativeWebViewTest, SignInCookiesAreKeptApartAndCanBeCleared)
{
    const auto cookiesOf = [&](Profile profile) {
        useNewView(profile);
        load("/page", "");
        // The brackets tell a page without cookies, "[]", from a title that was never answered,
        // which would be empty.
        return valueOf("'[' + document.cookie + ']'");
    };
    // Opens a sign-in view on a page of the server first, so that the cookie set next has an
    // address to belong to.
    cookiesOf(Profile::SignIn);
    valueOf("document.cookie = 'user=fan'");

    EXPECT_EQ(cookiesOf(Profile::Content), "[]");
    EXPECT_EQ(cookiesOf(Profile::SignIn), "[user=fan]");
    NativeWebView::clearSignInCookies();
    EXPECT_EQ(cookiesOf(Profile::SignIn), "[]");
}

TEST_F(NativeWebViewTest, NamesItsWorkWithoutThePartsOfAnAddressThatMayHoldASecret)
{
    QStringList names;
    const auto noteNamesUntil = [&](const std::function<bool()>& condition) {
        return waitUntil(
            [&] {
                // Activities are listed only while they are under way, so the names are gathered
                // at each check of the condition and not once at the end.
                names += Activity::underWay();
                return condition();
            },
            &driver.clock());
    };
    // As a sign-in's redirect does, the page moves on to an address whose fragment holds a token.
    server.setFault("/dialog", DemoFault::answer("<!doctype html><body onload=\"location = "
                                                 "'/success#access_token=SECRET'\">"));
    server.setFault("/success", DemoFault::answer("<!doctype html>"));
    // The word to be kept out stands in the query and the fragment here, and again in the fragment
    // the page moves on to.
    view->loadURL(server.origin() + "/dialog?code=SECRET#state=SECRET");
    ASSERT_TRUE(noteNamesUntil([&] { return heard.contains("complete /success"); }));
    bool isAnswered = false;
    view->readTitle([&](const QString&) { isAnswered = true; });
    ASSERT_TRUE(noteNamesUntil([&] { return isAnswered; }));
    names.removeDuplicates();

    // Finding these two names proves that names were gathered at all; the check after it would
    // also pass on an empty list.
    EXPECT_THAT(names, testing::IsSupersetOf({"page load of " + server.origin() + "/dialog",
                                              "script on " + server.origin() + "/success"}));
    EXPECT_THAT(names.filter("SECRET"), ElementsAre());
}

TEST_F(NativeWebViewTest, NothingIsHeardOnceAListenerHasDestroyedTheView)
{
    listening += view->on(NativeWebViewEvent::COMPLETE, [&] {
        // Asked just before the view goes, so an answer is still outstanding when it is destroyed.
        view->readTitle([](const QString&) { ADD_FAILURE() << "answered after the end"; });
        view.reset();
    });
    load("/page", "");
    driver.wait(60s);
    // Just the location change and the completion of the one load, even after another minute on
    // the driver.
    EXPECT_EQ(heard.size(), 2);
}

} // namespace
} // namespace korvessa
