#pragma once

#include "app/model/twitter/TweetVO.h"
#include "platform/events/Event.h"

#include <QList>

namespace korvessa {

/// The end of one Twitter read or post, in success or not; dispatched on the service object.
struct TwitterEvent : EventOf<TwitterEvent> {
    static constexpr Type COMPLETE{"COMPLETE"};

    explicit TwitterEvent(QList<TweetVO> tweets) : EventOf(COMPLETE), result(std::move(tweets)) {}
    explicit TwitterEvent(QString text) : EventOf(COMPLETE), resultText(std::move(text)) {}

    QList<TweetVO> result; ///< What a reader has read; empty after a failure.
    QString resultText;    ///< What to tell the user about a post.
};

} // namespace korvessa
