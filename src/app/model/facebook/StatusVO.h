#pragma once

#include "app/model/values/ValueObject.h"

#include <QString>

namespace korvessa {

/// One Facebook wall post, or the record of an athlete's page that closes the athlete's wall list.
struct StatusVO : values::ValueObject<StatusVO> {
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
