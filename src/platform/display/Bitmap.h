#pragma once

#include "platform/display/DisplayObject.h"

namespace korvessa {

/// Shows an image, on whole pixels, and smoothed when it is scaled unless smoothing is turned off. It shares
/// the image's pixels, which are released with their last user.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }
    void setImage(QImage image);

    /// Off: a scaled image repeats or drops whole pixels instead of blending them.
    void setSmoothing(bool smoothing);

protected:
    QRectF contentBounds() const override { return image_.rect(); }
    void paint(QPainter& painter) const override;
    QRegion opaqueContent(const QTransform& toDevice) const override;

private:
    QImage image_;
    bool smoothing_ = true;
    mutable QImage scaled_;
};

} // namespace korvessa
