/*
 * Drives the running app through AppDriver to check the event schedule, two pages that lead to web
 * sites, and the settings page. Some tests go in by the menu and work with taps, drags and turns,
 * while others build a schedule row by itself and measure its parts. Events are recorded before
 * the gesture under test, into a list that goes on filling and is read afterwards. The settings
 * tests share a fixture that starts on that page on a phone. Expected positions are worked out
 * here from the density and the screen width.
 */
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/externalwebview/WebView.h"
#include "app/fonts/VLTStyleManager.h"
#include "app/fonts/VLTTextField.h"
#include "app/image/DottedLine.h"
#include "app/model/BackgroundImageModel.h"
#include "app/model/facebook/IUserFacebookModel.h"
#include "app/model/schedule/EventScheduleCollection.h"
#include "app/model/twitter/IUserTwitterModel.h"
#include "app/scroll/QNXScroller.h"
#include "app/util/ScreenUtils.h"
#include "app/view/PageView.h"
#include "app/view/components/schedule/EventScheduleListingItem.h"
#include "platform/native/NativeWebView.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextField.h"
#include "support/AppDriver.h"

namespace korvessa {
namespace {

using testing::Contains;
using enum ApplicationStates;

TEST(EventSchedule, ScrollsLinksToTheAthletesAndGoesBackOnlyWhenPushed)
{
    AppDriver driver;
    driver.launch();
    driver.chooseFromMenu("EVENT SCHEDULE");
    EXPECT_FALSE(driver.shows("BACK"));

    driver.turn();
    EXPECT_EQ(BackgroundImageModel::api().bd().width(), 1024);
    // The drag of 400 pixels takes the intro out of view and the opposite one brings it back,
    // which the next steps need: they dereference the found intro and tap it at its place on the
    // stage.
    driver.drag({500, 700}, {500, 300});
    driver.wait(1s);
    EXPECT_FALSE(driver.shows("The road to Havenport"));
    driver.drag({500, 300}, {500, 700});
    driver.wait(1s);

    auto& intro = dynamic_cast<TextField&>(*driver.find("The road to Havenport"));
    const auto link = intro.plainText().indexOf("Team Arvania");
    const auto& requests = driver.record(NavigationEvent::REQUEST_PAGE);
    // Scans the field pixel by pixel for the first letter of the link. In a field 300 wide, spot
    // 605 is the point (5, 2). The tap fills the recorded list, and that ends the loop.
    for (int spot = 0; spot < intro.width() * intro.height() && requests.empty(); ++spot) {
        const QPointF point(spot % static_cast<int>(intro.width()), std::floor(spot / intro.width()));
        if (intro.charIndexAtPoint(point) == link) {
            // The point is in the field's own coordinates, so it is mapped to the stage. Three
            // pixels further in, it lies off the edge of the letter's box.
            driver.tap(intro.stageTransform().map(point + QPointF(3, 3)));
        }
    }
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests.front().state, ATHLETES_LISTING);

    // Leaving the schedule must drop its backdrop image. Coming back by a push, unlike by the
    // menu, gives the page a BACK button that leads to the settings.
    driver.open({SETTINGS});
    EXPECT_TRUE(BackgroundImageModel::api().bd().isNull());
    driver.open({EVENTS_SCHEDULE, NavigationTransitionTypes::PUSH});
    driver.tap("BACK");
    driver.settle();
    EXPECT_EQ(driver.state(), "SETTINGS");
}

TEST(EventSchedule, LongTextsStayInTheirColumnsEitherWayUp)
{
    AppDriver driver("small-tablet");
    driver.launch();
    const QString text = QString("A rather long <text> ").repeated(5);
    const auto row = std::make_shared<EventScheduleListingItem>();
    row->setEventData({text, text, text, text});

    for (int turns = 0; turns < 2; ++turns) {
        // The row is not put on the stage here, so the test itself tells it to lay itself out
        // again. The first pass checks the upright layout, the second the one after the turn.
        row->onStageResize();
        QRegion taken;
        for (const auto& part : row->children()) {
            // A pixel is taken off on every side, so that parts that merely touch, or meet through
            // rounding, do not count as overlapping.
            const QRect area = part->stageBounds().toRect().adjusted(1, 1, -1, -1);
            EXPECT_FALSE(taken.intersects(area));
            EXPECT_LT(area.right(), ScreenUtils::applicationWidth());
            taken += area;
        }
        driver.turn();
    }
}

TEST(EventSchedule, PlacesTheIntroOnceAndDrawsTheCanvasAsHighAsTheContentWithItsSpacer)
{
    for (const char* device : {"phone", "tablet"}) {
        SCOPED_TRACE(device);
        AppDriver driver(device);
        driver.launch();
        driver.chooseFromMenu("EVENT SCHEDULE");
        const double d = ScreenUtils::dpiScale();

        // The heading as it is first filled, 300 pixels wide at (30, 60).
        const auto heading =
            VLTTextField::create(densityStyle("eventScheduleTitle").text("2012 Solara and Parasolara Trials"),
                                 TextFieldOptions::wrapped(300));
        const DisplayObject& intro = *driver.find("The road to Havenport");
        // The intro lies 20 dp below the heading. With a heading 70 high and a density of 2, that
        // is 60 + 70 + 40 = 170.
        const double introY = 60 + heading->height() + 20 * d;
        EXPECT_DOUBLE_EQ(intro.y(), introY);

        // The rows follow the intro; the spacer goes 55 pixels below them, and the canvas is 60 dp higher
        // than the content that ends with the spacer.
        double y = std::trunc(intro.bottom() + 20 * d);
        double bottom = 0;
        // Repeats the page's stacking. The step to the next row uses listingHeight() plus 10 and
        // is cut to a whole pixel, while the bottom of the last row uses its full height() and
        // stays uncut.
        for (const EventListingVO& event : EventScheduleCollection::api().eventScheduleArray()) {
            EventScheduleListingItem row;
            row.setEventData(event);
            bottom = y + row.height();
            y = std::trunc(y + row.listingHeight() + 10);
        }
        // With a last row that ends at 1000.4 and a density of 1, this is 1000.4 + 55 + 60 + 60,
        // cut to 1175.
        EXPECT_DOUBLE_EQ(BackgroundImageModel::api().bd().height(), std::trunc(bottom + 55 + 60 + 60 * d));

        driver.turn();
        EXPECT_DOUBLE_EQ(driver.find("The road to Havenport")->y(), introY);
    }
}

TEST(EventSchedule, PortraitRowsTakeTheWidthsOfTwoColumns)
{
    for (const char* device : {"phone", "tablet"}) {
        SCOPED_TRACE(device);
        AppDriver driver(device);
        driver.launch();
        const double d = ScreenUtils::dpiScale();
        // On a phone 480 wide with a density of 1, m is 15 and half is 240. The date then starts
        // at 225 and is 210 wide, the name is 191, the discipline 206 and the venue 185.
        const double m = std::trunc((ScreenUtils::isTablet() ? 33 : 15) * d);
        const double half = ScreenUtils::applicationWidth() / 2.0;
        EventScheduleListingItem row;
        row.setEventData({"Name", "Discipline", "Date", "Venue"});
        // The fields are looked up by their text, so the four texts of the row have to differ.
        std::map<QString, const DisplayObject*> fields;
        for (const auto& part : row.children()) {
            if (const auto* field = dynamic_cast<const TextField*>(part.get())) {
                fields[field->plainText()] = field;
            }
        }
        EXPECT_DOUBLE_EQ(fields["Date"]->x(), half - m);
        EXPECT_DOUBLE_EQ(fields["Date"]->width(), half - 2 * m);
        EXPECT_DOUBLE_EQ(fields["Name"]->width(), half - m - 19 * d - m);
        EXPECT_DOUBLE_EQ(fields["Discipline"]->width(), half - 2 * m - 4 * d);
        EXPECT_DOUBLE_EQ(fields["Venue"]->width(), half - 2 * m - 25 * d);
    }
}

TEST(EventSchedule, ARowsRuleLiesTenDpBelowItsLowestItemUnrounded)
{
    AppDriver driver;
    driver.launch();
    // Wrapped texts whose lines lie a fraction of a pixel apart end between two pixels.
    VLTStyleManager::getInstance().setStyleSheet(
        StyleSheet::parse("eventScheduleList160 { font-size: 14px; leading: 2.125px; }"));
    const QString text = QString("A text that runs over more than one line ").repeated(3);
    EventScheduleListingItem row;
    row.setEventData({"Name", text, text, text});
    double lowest = 0;
    for (const auto& part : row.children()) {
        // The dotted line is the rule whose place is being checked, so it must not count as one of
        // the items above it.
        if (dynamic_cast<const DottedLine*>(part.get()) == nullptr) {
            lowest = std::max(lowest, part->bottom());
        }
    }
    // With a whole number here, the next check would also pass for a row that rounds. A lowest
    // item that ends at 120.375 must give 130.375.
    ASSERT_NE(lowest, std::round(lowest));
    EXPECT_DOUBLE_EQ(row.listingHeight(), lowest + 10);
}

TEST(PromoPages, TheButtonIsCountedAndOpensItsWebPage)
{
    AppDriver driver;
    driver.launch();
    const auto& opened = driver.record(WebViewEvent::LOAD_WEB_VIEW);
    // The first art name is a QString, which fixes the type for both entries and lets the names
    // below be joined with +.
    for (const auto& [state, art, path] :
         {std::tuple{TEAM_ARVANIA_SHOP, QString("Shop"), "/"}, {DONATE, "Donate", "/Content/index.aspx"}}) {
        driver.open({state});
        // The driver is shared by both rounds, so the turn shows the second page the other way up
        // from the first, and both copies of the art get their turn.
        driver.turn();
        EXPECT_EQ(driver.shows(art + "CopyPortrait"), ScreenUtils::isPortrait());
        EXPECT_EQ(driver.shows(art + "CopyLandscape"), !ScreenUtils::isPortrait());

        driver.tap(art + "Button");
        driver.settle();
        EXPECT_EQ(opened.back().path, driver.server().origin() + path);
        EXPECT_THAT(driver.pageViews(), Contains(nameOf(state) + "|CLICKED"));
        // The web view has to go before the next round, which taps a button on the page itself.
        driver.tap("CLOSE");
    }
}

TEST(InformationPages, TakeNoSharedScrollerAndLeaveItAlone)
{
    AppDriver driver;
    driver.launch();
    for (const ApplicationStates state : {SETTINGS, TEAM_ARVANIA_SHOP, DONATE}) {
        SCOPED_TRACE(qPrintable(nameOf(state)));
        driver.open({state});
        auto* page = driver.find<PageView>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->mainScroller(), nullptr);
        // Offering the shared scroller must change nothing: the page goes on reporting none.
        page->setMainScroller(&driver.get<QNXScroller>());
        EXPECT_EQ(page->mainScroller(), nullptr);
    }
}

class SettingsPage : public testing::Test {
protected:
    void SetUp() override
    {
        driver.launch();
        driver.chooseFromMenu("SETTINGS");
    }

    // Works for either network, because both log-in events carry the web view that shows the
    // sign-in page. A failed ASSERT leaves this helper but not the test that called it.
    template <class E>
    void signIn(const QString& row, EventType<E> logIn)
    {
        const auto& attempts = driver.record(logIn);
        driver.tap(row);
        driver.settle();
        ASSERT_FALSE(attempts.empty());
        attempts.front().webView->runScript("document.getElementById('allow').click()");
        // The answer comes by way of a page in a web view, so the label is polled in short waits
        // and not expected at a fixed moment.
        ASSERT_TRUE(
            waitUntil([&] { return driver.waitForText("Log out of your " + row + " account", 100ms); }));
        driver.settle();
    }

    AppDriver driver{"phone"};
};

TEST_F(SettingsPage, SignsInAndOutOfEachNetwork)
{
    signIn("Twitter", UserTwitterEvent::LOG_IN);
    signIn("Facebook", UserFacebookEvent::LOG_IN);
    EXPECT_FALSE(driver.shows("Log in to your account to enable sharing"));

    // Both sign-outs carry the stage.
    const auto& twitterLogOuts = driver.record(UserTwitterEvent::LOG_OUT);
    const auto& facebookLogOuts = driver.record(UserFacebookEvent::LOG_OUT);
    driver.tap("Twitter");
    driver.settle();
    EXPECT_FALSE(driver.shows("Log out of your Twitter account"));
    EXPECT_TRUE(driver.shows("Log out of your Facebook account"));
    driver.tap("Facebook");
    driver.settle();
    // The text stops before the network's name, so it covers both rows.
    EXPECT_FALSE(driver.shows("Log out of"));
    ASSERT_EQ(twitterLogOuts.size(), 1);
    ASSERT_EQ(facebookLogOuts.size(), 1);
    EXPECT_EQ(twitterLogOuts.front().stage, &driver.stage());
    EXPECT_EQ(facebookLogOuts.front().stage, &driver.stage());

    const auto& links = driver.record(WebViewEvent::LOAD_WEB_VIEW);
    driver.tap("Privacy Policy");
    driver.settle();
    EXPECT_EQ(driver.server().requests("/Footer/Privacy-Policy.aspx").size(), 1U);
    // The overlay shows the button that the page made for it.
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(driver.find<WebView>()->backButton(), links.front().backButton.get());
}

TEST_F(SettingsPage, TheResetRunsAfterItsAlertEvenIfThePageHasGone)
{
    const QString store = Files::storagePath("korvessa.json");
    // The flags are set straight on the models; the reset needs a signed-in state but no real
    // sign-in.
    driver.get<IUserTwitterModel>().setIsLoggedIn(true);
    driver.get<IUserFacebookModel>().setIsLoggedIn(true);
    const auto answer = [&](const QString& button) {
        driver.tap("Reset");
        driver.wait(1s);
        driver.tap(button);
        driver.wait(1s);
    };

    answer("Cancel");
    // Three seconds are enough for a reset to run, as the end of this test shows, so a Cancel that
    // started one would have removed the store before the check below.
    driver.wait(3s);
    answer("Continue");
    EXPECT_TRUE(driver.shows("Reseting your app..."));
    EXPECT_TRUE(Files::exists(store));

    // The page is left while the reset is still pending. The reset must therefore not depend on
    // the page being there.
    driver.back();
    driver.wait(3s);
    EXPECT_FALSE(Files::exists(store));
    EXPECT_FALSE(driver.get<IUserTwitterModel>().isLoggedIn());
    EXPECT_FALSE(driver.get<IUserFacebookModel>().isLoggedIn());
}

TEST_F(SettingsPage, TheResetAlsoForgetsASessionThatCouldNotBeRestored)
{
    // The failing request keeps the saved session from being restored at launch, so the app counts
    // as signed out while the session may still be stored.
    driver.server().setFault("/me", DemoFault::status(503));
    driver.launchSignedIn();
    ASSERT_FALSE(driver.get<IUserFacebookModel>().isLoggedIn());
    driver.chooseFromMenu("SETTINGS");
    driver.tap("Reset");
    driver.wait(1s);
    driver.tap("Continue");
    driver.wait(3s);

    // The fault is lifted before the new launch. Otherwise a session that survived the reset would
    // fail to come back for the wrong reason, and the last check would prove nothing.
    driver.server().clearFaults();
    driver.launch();
    EXPECT_FALSE(driver.get<IUserFacebookModel>().isLoggedIn());
}

} // namespace
} // namespace korvessa
