#include "app/view/components/listings/ListingPaginationChiplets.h"

#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"

#include <QPainter>

namespace korvessa {
namespace {

// In dp.
constexpr double kDotSize = 8;
constexpr double kPitch = 2 * kDotSize;
constexpr double kSmallestDot = 2;
constexpr double kSmallestMark = 6;

} // namespace

ListingPaginationChiplets::ListingPaginationChiplets()
{
    setTouchEnabled(false);
    setCacheAsBitmap(true);
}

double ListingPaginationChiplets::dotSize()
{
    return dp(kDotSize);
}

void ListingPaginationChiplets::update(int total, int current)
{
    total_ = total;
    current_ = current;
    contentChanged();
}

void ListingPaginationChiplets::centreWithin(double availableWidth)
{
    const double room = std::max(availableWidth, 1.0);
    setScale(rowWidth() > room ? room / rowWidth() : 1);
    setX((ScreenUtils::applicationWidth() - rowWidth() * scaleX()) / 2);
    contentChanged();
}

double ListingPaginationChiplets::rowWidth() const
{
    return total_ > 0 ? dp(kPitch * (total_ - 1) + kDotSize) : 0;
}

double ListingPaginationChiplets::markRadius() const
{
    return dp(std::max(kDotSize, kSmallestMark / scaleX())) / 2;
}

QRectF ListingPaginationChiplets::contentBounds() const
{
    const double radius = markRadius();
    return total_ > 0 ? QRectF(-radius, -radius, dp(kPitch) * (total_ - 1) + 2 * radius, 2 * radius)
                      : QRectF();
}

void ListingPaginationChiplets::paint(QPainter& painter) const
{
    const auto centreOf = [](int page) { return QPointF(dp(kPitch) * (page - 1), 0); };
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::kInactive);
    if (kDotSize * scaleX() < kSmallestDot) {
        const double thickness = dp(1) / scaleX();
        painter.drawRect(QRectF(0, -thickness / 2, centreOf(total_).x(), thickness));
    } else {
        for (int page = 1; page <= total_; ++page) {
            if (page != current_) {
                painter.drawEllipse(centreOf(page), dotSize() / 2, dotSize() / 2);
            }
        }
    }
    if (current_ >= 1 && current_ <= total_) {
        painter.setBrush(Palette::kLink);
        painter.drawEllipse(centreOf(current_), markRadius(), markRadius());
    }
}

} // namespace korvessa
