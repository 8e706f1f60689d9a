/*
 * Draws a row of page dots and keeps the current one lit. update() rebuilds the row only when its
 * length changes and otherwise just moves the light, while centreWithin() scales and places the
 * row. A change of length does not place the row again, so centreWithin() has to follow it.
 */
#include "app/view/components/listings/ListingPaginationChiplets.h"

#include "app/util/Palette.h"
#include "app/util/ScreenUtils.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kDotSize = 8;
constexpr double kPitch = 2 * kDotSize;

} // namespace

ListingPaginationChipletItem::ListingPaginationChipletItem()
{
    draw();
}

ListingPaginationChipletItem& ListingPaginationChipletItem::setOn()
{
    isOn_ = true;
    draw();
    return *this;
}

void ListingPaginationChipletItem::setOff()
{
    isOn_ = false;
    draw();
}

void ListingPaginationChipletItem::draw()
{
    clearGraphics();
    fillCircle({}, dp(kDotSize) / 2, isOn_ ? Palette::kLink : Palette::kInactive);
}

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
    current_ = current;
    if (total != this->total()) {
        removeChildren();
        dots_.clear();
        // This points at one of the dots just dropped, so it must be cleared with them, or the
        // setOff() below could reach a dot that is gone.
        lit_ = nullptr;
        for (int index = 0; index < total; ++index) {
            dots_.emplace_back(add<ListingPaginationChipletItem>())->setX(index * dp(kPitch));
        }
    }
    if (lit_ != nullptr) {
        lit_->setOff();
        lit_ = nullptr;
    }
    if (current >= 1 && current <= total) {
        lit_ = &dots_[current - 1]->setOn();
    }
}

void ListingPaginationChiplets::centreWithin(double availableWidth)
{
    // width() depends on the scale, so an earlier shrink is undone before measuring. A row 400
    // wide with 300 available then gets a scale of 0.75.
    setScale(1);
    if (width() > availableWidth) {
        setScale(availableWidth / width());
    }
    setX((ScreenUtils::applicationWidth() - width()) / 2);
}

} // namespace korvessa
