/*
 * Makes a mapped object on the first request and hands out that same one until its key is unmapped
 * or mapped anew.
 */
#include "platform/mvc/Injector.h"

#include "platform/events/Turn.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvessa {

Injector::~Injector()
{
    factories_.clear();
    while (!instances_.empty()) {
        // Removed singly from the back, as a vector's own destructor promises no order.
        instances_.pop_back();
    }
}

void Injector::map(std::type_index key, Factory factory)
{
    unmap(key);
    factories_.emplace(key, std::move(factory));
}

void Injector::unmap(std::type_index key)
{
    factories_.erase(key);
    if (const auto found = std::ranges::find(instances_, key, &Instance::key); found != instances_.end()) {
        auto object = std::move(found->object);
        instances_.erase(found);
        Turn::keepAlive(std::move(object));
    }
}

std::shared_ptr<void> Injector::instance(std::type_index key)
{
    if (const auto found = std::ranges::find(instances_, key, &Instance::key); found != instances_.end()) {
        return found->object;
    }
    const auto factory = factories_.find(key);
    if (factory == factories_.end()) {
        throw std::logic_error(std::string("Nothing is mapped for ") + key.name());
    }
    auto object = factory->second(context_);
    // Listed only once built: whatever its constructor asked for stands earlier in the list and is
    // destroyed later.
    instances_.push_back({key, object});
    return object;
}

} // namespace korvessa
