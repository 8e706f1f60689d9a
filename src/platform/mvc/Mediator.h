#pragma once

#include "platform/mvc/Actor.h"

namespace korvessa {

/// What the mediator map knows of a mediator.
class MediatorBase : public Actor {
public:
    using Actor::Actor;

protected:
    /// The view has entered the stage.
    virtual void onRegister() = 0;
    /// The view has left the stage. The mediator's listeners are already gone; it may still dispatch.
    virtual void onRemove() {}

private:
    friend class MediatorMap;
};

/// Connects one view to the bus while the view is on the stage.
template <class View>
class Mediator : public MediatorBase {
public:
    Mediator(Context& context, View& view) : MediatorBase(context), view_(view) {}

protected:
    View& view() const { return view_; }

    template <class E, class Handler>
    void onBus(EventType<E> type, Handler handler)
    {
        listen(bus(), type, std::move(handler));
    }

    /// Puts a copy of each such event of the view on the bus, unless another relay has put one there already.
    /// `Phase::Capture` takes the events that the view's descendants raise, also those that do not bubble,
    /// and not the view's own.
    template <class E>
    void relay(EventType<E> type, Phase phase = Phase::Bubble)
    {
        listen(
            view_, type,
            [this](E& event) {
                if (event.claimRelay()) {
                    dispatch(E(event));
                }
            },
            phase);
    }

private:
    View& view_;
};

} // namespace korvessa
