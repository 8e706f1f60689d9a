/*
 * Serves the app's requests through one shared object, to which the public class forwards its
 * calls. A request is first matched with a fault, then recorded, and then either handed to the
 * fault or passed along a chain of services until one answers. Server threads and callers meet
 * here, so one mutex guards the recorded requests and the fixed time, while faults are left to an
 * object of their own.
 */
#include "demo/DemoServer.h"

#include "demo/http/FaultDesk.h"
#include "demo/http/HttpListener.h"
#include "demo/services/ContentService.h"
#include "demo/services/FacebookService.h"
#include "demo/services/MediaService.h"
#include "demo/services/TwitterService.h"
#include "demo/services/WebPages.h"
#include "demo/world/World.h"

#include <QSaveFile>

#include <algorithm>
#include <array>
#include <mutex>

namespace korvessa {
namespace {

/// In the order of `DemoFault::Kind`.
constexpr std::array kFaultNames{"answer", "drop", "stall", "truncate"};

constexpr auto kSettings = R"([content]
media_origin=%1
service_origin=%1

[web]
site_origin=%1
shop_origin=%1
donation_origin=%1
campaign_origin=%1
tessary_origin=%1
probe_url=%1/probe

[twitter]
api_origin=%1
search_origin=%1
web_origin=%1
domain=127.0.0.1

[facebook]
graph_origin=%1
dialog_origin=%1
posts_token=%2
page_token=%3

[analytics]
collector_url=%1/collect
)";

} // namespace

struct DemoServer::Parts {
    explicit Parts(const DemoOptions& options)
        : listener(std::make_unique<demo::HttpListener>(options.port)),
          world(listener->origin(), options.athletes, options.days),
          content(world),
          media(world),
          facebook(world),
          recordsRequests(options.recordsRequests),
          thumbnailsFail(options.thumbnailsFail)
    {
        // Comes last, because from here on server threads may call `serve`, which uses members
        // declared after the listener, the mutex among them.
        listener->start([this](demo::Exchange& exchange) { serve(exchange); });
    }

    /// The listener goes first, because its threads use everything else.
    ~Parts() { listener.reset(); }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    void serve(demo::Exchange& exchange)
    {
        const DemoRequest& request = exchange.request();
        // Chosen first: whoever sees the request listed may change the faults without affecting it.
        const std::optional<DemoFault> fault = thumbnailsFail && request.path().endsWith("_Thumb.jpg")
                                                   ? DemoFault::garbage()
                                                   : faults.faultFor(request);
        if (recordsRequests) {
            // Held only while the list grows, so that a stalled or slow answer does not block
            // those who read the list.
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
        }
        if (fault) {
            // The kind serves as the index, so a new kind needs a name at the same place in the
            // table; without one `at` throws.
            qCDebug(demo::listenerLog) << "fault" << kFaultNames.at(static_cast<size_t>(fault->kind))
                                       << fault->code << "for" << request.path();
            // The usual answer is passed as a callable, since a truncated or released request
            // needs it and a dropped one does not.
            faults.inflict(*fault, exchange, [&] { return answer(request); });
        } else {
            exchange.send(answer(request));
        }
    }

    demo::Response answer(const DemoRequest& request)
    {
        // The order decides who wins when several services know a path. Each conditional calls the
        // next service only while there is no answer, and the web pages take whatever is left.
        demo::Answer answer = content.answer(request);
        answer = answer ? answer : media.answer(request);
        answer = answer ? answer : demo::answerTwitter(world, request, now());
        answer = answer ? answer : facebook.answer(request, now());
        return answer ? *answer : demo::answerWebPage(world, request);
    }

    QDateTime now()
    {
        const std::scoped_lock lock(mutex);
        // A fixed time may be given in any zone: 14:00 at UTC+2 becomes 12:00 UTC.
        return fixedNow.value_or(QDateTime::currentDateTimeUtc()).toUTC();
    }

    // Declared first because the world needs its origin, whose port may be known only once the
    // listener has one. Members are destroyed in reverse order, so without the explicit reset the
    // listener would go last.
    std::unique_ptr<demo::HttpListener> listener;
    demo::World world;
    demo::ContentService content;
    demo::MediaService media;
    demo::FacebookService facebook;
    demo::FaultDesk faults;
    bool recordsRequests;
    bool thumbnailsFail;

    std::mutex mutex;
    std::vector<DemoRequest> requests;
    std::optional<QDateTime> fixedNow;
};

DemoServer::DemoServer(const DemoOptions& options) : parts_(std::make_unique<Parts>(options)) {}

// Defaulted here and not in the header, because `unique_ptr` needs the complete `Parts` to delete
// it.
DemoServer::~DemoServer() = default;

QString DemoServer::origin() const
{
    return parts_->world.origin();
}

bool DemoServer::writeSettings(const QString& path) const
{
    // One call replaces all the placeholders in a single pass, so a percent sign within an
    // inserted value is not taken for another placeholder.
    const QString text =
        QString(kSettings).arg(origin(), demo::kFacebookPostsToken, demo::kFacebookPageToken);
    QSaveFile file(path);
    // The text goes to a temporary file until `commit`, so a failure at any step leaves an
    // existing file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

void DemoServer::setNow(const QDateTime& now)
{
    const std::scoped_lock lock(parts_->mutex);
    parts_->fixedNow = now;
}

std::vector<DemoRequest> DemoServer::requests(const QString& prefix) const
{
    const std::scoped_lock lock(parts_->mutex);
    std::vector<DemoRequest> matching;
    // The default prefix is empty and matches every request. Copies are returned, so the caller
    // can walk them while more requests arrive.
    std::ranges::copy_if(parts_->requests, std::back_inserter(matching),
                         [&](const DemoRequest& request) { return request.target.startsWith(prefix); });
    return matching;
}

void DemoServer::clearRequests()
{
    const std::scoped_lock lock(parts_->mutex);
    parts_->requests.clear();
}

void DemoServer::setFault(const QString& prefix, const DemoFault& fault)
{
    parts_->faults.set(prefix, fault);
}

void DemoServer::setFaultHook(FaultHook hook)
{
    parts_->faults.setHook(std::move(hook));
}

void DemoServer::clearFaults()
{
    parts_->faults.clear();
}

int DemoServer::stalledCount() const
{
    return parts_->faults.stalledCount();
}

void DemoServer::releaseStalled()
{
    parts_->faults.releaseStalled();
}

} // namespace korvessa
