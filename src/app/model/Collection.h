#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace korvessa {

/// Whether a null value of the type stands for none.
template <class T>
constexpr bool isPointer = std::is_pointer_v<T>;
template <class T>
constexpr bool isPointer<std::shared_ptr<T>> = true;

/// A list with a name, which feeds the archive drawer, the qualifiers carousel and the chatter blocks.
///
/// Items that can be compared are equal by value; records without a comparison only to themselves, so
/// `contains` and `removeItem` find such an item only when given the one in the list.
template <class Item>
class Collection {
public:
    /// An empty list. The name is for the reader of the code: nothing shows it.
    Collection() = default;
    explicit Collection(QString name) : name_(std::move(name)) {}
    explicit Collection(QList<Item> items, QString name = {})
        : name_(std::move(name)), items_(std::move(items))
    {
    }

    const QString& getName() const { return name_; }

    /// The items as they are now. The copy shares them until either side changes, so a list taken before
    /// `clear` or any other change keeps what it held.
    QList<Item> items() const { return items_; }

    /// Appends the item. Returns whether it was added: always, unless it is none (a null pointer too).
    bool addItem(Item item)
    {
        if constexpr (isPointer<Item>) {
            if (!item) {
                return false;
            }
        }
        items_.append(std::move(item));
        return true;
    }
    bool addItem(std::nullopt_t) { return false; }
    template <std::same_as<std::optional<Item>> Maybe>
    bool addItem(const Maybe& item)
    {
        return item && addItem(*item);
    }

    /// Inserts at `index`, clamped to the ends of the list.
    void addItemAt(qsizetype index, Item item)
    {
        items_.insert(std::clamp<qsizetype>(index, 0, items_.size()), std::move(item));
    }

    /// The item at `index`; null beyond the ends.
    Item* getItemAt(qsizetype index)
    {
        return index >= 0 && index < items_.size() ? &items_[index] : nullptr;
    }
    const Item* getItemAt(qsizetype index) const
    {
        return index >= 0 && index < items_.size() ? &items_[index] : nullptr;
    }

    int getLength() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.isEmpty(); }

    bool contains(const Item& item) const { return indexOf(item) >= 0; }

    /// Removes the first item equal to `item`. Returns whether there was one.
    bool removeItem(const Item& item)
    {
        const qsizetype index = indexOf(item);
        if (index < 0) {
            return false;
        }
        items_.removeAt(index);
        return true;
    }

    /// Starts a new, empty list. A list taken from `items` before keeps its items.
    void clear() { items_ = QList<Item>(); }

private:
    qsizetype indexOf(const Item& item) const
    {
        for (qsizetype index = 0; index < items_.size(); ++index) {
            if (isSame(items_[index], item)) {
                return index;
            }
        }
        return -1;
    }

    static bool isSame(const Item& inList, const Item& given)
    {
        if constexpr (std::equality_comparable<Item>) {
            return inList == given;
        } else {
            return &inList == &given;
        }
    }

    QString name_;
    QList<Item> items_;
};

} // namespace korvessa
