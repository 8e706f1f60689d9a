#pragma once

#include <QImage>

namespace korvessa::ScaleBitmap {

/// An opaque bitmap of `width` by `height`, covered by `source`, whose shorter side is made as long as the
/// bitmap's longer one. `centre` cuts equal margins off opposite sides, instead of keeping the top left
/// corner; `byHeight` scales by the picture's height alone, so that a narrow one leaves white at its sides.
QImage scaleBitmapData(const QImage& source, int width, int height, bool centre = true,
                       bool byHeight = false);

/// `size` scaled so that a length of `from` becomes `to`, fractions cut.
QSize scaledSize(QSize size, int from, int to);

/// Fills `area` of `target`, which may reach beyond it, with `ground` and then with `source`, smoothed.
/// Only the part that shows is scaled, so a picture of extreme proportions costs no more than any other.
void drawScaled(QImage& target, const QImage& source, const QRect& area, const QColor& ground);

} // namespace korvessa::ScaleBitmap
