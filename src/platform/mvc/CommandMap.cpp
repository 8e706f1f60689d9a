/*
 * Holds the bus subscriptions that start commands, at most one for a key, and the commands that
 * outlive their own `execute`.
 */
#include "platform/mvc/CommandMap.h"

#include "platform/mvc/Command.h"

#include <algorithm>

namespace korvessa {

EventDispatcher& CommandMap::bus()
{
    return context_.bus();
}

void CommandMap::add(const EventKey& key, Subscription listening)
{
    unmap(key);
    mappings_.push_back({key, std::move(listening)});
}

void CommandMap::unmap(const EventKey& key)
{
    std::erase_if(mappings_, [&](const Mapping& mapping) { return mapping.key == key; });
}

void CommandMap::unmapAll()
{
    mappings_.clear();
}

void CommandMap::detain(std::shared_ptr<Command> command)
{
    // Detaining twice keeps one entry, so a single `release` is enough.
    if (std::ranges::find(detained_, command) == detained_.end()) {
        detained_.push_back(std::move(command));
    }
}

void CommandMap::release(const Command& command)
{
    const auto found =
        std::ranges::find_if(detained_, [&](const auto& held) { return held.get() == &command; });
    if (found != detained_.end()) {
        auto held = std::move(*found);
        detained_.erase(found);
        // The command may be calling this from its own member function, so its destruction waits.
        Turn::keepAlive(std::move(held));
    }
}

} // namespace korvessa
