#pragma once

#include <any>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace korvessa {

/// The name of a value of the type `T` in a page's data; see `PageKeys`.
template <class T>
struct PageKey {
    std::string_view name;
};

class PageData;
using PageDataPtr = std::shared_ptr<PageData>;

/// What a page is built from: items by position and values by key. One object is shared by the request,
/// its entry of the page stack and the page. Asking for what is missing, or is of another type, gives
/// nothing: null from `at` and `find`, and an empty value from `item` and `value`.
class PageData {
public:
    /// New data with these items. `std::any()` leaves a position empty.
    template <class... Items>
    static PageDataPtr of(Items... items)
    {
        auto data = std::make_shared<PageData>();
        (data->items_.emplace_back(std::move(items)), ...);
        return data;
    }

    template <class T>
    const T* at(std::size_t position) const
    {
        return position < items_.size() ? std::any_cast<T>(&items_[position]) : nullptr;
    }

    template <class T>
    T item(std::size_t position) const
    {
        const T* found = at<T>(position);
        return found ? *found : T{};
    }

    /// Takes the last item out, and gives it when it is a `T`.
    template <class T>
    T takeLast()
    {
        if (items_.empty()) {
            return T{};
        }
        const T* found = std::any_cast<T>(&items_.back());
        T taken = found ? *found : T{};
        items_.pop_back();
        return taken;
    }

    template <class T>
    const T* find(PageKey<T> key) const
    {
        const auto entry = values_.find(key.name);
        return entry == values_.end() ? nullptr : std::any_cast<T>(&entry->second);
    }

    template <class T>
    T value(PageKey<T> key) const
    {
        const T* found = find(key);
        return found ? *found : T{};
    }

    template <class T>
    void set(PageKey<T> key, std::type_identity_t<T> value)
    {
        values_[key.name] = std::move(value);
    }

    /// Puts the key in with no value: it is there, and reads as nothing.
    template <class T>
    void setNothing(PageKey<T> key)
    {
        values_[key.name].reset();
    }

private:
    std::vector<std::any> items_;
    std::map<std::string_view, std::any> values_;
};

} // namespace korvessa
