/*
 * Builds the button in unscaled units and scales it as a whole, so the measures inside it need no
 * density. Children are added in drawing order, with the background first, so that it lies beneath
 * the arrow and the label.
 */
#include "app/view/components/BackButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

constexpr double kHeight = 34;
constexpr double kCornerRadius = 5;
constexpr double kArrowX = 10;
constexpr double kLabelX = 22;
/// What the fit takes off the label's width and its height.
constexpr double kFitWidthTrim = 6;
constexpr double kFitHeightTrim = 4;

constexpr QPointF kTabletCorner(10, 35); ///< in pixels
constexpr QPointF kPhoneCorner(10, 10);  ///< in dp

} // namespace

BackButton::BackButton(const QString& label) : background_(add<Sprite>()), label_(VLTTextField::create())
{
    const auto arrow = add<Artwork>("BackChevron");
    arrow->moveTo(kArrowX, (kHeight - arrow->height()) / 2);
    addChild(label_);
    setLabel(label);
    setScale(ScreenUtils::dpiScale());
    setTouchChildren(false);
}

void BackButton::setLabel(const QString& label)
{
    VLTTextField::setText(*label_, TextStyle{"buttonLabel"}.text(label));
    // Measured after the text is set, since the background follows the label: a label 60 wide
    // gives 60 + 44 - 6 = 98.
    const double width = label_->width() + 2 * kLabelX - kFitWidthTrim;
    background_->clearGraphics();
    background_->fillRoundedRect({0, 0, width, kHeight}, kCornerRadius, Palette::kRed);
    label_->moveTo(kLabelX, (kHeight - (label_->height() - kFitHeightTrim)) / 2);
}

void BackButton::moveToCorner()
{
    // Only the phone's corner is scaled: at a density of 2 it is (20, 20), while a tablet keeps
    // (10, 35).
    moveTo(ScreenUtils::isTablet() ? kTabletCorner : kPhoneCorner * ScreenUtils::dpiScale());
}

} // namespace korvessa
