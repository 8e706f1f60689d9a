#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace korvessa {

class Context;

/// Hands out the context's shared objects by type. They are destroyed with it, newest first.
class Injector {
public:
    explicit Injector(Context& context) : context_(context) {}
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    /// Maps `Key` to one `Implementation`, made on first use, from the `Context&` if it takes one.
    template <class Key, std::derived_from<Key> Implementation = Key>
    void mapSingleton()
    {
        map(typeid(Key), [](Context& context) -> std::shared_ptr<Key> {
            if constexpr (std::constructible_from<Implementation, Context&>) {
                return std::make_shared<Implementation>(context);
            } else {
                return std::make_shared<Implementation>();
            }
        });
    }

    /// Maps `Key` to this very object.
    template <class Key>
    void mapValue(std::shared_ptr<Key> value)
    {
        map(typeid(Key), [value = std::move(value)](Context&) { return value; });
    }

    /// Drops the mapping. Its object lives to the end of the turn, so it may be the caller's caller.
    template <class Key>
    void unmap()
    {
        unmap(typeid(Key));
    }

    template <class Key>
    bool hasMapping() const
    {
        return factories_.contains(typeid(Key));
    }

    /// Asking for a type that is not mapped is a fault in the wiring, and throws `std::logic_error`.
    template <class Key>
    std::shared_ptr<Key> share()
    {
        return std::static_pointer_cast<Key>(instance(typeid(Key)));
    }

    template <class Key>
    Key& get()
    {
        return *share<Key>();
    }

private:
    using Factory = std::function<std::shared_ptr<void>(Context&)>;

    struct Instance {
        std::type_index key;
        std::shared_ptr<void> object;
    };

    void map(std::type_index key, Factory factory);
    void unmap(std::type_index key);
    std::shared_ptr<void> instance(std::type_index key);

    Context& context_;
    std::unordered_map<std::type_index, Factory> factories_;
    std::vector<Instance> instances_;
};

} // namespace korvessa
