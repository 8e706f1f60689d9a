/*
 * Ends tasks through their handles: dropping, overwriting, cancelling and clearing all lead to
 * `Task::finish`, which runs `onFinish` at most once.
 */
#include "platform/events/Subscription.h"

#include <utility>

namespace korvessa {

void Task::finish()
{
    // The flag falls first, so a `finish` made from inside `onFinish` does nothing.
    if (std::exchange(active_, false)) {
        onFinish();
    }
}

Subscription::Subscription(std::shared_ptr<Task> task) : task_(std::move(task)) {}

Subscription::~Subscription()
{
    cancel();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // The new task is in place before `previous` goes out of scope and cancels the old one.
        const Subscription previous(std::exchange(task_, std::move(other.task_)));
    }
    return *this;
}

void Subscription::cancel()
{
    if (const auto task = std::exchange(task_, nullptr)) {
        task->finish();
    }
}

Subscriptions& Subscriptions::operator+=(Subscription subscription)
{
    // Sweeping only when the vector is full often frees room without a reallocation.
    if (held_.size() == held_.capacity()) {
        std::erase_if(held_, [](const Subscription& held) { return !held.isActive(); });
    }
    held_.push_back(std::move(subscription));
    return *this;
}

void Subscriptions::clear()
{
    // The member is already empty when the tasks end, so an `onFinish` that reaches this list does
    // not touch the vector being cleared.
    std::exchange(held_, {}).clear();
}

} // namespace korvessa
