#pragma once

#include "app/controller/events/TwitterButtonEvent.h"
#include "platform/display/Sprite.h"

namespace korvessa {

struct TweetVO;

/// A symbol that takes the link colour while it is pressed, and raises a bubbling `TwitterButtonEvent` when a
/// finger lifts on it. Its holder scales it for the screen's density.
class TwitterButton : public Sprite {
protected:
    TwitterButton(const QString& symbol, TwitterButtonEvent::Type raised);
};

struct TwitterRetweetButton : TwitterButton {
    TwitterRetweetButton() : TwitterButton("RetweetButton", TwitterButtonEvent::RETWEET) {}
};

struct TwitterFavoriteButton : TwitterButton {
    TwitterFavoriteButton() : TwitterButton("FavoriteButton", TwitterButtonEvent::FAVORITE) {}
};

struct TwitterReplyButton : TwitterButton {
    TwitterReplyButton() : TwitterButton("ReplyButton", TwitterButtonEvent::REPLY) {}
};

/// From now on `holder` answers the retweet, favourite and reply buttons inside it by raising the matching
/// `UserTwitterEvent` with `shown` as it is then. `shown` must live as long as `holder`: pass a member.
void raiseTweetActions(Sprite& holder, const TweetVO& shown);

} // namespace korvessa
