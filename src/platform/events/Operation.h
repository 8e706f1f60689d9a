#pragma once

#include "platform/events/Activity.h"
#include "platform/events/Callback.h"

#include <optional>

namespace korvessa {

/// A task that answers once, after one or more steps. Its end cancels the step that it is waiting for,
/// so a step's callback may point at the operation.
template <class... Args>
class Operation : public Callback<Args...> {
public:
    using Callback<Args...>::Callback;

    /// Waits for `step` in place of the one before.
    void await(Subscription step) { step_ = std::move(step); }

    /// Counts as an `Activity` for `what` from now until the end.
    void markBusy(QString what) { activity_.emplace(std::move(what)); }
    /// Notes that the work for which it is busy has moved on.
    void markProgress()
    {
        if (activity_) {
            activity_->noteProgress();
        }
    }

protected:
    void onFinish() override
    {
        step_.cancel();
        activity_.reset();
    }

private:
    Subscription step_;
    std::optional<Activity> activity_;
};

} // namespace korvessa
