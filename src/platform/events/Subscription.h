#pragma once

#include <memory>
#include <vector>

namespace korvessa {

/// Something under way that will call back: a listener, a timer, a tween or a request.
/// Its `Subscription` owns it; whoever does the calling holds it weakly and checks `isActive`.
class Task {
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    bool isActive() const { return active_; }

    /// Ends the task, whether it is done or cancelled. Only the first call has an effect.
    void finish();

protected:
    /// Releases what the task holds. It may be called from inside the task's own callback.
    virtual void onFinish() {}

private:
    bool active_ = true;
};

/// The handle of a task. Dropping or overwriting it cancels the task, and no callback comes after that.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Task> task);
    ~Subscription();
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;

    void cancel();

    /// True until the task has been cancelled or has made its last call.
    bool isActive() const { return task_ && task_->isActive(); }

private:
    std::shared_ptr<Task> task_;
};

/// Subscriptions that end together. Finished ones are dropped as new ones come, so it does not grow.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription);
    void clear();
    bool isEmpty() const { return held_.empty(); }

private:
    std::vector<Subscription> held_;
};

} // namespace korvessa
