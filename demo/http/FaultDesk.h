#pragma once

#include "demo/http/DemoFault.h"
#include "demo/http/HttpListener.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace korvessa::demo {

/// Decides which requests go wrong, and makes them. Safe to use from any thread.
class FaultDesk {
public:
    using Hook = std::function<std::optional<DemoFault>(const DemoRequest&)>;

    void set(const QString& prefix, const DemoFault& fault);
    void setHook(Hook hook);
    void clear();
    [[nodiscard]] int stalledCount() const;
    void releaseStalled();

    [[nodiscard]] std::optional<DemoFault> faultFor(const DemoRequest& request) const;
    /// Carries out `fault`; `usualAnswer` is called only for the faults that need it.
    void inflict(const DemoFault& fault, Exchange& exchange, const std::function<Response()>& usualAnswer);

private:
    /// True when the request was released, false when it was abandoned.
    bool stall(const Exchange& exchange);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<QString, DemoFault> faults_;
    Hook hook_;
    std::set<const Exchange*> stalled_;
};

} // namespace korvessa::demo
