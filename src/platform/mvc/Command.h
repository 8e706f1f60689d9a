#pragma once

#include "platform/mvc/Actor.h"

namespace korvessa {

/// The answer to one event. The command map makes a new one each time and calls its `execute`, which takes
/// the event (`const E&`) or nothing. It ends when `execute` returns, unless it has detained itself.
class Command : public Actor, public std::enable_shared_from_this<Command> {
public:
    using Actor::Actor;

protected:
    CommandMap& commandMap() const { return context().commandMap(); }

    /// Has the command map hold this command until `release`.
    void detain() { commandMap().detain(shared_from_this()); }

    /// Lets go: what the command owns is cancelled, and it is destroyed when the turn ends.
    void release()
    {
        cancelOwned();
        commandMap().release(*this);
    }

    /// Wraps an action for something that may outlive this command, such as an alert's button.
    /// Once the command has let go, the action does nothing.
    Action whileDetained(Action action)
    {
        const auto callback = std::make_shared<Callback<>>(std::move(action));
        own(Subscription(callback));
        return [callback] { callback->call(); };
    }
};

} // namespace korvessa
