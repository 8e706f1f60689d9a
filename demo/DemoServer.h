#pragma once

#include "demo/DemoAccounts.h"
#include "demo/http/DemoFault.h"
#include "demo/http/DemoRequest.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvessa {

struct DemoOptions {
    int athletes = 4500;
    /// The featured days that the configuration lists, up to the packaged last day; fewer than the packaged
    /// list keep that list.
    int days = 0;
    /// Answers every day's thumbnail with bytes that are no picture, whatever other faults are set.
    bool thumbnailsFail = false;
    /// 0 takes any free port.
    int port = 0;
    /// Off for a server that runs for hours and has nobody to read `requests()`.
    bool recordsRequests = true;
};

/// Stands in for every outside service of the app, over real HTTP on one loopback port.
///
/// It serves on threads of its own from construction to destruction and needs no event loop. Every member may
/// be called while requests are in flight. Destruction cuts open connections, stalled ones included.
class DemoServer {
public:
    /// Called on a server thread, one call at a time. It must not call back into the server.
    using FaultHook = std::function<std::optional<DemoFault>(const DemoRequest&)>;

    /// Throws `std::runtime_error` when the port cannot be had.
    explicit DemoServer(const DemoOptions& options = {});
    ~DemoServer();
    DemoServer(const DemoServer&) = delete;
    DemoServer& operator=(const DemoServer&) = delete;

    /// "http://127.0.0.1:PORT", the origin of every service.
    [[nodiscard]] QString origin() const;

    /// Atomically writes a settings file that points the app at this server. False when that fails.
    [[nodiscard]] bool writeSettings(const QString& path) const;

    /// Fixes the instant that tweets and wall posts are dated back from. Until then it is the system's time.
    void setNow(const QDateTime& now);

    /// The requests so far whose target starts with `prefix`, in order of arrival. A request is listed before
    /// it is answered, whatever fault it meets.
    [[nodiscard]] std::vector<DemoRequest> requests(const QString& prefix = {}) const;
    void clearRequests();

    /// Every later request whose target starts with `prefix` meets `fault`. The longest matching prefix wins.
    void setFault(const QString& prefix, const DemoFault& fault);
    /// Asked about each request that no prefix claims.
    void setFaultHook(FaultHook hook);
    /// Removes all faults and the hook. Requests that are already stalled stay so.
    void clearFaults();

    /// The stalled requests whose clients are still waiting.
    [[nodiscard]] int stalledCount() const;
    /// Lets the requests that are stalled now go on to their usual answers.
    void releaseStalled();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace korvessa
