#pragma once

#include "app/model/twitter/TweetVO.h"
#include "platform/events/Event.h"

#include <QList>

namespace korvessa {

/// The end of one Twitter read or post, in success or not; dispatched on the service object.
struct TwitterEvent : EventOf<TwitterEvent> {
    static constexpr Type COMPLETE{"COMPLETE"};

    /// A reader's end gives what it has read; a post's end sets `resultText` instead.
    explicit TwitterEvent(Type type, QList<TweetVO> tweets = {}) : EventOf(type), result(std::move(tweets)) {}

    QList<TweetVO> result; ///< What a reader has read; empty after a failure.
    QString resultText;    ///< What to tell the user about a post.
};

} // namespace korvessa
