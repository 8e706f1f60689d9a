/*
 * Draws the face, icon and label once in unscaled units, then scales the whole for the screen's
 * density.
 */
#include "app/view/components/AthleteListingEventCalendarButton.h"

#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"
#include "platform/display/Artwork.h"
#include "platform/text/TextField.h"

namespace korvessa {
namespace {

constexpr QRectF kFace(0, 0, 190, 34);
constexpr double kBottomMargin = 16;
constexpr double kCornerRadius = 5;
constexpr double kIconX = 12;
constexpr double kLabelX = 38;

} // namespace

AthleteListingEventCalendarButton::AthleteListingEventCalendarButton(Face face)
{
    // The unseen area is 190 by 50, the face plus the margin, so the margin counts in the button's
    // height and the transparent face takes up the same room as the filled one.
    fillRect(kFace.adjusted(0, 0, 0, kBottomMargin), Qt::transparent);
    if (face == Face::Filled) {
        fillRoundedRect(kFace, kCornerRadius, Palette::kSky);
        // Leaves a border one unit wide; the corner radius shrinks with it, from 5 to 4.
        fillRoundedRect(kFace.adjusted(1, 1, -1, -1), kCornerRadius - 1, Qt::white);
    }

    const auto icon = add<Artwork>("EventCalendar");
    icon->moveTo(kIconX, (kFace.height() - icon->height()) / 2);
    const auto label = add<TextField>(
        "View Event Schedule", TextFormat{.font = "HelveticaBold", .size = 13, .color = Palette::kNavy});
    label->moveTo(kLabelX, (kFace.height() - label->height()) / 2);

    setScale(ScreenUtils::dpiScale());
    setTouchChildren(false);
    setCacheAsBitmap(true);
}

} // namespace korvessa
