#pragma once

#include "app/model/twitter/TweetVO.h"
#include "app/view/components/twitter/TwitterButton.h"

namespace korvessa {

class TextField;
class TweetTextField;
class TwitterAvatar;

/// What both tweet cards of the landing page have: a disc with the author, the text and the age of a tweet,
/// and buttons that raise `UserTwitterEvent`s for it.
class LandingTweetCard : public Sprite {
protected:
    /// The left edges of the disc, the texts and the row of buttons, in dp.
    LandingTweetCard(double discX, double textX, double buttonsX);

    /// Adds a symbol with its middle at `centre`, in dp.
    void addEmblem(const QString& symbol, QPointF centre);

    /// Fills the three fields from the tweet; the card then places them.
    void setTexts(int maxLines);

    TweetVO tweet_;
    std::shared_ptr<Sprite> texts_ = add<Sprite>();
    std::shared_ptr<TextField> time_;
    std::shared_ptr<TextField> user_;
    std::shared_ptr<TweetTextField> text_;
};

struct PrevTweetButton : TwitterButton {
    PrevTweetButton() : TwitterButton("PageArrow", TwitterButtonEvent::PREV_TWEET) {}
};

/// It points backwards until its holder turns it.
struct NextTweetButton : TwitterButton {
    NextTweetButton() : TwitterButton("PageArrow", TwitterButtonEvent::NEXT_TWEET) {}
};

/// The card of the day's account, with an avatar and two arrows.
class TwitterComponentLandingPage : public LandingTweetCard {
public:
    TwitterComponentLandingPage();

    /// Fades the texts out and the tweet's in, moving against its `direction`. The tweet set last wins.
    void setTweet(const TweetVO& tweet);

private:
    void slideIn(double fromX);

    std::shared_ptr<TwitterAvatar> avatar_;
    Subscription textsSliding_;
    Subscription avatarFading_;
};

/// Shows the latest tweets of the day's account one at a time; the arrows go round them.
class LandingPageTwitterComponent : public Sprite {
public:
    /// There must be at least one tweet.
    explicit LandingPageTwitterComponent(QList<TweetVO> tweetData);

private:
    void step(int by, const QString& direction);

    QList<TweetVO> tweetData_;
    qsizetype tweetIndex_ = 0;
    std::shared_ptr<TwitterComponentLandingPage> twitterView_ = add<TwitterComponentLandingPage>();
};

/// The card of one tweet from the team's hashtags.
class TwitterTeamComponentLandingPage : public LandingTweetCard {
public:
    explicit TwitterTeamComponentLandingPage(const TweetVO& tweet);
};

/// Shows the first of the hashtags' tweets, of which there must be one.
struct TwitterTeamComponentContainer : Sprite {
    explicit TwitterTeamComponentContainer(const QList<TweetVO>& tweetData)
    {
        add<TwitterTeamComponentLandingPage>(tweetData.first());
    }
};

} // namespace korvessa
