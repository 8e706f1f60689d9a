/*
 * Paints an image in one of three ways: copied pixel for pixel, copied from a scaled version kept
 * between paints, or drawn through the painter's transform. The opaque area and the painting get
 * their rectangle from the same helper, so they agree on the pixels covered.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Drawing.h"

#include <QPainter>

namespace korvessa {
namespace {

/// Beyond this side a scaled copy would cost more memory than it saves time.
constexpr int kLongestScaledSide = 4096;

} // namespace

void Bitmap::setImage(QImage image)
{
    image_ = std::move(image);
    scaled_ = {};
    contentChanged();
}

void Bitmap::setSmoothing(bool smoothing)
{
    if (smoothing != smoothing_) {
        smoothing_ = smoothing;
        scaled_ = {};
        contentChanged();
    }
}

QRegion Bitmap::opaqueContent(const QTransform& toDevice) const
{
    return image_.hasAlphaChannel() ? QRect() : uprightPixels(toDevice, image_.rect()).value_or(QRect());
}

void Bitmap::paint(QPainter& painter) const
{
    const auto target = uprightPixels(painter.transform(), image_.rect());
    if (image_.isNull()) {
        return;
    }
    if (target && target->size() == image_.size()) {
        scaled_ = {};
        blit(painter, target->topLeft(), image_);
    } else if (target && std::max(target->width(), target->height()) <= kLongestScaledSide) {
        // Only the size is compared, so a new image or smoothing setting must clear the copy. A
        // 100 by 50 image at scale 1.5 is scaled once to 150 by 75, then reused while it moves.
        if (scaled_.size() != target->size()) {
            scaled_ = image_.scaled(target->size(), Qt::IgnoreAspectRatio,
                                    smoothing_ ? Qt::SmoothTransformation : Qt::FastTransformation);
        }
        blit(painter, target->topLeft(), scaled_);
    } else {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_);
        painter.drawImage(0, 0, image_);
        painter.restore();
    }
}

} // namespace korvessa
