#pragma once

#include "app/controller/events/TwitterEvent.h"
#include "app/model/twitter/IUserTwitterModel.h"
#include "platform/events/EventDispatcher.h"

namespace korvessa {

/// One signed post in the user's name. It ends, always later, in exactly one `TwitterEvent::COMPLETE` on
/// the service, whose `resultText` thanks the user or apologises. The service's end aborts it.
class TwitterPostService : public EventDispatcher {
protected:
    TwitterPostService(const IUserTwitterModel& model, QString thanks, QString apology);

    void post(const QString& path, const Parameters& parameters);
    /// Posts to "`folder`/`tweetId`.json"; the id cannot change the path.
    void postAbout(const QString& folder, const QString& tweetId, const Parameters& parameters);

private:
    void complete(bool succeeded);

    const IUserTwitterModel& model_;
    QString thanks_;
    QString apology_;
    Subscription request_;
};

/// Starts when it is created.
class TwitterRetweetService final : public TwitterPostService {
public:
    TwitterRetweetService(const IUserTwitterModel& model, const QString& tweetId);
};

/// Starts when it is created.
class TwitterFavoriteService final : public TwitterPostService {
public:
    TwitterFavoriteService(const IUserTwitterModel& model, const QString& tweetId);
};

/// Starts when it is created.
class TwitterSendReplyService final : public TwitterPostService {
public:
    TwitterSendReplyService(const IUserTwitterModel& model, const QString& text, const TweetVO& tweet);
};

class TwitterSendShareService final : public TwitterPostService {
public:
    TwitterSendShareService(const IUserTwitterModel& model, QString articleAddress);

    void statusUpdate();

private:
    QString articleAddress_;
};

} // namespace korvessa
