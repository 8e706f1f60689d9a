#pragma once

#include "platform/events/Owner.h"

#include <QString>

// The two analytics senders. Both report to the collector of the settings, and send nothing when there
// is none. Nobody waits for a report, none is retried, and one still under way ends with its sender.

namespace korvessa {

class PageViewTracker : private Owner {
public:
    explicit PageViewTracker(QString propertyId);

    void trackPageview(const QString& name);

private:
    QString propertyId_;
};

/// Tells the collector, when it is created, that the app has been started.
class UsageReport {
public:
    explicit UsageReport(const QString& usageKey);

private:
    Subscription request_;
};

} // namespace korvessa
