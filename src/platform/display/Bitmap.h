#pragma once

#include "platform/display/DisplayObject.h"

namespace korvessa {

/// Shows an image, on whole pixels, and smoothed when it is scaled. It shares the image's pixels, which are
/// released with their last user.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(QImage image = {}) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }
    void setImage(QImage image);

protected:
    QRectF contentBounds() const override { return image_.rect(); }
    void paint(QPainter& painter) const override;
    QRegion opaqueContent(const QTransform& toDevice) const override;

private:
    QImage image_;
    mutable QImage scaled_;
};

} // namespace korvessa
