/*
 * Runs the app in the test's own process, on the driver's stage and clock, against a demo server.
 * Construction points the global settings and the address opener at this driver, start() builds
 * the app, and destruction undoes both. Most steps end in settle(), which waits for isBusy() to
 * stay false, so that a test can look at a page at rest.
 */
#include "support/AppDriver.h"

#include "app/Main.h"
#include "app/controller/PageRequestQueue.h"
#include "app/model/api/IApplicationStateModel.h"
#include "app/preloader/PreloaderView.h"
#include "app/service/twitter/TwitterAccount.h"
#include "app/view/ContentContainerView.h"
#include "demo/DemoAccounts.h"
#include "platform/io/SecretStore.h"
#include "platform/io/Settings.h"
#include "platform/native/NativeWebView.h"
#include "platform/native/System.h"
#include "platform/online/FacebookClient.h"

namespace korvessa {
namespace {

/// Longer than any pause between a touch and the page request that it makes.
constexpr Duration kQuietSpell = 400ms;
constexpr Duration kLongestBusySpell = 300s;

} // namespace

AppDriver::AppDriver(const QString& device, bool landscape, int athletes)
    : AppDriver(device, landscape, {.athletes = athletes})
{
}

AppDriver::AppDriver(const QString& device, bool landscape, const DemoOptions& content)
    : Driver(device, landscape), server_(content)
{
    // The server takes the same moment that the driver's manual clock starts from.
    server_.setNow(testMoment());
    const QString settings = Files::storagePath("settings.ini");
    EXPECT_TRUE(server_.writeSettings(settings));
    Settings::setCurrent(Settings::fromFile(settings));
    // The settings are in memory by now, and the app should find its storage empty.
    Files::remove(settings);
    System::setAddressOpener([this](const QString& address) { openedAddresses_.append(address); });
}

AppDriver::~AppDriver()
{
    // The app goes first, while the opener, which refers to this driver, and the server's settings
    // are still in place.
    app_.reset();
    System::setAddressOpener({});
    Settings::setCurrent(Settings::defaults());
}

int AppDriver::stalledActivities() const
{
    // Lets the driver's waits end while the server holds answers back on purpose; they would
    // otherwise wait for requests that cannot finish.
    return server_.stalledCount();
}

void AppDriver::start()
{
    // Assigning alone would build the new app while the old one still held the stage.
    app_.reset();
    app_ = std::make_unique<Main>(stage());
}

void AppDriver::launch()
{
    start();
    settle();
}

void AppDriver::launchSignedIn(SignIns networks)
{
    // The records must be in the secret store before launch(), to look like those of an earlier
    // run.
    if (networks.twitter) {
        const QString reply = QString("oauth_token=%1&oauth_token_secret=%2&user_id=%3&screen_name=%4")
                                  .arg(demo::kTwitterAccessToken, demo::kTwitterAccessSecret,
                                       demo::kTwitterUserId, demo::kTwitterScreenName);
        SecretStore::api().write(TwitterAccount::kRecordName, TwitterAccount::recordOf(reply));
    }
    if (networks.facebook) {
        SecretStore::api().write(FacebookClient::kSecretName, demo::kFacebookUserToken);
    }
    launch();
}

bool AppDriver::isBusy()
{
    // Until the queue is mapped, the app is still starting. That test comes first because the
    // later ones fetch objects from the injector.
    return !context().injector().hasMapping<PageRequestQueue>() || !get<PageRequestQueue>().isIdle() ||
           get<PreloaderView>().stage();
}

void AppDriver::settle()
{
    // One idle moment is not enough, as a touch may make its page request a little later. If the
    // app turns busy again within 400 ms, the whole wait starts over; a failed assertion leaves
    // the method.
    do {
        ASSERT_TRUE(waitFor([this] { return !isBusy(); }, kLongestBusySpell))
            << "The app does not come to rest; it shows " << texts().join(" | ").toStdString();
    } while (waitFor([this] { return isBusy(); }, kQuietSpell));
}

void AppDriver::chooseFromMenu(const QString& row)
{
    tap("MENU");
    // Gives the menu time to open before its row is looked up and tapped.
    wait(kQuietSpell);
    tap(row);
    settle();
}

void AppDriver::open(PageRequest request)
{
    context().bus().dispatch(NavigationEvent::requestPage(std::move(request)));
    settle();
}

void AppDriver::tapInWebPage(NativeWebView& view, const QString& id)
{
    std::optional<QPointF> place;
    // The script passes its result out through the page's title, as a share of the visible height,
    // so page pixels need not match stage units. With a share of 0.25, a port whose top is 100 and
    // height 800 gives y = 300.
    view.runScript("{ const box = document.getElementById('" + id +
                   "').getBoundingClientRect();"
                   "document.title = (box.top + box.height / 2) / innerHeight; }");
    view.readTitle([&](const QString& share) {
        const QRectF port = view.viewPort();
        place = {port.center().x(), port.top() + share.toDouble() * port.height()};
    });
    ASSERT_TRUE(waitFor([&] { return place.has_value(); }));

    // The engine takes touches only once it has drawn the page, and acts on them in its own time.
    bool hasMoved = false;
    const Subscription moving = view.on(NativeWebViewEvent::LOCATION_CHANGE, [&] { hasMoved = true; });
    // An early touch may be lost, so it is repeated up to ten times, with up to 3 s for each. An
    // empty location counts as having moved on too.
    for (int touches = 0; touches < 10 && !hasMoved; ++touches) {
        tap(*place);
        waitUntil([&] { return hasMoved || view.location().isEmpty(); }, &clock(), 3s);
        hasMoved = hasMoved || view.location().isEmpty();
    }
    ASSERT_TRUE(hasMoved);
}

MainContext& AppDriver::context()
{
    return app_->context();
}

IApplicationStateModel& AppDriver::model()
{
    return get<IApplicationStateModel>();
}

PageView& AppDriver::page()
{
    return *find<ContentContainerView>()->currentPage();
}

QString AppDriver::state()
{
    return nameOf(page().state());
}

QStringList AppDriver::pageViews()
{
    // Even a wait of no length lets requests under way finish, so the server has received them
    // before they are listed.
    wait(0ms);
    constexpr int kPartsBeforeState = 3;
    QStringList names;
    for (const DemoRequest& request : server_.requests()) {
        if (request.params.contains("property")) {
            // Drops the first three parts: "a|b|c|LANDING|x" gives "LANDING|x".
            names.append(request.param("page").section('|', kPartsBeforeState));
        }
    }
    return names;
}

} // namespace korvessa
