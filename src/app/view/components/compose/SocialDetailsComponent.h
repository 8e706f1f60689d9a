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

private:
    void show(const TweetVO& tweet);
    void show(const StatusVO& post);
    void place(const DisplayObjectPtr& logo, const QString& avatar, const QString& name, const QString& time,
               const std::shared_ptr<TextField>& text);

    SocialItem item_;
};

} // namespace korvessa
