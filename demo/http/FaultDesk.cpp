/*
 * Picks the fault for a request by the longest prefix set for its target, else by the hook, and
 * carries it out on the exchange. One mutex guards the faults, the hook and the set of stalled
 * exchanges. A stalled handler thread waits until `releaseStalled` empties that set or its own
 * client hangs up.
 */
#include "demo/http/FaultDesk.h"

#include <algorithm>
#include <chrono>

namespace korvessa::demo {
namespace {

constexpr std::chrono::milliseconds kHangUpCheckInterval{10};

} // namespace

void FaultDesk::set(const QString& prefix, const DemoFault& fault)
{
    const std::scoped_lock lock(mutex_);
    faults_.insert_or_assign(prefix, fault);
}

void FaultDesk::setHook(Hook hook)
{
    const std::scoped_lock lock(mutex_);
    hook_ = std::move(hook);
}

void FaultDesk::clear()
{
    const std::scoped_lock lock(mutex_);
    faults_.clear();
    hook_ = nullptr;
}

int FaultDesk::stalledCount() const
{
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(std::ranges::count_if(stalled_, std::not_fn(&Exchange::isAbandoned)));
}

void FaultDesk::releaseStalled()
{
    const std::scoped_lock lock(mutex_);
    stalled_.clear();
    released_.notify_all();
}

std::optional<DemoFault> FaultDesk::faultFor(const DemoRequest& request) const
{
    const std::scoped_lock lock(mutex_);
    // Of two prefixes of one text, the longer sorts later.
    const auto longest = std::find_if(faults_.rbegin(), faults_.rend(), [&](const auto& entry) {
        return request.target.startsWith(entry.first);
    });
    if (longest != faults_.rend()) {
        return longest->second;
    }
    // The hook runs with the mutex held, so it must not call back into this object.
    return hook_ ? hook_(request) : std::nullopt;
}

void FaultDesk::inflict(const DemoFault& fault, Exchange& exchange,
                        const std::function<Response()>& usualAnswer)
{
    switch (fault.kind) {
    case DemoFault::Kind::Answer:
        exchange.send({fault.code, "text/html; charset=utf-8", fault.body, {}});
        break;
    case DemoFault::Kind::Truncate:
        exchange.sendHalf(usualAnswer());
        break;
    case DemoFault::Kind::Stall:
        if (stall(exchange)) {
            exchange.send(usualAnswer());
        }
        break;
    case DemoFault::Kind::Drop:
        break;
    }
}

bool FaultDesk::stall(const Exchange& exchange)
{
    std::unique_lock lock(mutex_);
    stalled_.insert(&exchange);
    // A client that hangs up notifies nobody, hence the short timed waits.
    while (stalled_.contains(&exchange) && !exchange.isAbandoned()) {
        released_.wait_for(lock, kHangUpCheckInterval);
    }
    // A release has already emptied the set, so nothing is left to erase; an abandoned exchange is
    // still in it and must go before it is destroyed.
    return stalled_.erase(&exchange) == 0;
}

} // namespace korvessa::demo
