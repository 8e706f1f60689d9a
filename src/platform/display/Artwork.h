#pragma once

#include "platform/display/DisplayObject.h"

namespace korvessa {

/// Shows a symbol of the art library, the packaged "art/NAME.svg", at the size that the file declares.
/// It is rasterised for the scale at which it is shown, so it is sharp at every density, and the pixels are
/// cached for all its users. A symbol that does not exist is empty.
class Artwork : public DisplayObject {
public:
    explicit Artwork(const QString& symbol = {}, double scale = 1);

    /// Only the symbol's element with the id `child`, placed where it lies in the symbol.
    static std::shared_ptr<Artwork> child(const QString& symbol, const QString& child);

    /// The symbol as a bitmap, `scale` times its declared size.
    static QImage image(const QString& symbol, double scale);

protected:
    QRectF contentBounds() const override { return {{}, size_}; }
    void paint(QPainter& painter) const override;

private:
    QString symbol_;
    QString child_;
    QSizeF size_;
    mutable QImage raster_;
};

} // namespace korvessa
