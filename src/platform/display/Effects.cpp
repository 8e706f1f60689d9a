/*
 * Tints an image and puts a shadow beneath it, both in place. The shadow is built from the image's
 * alpha alone, held as one byte per pixel: it is blurred, turned into premultiplied colours
 * through a table, and drawn under what is already there. The blur and the margin given by
 * `reach()` take their radius and pass count from the same helpers, so they must go on sharing
 * them.
 */
#include "platform/display/Effects.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace korvessa {
namespace {

constexpr int kOpaque = 255;

int blurPasses(const DropShadow& shadow)
{
    return shadow.quality == DropShadow::Quality::High ? 3 : 2;
}

int blurRadius(const DropShadow& shadow)
{
    // A blur of 4 gives radius 2 in two passes or radius 1 in three, a spread of 4 or 3 pixels.
    return qCeil(shadow.blur / (blurPasses(shadow) + 1));
}

/// Box-blurs the rows of `source` and writes them as the columns of `target`.
void blurAndTranspose(const uchar* source, uchar* target, int width, int height, int radius)
{
    // The sum slides along the row, gaining one sample and losing one at each step, so the cost
    // does not grow with the radius. Starting at `-radius` fills the window before the first
    // write, and samples beyond the ends count as 0.
    const int span = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        const uchar* row = source + static_cast<std::ptrdiff_t>(y) * width;
        int sum = 0;
        for (int x = -radius; x < width; ++x) {
            sum += x + radius < width ? row[x + radius] : 0;
            if (x >= 0) {
                target[static_cast<std::ptrdiff_t>(x) * height + y] = static_cast<uchar>(sum / span);
            }
            sum -= x >= radius ? row[x - radius] : 0;
        }
    }
}

std::span<QRgb> pixelsOf(QImage& image)
{
    // Relies on 32-bit pixels in rows without padding.
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.width()) * image.height()};
}

} // namespace

int DropShadow::reach() const
{
    return qCeil(std::abs(distance)) + blurRadius(*this) * blurPasses(*this);
}

void applyTint(QImage& image, const Tint& tint)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QColor colour = tint.colour;
    colour.setAlphaF(static_cast<float>(std::clamp(tint.amount, 0.0, 1.0)));
    painter.fillRect(image.rect(), colour);
}

void applyShadow(QImage& image, const DropShadow& shadow)
{
    const auto pixels = pixelsOf(image);
    std::vector<uchar> cover(pixels.size());
    std::vector<uchar> turned(pixels.size());
    std::ranges::transform(pixels, cover.begin(), [](QRgb pixel) { return qAlpha(pixel); });
    for (int pass = 0; pass < blurPasses(shadow); ++pass) {
        blurAndTranspose(cover.data(), turned.data(), image.width(), image.height(), blurRadius(shadow));
        // The second call, with width and height swapped, blurs the columns and turns the mask
        // upright again.
        blurAndTranspose(turned.data(), cover.data(), image.height(), image.width(), blurRadius(shadow));
    }

    std::array<QRgb, kOpaque + 1> shades{};
    for (int level = 0; level <= kOpaque; ++level) {
        // Strength acts before the cap: at 2, level 100 becomes 200 and every level from 128 up
        // becomes 255. The colour's own alpha scales the result afterwards.
        const double alpha = std::min<double>(level * shadow.strength, kOpaque) * shadow.colour.alphaF();
        const QColor& colour = shadow.colour;
        shades[level] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), qRound(alpha)));
    }
    QImage cast(image.size(), QImage::Format_ARGB32_Premultiplied);
    std::ranges::transform(cover, pixelsOf(cast).begin(), [&](uchar level) { return shades[level]; });

    const double radians = qDegreesToRadians(shadow.angle);
    QPainter painter(&image);
    // The shadow shows only where the image is not opaque.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage((QPointF(std::cos(radians), std::sin(radians)) * shadow.distance).toPoint(), cast);
}

} // namespace korvessa
