#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace korvessa {

/// A tweet button has been pressed. The buttons raise it bubbling and not cancelable, up to the card or page
/// that knows what it is for; a copy keeps both flags.
struct TwitterButtonEvent : EventOf<TwitterButtonEvent> {
    static constexpr Type RETWEET{"retweet"};
    static constexpr Type REPLY{"reply"};
    static constexpr Type FAVORITE{"favorite"};
    static constexpr Type SHARE{"share"};
    static constexpr Type PREV_TWEET{"prevTweet"};
    static constexpr Type NEXT_TWEET{"nextTweet"};

    explicit TwitterButtonEvent(Type type, Bubbles bubbles = Bubbles::No,
                                Cancelable cancelable = Cancelable::No)
        : EventOf(type, bubbles, cancelable)
    {
    }

    /// For diagnostics: the class, with the type, the two flags and the phase of the journey.
    QString toString() const;
};

} // namespace korvessa
