#pragma once

#include "app/model/facebook/StatusVO.h"
#include "platform/events/Event.h"

#include <QList>

#include <optional>

namespace korvessa {

/// The end of one Facebook read or post, in success or not; dispatched on the service object.
struct FacebookEvent : EventOf<FacebookEvent> {
    static constexpr Type COMPLETE{"COMPLETE"};

    /// A reader's end gives the page it was made for and what it has read; a post's end gives neither and
    /// sets `resultText` instead.
    explicit FacebookEvent(Type type, std::optional<QString> pageName = {}, QList<StatusVO> posts = {})
        : EventOf(type), id(std::move(pageName)), result(std::move(posts))
    {
    }

    std::optional<QString> id; ///< The page that a reader has read; none for a post.
    QList<StatusVO> result;    ///< What a reader has read; empty after a failure.
    QString resultText;        ///< What to tell the user about a post.
};

} // namespace korvessa
