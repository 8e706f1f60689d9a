#include "app/image/BlitGraphic.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"

namespace korvessa {

BlitGraphic::BlitGraphic(const DisplayObject& source)
{
    constexpr double kMargin = 5;
    const QSizeF size(source.width() + 2 * kMargin, source.height() + 2 * kMargin);
    const QTransform placement =
        QTransform::fromTranslate(kMargin, kMargin).scale(source.scaleX(), source.scaleY());
    add<Bitmap>(drawToBitmap(source, size, Qt::transparent, placement))->moveTo(-kMargin, -kMargin);
}

} // namespace korvessa
