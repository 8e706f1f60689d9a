#pragma once

#include "app/controller/events/TwitterButtonEvent.h"
#include "app/util/Palette.h"
#include "platform/display/Effects.h"
#include "platform/display/Sprite.h"

namespace korvessa {

struct TweetVO;

/// A button that takes the link colour while it is pressed. Each of its family holds a symbol and raises a
/// bubbling `TwitterButtonEvent` when a finger lifts on it. Its holder scales it for the screen's density.
class TwitterButton : public Sprite {
public:
    /// An empty button, which only shows the tint while it is pressed; its family adds a symbol and an event.
    TwitterButton();

    /// The tint shown while the button is pressed. By default it paints every visible pixel of the button in
    /// the link colour and keeps the button's transparency.
    const Tint& colorTransform() const { return colorTransform_; }
    void setColorTransform(const Tint& transform) { colorTransform_ = transform; }

protected:
    /// The button holds the library symbol `symbol` as its only child.
    TwitterButton(const QString& symbol, TwitterButtonEvent::Type raised);

    const DisplayObjectPtr& symbol() const { return symbol_; }

private:
    DisplayObjectPtr symbol_;
    Tint colorTransform_{Palette::kLink};
};

struct TwitterRetweetButton : TwitterButton {
    TwitterRetweetButton() : TwitterButton("RetweetButton", TwitterButtonEvent::RETWEET) {}

    const DisplayObjectPtr retweetButton = symbol();
};

struct TwitterFavoriteButton : TwitterButton {
    TwitterFavoriteButton() : TwitterButton("FavoriteButton", TwitterButtonEvent::FAVORITE) {}

    const DisplayObjectPtr favoriteButton = symbol();
};

struct TwitterReplyButton : TwitterButton {
    TwitterReplyButton() : TwitterButton("ReplyButton", TwitterButtonEvent::REPLY) {}

    const DisplayObjectPtr replyButton = symbol();
};

/// From now on `holder` answers the retweet, favourite and reply buttons inside it by raising the matching
/// `UserTwitterEvent` with `shown` as it is then. `shown` must live as long as `holder`: pass a member.
void raiseTweetActions(Sprite& holder, const TweetVO& shown);

} // namespace korvessa
