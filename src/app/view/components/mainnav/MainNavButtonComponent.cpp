#include "app/view/components/mainnav/MainNavButtonComponent.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

// Nine rows of this height just fit the lowest screen.
constexpr double kHeight = 46;
constexpr double kIconX = 15;
constexpr double kLabelX = 51;
constexpr double kDividerHeight = 0.75;

} // namespace

MainNavButtonComponent::MainNavButtonComponent(const QString& label, const QString& iconSymbol,
                                               bool hasDivider)
    : Sprite({kWidth, kHeight}, Qt::white)
{
    const auto icon = add<Artwork>(iconSymbol);
    icon->moveTo(kIconX, (kHeight - icon->height()) / 2);

    const auto text = VLTTextField::addTo(*this, TextStyle{"mainNavButtonLabel"}.text(label));
    text->moveTo(kLabelX, (kHeight - text->height()) / 2);

    if (hasDivider) {
        fillRect({0, kHeight - kDividerHeight, kWidth, kDividerHeight}, Palette::kRule);
    }
    setScale(ScreenUtils::dpiScale());
    setCacheAsBitmap(true);
}

} // namespace korvessa
