#pragma once

#include "app/model/values/ValueObject.h"

#include <QString>

#include <utility>

namespace korvessa {

/// One Facebook wall post, or the record of an athlete's page that closes the athlete's wall list.
struct StatusVO : values::ValueObject<StatusVO> {
    /// An empty record, for an event that carries none.
    StatusVO() = default;
    /// A post or page record as a reader makes it; `id` and a page's own fields are set afterwards.
    StatusVO(QString text, QString user, QString time, QString avatarAddress = "")
        : statusText(std::move(text)),
          userText(std::move(user)),
          timeText(std::move(time)),
          avatar(std::move(avatarAddress))
    {
    }

    QString statusText; ///< The post's message, or what the page says of itself.
    QString userText;   ///< The name of the author or of the page.
    QString timeText;   ///< The post's age, or "Likes: " and the page's count.
    QString avatar;     ///< The address of a picture.
    QString id;         ///< What comments (for a post) and cheers (for a page) are sent to.

    // Of a page record only.
    bool canPost = false; ///< Fans may post on the page.
    bool isCheer = false; ///< The compose page writes a cheer, not a comment.
    QString name;

    /// For `output`.
    auto fields() const
    {
        return std::tuple{std::pair{"statusText", &statusText},
                          std::pair{"userText", &userText},
                          std::pair{"timeText", &timeText},
                          std::pair{"avatar", &avatar},
                          std::pair{"id", &id},
                          std::pair{"canPost", &canPost},
                          std::pair{"isCheer", &isCheer},
                          std::pair{"name", &name}};
    }
};

} // namespace korvessa
