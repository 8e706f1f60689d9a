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
constexpr double kLabelRightMargin = 11;

constexpr QPointF kTabletCorner(10, 35); ///< in pixels
constexpr QPointF kPhoneCorner(10, 10);  ///< in dp

} // namespace

BackButton::BackButton(const QString& label) : label_(VLTTextField::create())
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
    label_->moveTo(kLabelX, (kHeight - label_->height()) / 2);
    clearGraphics();
    fillRoundedRect({0, 0, label_->right() + kLabelRightMargin, kHeight}, kCornerRadius, Palette::kRed);
}

void BackButton::moveToCorner()
{
    moveTo(ScreenUtils::isTablet() ? kTabletCorner : kPhoneCorner * ScreenUtils::dpiScale());
}

} // namespace korvessa
