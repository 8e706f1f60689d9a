#pragma once

#include <QImage>
#include <QTransform>

#include <optional>

class QPainter;

namespace korvessa {

class DisplayObject;

/// Below `High`, bitmaps that are turned are not smoothed.
enum class Quality { Medium, High };

/// A new bitmap of `size`, fractions cut, with alpha unless `fill` is opaque. A size that is zero, negative
/// or absurdly large gives the empty bitmap.
QImage makeBitmap(QSizeF size, const QColor& fill = Qt::transparent);

/// Draws any object, on the stage or not, into a new bitmap. The object's own placement, alpha and
/// visibility are ignored: `transform` says where it goes.
QImage drawToBitmap(const DisplayObject& object, QSizeF size, const QColor& fill = Qt::transparent,
                    const QTransform& transform = {});

void useQuality(QPainter& painter, Quality quality);

/// Whether the transform neither turns nor mirrors.
bool isUpright(const QTransform& transform);

/// The rectangle with each edge on the nearest pixel boundary; it keeps at least one pixel each way.
QRect snapToPixels(const QRectF& rect);

/// The device pixels that `rect` covers, when the transform is upright. Its size does not
/// depend on its position, so that a moving picture keeps its pixels.
std::optional<QRect> uprightPixels(const QTransform& toDevice, const QRectF& rect);

/// Draws `image` pixel for pixel at a device position.
void blit(QPainter& painter, QPoint position, const QImage& image);

/// Fills `rect` with crisp edges wherever the painter's transform allows.
void fillSnapped(QPainter& painter, const QRectF& rect, const QColor& colour);

} // namespace korvessa
