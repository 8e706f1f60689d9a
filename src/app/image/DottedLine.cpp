/*
 * Paints one dot and its gap into a tile, then fills the rule's rectangle with that tile; a change
 * of width only repeats the fill.
 */
#include "app/image/DottedLine.h"

#include "app/util/ScreenUtils.h"
#include "platform/display/Drawing.h"

#include <QPainter>

namespace korvessa {

DottedLine::DottedLine(double width, double height, const QColor& color, double alpha, double dotWidth,
                       double spacing)
    : DottedLine(Style{.width = width,
                       .height = height,
                       .color = color,
                       .alpha = alpha,
                       .dotWidth = dotWidth,
                       .spacing = spacing})
{
}

DottedLine::DottedLine(const Style& style)
{
    // A dot that rounds to nothing in pixels still gets one pixel each way.
    const QSize dot = QSize(wholeDp(style.dotWidth), wholeDp(style.height)).expandedTo({1, 1});
    // The gap is part of the tile: a 2 pixel dot with spacing 6 makes it 8 wide.
    tile_ = makeBitmap({dot.width() + style.spacing, static_cast<double>(dot.height())});
    QPainter(&tile_).fillRect(QRect({}, dot), style.color);
    setAlpha(style.alpha);
    setCacheAsBitmap(true);
    DottedLine::setWidth(style.width);
}

void DottedLine::setWidth(double width)
{
    // Without this the earlier, perhaps longer, fill would remain under the new one.
    clearGraphics();
    fillRect(QRectF(0, 0, std::max(width, 0.0), tile_.height()), tile_);
}

} // namespace korvessa
