#pragma once

#include "app/util/Palette.h"

#include <QImage>

namespace korvessa {

/// Cuts backdrops of the application's size from a larger picture.
class BackgroundImage {
public:
    explicit BackgroundImage(QImage source, bool portraitCheck = true);

    /// What shows through where the picture is transparent.
    QColor color() const { return color_; }
    void setColor(const QColor& color) { color_ = color; }

    /// The top middle of the picture, opaque, for the screen as it is now. The picture is made as wide as the
    /// screen's longer side; in portrait with the portrait check, as high.
    QImage getBitmapData() const;

private:
    QImage source_;
    bool portraitCheck_;
    QColor color_ = Palette::kPage;
};

} // namespace korvessa
