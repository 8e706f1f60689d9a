#pragma once

#include "platform/events/EventDispatcher.h"

namespace korvessa {

/// The base of objects whose callbacks end with them: display objects, mediators, commands and services.
/// What is started through it may capture `this`. Keep a `Subscription` as a member instead when it has
/// to end earlier.
class Owner {
public:
    /// Keeps the subscription for the rest of this object's life.
    void own(Subscription subscription) { owned_ += std::move(subscription); }

    /// Listens to `source` for the rest of this object's life.
    template <class E, class Handler>
    void listen(EventDispatcher& source, EventType<E> type, Handler handler, Phase phase = Phase::Bubble)
    {
        own(source.on(type, std::move(handler), phase));
    }

protected:
    Owner() = default;
    ~Owner() = default;

    /// Cancels everything that this object owns.
    void cancelOwned() { owned_.clear(); }

private:
    Subscriptions owned_;
};

} // namespace korvessa
