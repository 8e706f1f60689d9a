/*
 * Keeps one list of days for its whole life and decides when that list is on display. The days
 * reach it through `showItems` and the sizes through `applyListSettings`, whether they come from
 * the constructor or a later activation. `showList` and `hideList` switch the list and the
 * relaying of its picks together; a hidden list keeps its items.
 */
#include "app/view/components/landing/AbstractHorizontalScroller.h"

namespace korvessa {

AbstractHorizontalScroller::AbstractHorizontalScroller(std::optional<Collection<DayDateVO>> data, int width,
                                                       int height, int columnWidth, bool show)
    : data_(std::move(data)),
      list_(std::make_shared<List<DayDateVO, ArchiveCacheCellRenderer>>(ScrollDirection::Horizontal,
                                                                        columnWidth))
{
    // Leaving the stage hides the row, and coming back does not show it: `showList` has to be
    // called again.
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, [this] { hideList(); });
    if (data_) {
        showItems();
    }
    applyListSettings(width, height, columnWidth);
    if (show) {
        showList();
    }
}

void AbstractHorizontalScroller::showItems(int centredIndex)
{
    // Held in a local so that both iterators below belong to the same list.
    const QList<DayDateVO> days = data_->items();
    list_->setItems({days.begin(), days.end()}, centredIndex);
}

void AbstractHorizontalScroller::activateListData(const Collection<DayDateVO>& data, int width, int height,
                                                  int columnWidth, int index)
{
    if (!data_) {
        data_ = data;
    }
    // Sized first, the row opens where `index` will be shown: the days at its start, out of view, ask for
    // no pictures.
    applyListSettings(width, height, columnWidth);
    showItems(index);
}

// The index has no effect here; it is in the signature for overrides that select a day.
void AbstractHorizontalScroller::activateList(int width, int height, int columnWidth, int /*index*/)
{
    applyListSettings(width, height, columnWidth);
}

void AbstractHorizontalScroller::resizeTo(int width, double /*height*/)
{
    list_->setWidth(width);
}

void AbstractHorizontalScroller::showList()
{
    // A row that is already on keeps the relay it has.
    if (!relayingPicks_.isActive()) {
        relayingPicks_ =
            list_->on(PickEvent::ITEM_CLICKED, [this](const PickEvent& pick) { dispatch(PickEvent(pick)); });
    }
    addChild(list_);
}

void AbstractHorizontalScroller::hideList()
{
    relayingPicks_.cancel();
    list_->removeFromParent();
}

void AbstractHorizontalScroller::applyListSettings(int width, int height, int columnWidth)
{
    list_->setCellLength(columnWidth);
    list_->setSize(width, height);
    list_->setScrollBarVisible(false);
}

} // namespace korvessa
