/*
 * Fills a scrolling view with cells for the visible items and reuses them as it moves. Whenever
 * the base class places the content it calls viewChanged(), which moves stale cells from shown_ to
 * spare_ and draws on those for items that have come into view. A tap selects the item first and
 * then reports it to the derived class.
 */
#include "platform/controls/RecyclingList.h"

#include "platform/controls/Tap.h"

#include <cmath>

namespace korvessa {

RecyclingList::RecyclingList(ScrollDirection direction, double cellLength)
    : cellLength_(std::max(cellLength, 1.0))
{
    setDirection(direction);
}

void RecyclingList::setSelectedIndex(int index)
{
    selectedIndex_ = index >= 0 && index < itemCount() ? index : -1;
    for (const auto& [shownIndex, cell] : shown_) {
        showState(*cell);
    }
}

void RecyclingList::scrollToIndex(int index)
{
    scrollTo(centredOffset(index));
}

double RecyclingList::centredOffset(int index) const
{
    // Item 10, with cells of 50 in a view of 200, gives 500 - 75 = 425, which leaves 75 on either
    // side.
    return index * cellLength_ - (viewLength() - cellLength_) / 2;
}

void RecyclingList::setCellLength(double length)
{
    if (const double kept = std::max(length, 1.0); kept != cellLength_) {
        cellLength_ = kept;
        update();
    }
}

void RecyclingList::reload(int centredIndex)
{
    selectedIndex_ = -1;
    for (const auto& [index, cell] : shown_) {
        // An index that differs from its key makes the cell stale, so it is filled anew even if
        // its place stays in view.
        cell->index_ = -1;
    }
    scrollTo(centredIndex >= 0 && centredIndex < itemCount() ? centredOffset(centredIndex) : 0);
}

void RecyclingList::viewChanged()
{
    // At offset 130, with cells of 50 in a view of 200, this gives items 2 to 6; `end` is
    // exclusive.
    const int first = std::max(static_cast<int>(offset() / cellLength_), 0);
    const int end =
        std::min(static_cast<int>(std::ceil((offset() + viewLength()) / cellLength_)), itemCount());
    const QSizeF size =
        isHorizontal() ? QSizeF(cellLength_, bounds().height()) : QSizeF(bounds().width(), cellLength_);

    std::erase_if(shown_, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        const bool isStale =
            index < first || index >= end || cell->index_ != index || cell->cellSize_ != size;
        if (isStale) {
            cell->removeFromParent();
            spare_.push_back(cell);
        }
        return isStale;
    });

    for (int index = first; index < end && !size.isEmpty(); ++index) {
        if (!shown_.contains(index)) {
            const auto cell = shown_[index] = spareCell();
            // Index and size come first: the cell may ask for cellSize() while it takes its item,
            // and showState() compares the index.
            cell->index_ = index;
            cell->cellSize_ = size;
            cell->moveTo(isHorizontal() ? QPointF(index * cellLength_, 0) : QPointF(0, index * cellLength_));
            showItem(*cell, index);
            showState(*cell);
            holder().addChild(cell);
        }
    }
}

std::shared_ptr<ListCell> RecyclingList::spareCell()
{
    if (!spare_.empty()) {
        auto cell = std::move(spare_.back());
        spare_.pop_back();
        return cell;
    }
    auto made = makeCell();
    ListCell& cell = *made;
    // The index is read at the time of the tap, since the cell may have served other items by
    // then.
    const auto pick = [this, &cell] {
        setSelectedIndex(cell.index_);
        itemClicked(cell.index_);
    };
    own(onTap(cell, pick, {.showPressed = [this, &cell](bool isPressed) { showState(cell, isPressed); }}));
    return made;
}

void RecyclingList::showState(ListCell& cell, bool isPressed) const
{
    using enum ListCell::State;
    if (!cell.isTouchEnabled()) {
        cell.setState(Disabled);
    } else if (isPressed) {
        cell.setState(Down);
    } else {
        cell.setState(cell.index_ == selectedIndex_ ? Selected : Up);
    }
}

} // namespace korvessa
