/*
 * Moves a caption panel between two resting places: with its top at the bottom edge of the screen,
 * or raised by its own height. The button hangs above the panel's top, at a negative y, so it
 * stays in view while the panel is down. `toggle` slides to the other place and `layOut` jumps to
 * the current one; both go by `isShown_`, which holds the target as soon as a slide begins.
 */
#include "app/view/components/gallery/GalleryCaptionPanel.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Layout.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Colour.h"
#include "platform/display/DisplayEvents.h"
#include "platform/motion/Tween.h"

namespace korvessa {
namespace {

// In whole density steps; see `steps`.
constexpr double kMargin = 6;
constexpr QPointF kTitlePosition(14, 10);
constexpr double kCaptionDrop = 25;
constexpr QPointF kLabelPosition(11, 7);
constexpr QSizeF kPhoneButton(144, 47);
constexpr QSizeF kTabletButton(111, 33);

// In pixels.
constexpr double kTitleTop = 10;
constexpr double kRoomBelowTitle = 18;
constexpr double kTitleMargins = 28;
constexpr double kSlideShortfall = 2;

constexpr QColor kPanelColor = rgb(0x000000, 0.8);
constexpr Duration kSlideTime = 500ms;

/// The gallery's sizes grow with the whole part of the density's scale.
template <class Size>
Size steps(Size size)
{
    // The fraction is dropped: at a scale of 1.5 a margin of 6 stays 6, and at 2 it becomes 12.
    return size * std::trunc(ScreenUtils::dpiScale());
}

QSizeF buttonSize()
{
    return steps(ScreenUtils::isTablet() ? kTabletButton : kPhoneButton);
}

double panelWidth()
{
    return ScreenUtils::applicationWidth() - 2 * steps(kMargin);
}

TextStyle titleStyle()
{
    return densityStyle("bigPhotoCaptionTitle");
}

} // namespace

GalleryCaptionPanel::GalleryCaptionPanel()
    : title_(VLTTextField::create(titleStyle().text("Title"))),
      caption_(VLTTextField::create({}, TextFieldOptions::wrapped(0)))
{
    title_->moveTo(steps(kTitlePosition) + QPointF(steps(kMargin), 0));
    caption_->moveTo(title_->x(), title_->y() + steps(kCaptionDrop));
    addChild(title_);
    addChild(caption_);
    // Measured once, with the placeholder in the title and no caption. `setTitle` does not measure
    // again, so the panel keeps this height.
    panelHeight_ = kTitleTop + title_->height() + kRoomBelowTitle + caption_->height();

    const QSizeF button = buttonSize();
    const auto label =
        VLTTextField::addTo(*moreInfoBtn_, densityStyle("archiveButtonLabel").text("More Info"));
    label->moveTo(steps(kLabelPosition));
    // At 240 dpi the label's style outgrows the button, whose size is that of 160 dpi.
    shrinkToWidth(*label, button.width() - (2 * label->x()));
    moreInfoBtn_->fillRect({{}, button}, Palette::kDarkRed);
    listen(*moreInfoBtn_, PointerEvent::PRESS, [this] { toggle(); });
}

void GalleryCaptionPanel::setTitle(const QString& title)
{
    VLTTextField::setText(*title_, titleStyle().text(title));
    VLTTextField::setText(*caption_, {});
}

void GalleryCaptionPanel::layOut()
{
    // A slide still running would go on moving the panel after it has been placed below.
    sliding_.cancel();
    // The fill is translucent, so it must not be laid over the last one: two layers of 0.8 would
    // cover 0.96.
    clearGraphics();
    fillRect({steps(kMargin), 0, panelWidth(), panelHeight_}, kPanelColor);
    title_->setWidth(panelWidth() - kTitleMargins);
    caption_->setWidth(panelWidth() - steps(kTitleMargins));
    moreInfoBtn_->moveTo(ScreenUtils::applicationWidth() - steps(kMargin) - buttonSize().width(),
                         -buttonSize().height());
    setY(ScreenUtils::applicationHeight() - (isShown_ ? panelHeight_ : 0));
}

void GalleryCaptionPanel::toggle()
{
    // A press during a slide is dropped, so `isShown_` cannot turn round halfway.
    if (sliding_.isActive()) {
        return;
    }
    isShown_ = !isShown_;
    // With a panel of 100 on a screen 800 high, the slide up ends at 800 - 98 = 702, whereas
    // `layOut` puts a shown panel at 700.
    const double rise = isShown_ ? panelHeight_ - kSlideShortfall : 0;
    sliding_ = tween(*this, kSlideTime, {.y = std::trunc(ScreenUtils::applicationHeight() - rise)});
}

} // namespace korvessa
