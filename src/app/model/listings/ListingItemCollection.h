#pragma once

#include "app/model/listings/values/ListingItemVO.h"

#include <vector>

namespace korvessa {

/// The entries of a listing, in the order in which they are shown.
class ListingItemCollection {
public:
    void addItem(ListingItemVO item) { items_.push_back(std::make_shared<ListingItemVO>(std::move(item))); }
    const ListingItemPtr& getItem(int index) const { return items_.at(index); }
    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    void clearCollection() { items_.clear(); }

private:
    std::vector<ListingItemPtr> items_;
};

} // namespace korvessa
