/*
 * Works out a grid of tiles from the canvas size. columns() and rows() set how many entries fit a
 * page, and makeTile() gets a tile from the subclass and places it by its slot. The static helpers
 * build, shrink and make pressable the captions that tiles put under their pictures; they run in
 * that order, as each relies on the size or place set before.
 */
#include "app/view/components/listings/template/TileGridView.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/listings/ListingMetrics.h"

#include <cmath>

namespace korvessa {
namespace {

constexpr double kCaptionHeight = 63; // dp
constexpr double kCaptionGap = 10;    // pixels

int rowHeight()
{
    return wholeDp(ListingMetrics::kRowHeight);
}

} // namespace

int TileGridView::pictureSide()
{
    return wholeDp(ListingMetrics::kTileWidth);
}

std::shared_ptr<TextField> TileGridView::makeCaption(const QString& html)
{
    auto caption = VLTTextField::create(html, {.autoSize = AutoSize::None,
                                               .width = dp(ListingMetrics::kTileWidth),
                                               .height = dp(kCaptionHeight),
                                               .multiline = true,
                                               .wordWrap = true});
    caption->setY(pictureSide() + kCaptionGap);
    return caption;
}

void TileGridView::fitCaption(TextField& caption)
{
    // The text wraps again in a wider field at each step, so that it keeps the caption's width.
    constexpr double kStep = 0.05;
    constexpr double kSmallest = 0.5;
    // The box is read once, before any scaling, so each try starts from the original size and the
    // steps do not compound.
    const QSizeF box(caption.width(), caption.height());
    // At a scale of 0.75 a box 150 wide becomes a field 200 wide that still shows as 150. The loop
    // gives up at about half size, even if the text is still too tall.
    for (double scale = 1 - kStep;
         caption.textHeight() * caption.scaleY() > box.height() && scale >= kSmallest; scale -= kStep) {
        caption.setScale(1);
        caption.setSize(box.width() / scale, box.height() / scale);
        caption.setScale(scale);
    }
}

void TileGridView::takeTouchesOverCaption(Sprite& tile, const TextField& caption)
{
    tile.fillRect({0, 0, dp(ListingMetrics::kTileWidth), caption.bottom()}, Qt::transparent);
}

int TileGridView::columns() const
{
    // A canvas narrower than one tile still gets a column, so itemsPerPage() cannot fall to 0 and
    // be divided by.
    return std::max(static_cast<int>(canvas().width() / pictureSide()), 1);
}

int TileGridView::rows() const
{
    return std::max(static_cast<int>(canvas().height() / rowHeight()), 1);
}

double TileGridView::columnPitch() const
{
    // With a canvas 500 wide and pictures of 150 there are 3 columns, (500 - 150) / 2 = 175 apart,
    // so the last one ends at 500. A single column has no gap to divide.
    return columns() > 1 ? (canvas().width() - pictureSide()) / (columns() - 1) : 0;
}

QSizeF TileGridView::gridSize() const
{
    return QSize(columns() > 1 ? static_cast<int>(canvas().width()) : pictureSide(), rows() * rowHeight());
}

std::shared_ptr<AbstractListingItemView> TileGridView::makeTile(ListingItemPtr entry, int slot) const
{
    auto tile = tileFor(std::move(entry));
    // Slots run row by row: with 3 columns, slot 4 is row 1, column 1.
    const auto [row, column] = std::div(slot, columns());
    // The row offset comes from the tile's own height, so tileFor() must return a tile that is
    // already drawn, and tiles of unequal height would not line up.
    tile->moveTo(std::floor(column * columnPitch()), std::floor(row * tile->height()));
    return tile;
}

} // namespace korvessa
