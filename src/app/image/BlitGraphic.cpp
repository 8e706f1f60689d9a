#include "app/image/BlitGraphic.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"

namespace korvessa {

BlitGraphic::BlitGraphic(const DisplayObject& source)
{
    constexpr double kMargin = 5;
    add<Bitmap>(draw(source, kMargin))->moveTo(-kMargin, -kMargin);
}

QImage BlitGraphic::draw(const DisplayObject& source, double margin)
{
    const QSizeF size(source.width() + 2 * margin, source.height() + 2 * margin);
    const QTransform placement =
        QTransform::fromTranslate(margin, margin).scale(source.scaleX(), source.scaleY());
    return drawToBitmap(source, size, Qt::transparent, placement);
}

} // namespace korvessa
