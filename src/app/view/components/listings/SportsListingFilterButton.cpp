#include "app/view/components/listings/SportsListingFilterButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kWidth = 149;
constexpr double kHeight = 39;
constexpr double kShadowBlur = 3;

constexpr QColor kOff = rgb(0x9A9B9D);

} // namespace

SportsListingFilterButton::SportsListingFilterButton(bool isParasolara)
{
    const auto label = VLTTextField::create(
        densityStyle("sportsListingFilterButtonLabel").text(filterName(isParasolara).toUpper()));
    label->moveTo((dp(kWidth) - label->width()) / 2, (dp(kHeight) - label->height()) / 2);
    label->setShadow(DropShadow{.distance = dp(1), .angle = 120, .blur = dp(kShadowBlur), .strength = 0.75});
    addChild(label);

    setShadow(DropShadow{.distance = dp(2), .angle = 90, .blur = dp(kShadowBlur), .strength = 0.4});
    setTouchChildren(false);
    setOn(false);
}

void SportsListingFilterButton::setOn(bool isOn)
{
    isOn_ = isOn;
    clearGraphics();
    fillRect({0, 0, dp(kWidth), dp(kHeight)}, isOn ? Palette::kRed : kOff);
}

} // namespace korvessa
