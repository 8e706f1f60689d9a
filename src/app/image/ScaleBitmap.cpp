/*
 * Works out the scaled size in whole pixels, places that area over the target and draws just the
 * overlap. The area may start at negative coordinates, which is how margins are cut off.
 */
#include "app/image/ScaleBitmap.h"

#include "app/util/Palette.h"
#include "platform/display/Drawing.h"

#include <QPainter>

namespace korvessa::ScaleBitmap {

QImage scaleBitmapData(const QImage& source, int width, int height, bool centre, bool byHeight)
{
    QImage bitmap = makeBitmap(QSize(width, height), Qt::white);
    if (!source.isNull()) {
        const int side = byHeight ? source.height() : std::min(source.width(), source.height());
        const QSize scaled = scaledSize(source.size(), side, std::max(width, height));
        // A 400x300 source for a 200x100 bitmap scales to 266x200 and starts at (-33, -50).
        const QPoint centred((width - scaled.width()) / 2, (height - scaled.height()) / 2);
        drawScaled(bitmap, source, {centre ? centred : QPoint(), scaled}, Palette::kPage);
    }
    return bitmap;
}

QSize scaledSize(QSize size, int from, int to)
{
    // The product is taken in 64 bits, as two large lengths can overflow an int; `from` must not
    // be zero.
    const auto scaled = [&](qint64 length) { return static_cast<int>(length * to / from); };
    return {scaled(size.width()), scaled(size.height())};
}

void drawScaled(QImage& target, const QImage& source, const QRect& area, const QColor& ground)
{
    const QRect shown = area & target.rect();
    // Also catches an area whose width or height was cut to zero, before the divisions below.
    if (shown.isEmpty()) {
        return;
    }
    QTransform toSource = QTransform::fromScale(static_cast<double>(source.width()) / area.width(),
                                                static_cast<double>(source.height()) / area.height());
    // Undoes the area's offset first and the scaling second, leading from target pixels back to
    // source pixels.
    toSource.translate(-area.x(), -area.y());
    const QImage part = source.copy(snapToPixels(toSource.mapRect(QRectF(shown))) & source.rect());

    QPainter painter(&target);
    painter.fillRect(shown, ground);
    painter.drawImage(shown.topLeft(),
                      part.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace korvessa::ScaleBitmap
