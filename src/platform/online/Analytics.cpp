/*
 * Reports by GET request, with the whole report in the collector's query; the subscription that
 * each sender holds keeps its request going.
 */
#include "platform/online/Analytics.h"

#include "platform/io/Http.h"
#include "platform/io/Settings.h"

namespace korvessa {
namespace {

Subscription report(const Parameters& parameters)
{
    const QString& collector = Settings::current().analytics.collectorUrl;
    if (collector.isEmpty()) {
        // An empty subscription, so that senders need no case of their own for a missing
        // collector.
        return {};
    }
    return Http::get(WebAddress::withQuery(collector, parameters), [](const Http::Body&) {});
}

} // namespace

PageViewTracker::PageViewTracker(QString propertyId) : propertyId_(std::move(propertyId)) {}

void PageViewTracker::trackPageview(const QString& name)
{
    own(report({{"property", propertyId_}, {"page", name}}));
}

UsageReport::UsageReport(const QString& usageKey) : request_(report({{"usage_key", usageKey}})) {}

} // namespace korvessa
