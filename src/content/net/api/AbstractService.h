#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/io/Http.h"

#include <QJsonObject>
#include <QStringList>

namespace korvessa {

/// One call of the content web service. Each `load` ends in exactly one completion event on the call
/// object, never from inside `load`. A call does not fail: it answers from the local store instead.
/// Another `load`, `cancel` or the object's end drops a load that is under way.
class AbstractService : public EventDispatcher {
public:
    /// The service root, with a slash at the end.
    static QString baseUrl();

    void cancel() { request_.cancel(); }

protected:
    AbstractService() = default;

    /// Asks for the path below the root. Each element is one segment, whatever it holds.
    void send(const QStringList& segments, const QString& query = {});

    /// Completes from a good answer.
    virtual void deserialize(const QJsonObject& answer) = 0;
    /// Completes after a failure.
    virtual void onError() = 0;

private:
    void onComplete(const Http::Body& body);

    Subscription request_;
};

} // namespace korvessa
