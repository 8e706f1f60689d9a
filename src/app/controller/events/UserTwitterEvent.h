#pragma once

#include "app/model/twitter/TweetVO.h"
#include "platform/events/Event.h"

#include <memory>

namespace korvessa {

class NativeWebView;
class Stage;

/// Twitter sign-in and action requests, and their outcomes. It never bubbles: a page's mediator takes
/// it from the page's components in the capture phase.
struct UserTwitterEvent : EventOf<UserTwitterEvent> {
    /// The start-up restore is over.
    static constexpr Type INIT_COMPLETE{"INIT_COMPLETE"};
    /// Sign in, in `webView`.
    static constexpr Type LOG_IN{"LOG_IN"};
    /// A sign-in is over; `isLoggedIn` is its outcome.
    static constexpr Type LOGGED_IN{"LOGGED_IN"};
    static constexpr Type LOG_OUT{"LOG_OUT"};
    static constexpr Type LOGGED_OUT{"LOGGED_OUT"};
    /// Dispatched on the web view, not on the bus: abandon the sign-in that runs in it.
    static constexpr Type CANCEL{"CANCEL"};
    /// A sign-in has failed for want of a token.
    static constexpr Type TWITTER_ACCESS_ERROR{"TWITTER_ACCESS_ERROR"};
    /// Share the address in `statusUpdateMessage`.
    static constexpr Type SHARE{"SHARE"};
    /// Write a reply to `tweet`.
    static constexpr Type REPLY{"REPLY"};
    /// Post `statusUpdateMessage` as a reply to `tweet`.
    static constexpr Type SEND_REPLY{"SEND_REPLY"};
    /// Retweet `tweet`.
    static constexpr Type RETWEET{"RETWEET"};
    /// Favourite `tweet`.
    static constexpr Type FAVORITE{"FAVORITE"};

    explicit UserTwitterEvent(Type type, bool loggedIn = false, std::shared_ptr<NativeWebView> view = nullptr,
                              Stage* onStage = nullptr)
        : EventOf(type), isLoggedIn(loggedIn), webView(std::move(view)), stage(onStage)
    {
    }

    bool isLoggedIn;
    std::shared_ptr<NativeWebView> webView;
    /// The stage, which outlives every event; none unless the raiser gives it.
    Stage* stage;
    TweetVO tweet;
    QString statusUpdateMessage;
};

} // namespace korvessa
