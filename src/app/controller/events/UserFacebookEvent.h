#pragma once

#include "app/model/facebook/StatusVO.h"
#include "platform/events/Event.h"

#include <memory>
#include <optional>

namespace korvessa {

class NativeWebView;
class Stage;

/// Facebook sign-in and action requests, and their outcomes.
struct UserFacebookEvent : EventOf<UserFacebookEvent> {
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
    /// Share `shareLink`.
    static constexpr Type SHARE{"SHARE"};
    /// Write a comment on `post`.
    static constexpr Type COMMENT{"COMMENT"};
    /// Write a cheer; `post` is the athlete's page record, if there is one.
    static constexpr Type CHEER{"CHEER"};
    /// Post `statusUpdateMessage` as a comment on `post`.
    static constexpr Type SEND_COMMENT{"SEND_COMMENT"};
    /// Post `statusUpdateMessage` on the page that `post` records.
    static constexpr Type SEND_CHEER{"SEND_CHEER"};
    /// The user has declined a share, on either network.
    static constexpr Type CANCEL_SHARE{"CANCEL_SHARE"};
    /// A share has its result, good or bad, on either network.
    static constexpr Type SHARE_COMPLETED{"SHARE_COMPLETED"};
    /// A cheer's result alert has closed.
    static constexpr Type CHEER_COMPLETE{"CHEER_COMPLETE"};
    /// Leave the app for the external athlete-profile project.
    static constexpr Type TESSARY{"TESSARY"};

    explicit UserFacebookEvent(Type type, bool loggedIn = false,
                               std::shared_ptr<NativeWebView> view = nullptr, Stage* onStage = nullptr,
                               Bubbles bubbles = Bubbles::No, Cancelable cancelable = Cancelable::No)
        : EventOf(type, bubbles, cancelable), isLoggedIn(loggedIn), webView(std::move(view)), stage(onStage)
    {
    }
    /// A bubbling event without payload of its own, as the page components raise.
    UserFacebookEvent(Type type, Bubbles bubbles) : UserFacebookEvent(type, false, nullptr, nullptr, bubbles)
    {
    }

    /// A copy, made to send the event on, carries every payload field and does not bubble.
    UserFacebookEvent(const UserFacebookEvent& other)
        : EventOf(other.type(), Bubbles::No, other.cancelable() ? Cancelable::Yes : Cancelable::No),
          isLoggedIn(other.isLoggedIn),
          webView(other.webView),
          stage(other.stage),
          post(other.post),
          statusUpdateMessage(other.statusUpdateMessage),
          shareLink(other.shareLink)
    {
    }

    bool isLoggedIn;
    std::shared_ptr<NativeWebView> webView;
    /// The stage, which outlives every event; none unless the raiser gives it.
    Stage* stage;
    std::optional<StatusVO> post;
    QString statusUpdateMessage;
    QString shareLink;
};

} // namespace korvessa
