#include "app/view/components/mainnav/MainNavButtonComponent.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/mainnav/MainNavButtonDivider.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

// Nine rows of this height just fit the lowest screen.
constexpr double kHeight = 46;
constexpr double kIconX = 15;
constexpr double kLabelX = 51;

} // namespace

MainNavButtonComponent::MainNavButtonComponent(const QString& label, const QString& iconSymbol,
                                               std::shared_ptr<MainNavButtonDivider> divider)
    : Sprite({kWidth, kHeight}, Qt::white)
{
    const auto icon = add<Artwork>(iconSymbol);
    icon->moveTo(kIconX, (kHeight - icon->height()) / 2);

    const auto text = VLTTextField::addTo(*this, TextStyle{"mainNavButtonLabel"}.text(label));
    text->moveTo(kLabelX, (kHeight - text->height()) / 2);

    if (divider) {
        divider->setY(kHeight - divider->height());
        addChild(divider);
    }
    setScale(ScreenUtils::dpiScale());
    setCacheAsBitmap(true);
}

} // namespace korvessa
