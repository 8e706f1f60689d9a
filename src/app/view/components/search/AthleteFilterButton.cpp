/*
 * Builds an option from two marks in the same place, of which one is visible, and a label beside
 * them. The constructor fixes the positions once; setSelected later swaps the marks and rewrites
 * the text without moving anything. The label text has to be set before setSelected, which is what
 * writes it to the field.
 */
#include "app/view/components/search/AthleteFilterButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/image/DottedLine.h"
#include "app/util/Palette.h"
#include "app/view/components/search/SearchForm.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kHeight = 54;
constexpr double kLabelGap = 10;

constexpr double kDotSpacing = 4; // pixels

} // namespace

AthleteFilterButton::AthleteFilterButton()
    : check_(add<Artwork>("AthleteFilterCheck", ScreenUtils::dpiScale())),
      unchecked_(add<Artwork>("AthleteFilterUnchecked", ScreenUtils::dpiScale())),
      field_(VLTTextField::create())
{
    // The unseen fill makes the button as large as its column and row height, beyond its visible
    // parts.
    fillRect({0, 0, SearchForm::columnWidth(), dp(kHeight)}, Qt::transparent);
    add<DottedLine>(DottedLine::Style{.width = SearchForm::columnWidth(),
                                      .height = dp(1),
                                      .color = Palette::kNavy,
                                      .spacing = kDotSpacing});

    // Placed by a sample text, since every label is one line in either style.
    VLTTextField::setText(*field_, TextStyle{"athleteFilterButtonSelectedLabel"}.text("label"));
    unchecked_->setVisible(false);
    field_->setScale(ScreenUtils::dpiScale());
    // Measured from the checked mark in both states, so the label does not shift when the marks
    // swap.
    field_->setX(check_->right() + dp(kLabelGap));
    addChild(field_);
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{check_.get(), unchecked_.get(), field_.get()}) {
        // Centres each part by its own height: one of 24 dp in the row of 54 dp starts at 15 dp.
        part->setY((dp(kHeight) - part->height()) / 2);
    }
    setTouchChildren(false);
}

void AthleteFilterButton::setSelected(bool selected)
{
    selected_ = selected;
    check_->setVisible(selected);
    unchecked_->setVisible(!selected);
    const TextStyle style{selected ? "athleteFilterButtonSelectedLabel"
                                   : "athleteFilterButtonDeselectedLabel"};
    VLTTextField::setText(*field_, style.text(label_));
}

} // namespace korvessa
