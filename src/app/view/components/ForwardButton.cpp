#include "app/view/components/ForwardButton.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Layout.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

constexpr double kHeight = 34;
constexpr double kCornerRadius = 5;
constexpr double kArrowMargin = 10;
constexpr double kLabelMargin = 6;

} // namespace

ForwardButton::ForwardButton(const QString& label, double width)
{
    fillRoundedRect({0, 0, width, kHeight}, kCornerRadius, Palette::kRed);

    const auto arrow = add<Artwork>("BackChevron");
    arrow->setScale(-1, 1);
    arrow->moveTo(width - kArrowMargin, (kHeight - arrow->height()) / 2);

    const auto field = VLTTextField::addTo(*this, TextStyle{"buttonLabel"}.text(label));
    const double room = arrow->x() - arrow->width() - kLabelMargin;
    shrinkToWidth(*field, room);
    field->moveTo(kLabelMargin + (room - field->width()) / 2, (kHeight - field->height()) / 2);

    setScale(ScreenUtils::dpiScale());
    setTouchChildren(false);
    setCacheAsBitmap(true);
}

} // namespace korvessa
