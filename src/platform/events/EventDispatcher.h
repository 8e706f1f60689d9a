#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <concepts>

namespace korvessa {

/// When a listener on a display object hears an event.
enum class Phase {
    Bubble,  ///< raised on the object itself, or bubbling up from a descendant
    Capture, ///< on its way down to a descendant, whether it bubbles or not
};

/// A source of events. Listeners run in the order in which they were added. One that is added during a
/// dispatch does not hear that dispatch, one that is removed is not called again, and any of them may
/// destroy the dispatcher.
class EventDispatcher {
public:
    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Listens until the handle is dropped. The handler takes an `E&`, or nothing.
    template <class E, class Handler>
    Subscription on(EventType<E> type, Handler handler, Phase phase = Phase::Bubble)
    {
        return addListener(type, phase, [handler = std::move(handler)](Event& event) mutable {
            if constexpr (std::invocable<Handler&, E&>) {
                handler(static_cast<E&>(event));
            } else {
                handler();
            }
        });
    }

    /// Whether anything listens here for events of this class and type, in this phase.
    bool hasListener(EventKey key, Phase phase = Phase::Bubble) const;

    /// Calls the listeners before it returns. False when one of them prevented the default action.
    bool dispatch(Event& event);
    bool dispatch(Event&& event) { return dispatch(event); }

protected:
    /// Takes the event to its listeners; display objects send it along the tree.
    virtual void deliver(Event& event);
    void notify(Event& event, Phase phase);

private:
    class Listener;

    Subscription addListener(EventKey key, Phase phase, std::function<void(Event&)> handler);

    std::vector<std::weak_ptr<Listener>> listeners_;
};

} // namespace korvessa
