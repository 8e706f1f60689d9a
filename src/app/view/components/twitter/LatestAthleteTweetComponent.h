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
    /// An empty block: set the tweet, then `createChildren`.
    LatestAthleteTweetComponent();

    const TweetVO& tweet() const { return tweet_; }
    /// Fills the time, the name and the text.
    void setTweet(TweetVO tweet);

    /// Builds the block for the tweet set before: the picture's load, the buttons, the logo and the texts.
    void createChildren();

    /// The block draws no background, whatever this says.
    bool useBackground() const { return useBackground_; }
    void setUseBackground(bool useBackground) { useBackground_ = useBackground; }

    /// Lays the block out for a width in pixels, which gives it its height.
    void updateUI(double width);

private:
    TweetVO tweet_;
    bool useBackground_ = true;
    std::shared_ptr<TextField> time_;
    std::shared_ptr<TextField> name_;
    std::shared_ptr<TweetTextField> text_;
    DisplayObjectPtr logo_;
    std::shared_ptr<Sprite> buttons_;
};

} // namespace korvessa
