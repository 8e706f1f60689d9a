/*
 * Draws a labelled rectangle whose colour shows its state. The constructor makes and places the
 * label once and then calls setState(), which redraws only the background, so a change of state
 * leaves the label alone.
 */
#include "app/view/components/listings/SportsListingFilterButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"

namespace korvessa {
namespace {

// In dp.
/// The label is placed in the first drawing; every later one is a dp narrower and lower.
constexpr double kLabelBoxWidth = 150;
constexpr double kLabelBoxHeight = 40;
constexpr double kLabelNudgeX = 2;
constexpr double kLabelNudgeY = 1;
constexpr double kWidth = kLabelBoxWidth - 1;
constexpr double kHeight = kLabelBoxHeight - 1;
constexpr double kShadowBlur = 3;

} // namespace

SportsListingFilterButton::SportsListingFilterButton(const QString& filterName, bool isParasolara,
                                                     State state)
    : filterName_(filterName), isParasolara_(isParasolara)
{
    const auto label =
        VLTTextField::addTo(*this, densityStyle("sportsListingFilterButtonLabel").text(filterName.toUpper()));
    // The label is centred in the 150 by 40 dp box and then nudged left and up: one 100 dp wide
    // starts at (150 - 100) * 0.5 - 2 = 23 dp.
    label->moveTo((dp(kLabelBoxWidth) - label->width()) * 0.5 - dp(kLabelNudgeX),
                  (dp(kLabelBoxHeight) - label->height()) * 0.5 - dp(kLabelNudgeY));
    label->setShadow(DropShadow{.distance = dp(1), .angle = 120, .blur = dp(kShadowBlur), .strength = 0.75});

    setShadow(DropShadow{.distance = dp(2), .angle = 90, .blur = dp(kShadowBlur), .strength = 0.4});
    // A press on the label thus counts as a press on the button itself.
    setTouchChildren(false);
    setState(state);
}

void SportsListingFilterButton::setState(State state)
{
    state_ = state;
    // Drawings add up until they are cleared, so without this each change of state would lay
    // another rectangle over the last.
    clearGraphics();
    fillRect({0, 0, dp(kWidth), dp(kHeight)}, state == State::On ? Palette::kRed : Palette::kInactive);
}

} // namespace korvessa
