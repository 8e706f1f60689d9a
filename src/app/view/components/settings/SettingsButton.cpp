/*
 * Holds a label and a description and paints the row behind them. The constructor and setDesc only
 * fill the texts; background, dividers and positions come from onStageResize, which has to run
 * before the row looks right and again after a description changes height.
 */
#include "app/view/components/settings/SettingsButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kHeight = 85;
constexpr double kTextX = 27;
constexpr double kLineOverlap = 2;
constexpr double kDividerInset = 10;

} // namespace

SettingsButton::SettingsButton(const QString& label, const QString& desc, bool hasDividerAbove)
    : label_(VLTTextField::create(densityStyle("settingsPageButtonLabel").text(label))),
      desc_(VLTTextField::create()),
      hasDividerAbove_(hasDividerAbove)
{
    addChild(label_);
    addChild(desc_);
    setDesc(desc);
}

void SettingsButton::setDesc(const QString& desc)
{
    descText_ = desc;
    VLTTextField::setText(*desc_, densityStyle("settingsPageButtonDesc").text(desc));
}

void SettingsButton::onStageResize()
{
    const double width = ScreenUtils::applicationWidth();
    const double height = dp(kHeight);
    const QRectF divider(dp(kDividerInset), 0, width - 2 * dp(kDividerInset), 1);

    clearGraphics();
    fillRect({0, 0, width, height}, Palette::kPage);
    // The divider is one pixel high, so this fills the row's last line of pixels: y 84 in a row 85
    // high.
    fillRect(divider.translated(0, height - 1), Palette::kRule);
    if (hasDividerAbove_) {
        fillRect(divider, Palette::kRule);
    }

    // Centres both texts as one block: heights of 20 and 15 in a row of 85 start at 25.
    label_->moveTo(dp(kTextX), (height - label_->height() - desc_->height()) / 2);
    desc_->moveTo(dp(kTextX), label_->y() + label_->textHeight() - dp(kLineOverlap));
}

} // namespace korvessa
