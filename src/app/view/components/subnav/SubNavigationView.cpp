/*
 * Draws a page's bars as filled rectangles on the sprite itself and lays the back button, title,
 * icon buttons and sport drop-down over them. The two bar heights are the shared state:
 * `onStageResize` settles them, and the layout, the drawing and the viewport getters read them.
 * Adding a button or setting the state does not lay the bar out again, so a page does both first
 * and then calls `onStageResize`. On a tablet, `setTitle` lays the bar out at once.
 */
#include "app/view/components/subnav/SubNavigationView.h"

#include "app/controller/events/NavigationEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/util/Layout.h"
#include "app/util/Palette.h"
#include "app/view/components/ChromeMetrics.h"
#include "app/view/components/search/AthleteFilterSportDropdownButton.h"
#include "app/view/components/search/SportsDropdown.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kArticleBarHeight = 60;
constexpr double kBottomBarHeight = 60;
constexpr double kTabletButtonGap = 20;
constexpr double kPhoneButtonGap = 33;
constexpr double kSpacing = 10;

constexpr double kSideMargin = 20; // pixels
constexpr QColor kArticleBarColor = rgb(0xE2E3E3);

} // namespace

SubNavigationView::SubNavigationView(const QString& title)
    : title_(VLTTextField::create()),
      topBarHeight_(ChromeMetrics::barHeight()),
      bottomBarHeight_(ScreenUtils::isTablet() ? 0 : dp(kBottomBarHeight))
{
    backButton_->moveTo(kSideMargin, (topBarHeight_ - backButton_->height()) / 2);
    setBackButton(false);
    if (ScreenUtils::isTablet()) {
        addChild(title_);
    }
    setTitle(title);
    drawBars();
}

void SubNavigationView::setTitle(const QString& title)
{
    if (ScreenUtils::isTablet()) {
        VLTTextField::setText(*title_, TextStyle{"subNavTitle"}.text(title));
        layOutForTablet();
    }
}

void SubNavigationView::addButton(const DisplayObjectPtr& button)
{
    const double gap = dp(ScreenUtils::isTablet() ? kTabletButtonGap : kPhoneButtonGap);
    // The row's width is read before the new button joins it, or the button would count itself. On
    // a phone at density 1, a second button after one 40 wide lands at 40 + 33 = 73. The row as a
    // whole is centred again only by the next layout.
    button->setX(buttons_->numChildren() > 0 ? buttons_->width() + gap : 0);
    buttons_->addChild(button);
}

void SubNavigationView::addSportsDropdown(const QList<NGB>& ngbs, const QString& currentNgbId)
{
    dropdownOpener_ = add<AthleteFilterSportDropdownButton>(false);
    dropdown_ = std::make_shared<SportsDropdown>(false, ngbs, currentNgbId);
    listen(*dropdownOpener_, PointerEvent::CLICK, [this] { dropdown_->toggleIn(*this); });
    listen(*dropdown_, SportsDropdown::Pick::ITEM_CLICKED, [this](const SportsDropdown::Pick& pick) {
        // The list closes before the request goes out, so listeners find the bar without it.
        // `dropdown_` still owns the list, which lets the opener show it again later.
        dropdown_->removeFromParent();
        dispatch(NavigationEvent::requestPage(
            {.state = ApplicationStates::SPORTS_DETAILS, .data = PageData::of(pick.data.id)}, Bubbles::Yes));
    });
}

void SubNavigationView::setState(ApplicationStates state)
{
    state_ = state;
    drawBars();
}

bool SubNavigationView::isArticleBar() const
{
    // An unset state equals no page, so a new bar counts as an ordinary one.
    return state_ == ApplicationStates::ARTICLE_DETAILS;
}

double SubNavigationView::getViewportHeight() const
{
    return ScreenUtils::applicationHeight() - topBarHeight_ - bottomBarHeight_;
}

void SubNavigationView::onStageResize()
{
    // The top height is settled first, because the back button, the tablet layout and the drawing
    // all depend on it.
    topBarHeight_ = isArticleBar() ? dp(kArticleBarHeight) : ChromeMetrics::barHeight();
    backButton_->setY((topBarHeight_ - backButton_->height()) / 2);

    if (ScreenUtils::isTablet()) {
        layOutForTablet();
    } else if (buttons_->numChildren() > 0) {
        // Centres the row in the bottom bar. On a screen 800 high with a bar of 60 and buttons of
        // 40, y is 800 - 50 = 750, which leaves 10 above and 10 below.
        buttons_->moveTo((ScreenUtils::applicationWidth() - buttons_->width()) / 2,
                         ScreenUtils::applicationHeight() - (bottomBarHeight_ + buttons_->height()) / 2);
    } else {
        // `getViewportHeight` reads this field too, so the content area then reaches the screen's
        // lower edge.
        bottomBarHeight_ = 0;
    }
    drawBars();
}

void SubNavigationView::drawBars()
{
    const double width = ScreenUtils::applicationWidth();
    const QColor color = isArticleBar() ? kArticleBarColor : Qt::white;
    // Without this, the rectangles of an earlier layout would stay visible, for example below a
    // top bar that has become lower.
    clearGraphics();
    fillRect({0, 0, width, topBarHeight_}, color);
    if (bottomBarHeight_ > 0) {
        fillRect({0, ScreenUtils::applicationHeight() - bottomBarHeight_, width, bottomBarHeight_}, color);
    }
}

void SubNavigationView::layOutForTablet()
{
    // A centred title wider than the room between the main menu's tabs would run under the tab, as the
    // athlete listing's does on a portrait tablet; it alone is set smaller, just enough to clear the tab.
    const double width = ScreenUtils::applicationWidth();
    // The tab's width counts twice because the title is centred: with a width of 800 and a tab of
    // 100, the title may take 600.
    const double titleRoom = width - 2 * ChromeMetrics::shownTabWidth();
    // Full size is restored first, so that a short title does not inherit the scale of a long one
    // before it.
    title_->setScale(ScreenUtils::dpiScale());
    shrinkToWidth(*title_, titleRoom);

    if (isArticleBar()) {
        buttons_->moveTo(width - buttons_->width() - kSideMargin, (topBarHeight_ - buttons_->height()) / 2);
    } else {
        buttons_->moveTo((width - buttons_->width()) / 2, dp(kSpacing));
    }
    // The buttons must be in place by now, since the title hangs below their lower edge. The
    // drop-down in turn takes its place from the title.
    title_->moveTo((width - title_->width()) / 2, buttons_->numChildren() > 0
                                                      ? buttons_->bottom() + dp(kSpacing)
                                                      : (topBarHeight_ - title_->height()) / 2);
    if (dropdown_) {
        dropdownOpener_->moveTo(title_->x(),
                                title_->y() + (title_->height() - dropdownOpener_->height()) / 2);
        dropdown_->moveTo((width - dropdown_->dropDownListWidth()) / 2, dropdownOpener_->bottom());
    }
}

} // namespace korvessa
