/*
 * Holds listeners only weakly: the `Subscription` handed back by `addListener` is what keeps one
 * alive, so dropping it removes the listener. A dispatch opens a `Turn` and passes through the
 * virtual `deliver` to `notify`, which gathers the matching listeners and calls them in the order
 * they were added.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace korvessa {

class EventDispatcher::Listener : public Callback<Event&> {
public:
    Listener(EventKey key, Phase phase, Function handler)
        : Callback(std::move(handler)), key_(key), phase_(phase)
    {
    }

    bool hears(const Event& event, Phase phase) const { return listensFor(event.key(), phase); }
    bool listensFor(EventKey key, Phase phase) const { return phase == phase_ && key == key_; }

private:
    EventKey key_;
    Phase phase_;
};

EventDispatcher::~EventDispatcher()
{
    // A handle can outlive the dispatcher. Finishing its listener makes `isActive` false there.
    for (const auto& entry : listeners_) {
        if (const auto listener = entry.lock()) {
            listener->finish();
        }
    }
}

Subscription EventDispatcher::addListener(EventKey key, Phase phase, std::function<void(Event&)> handler)
{
    // Dead entries are swept only here, so every other walk over the list has to expect locks that
    // fail.
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto listener = std::make_shared<Listener>(key, phase, std::move(handler));
    listeners_.push_back(listener);
    return Subscription(std::move(listener));
}

bool EventDispatcher::hasListener(EventKey key, Phase phase) const
{
    return std::ranges::any_of(listeners_, [&](const auto& entry) {
        const auto listener = entry.lock();
        // A cancelled listener can still be locked while a running `notify` shares it, so a
        // successful lock alone does not prove that it listens.
        return listener && listener->isActive() && listener->listensFor(key, phase);
    });
}

bool EventDispatcher::dispatch(Event& event)
{
    const Turn turn;
    deliver(event);
    // Reads the event only, as a listener may have destroyed the dispatcher.
    return !event.isDefaultPrevented();
}

void EventDispatcher::deliver(Event& event)
{
    event.phase_ = EventPhase::AtTarget;
    notify(event, Phase::Bubble);
}

void EventDispatcher::notify(Event& event, Phase phase)
{
    // Strong references taken before the first call keep the loop independent of `listeners_`,
    // which handlers may change or destroy.
    std::vector<std::shared_ptr<Listener>> hearing;
    for (const auto& entry : listeners_) {
        if (auto listener = entry.lock(); listener && listener->hears(event, phase)) {
            hearing.push_back(std::move(listener));
        }
    }
    // From here on `this` may be gone.
    for (const auto& listener : hearing) {
        listener->call(event);
        if (event.stoppedAtOnce_) {
            break;
        }
    }
}

} // namespace korvessa
