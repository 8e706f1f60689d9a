/*
 * Draws either a white box with an arrow and a label, or just the arrow over an unseen area. The
 * area is drawn first because the arrow is placed from its bounds, and the arrow's position then
 * limits the label.
 */
#include "app/view/components/search/AthleteFilterSportDropdownButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ShortenTextUtil.h"
#include "app/view/components/search/SearchForm.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kHeight = 36;
constexpr double kBareWidth = 150;
constexpr double kBareHeight = 40;
constexpr double kLabelX = 10;

} // namespace

AthleteFilterSportDropdownButton::AthleteFilterSportDropdownButton(bool hasButton)
{
    if (hasButton) {
        SearchForm::drawBox(*this, kHeight);
    } else {
        fillRect({0, 0, dp(kBareWidth), dp(kBareHeight)}, Qt::transparent);
    }
    // The room between the label's start and the arrow: an arrow at 260 dp leaves 250 dp.
    labelRoom_ = SearchForm::addEndMark(*this, "SportsDropdownArrow")->x() - dp(kLabelX);
    if (hasButton) {
        label_ = VLTTextField::addTo(*this);
        label_->setScale(ScreenUtils::dpiScale());
    }
    setTouchChildren(false);
}

void AthleteFilterSportDropdownButton::setLabel(const QString& label)
{
    ShortenTextUtil::fitWidth(*label_, TextStyle{"athleteFilterSportDropdownLabel"}, label, labelRoom_);
    // Centred anew each time, after the fitted text has given the field its height.
    label_->moveTo(dp(kLabelX), (dp(kHeight) - label_->height()) / 2);
}

} // namespace korvessa
