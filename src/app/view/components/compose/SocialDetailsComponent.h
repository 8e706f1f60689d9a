#pragma once

#include "app/model/SocialItem.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;

/// The round card of the compose page, which shows what is being answered. For a tweet it raises `RETWEET`
/// and `FAVORITE` of `UserTwitterEvent`, and `WebViewEvent::LOAD_WEB_VIEW` for a link; none of them bubbles.
class SocialDetailsComponent : public Sprite {
public:
    explicit SocialDetailsComponent(SocialItem item);

    /// The card's size as it was built, before its texts were set: a long text does not move the card.
    double nativeWidth() const { return nativeSize_.width(); }
    double nativeHeight() const { return nativeSize_.height(); }

private:
    void show(const TweetVO& tweet);
    void show(const StatusVO& post);
    void place(const DisplayObjectPtr& logo, const QString& avatar, const QString& name, const QString& time,
               const std::shared_ptr<TextField>& text);

    SocialItem item_;
    QSizeF nativeSize_;
};

} // namespace korvessa
