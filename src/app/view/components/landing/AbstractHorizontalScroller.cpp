#include "app/view/components/landing/AbstractHorizontalScroller.h"

namespace korvessa {

AbstractHorizontalScroller::AbstractHorizontalScroller(int width, int height, int columnWidth)
    : list_(add<List<DayDateVO, ArchiveCacheCellRenderer>>(ScrollDirection::Horizontal, columnWidth))
{
    list_->setSize(width, height);
    list_->setScrollBarVisible(false);
    listen(*list_, PickEvent::ITEM_CLICKED, [this](const PickEvent& pick) { dispatch(PickEvent(pick)); });
}

void AbstractHorizontalScroller::activateListData(const Collection<DayDateVO>& days, int index)
{
    if (!hasData()) {
        list_->setItems({days.items().begin(), days.items().end()});
    }
    activateList(index);
}

void AbstractHorizontalScroller::activateList(int index)
{
    list_->setSelectedIndex(index);
    list_->scrollToIndex(index);
}

void AbstractHorizontalScroller::resizeTo(int width, double /*height*/)
{
    list_->setWidth(width);
}

} // namespace korvessa
