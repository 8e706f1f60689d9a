/*
 * Creates bitmaps within fixed size limits and places rectangles and images on whole device
 * pixels. Helpers that draw in device coordinates reset the painter's transform for the call and
 * restore it afterwards, while its opacity and composition mode stay in effect.
 */
#include "platform/display/Drawing.h"

#include "platform/display/DisplayObject.h"

#include <QPainter>

namespace korvessa {
namespace {

constexpr double kLongestSide = 32767;
// At four bytes per pixel this is 256 MiB.
constexpr double kMostPixels = 64 * 1024 * 1024;

} // namespace

QImage makeBitmap(QSizeF size, const QColor& fill)
{
    const auto fits = [](double side) { return side >= 1 && side <= kLongestSide; };
    // Checked before the conversion to int, which would be undefined for values out of range. NaN
    // fails the comparisons and also gives the empty bitmap.
    if (!fits(size.width()) || !fits(size.height()) || size.width() * size.height() > kMostPixels) {
        return {};
    }
    // A size that was computed through a scale may fall a hair short of the whole number it stands for.
    constexpr double kRoundingError = 1e-6;
    QImage image(static_cast<int>(size.width() + kRoundingError),
                 static_cast<int>(size.height() + kRoundingError),
                 fill.alphaF() < 1 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so even a transparent bitmap must be filled.
    image.fill(fill);
    return image;
}

QImage drawToBitmap(const DisplayObject& object, QSizeF size, const QColor& fill, const QTransform& transform)
{
    QImage image = makeBitmap(size, fill);
    if (!image.isNull()) {
        QPainter painter(&image);
        useQuality(painter, Quality::High);
        painter.setTransform(transform);
        object.render(painter, image.rect());
    }
    return image;
}

void useQuality(QPainter& painter, Quality quality)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, quality == Quality::High);
}

bool isUpright(const QTransform& transform)
{
    // Mirroring and a half turn also count as mere scaling by type; their negative factors rule
    // them out.
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

QRect snapToPixels(const QRectF& rect)
{
    if (rect.isEmpty()) {
        return {};
    }
    // Both edges are rounded on their own, so rectangles that share an edge meet without a gap.
    // The width can vary with position: 0.4 to 10.6 gives 11 pixels, 0.6 to 10.8 gives 10.
    const QPoint corner = rect.topLeft().toPoint();
    const QPoint span = rect.bottomRight().toPoint() - corner;
    return {corner, QSize(span.x(), span.y()).expandedTo({1, 1})};
}

std::optional<QRect> uprightPixels(const QTransform& toDevice, const QRectF& rect)
{
    if (!isUpright(toDevice)) {
        return std::nullopt;
    }
    const QRectF target = toDevice.mapRect(rect);
    // The size is rounded apart from the corner, so a width of 10.2 gives 10 pixels wherever it
    // lies.
    return QRect(target.topLeft().toPoint(), target.size().toSize().expandedTo({1, 1}));
}

void blit(QPainter& painter, QPoint position, const QImage& image)
{
    const QTransform transform = painter.transform();
    const bool smooths = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.resetTransform();
    // There is nothing to smooth, but the hint alone would keep Qt from its fast way of blending.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(position, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooths);
    painter.setTransform(transform);
}

void fillSnapped(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QTransform transform = painter.transform();
    if (colour.alpha() == 0) {
        return;
    }
    // Turned or mirrored rectangles are filled through the transform, with antialiased edges if
    // the painter has that on.
    if (!isUpright(transform)) {
        painter.fillRect(rect, colour);
        return;
    }
    painter.resetTransform();
    painter.fillRect(snapToPixels(transform.mapRect(rect)), colour);
    painter.setTransform(transform);
}

} // namespace korvessa
