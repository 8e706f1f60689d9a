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
    static QString BASE_URL();

    void cancel() { loader_.cancel(); }

protected:
    AbstractService() = default;

    /// Starts afresh, dropping a load that is under way. Every call but the athletes call runs it as each
    /// load begins; that one runs it once, when it is made, and carries every page on the same object.
    virtual void init();

    /// Asks for the path below the root. Each element is one segment, whatever it holds.
    void send(const QStringList& segments, const QString& query = {});

    /// The load under way, if any: it answers through `onComplete`.
    const Subscription& loader() const { return loader_; }

    /// Reads the answer: a good one goes to `deserialize`; a failed request, a text that is not JSON, an
    /// empty value or an answer with `Exception` set goes to `onError`.
    virtual void onComplete(const Http::Body& event);
    /// Completes after a failure, from the local store. `event` is the answer, or nothing.
    virtual void onError(const Http::Body& event) = 0;
    /// Completes from a good answer.
    virtual void deserialize(const QJsonObject& object) = 0;

private:
    Subscription loader_;
};

} // namespace korvessa
