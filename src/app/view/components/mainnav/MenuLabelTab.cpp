#include "app/view/components/mainnav/MenuLabelTab.h"

#include "app/util/Palette.h"
#include "platform/display/Artwork.h"
#include "platform/text/TextField.h"

namespace korvessa {
namespace {

constexpr double kIconX = 10;
constexpr double kTextX = 28;
constexpr double kCornerRadius = 5;

} // namespace

MenuLabelTab::MenuLabelTab()
{
    const auto icon = add<Artwork>("MenuIcon");
    icon->moveTo(kIconX, (kHeight - icon->height()) / 2);
    const auto text = add<TextField>(
        "MENU", TextFormat{.font = "HelveticaBold", .size = 12, .color = Qt::white, .letterSpacing = 0.6});
    text->moveTo(kTextX, (kHeight - text->height()) / 2);
    setBackgroundWidth(kWidth);
}

void MenuLabelTab::setBackgroundWidth(double width)
{
    // Round on the left, square where it meets the screen's edge.
    clearGraphics();
    fillRoundedRect({0, 0, width, kHeight}, kCornerRadius, Palette::kRed);
    fillRect({width - kCornerRadius, 0, kCornerRadius, kHeight}, Palette::kRed);
}

} // namespace korvessa
