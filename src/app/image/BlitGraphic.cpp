/*
 * Renders display objects into bitmaps, either once into a child of the new sprite or as a free
 * image for the caller.
 */
#include "app/image/BlitGraphic.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"

namespace korvessa {
namespace {

constexpr double kMargin = 5;

} // namespace

BlitGraphic::BlitGraphic(Sprite& source)
{
    if (source.numChildren() > 0) {
        // Moved before the drawing below, whose transform only scales, so the room at the left and
        // top comes from this shift.
        source.children().front()->moveTo(kMargin, kMargin);
    }
    const QSizeF size(source.width() + 2 * kMargin, source.height() + 2 * kMargin);
    const QImage bitmap =
        drawToBitmap(source, size, Qt::transparent, QTransform::fromScale(source.scaleX(), source.scaleY()));
    add<Bitmap>(bitmap)->moveTo(-kMargin, -kMargin);
}

QImage BlitGraphic::draw(const DisplayObject& source, double margin)
{
    const QSizeF size(source.width() + 2 * margin, source.height() + 2 * margin);
    // Points are scaled first and shifted afterwards, so the margin is not scaled: at scale 2 and
    // margin 5, x = 10 lands on 25.
    const QTransform placement =
        QTransform::fromTranslate(margin, margin).scale(source.scaleX(), source.scaleY());
    return drawToBitmap(source, size, Qt::transparent, placement);
}

} // namespace korvessa
