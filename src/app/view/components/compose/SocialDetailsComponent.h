#pragma once

#include "app/model/SocialItem.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;
class TweetTextField;
class TwitterAvatar;

/// The network whose item the compose page answers.
enum class SocialKind { Twitter, Facebook };

/// The round card of the compose page, which shows what is being answered. For a tweet it raises `RETWEET`
/// and `FAVORITE` of `UserTwitterEvent`, and `WebViewEvent::LOAD_WEB_VIEW` for a link; none of them bubbles.
class SocialDetailsComponent : public Sprite {
public:
    /// Builds the card of the network, without an item: its background, its logo, its picture and, for
    /// Twitter, the retweet and favourite buttons.
    explicit SocialDetailsComponent(SocialKind kind = SocialKind::Twitter);

    /// Each starts the picture's load and sets the texts.
    void setTweet(const TweetVO& tweet);
    void setStatus(const StatusVO& post);

    /// The card's size as it was built, before its texts were set: a long text does not move the card.
    double nativeWidth() const { return nativeSize_.width(); }
    double nativeHeight() const { return nativeSize_.height(); }

    /// The card keeps its look on a turn.
    void onStageResize() {}

private:
    /// Shows the author's picture, name and time, and `text` below them.
    void showItem(const QString& avatar, const QString& name, const QString& time,
                  const std::shared_ptr<TextField>& text);

    TweetVO tweet_;
    QSizeF nativeSize_;
    std::shared_ptr<TwitterAvatar> avatar_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TextField> time_;
    std::shared_ptr<TextField> text_;
};

} // namespace korvessa
