#pragma once

#include "app/model/facebook/StatusVO.h"
#include "platform/events/Event.h"

#include <QList>

#include <optional>

namespace korvessa {

/// The end of one Facebook read or post, in success or not; dispatched on the service object.
struct FacebookEvent : EventOf<FacebookEvent> {
    static constexpr Type COMPLETE{"COMPLETE"};

    FacebookEvent(QList<StatusVO> posts, QString pageName)
        : EventOf(COMPLETE), id(std::move(pageName)), result(std::move(posts))
    {
    }
    explicit FacebookEvent(QString text) : EventOf(COMPLETE), resultText(std::move(text)) {}

    std::optional<QString> id; ///< The page that a reader has read; none for a post.
    QList<StatusVO> result;    ///< What a reader has read; empty after a failure.
    QString resultText;        ///< What to tell the user about a post.
};

} // namespace korvessa
