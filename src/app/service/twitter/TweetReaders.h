#pragma once

#include "app/controller/events/TwitterEvent.h"
#include "platform/events/EventDispatcher.h"

// Readers of Twitter's unsigned search. Each read ends in exactly one `TwitterEvent::COMPLETE` on the
// reader, with an empty list after a failure. Another read, or the reader's end, drops one under way.

namespace korvessa {

class IUserTwitterModel;

/// The recent tweets of one account.
class GetTweetsByHandle final : public EventDispatcher {
public:
    /// An empty handle completes before this returns, so listen first. `model` is kept, and plays no part
    /// in the read, which needs no signed-in user.
    void getUserTimeline(const QString& handle, int count = 1, IUserTwitterModel* model = nullptr);

    IUserTwitterModel* model() const { return model_; }

private:
    Subscription request_;
    IUserTwitterModel* model_ = nullptr;
};

/// The recent tweets that match a query. The result lists every tweet twice in a row.
class GetTweetsBySearch final : public EventDispatcher {
public:
    void searchTweets(const QString& query, int count = 1);

private:
    Subscription request_;
};

/// The address of the larger version of a user's picture.
QString biggerAvatar(QString address);

} // namespace korvessa
