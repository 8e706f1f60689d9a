#pragma once

#include "app/model/values/ValueObject.h"

#include <QDateTime>
#include <QString>

#include <utility>

namespace korvessa {

/// One tweet, as the cards show it.
struct TweetVO : values::ValueObject<TweetVO> {
    /// An empty tweet, for an event or a row that holds none yet.
    TweetVO() = default;
    /// A tweet as a reader makes it; `id` and `createdTime` are set afterwards, by the readers that know
    /// them.
    TweetVO(QString text, QString user, QString time, QString avatarAddress = "", QString side = "next")
        : tweetText(std::move(text)),
          userText(std::move(user)),
          timeText(std::move(time)),
          avatar(std::move(avatarAddress)),
          direction(std::move(side))
    {
    }

    QString tweetText;          ///< As received; `TwitterString` turns it into linked text.
    QString userText;           ///< The author's handle, without the at sign.
    QString timeText;           ///< Its age when it was read: "5 minutes ago".
    QString avatar;             ///< The address of the author's picture.
    QString direction = "next"; ///< "next" or "prev": the side from which a card slides it in.
    QString id;
    QDateTime createdTime; ///< Set by the reads by account only; otherwise invalid.

    /// For `output`.
    auto fields() const
    {
        return std::tuple{std::pair{"tweetText", &tweetText},    std::pair{"userText", &userText},
                          std::pair{"timeText", &timeText},      std::pair{"avatar", &avatar},
                          std::pair{"direction", &direction},    std::pair{"id", &id},
                          std::pair{"createdTime", &createdTime}};
    }
};

} // namespace korvessa
