/*
 * Runs the app's start and its exit against a demo server and checks what the user sees, what is
 * requested and what is stored. A start fetches a configuration, chooses between the downloaded,
 * the stored and the packaged one, and loads the models and the style sheet. The tests set faults,
 * files or paths before the start needs them, and wait for the messages on the screen to know how
 * far it has come.
 */
#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/SplashScreenEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/model/ApplicationSettings.h"
#include "app/model/api/ILandingPageModel.h"
#include "app/model/schedule/EventScheduleCollection.h"
#include "app/model/values/StringVO.h"
#include "app/service/IConfigService.h"
#include "content/local/LocalData.h"
#include "support/AppDriver.h"

#include <QCoreApplication>
#include <QTimer>

namespace korvessa {
namespace {

using testing::ElementsAre;

constexpr auto kMediaPrefix = "/sitecore/";

// An empty sport leaves the day out altogether, which makes a configuration without days. The date
// must stay the day of testMoment(), because a test looks up that day to see which configuration
// was used.
QByteArray configuration(const QByteArray& updated, const QByteArray& sport, const QByteArray& more = {})
{
    const QByteArray day =
        "<landing><day id='36'><date>Thu Jun 21 2012</date><ngb name='" + sport + "'/></day></landing>";
    return "<application><update_date>" + updated + "</update_date>" + (sport.isEmpty() ? "" : day) + more +
           "</application>";
}

TEST(Startup, RunsItsStepsInOrderAndBuildsTheModels)
{
    AppDriver driver("phone");
    driver.start();
    const auto& updates = driver.record(SplashScreenEvent::UPDATE);
    EXPECT_TRUE(driver.shows("Loading..."));
    ASSERT_TRUE(driver.waitForText("Setting Facebook..."));
    driver.settle();

    QStringList messages;
    for (const SplashScreenEvent& update : updates) {
        messages.append(update.message);
    }
    EXPECT_THAT(messages, ElementsAre("Syncing Athletes...", "Setting Facebook...", "Setting Twitter...",
                                      "Twitter no file..."));

    // The last two parts of each path are enough to tell the steps apart; /probe stays /probe, as
    // the part before its slash is empty. Usage reports are only counted, so their place in the
    // order does not matter.
    QStringList steps;
    int usageReports = 0;
    for (const DemoRequest& request : driver.server().requests()) {
        if (request.params.contains("usage_key")) {
            ++usageReports;
        } else {
            steps.append(request.path().section('/', -2));
        }
    }
    EXPECT_THAT(steps.first(4),
                ElementsAre("MobileWebContentImages/config.xml", "1/2000", "2/2000", "/probe"));
    EXPECT_EQ(usageReports, 1);

    const LandingPageVO firstDay = driver.get<ILandingPageModel>().collection().find({2012, 4, 18}).value();
    EXPECT_EQ(firstDay.day, "100");
    EXPECT_EQ(firstDay.imageURL, driver.get<RemoteBasePath>().text + firstDay.image);
    EXPECT_EQ(LocalData::api().getNGBs().size(), 51);
    EXPECT_EQ(LocalData::api().getAthletes().size(), AppDriver::kFewAthletes);
    EXPECT_FALSE(EventScheduleCollection::api().eventScheduleArray().isEmpty());
    EXPECT_TRUE(Files::exists(Files::storagePath("athleteSync.korvessa")));
    EXPECT_EQ(driver.context().commandMap().detainedCount(), 0U);
    EXPECT_FALSE(driver.context().bus().hasListener(VLTEvent::CREATE_APPLICATION_PRELOADER))
        << "the preloader is given its mediator once";
}

TEST(Startup, OfflineItOffersToTryAgainUntilTheNetworkIsBack)
{
    AppDriver driver("phone");
    driver.server().setFault("/", DemoFault::drop());
    driver.start();
    const auto& alerts = driver.record(AlertEvent::SHOW_ALERT);

    ASSERT_TRUE(driver.waitForText("You are currently offline"));
    EXPECT_EQ(Files::read(Files::storagePath("config.xml")),
              Files::read(Files::packagedPath("assets/data/xml/config.xml")));
    driver.tap("Try Again");
    driver.wait(5s);
    // The first failure and the failed second try make 2, and the start still got as far as
    // Facebook.
    EXPECT_EQ(alerts.size(), 2U);
    EXPECT_TRUE(driver.shows("Setting Facebook..."));

    driver.server().clearFaults();
    driver.tap("Try Again");
    driver.settle();
    EXPECT_TRUE(driver.shows("MENU"));
    EXPECT_EQ(alerts.size(), 2U);
}

TEST(Startup, UsesTheDownloadedConfigurationOnlyWhenItIsNewerAndSound)
{
    const QByteArray noon = "Thu Jun 21 2012 12:00:00";
    // One second is enough to count as newer; an equal date is not.
    const QByteArray later = "Thu Jun 21 2012 12:00:01";
    const QByteArray stored = configuration(noon, "Stored");
    const QByteArray undated = configuration("some day", "Stored");
    const QByteArray newer = configuration(later, "Remote", "<settings><tessary>false</tessary></settings>");
    const QByteArray packaged = Files::read(Files::packagedPath("assets/data/xml/config.xml")).value();
    struct Case {
        const char* name;
        QByteArray stored;
        QByteArray remote;
        QByteArray chosen;
    };

    AppDriver driver("phone");
    // The stored file wins unless the remote one is whole, has days and carries a later date. An
    // unreadable date on either side keeps the stored one. chopped(3) cuts into the closing tag,
    // and a damaged stored file with an empty remote one falls back to the packaged file.
    for (const Case& each : {Case{"newer", stored, newer, newer},
                             {"as old", stored, configuration(noon, "Remote"), stored},
                             {"remote without a date", stored, configuration("", "Remote"), stored},
                             {"stored without a date", undated, newer, undated},
                             {"remote without days", stored, configuration(later, ""), stored},
                             {"remote cut short", stored, newer.chopped(3), stored},
                             {"stored damaged", stored.chopped(3), "", packaged}}) {
        SCOPED_TRACE(each.name);
        Files::write(Files::storagePath("config.xml"), each.stored);
        driver.server().setFault(kMediaPrefix, DemoFault::answer(each.remote));
        driver.start();
        ASSERT_TRUE(driver.waitForText("Setting Facebook..."));

        EXPECT_EQ(Files::read(Files::storagePath("config.xml")), each.chosen);
        const auto today = driver.get<ILandingPageModel>().collection().find(testMoment().date());
        EXPECT_EQ(today.value().ngbName == "Remote", each.chosen == newer);
        // hasTessary is static and outlives a case, so the cases after the first also show that a
        // new start sets it back to true.
        EXPECT_EQ(ApplicationSettings::hasTessary, each.chosen != newer);
    }
}

TEST(Startup, SaysSoWhenNoConfigurationCanBeRead)
{
    AppDriver driver("phone");
    driver.server().setFault("/", DemoFault::garbage());
    driver.start();
    // Asks for a folder and file that do not exist while the server sends garbage, so no source
    // can supply a configuration.
    driver.get<IConfigService>().loadConfig(driver.server().origin() + '/', "missing/", "missing.xml");

    EXPECT_TRUE(driver.waitForText("Its configuration could not be read"));
}

TEST(Startup, SaysSoWhenTheStyleSheetCannotBeRead)
{
    AppDriver driver("phone");
    driver.start();
    // Has to happen after start() but before the wait, while the style sheet has yet to be read.
    driver.get<CssPath>().text = "css/missing.css";

    EXPECT_TRUE(driver.waitForText("Its style sheet could not be read"));
}

TEST(Exit, QuitsOnlyAfterYes)
{
    AppDriver driver;
    driver.launch();
    const auto quitsAfter = [&](const QString& answer) {
        driver.chooseFromMenu("QUIT APPLICATION");
        driver.tap(answer);
        // QCoreApplication::exit works only while exec runs, so the clock is advanced from a timer
        // inside the loop rather than before it. A quit makes exec return 0; if none comes within
        // 500 ms, the second timer ends the loop with 1.
        QTimer answering;
        answering.callOnTimeout([&] {
            answering.stop();
            driver.clock().advance(1s);
        });
        answering.start(0ms);
        QTimer patience;
        patience.callOnTimeout([] { QCoreApplication::exit(1); });
        patience.start(500ms);
        return QCoreApplication::exec() == 0;
    };

    EXPECT_FALSE(quitsAfter("No"));
    EXPECT_EQ(driver.context().commandMap().detainedCount(), 0U);
    EXPECT_TRUE(quitsAfter("Yes"));
}

} // namespace
} // namespace korvessa
