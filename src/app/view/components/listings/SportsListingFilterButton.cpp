#include "app/view/components/listings/SportsListingFilterButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Layout.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kWidth = 149;
constexpr double kHeight = 39;
constexpr double kShadowBlur = 3;

} // namespace

SportsListingFilterButton::SportsListingFilterButton(bool isParasolara)
{
    const auto label = VLTTextField::addTo(
        *this, densityStyle("sportsListingFilterButtonLabel").text(filterName(isParasolara).toUpper()));
    centre(*label, {0, 0, dp(kWidth), dp(kHeight)});
    label->setShadow(DropShadow{.distance = dp(1), .angle = 120, .blur = dp(kShadowBlur), .strength = 0.75});

    setShadow(DropShadow{.distance = dp(2), .angle = 90, .blur = dp(kShadowBlur), .strength = 0.4});
    setTouchChildren(false);
    setOn(false);
}

void SportsListingFilterButton::setOn(bool isOn)
{
    isOn_ = isOn;
    clearGraphics();
    fillRect({0, 0, dp(kWidth), dp(kHeight)}, isOn ? Palette::kRed : Palette::kInactive);
}

} // namespace korvessa
