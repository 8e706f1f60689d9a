#pragma once

#include "app/controller/events/FacebookEvent.h"
#include "platform/events/EventDispatcher.h"

// Readers of Facebook pages, which use the app's own read tokens while nobody is signed in. Each read
// ends, always later, in exactly one `FacebookEvent::COMPLETE` on the reader, with an empty list after a
// failure. The reader's end drops it.

namespace korvessa {

/// Up to ten posts of a sport's page. It starts when it is created.
class GetFacebookPostsService final : public EventDispatcher {
public:
    explicit GetFacebookPostsService(const QString& pageName);

private:
    Subscription request_;
};

/// Up to ten posts that fans have left on an athlete's page, followed by the record of the page itself.
class GetFacebookCommentsService final : public EventDispatcher {
public:
    explicit GetFacebookCommentsService(QString pageName);

    void init();

private:
    void readWall(const StatusVO& page);

    QString pageName_;
    Subscription request_;
};

} // namespace korvessa
