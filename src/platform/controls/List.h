#pragma once

#include "platform/controls/RecyclingList.h"

namespace korvessa {

/// A tap on an item, raised on the list after the selection has moved there. It does not bubble.
template <class Item>
struct ListEvent : EventOf<ListEvent<Item>> {
    static constexpr EventType<ListEvent> ITEM_CLICKED{"ITEM_CLICKED"};

    ListEvent(int itemIndex, Item item)
        : EventOf<ListEvent>(ITEM_CLICKED), index(itemIndex), data(std::move(item))
    {
    }

    int index;
    Item data;
};

/// A scrolling row or column of items with a single selection. Each item in view is shown by a `Cell`,
/// which is made without arguments and has `setData(const Item&)`. Only what a cell draws takes taps.
template <class Item, std::derived_from<ListCell> Cell>
class List : public RecyclingList {
public:
    List(ScrollDirection direction, double cellLength) : RecyclingList(direction, cellLength) {}

    const std::vector<Item>& items() const { return items_; }

    /// Clears the selection and goes back to the start, or to where the item at `centredIndex` is centred.
    void setItems(std::vector<Item> items, int centredIndex = -1)
    {
        items_ = std::move(items);
        reload(centredIndex);
    }

private:
    int itemCount() const override { return static_cast<int>(items_.size()); }
    std::shared_ptr<ListCell> makeCell() const override { return std::make_shared<Cell>(); }
    void showItem(ListCell& cell, int index) const override
    {
        static_cast<Cell&>(cell).setData(items_[index]);
    }
    void itemClicked(int index) override { dispatch(ListEvent<Item>(index, items_[index])); }

    std::vector<Item> items_;
};

} // namespace korvessa
