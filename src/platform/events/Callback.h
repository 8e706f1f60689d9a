#pragma once

#include "platform/events/Subscription.h"
#include "platform/events/Turn.h"

#include <functional>
#include <utility>

namespace korvessa {

using Action = std::function<void()>;

/// A task that calls a function, in a turn of its own. The caller holds a `shared_ptr` for the length of
/// the call, so the function may drop its own subscription.
template <class... Args>
class Callback : public Task {
public:
    using Function = std::function<void(Args...)>;

    explicit Callback(Function function) : function_(std::move(function)) {}

    /// Calls the function, unless the task has ended.
    void call(Args... args)
    {
        if (isActive()) {
            const Turn turn;
            function_(std::forward<Args>(args)...);
        }
    }

    /// Ends the task and calls the function a last time, unless the task had ended before.
    void complete(Args... args)
    {
        if (isActive()) {
            const Turn turn;
            finish();
            std::exchange(function_, nullptr)(std::forward<Args>(args)...);
        }
    }

private:
    Function function_;
};

} // namespace korvessa
