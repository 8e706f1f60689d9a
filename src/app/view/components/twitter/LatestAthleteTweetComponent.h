#pragma once

#include "app/model/twitter/TweetVO.h"
#include "platform/display/Sprite.h"

namespace korvessa {

class TextField;
class TweetTextField;

/// An athlete's latest tweet, whole, with its three buttons and, on a tablet, the author's picture. It has no
/// background, and its first line reaches a little above its origin.
///
/// It raises `RETWEET`, `FAVORITE` and `REPLY` of `UserTwitterEvent`, and `WebViewEvent::LOAD_WEB_VIEW` for a
/// link. None of them bubbles.
class LatestAthleteTweetComponent : public Sprite {
public:
    explicit LatestAthleteTweetComponent(TweetVO tweet);

    /// Lays the block out for a width in pixels, which gives it its height.
    void updateUI(double width);

private:
    void createChildren();

    TweetVO tweet_;
    std::shared_ptr<TextField> time_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TweetTextField> text_;
    DisplayObjectPtr logo_;
    std::shared_ptr<Sprite> buttons_ = add<Sprite>();
};

} // namespace korvessa
