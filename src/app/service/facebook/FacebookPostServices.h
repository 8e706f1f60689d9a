#pragma once

#include "app/controller/events/FacebookEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/io/WebAddress.h"

namespace korvessa {

/// One post under the signed-in user's session. It ends, always later, in exactly one
/// `FacebookEvent::COMPLETE` on the service, whose `resultText` thanks the user or apologises. The
/// service's end aborts it.
class FacebookPostService : public EventDispatcher {
protected:
    FacebookPostService(QString thanks, QString apology);

    void post(const QStringList& path, const Parameters& parameters);

private:
    QString thanks_;
    QString apology_;
    Subscription request_;
};

/// Starts when it is created.
class FacebookSendCommentService final : public FacebookPostService {
public:
    FacebookSendCommentService(const QString& postId, const QString& text);
};

/// Starts when it is created.
class FacebookSendCheerService final : public FacebookPostService {
public:
    FacebookSendCheerService(const QString& pageId, const QString& text);
};

class FacebookSendShareService final : public FacebookPostService {
public:
    explicit FacebookSendShareService(QString articleAddress);

    void send();

private:
    QString articleAddress_;
};

} // namespace korvessa
