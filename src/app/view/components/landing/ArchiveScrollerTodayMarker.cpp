/*
 * Flattens a stretched box, a centred pointer and a centred label into one bitmap; the sprite that
 * holds them is temporary, so each new width builds the badge again from its artwork.
 */
#include "app/view/components/landing/ArchiveScrollerTodayMarker.h"

#include "app/fonts/VLTTextField.h"
#include "platform/display/Artwork.h"
#include "platform/display/Drawing.h"
#include "platform/display/Sprite.h"

namespace korvessa {

ArchiveScrollerTodayMarker::ArchiveScrollerTodayMarker(int width)
{
    // A width of 0 or less draws nothing here, so the marker then starts without a picture.
    resizeTo(width);
}

void ArchiveScrollerTodayMarker::resizeTo(int width, double /*height*/)
{
    if (width <= 0) {
        return;
    }
    constexpr int kHeight = 35;
    constexpr double kLabelY = 5;
    const QString symbol = "ArchiveScrollerTodayBg";

    const auto box = Artwork::child(symbol, "box");
    box->setWidth(width);
    const auto pointer = Artwork::child(symbol, "pointer");
    // A pointer 20 wide on a badge 100 wide starts at x = 40.
    pointer->setX((width - pointer->width()) / 2);
    const auto label = VLTTextField::create(densityStyle("archiveTodayLabel").text("TODAY"));
    label->moveTo((width - label->width()) / 2, kLabelY);

    Sprite badge;
    badge.addChild(box);
    badge.addChild(pointer);
    badge.addChild(label);
    setImage(drawToBitmap(badge, QSize(width, kHeight)));
}

} // namespace korvessa
