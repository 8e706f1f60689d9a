#pragma once

#include "app/model/facebook/StatusVO.h"
#include "platform/events/Event.h"

#include <memory>
#include <optional>

namespace korvessa {

class NativeWebView;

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

    using EventOf::EventOf;
    UserFacebookEvent(Type type, bool loggedIn) : EventOf(type), isLoggedIn(loggedIn) {}

    bool isLoggedIn = false;
    std::shared_ptr<NativeWebView> webView;
    std::optional<StatusVO> post;
    QString statusUpdateMessage;
    QString shareLink;
};

} // namespace korvessa
