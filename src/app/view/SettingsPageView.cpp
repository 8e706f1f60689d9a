/*
 * Shows the settings rows, but makes nothing until the login states are known. The mediator stores
 * the reset action and the Twitter state first, then sets the Facebook state, and that call builds
 * the page; later calls only relabel the rows. Clicks dispatch events that the mediator relays,
 * and a logout shows in its row once the answer comes back through a handler.
 */
#include "app/view/SettingsPageView.h"

#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/settings/SettingsButton.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "platform/display/DisplayEvents.h"
#include "platform/io/Settings.h"

namespace korvessa {
namespace {

// In pixels.
constexpr double kTopGap = 17;
constexpr double kTitleX = 10;
constexpr double kRowGap = 0.5;
// In dp.
constexpr double kTitleGap = 15;

constexpr auto kSignedOut = "Log in to your account to enable sharing";

} // namespace

SettingsPageView::SettingsPageView() : SnapshotPageView(Palette::kPage) {}

void SettingsPageView::setIsFacebookLoggedIn(bool isLoggedIn)
{
    isFacebookLoggedIn_ = isLoggedIn;
    if (isBuilt_) {
        relabelNetworkRows();
    } else {
        buildPage();
    }
}

void SettingsPageView::onFacebookLoggedOutHandler(bool isLoggedIn)
{
    setIsFacebookLoggedIn(isLoggedIn);
    // The setter has built the page if need be, so the row exists here. It gets the signed-out
    // text whatever `isLoggedIn` says, and the layout runs once more for that text.
    facebookRow_->setDesc(kSignedOut);
    onStageResize();
}

void SettingsPageView::onTwitterLoggedOutHandler(bool isLoggedIn)
{
    setIsTwitterLoggedIn(isLoggedIn);
    // The Twitter setter only stores, so unlike in the Facebook handler the row may not exist yet.
    if (isBuilt_) {
        twitterRow_->setDesc(kSignedOut);
        onStageResize();
    }
}

void SettingsPageView::buildPage()
{
    bar_ = wrapper().add<SubNavigationView>("Settings");
    if (!ScreenUtils::isTablet()) {
        phoneTitle_ = VLTTextField::addTo(wrapper(), densityStyle("settingsPageTitle").text("Settings"));
    }

    // The description stays empty until `relabelNetworkRows` fills it below. The state is read at
    // the click, so the row follows a login or logout without being made again.
    facebookRow_ = addRow("Facebook", {}, [this] {
        if (isFacebookLoggedIn_) {
            dispatch(UserFacebookEvent(UserFacebookEvent::LOG_OUT, false, nullptr, stage()));
        } else {
            signIn(ApplicationStates::FACEBOOK_AUTH);
        }
    });
    twitterRow_ = addRow("Twitter", {}, [this] {
        if (isTwitterLoggedIn_) {
            dispatch(UserTwitterEvent(UserTwitterEvent::LOG_OUT, false, nullptr, stage()));
        } else {
            signIn(ApplicationStates::TWITTER_AUTH);
        }
    });
    addRow("Reset", "Clear the applications data", [this] { confirmReset(); });
    addRow("Privacy Policy", "Click here to view our privacy policy", [this] {
        dispatch(WebViewEvent(Settings::current().web.siteOrigin + "/Footer/Privacy-Policy.aspx"));
    });
    // Set before the relabelling, whose layout would otherwise return early.
    isBuilt_ = true;
    // Lays the page out and, while it is on its way in, draws the picture that slides anew.
    relabelNetworkRows();
}

void SettingsPageView::relabelNetworkRows()
{
    facebookRow_->setDesc(isFacebookLoggedIn_ ? "Log out of your Facebook account" : kSignedOut);
    twitterRow_->setDesc(isTwitterLoggedIn_ ? "Log out of your Twitter account" : kSignedOut);
    onStageResize();
}

std::shared_ptr<SettingsButton> SettingsPageView::addRow(const QString& label, const QString& desc,
                                                         Action action)
{
    // `rows_.empty()` is true for the first row alone, and must be read before the row is stored.
    auto row = wrapper().add<SettingsButton>(label, desc, rows_.empty());
    listen(*row, PointerEvent::CLICK, std::move(action));
    rows_.push_back(row);
    return row;
}

void SettingsPageView::layOut()
{
    // The base class lays the page out on entering, even if the states have not come yet; `bar_`
    // is still null then.
    if (!isBuilt_) {
        return;
    }
    bar_->onStageResize();
    double y = bar_->getViewportY() + kTopGap;
    if (phoneTitle_) {
        phoneTitle_->moveTo(kTitleX, y);
        y = phoneTitle_->bottom() + dp(kTitleGap);
    }
    // Each row is resized and placed before its bottom is read, as the next one starts from there:
    // a row that ends at 180 puts the next at 180.5.
    for (const auto& row : rows_) {
        row->onStageResize();
        row->setY(y);
        y = row->bottom() + kRowGap;
    }
}

void SettingsPageView::signIn(ApplicationStates page)
{
    // A page brought by `PUSH` answers `goBack` with `POP`, which returns to this one.
    dispatch(NavigationEvent::requestPage(
        {.state = page, .transition = NavigationTransitionTypes::PUSH, .hasPreloader = false}));
}

void SettingsPageView::confirmReset()
{
    dispatch(AlertEvent(AlertEvent::SHOW_ALERT,
                        {.title = "Team KORVESSA",
                         .message = "Reseting will log you out of Facebook and Twitter, and will delete all "
                                    "data that has been stored localy.",
                         .btn1Label = "Cancel",
                         .btn2Label = "Continue",
                         .btn2Callback = resetAction_,
                         .successMessage = "Reseting your app..."}));
}

} // namespace korvessa
