#pragma once

#include "platform/events/Owner.h"
#include "platform/mvc/Context.h"

namespace korvessa {

/// An object that lives in a context and speaks on its bus: a model, a service, a command or a mediator.
class Actor : public Owner {
public:
    explicit Actor(Context& context) : context_(context) {}
    virtual ~Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

protected:
    Context& context() const { return context_; }
    Injector& injector() const { return context_.injector(); }
    EventDispatcher& bus() const { return context_.bus(); }

    /// The injector's object for `Key`.
    template <class Key>
    Key& get() const
    {
        return injector().get<Key>();
    }

    /// Puts the event on the bus; its listeners and commands run before this returns.
    void dispatch(Event& event) const { bus().dispatch(event); }
    void dispatch(Event&& event) const { bus().dispatch(event); }

private:
    Context& context_;
};

} // namespace korvessa
