#pragma once

#include "platform/events/Event.h"

namespace korvessa {

/// A tweet button has been pressed. It bubbles up to the card or page that knows what it is for.
struct TwitterButtonEvent : EventOf<TwitterButtonEvent> {
    static constexpr Type RETWEET{"retweet"};
    static constexpr Type REPLY{"reply"};
    static constexpr Type FAVORITE{"favorite"};
    static constexpr Type SHARE{"share"};
    static constexpr Type PREV_TWEET{"prevTweet"};
    static constexpr Type NEXT_TWEET{"nextTweet"};

    using EventOf::EventOf;
};

} // namespace korvessa
