#include "app/view/components/mainnav/MenuTab.h"

#include "app/view/components/ChromeMetrics.h"
#include "app/view/components/mainnav/MenuLabelTab.h"
#include "platform/display/Artwork.h"
#include "platform/motion/Tween.h"

#include <algorithm>

namespace korvessa {
namespace {

constexpr QPointF kTabletLogo(5.85, 5);
constexpr QPointF kTabletLabel(ChromeMetrics::kTabLabelX, 14.1);
constexpr double kTabletLandingY = 60;

constexpr double kPhoneLogoX = 10; // pixels
constexpr double kPhoneLabelY = 2;
constexpr double kPhoneLandingY = 5;
/// The label's width while it heads the drawer, in label units.
constexpr double kHeadingWidth = 300;

/// The heading reaches the screen's left edge, so that it hides the page's back button and logo, which would
/// otherwise show a sliver beside it.
double headingWidth()
{
    return std::max(kHeadingWidth, ScreenUtils::applicationWidth() / ScreenUtils::dpiScale());
}

} // namespace

MenuTab::MenuTab() : logo_(add<Sprite>()), label_(add<MenuLabelTab>())
{
    logo_->add<Artwork>("TeamArvaniaLogo");
    if (ScreenUtils::isTablet()) {
        background_ = std::make_shared<Artwork>("MenuTabBg");
        addChildAt(background_, 0);
        logo_->moveTo(kTabletLogo);
        label_->moveTo(kTabletLabel);
        setScale(ScreenUtils::dpiScale());
    } else {
        label_->setScale(ScreenUtils::dpiScale());
        label_->setY(dp(kPhoneLabelY));
        logo_->scaleToHeight(label_->height());
        logo_->moveTo(kPhoneLogoX, label_->y());
    }
}

void MenuTab::placeFor(bool isLandingPage)
{
    if (ScreenUtils::isTablet()) {
        setY(isLandingPage ? dp(kTabletLandingY) : (ChromeMetrics::barHeight() - height()) / 2);
    } else {
        // The label sits 2 dp below the tab's top, so the tab's height runs to the label's bottom.
        const double tabHeight = label_->bottom();
        setY(isLandingPage ? dp(kPhoneLandingY) : (ChromeMetrics::barHeight() - tabHeight) / 2);
        logo_->setVisible(isLandingPage);
    }
}

void MenuTab::layOut()
{
    if (ScreenUtils::isTablet()) {
        layOutForTablet();
    } else if (!sliding_.isActive()) {
        label_->setX(phoneLabelX());
    }
}

void MenuTab::followDrawer(bool isOpening, Duration duration)
{
    if (ScreenUtils::isTablet()) {
        return;
    }
    headsDrawer_ = isOpening;
    // It reaches over the logo or the back button, and has to stand out from them.
    label_->setShadow(isOpening ? std::optional(DropShadow{.blur = dp(6), .strength = 0.7}) : std::nullopt);
    label_->setBackgroundWidth(headingWidth());
    sliding_ = tween(*label_, duration,
                     {.x = phoneLabelX(), .onComplete = [this] {
                          label_->setBackgroundWidth(headsDrawer_ ? headingWidth() : MenuLabelTab::kWidth);
                      }});
}

void MenuTab::layOutForTablet()
{
    const bool isNarrow = ChromeMetrics::isNarrowPortrait();
    logo_->setVisible(!isNarrow);
    background_->setX(isNarrow ? ChromeMetrics::kNarrowTabX : 0);
    setX(ScreenUtils::applicationWidth() - dp(ChromeMetrics::kTabWidth));
}

double MenuTab::phoneLabelX() const
{
    return ScreenUtils::applicationWidth() - dp(headsDrawer_ ? headingWidth() : MenuLabelTab::kWidth);
}

} // namespace korvessa
