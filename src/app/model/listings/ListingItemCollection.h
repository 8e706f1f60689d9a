#pragma once

#include "app/model/listings/values/ListingItemVO.h"

#include <algorithm>
#include <vector>

namespace korvessa {

/// The entries of a listing, in the order in which they are shown.
class ListingItemCollection {
public:
    void addItem(ListingItemVO item) { addItem(std::make_shared<ListingItemVO>(std::move(item))); }
    void addItem(ListingItemPtr item) { items_.push_back(std::move(item)); }
    /// Removes the first entry that is `item` itself, if there is one.
    void removeItem(const ListingItemPtr& item)
    {
        if (const auto found = std::ranges::find(items_, item); found != items_.end()) {
            items_.erase(found);
        }
    }
    const ListingItemPtr& getItem(int index) const { return items_.at(index); }
    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    void clearCollection() { items_.clear(); }

private:
    std::vector<ListingItemPtr> items_;
};

} // namespace korvessa
