#include "app/view/components/mainnav/NavigationView.h"

#include "app/model/TransitionStatus.h"
#include "app/model/api/ILandingPageModel.h"
#include "app/util/Donation.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/mainnav/MainNavButtonComponent.h"
#include "app/view/components/mainnav/MainNavButtonDivider.h"
#include "app/view/components/mainnav/MenuTab.h"
#include "content/util/DateText.h"
#include "platform/display/Stage.h"
#include "platform/motion/Tween.h"

#include <array>

namespace korvessa {

using enum ApplicationStates;
using enum NavigationTransitionTypes;

namespace {

// In dp.
constexpr double kDrawerWidth = MainNavButtonComponent::kWidth;
constexpr double kStripHeight = 7;
constexpr double kTabletRowsY = 161;
constexpr double kPhoneRowsY = 90;

// In pixels.
constexpr double kGroupGap = 25;
constexpr double kClosedBeyondEdge = 100;

constexpr Duration kSlideTime = 200ms;
constexpr Duration kRequestDelay = 100ms;

bool hidesMenu(ApplicationStates state)
{
    return state == TWITTER_DETAILS || state == FACEBOOK_DETAILS || state == TWITTER_AUTH ||
           state == FACEBOOK_AUTH || state == ARTICLE_DETAILS;
}

double openDrawerX()
{
    return ScreenUtils::applicationWidth() - dp(kDrawerWidth);
}

} // namespace

NavigationView::NavigationView() : tab_(add<MenuTab>())
{
    drawer_->setShadow(DropShadow{.distance = 1, .angle = 180, .blur = dp(5), .strength = 0.35});
    addRows();

    listen(*overlay_, PointerEvent::PRESS, [this] { closeDrawer(); });
    listen(*tab_, PointerEvent::PRESS, [this] { toggleDrawer(); });
    listen(tab_->logo(), PointerEvent::PRESS, [this](PointerEvent& event) {
        event.stopPropagation();
        choosePage(LANDING, true);
        closeDrawer();
    });
    listen(*this, DisplayEvent::ADDED_TO_STAGE,
           [this] { keys_ = stage()->on(KeyEvent::KEY_DOWN, [this](KeyEvent& event) { onKey(event); }); });
    setTabPosition();
}

void NavigationView::setTabPosition()
{
    setVisible(!hidesMenu(requestedState_));
    if (isVisible()) {
        tab_->placeFor(requestedState_ == LANDING);
    }
    stripColor_ = requestedState_ == LANDING ? Palette::kNavy : Palette::kRed;
    if (stage()) {
        setPosition();
    }
}

void NavigationView::setPosition()
{
    const QRectF screen({}, ScreenUtils::applicationSize());
    overlay_->clearGraphics();
    overlay_->fillRect(screen, Qt::transparent);

    topStrip_->clearGraphics();
    if (ScreenUtils::isTablet()) {
        topStrip_->fillRect({0, 0, screen.width(), dp(kStripHeight)}, stripColor_);
    }

    drawer_->clearGraphics();
    drawer_->fillRect({0, 0, dp(kDrawerWidth), screen.height()}, Qt::white);
    if (!sliding_.isActive()) {
        drawer_->setX(openDrawerX());
    }
    tab_->layOut();
}

void NavigationView::addRows()
{
    struct Row {
        const char* label;
        const char* icon;
        std::optional<ApplicationStates> state; ///< none for the row that quits
        bool hasPreloader = true;
        bool hasDivider = true;
    };
    static constexpr std::array kRows{
        Row{"TODAY'S FEATURE", "MainNavTodaysFeatureIcon", LANDING},
        Row{"LATEST NEWS", "MainNavMyTeamArvaniaIcon", MY_TEAM_ARVANIA},
        Row{"SPORTS", "MainNavSportsIcon", SPORTS_LISTING},
        Row{"2012 TEAM ARVANIA", "MainNavTeamArvania2012Icon", ATHLETES_LISTING},
        Row{"EVENT SCHEDULE", "MainNavEventScheduleIcon", EVENTS_SCHEDULE},
        Row{"TEAM ARVANIA SHOP", "MainNavTeamArvaniaShopIcon", TEAM_ARVANIA_SHOP, false},
        Row{"DONATE", "MainNavDonateIcon", DONATE, false},
        Row{"SETTINGS", "MainNavSettingsIcon", SETTINGS, false, false},
        Row{"QUIT APPLICATION", "MainNavSettingsIcon", std::nullopt, false, false},
    };
    const bool canQuit = !Stage::current()->device().isIos();

    double nextY = dp(ScreenUtils::isTablet() ? kTabletRowsY : kPhoneRowsY);
    for (const Row& row : kRows) {
        const auto button = drawer_->add<MainNavButtonComponent>(
            row.label, row.icon, row.hasDivider ? std::make_shared<MainNavButtonDivider>() : nullptr);
        button->setState(row.state);
        button->setHasPreloader(row.hasPreloader);
        button->setY(row.state == SETTINGS ? nextY + kGroupGap : nextY);
        button->setVisible(row.state || canQuit);
        listen(*button, PointerEvent::PRESS, [this, &button = *button] { choose(button); });
        nextY = button->bottom();
    }
}

void NavigationView::choose(const MainNavButtonComponent& row)
{
    if (!row.state()) {
        dispatch(NavigationEvent(NavigationEvent::EXIT));
    } else if (row.state() != DONATE) {
        choosePage(*row.state(), row.hasPreloader());
    } else if (requestedState_ != DONATE) {
        requestDonationPage(*this);
    }
    closeDrawer();
}

void NavigationView::choosePage(ApplicationStates state, bool hasPreloader)
{
    if (state != requestedState_ || (state == LANDING && !landingPageShowsToday())) {
        pendingRequest_ = {.state = state, .transition = REPLACE_ALL, .hasPreloader = hasPreloader};
        requestedState_ = state;
    }
}

bool NavigationView::landingPageShowsToday() const
{
    if (!landingPageModel_) {
        return true;
    }
    return landingPageModel_->collection().nearest(DateText::todayInGamesYear()) ==
           landingPageModel_->currentDate();
}

void NavigationView::toggleDrawer()
{
    if (drawer_->parent() || awaitsClosing()) {
        closeDrawer();
    } else {
        openDrawer();
    }
}

bool NavigationView::awaitsClosing() const
{
    // Our choice: the tab toggles on whether the drawer is on the screen, but while a request waits for a
    // closing to end it closes again. That happens only after the logo was touched with the drawer shut,
    // for the 200 ms of its closing. Opening the drawer then would stop that closing, so the fan's request
    // for today's page would not leave until the drawer next closed, or would be lost to a row's.
    return pendingRequest_.has_value();
}

void NavigationView::openDrawer()
{
    drawer_->setX(ScreenUtils::applicationWidth());
    addChildAt(drawer_, 0);
    tab_->followDrawer(true, kSlideTime);
    sliding_ = tween(*drawer_, kSlideTime, {.x = openDrawerX(), .onComplete = [this] {
                                                drawer_->setX(openDrawerX()); // the device may have turned
                                                addChildAt(overlay_, 0);
                                            }});
}

void NavigationView::closeDrawer()
{
    if (drawer_->parent()) {
        tab_->followDrawer(false, kSlideTime);
    }
    sliding_ = tween(*drawer_, kSlideTime,
                     {.x = ScreenUtils::applicationWidth() + kClosedBeyondEdge,
                      .onComplete = [this] { onDrawerClosed(); }});
}

void NavigationView::onDrawerClosed()
{
    overlay_->removeFromParent();
    drawer_->removeFromParent();
    if (const auto request = std::exchange(pendingRequest_, std::nullopt)) {
        own(Clock::after(kRequestDelay,
                         [this, request] { dispatch(NavigationEvent::requestPage(*request)); }));
    }
}

void NavigationView::onKey(KeyEvent& event)
{
    if (event.key != Key::Back || requestedState_ == LANDING || !requestedTransition_ ||
        TransitionStatus::api().isTransitioning()) {
        return;
    }
    event.preventDefault();
    const bool hasKeptPage =
        requestedTransition_ == PUSH || (requestedTransition_ == POP && requestedState_ == TWITTER_DETAILS);
    dispatch(NavigationEvent::requestPage({.transition = hasKeptPage ? POP : REPLACE_POP}));
}

} // namespace korvessa
