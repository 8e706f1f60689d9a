#pragma once

#include <QList>

#include <utility>

namespace korvessa {

/// The list that feeds the archive drawer, the qualifiers carousel and the chatter blocks.
template <class Item>
class Collection {
public:
    Collection() = default;
    explicit Collection(QList<Item> items) : items_(std::move(items)) {}

    /// The live list, which a caller may sort in place.
    QList<Item>& items() { return items_; }
    const QList<Item>& items() const { return items_; }

    void addItem(Item item) { items_ << std::move(item); }

    int getLength() const { return static_cast<int>(items_.size()); }

    void clear() { items_.clear(); }

private:
    QList<Item> items_;
};

} // namespace korvessa
