#pragma once

#include "app/model/twitter/TweetVO.h"
#include "app/view/components/twitter/TwitterButton.h"

namespace korvessa {

class Bitmap;
class TextField;
class TweetTextField;
class TwitterAvatar;

/// What both tweet cards of the landing page have: the author, the text and the age of a tweet, and buttons
/// that raise `UserTwitterEvent`s for the tweet shown. A tapped link asks for the web view.
class LandingTweetCard : public Sprite {
public:
    const TweetVO& tweet() const { return tweet_; }

protected:
    LandingTweetCard();

    /// Adds the retweet, favourite and reply buttons in a row from `left`, in dp.
    void addButtons(double left);
    /// Adds a symbol with its middle at `centre`, in dp.
    static void addEmblem(Sprite& parent, const QString& symbol, QPointF centre);

    /// Fills the three fields from the tweet, its text cut to `maxLines`; the card then places them.
    void setTexts(int maxLines);

    TweetVO tweet_;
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

    /// Fades the texts out and the tweet's in, moving against its `direction`, and loads its avatar. The
    /// tweet set last wins.
    void setTweet(const TweetVO& tweet);

private:
    void slideIn(double fromX);

    std::shared_ptr<Sprite> texts_;
    std::shared_ptr<TwitterAvatar> avatar_;
    Subscription textsSliding_;
    Subscription avatarFading_;
};

/// Shows the latest tweets of the day's account one at a time; the arrows go round them.
class LandingPageTwitterComponent : public Sprite {
public:
    LandingPageTwitterComponent();

    const QList<TweetVO>& tweetData() const { return tweetData_; }
    void setTweetData(QList<TweetVO> tweetData) { tweetData_ = std::move(tweetData); }

    /// Shows the first tweet and puts the card on. Call it once, with at least one tweet in `tweetData`.
    void createLandingPageTwitterComponent();

    /// The index of the tweet shown, from 0 to `totalTweets`.
    int tweetIndex() const { return tweetIndex_; }
    /// The last index.
    int totalTweets() const { return totalTweets_; }
    TwitterComponentLandingPage& twitterView() const { return *twitterView_; }

private:
    void showTweet();

    QList<TweetVO> tweetData_;
    int tweetIndex_ = 0;
    int totalTweets_ = 0;
    std::shared_ptr<TwitterComponentLandingPage> twitterView_ =
        std::make_shared<TwitterComponentLandingPage>();
};

/// The card of one tweet from the team's hashtags. Its background, header, name and time are one picture;
/// the tweet text and the buttons stay live.
class TwitterTeamComponentLandingPage : public LandingTweetCard {
public:
    TwitterTeamComponentLandingPage();

    /// Shows the tweet, at once.
    void setTweet(const TweetVO& tweet);

private:
    /// Never shown: what the picture is drawn from.
    std::shared_ptr<Sprite> content_ = std::make_shared<Sprite>();
    std::shared_ptr<Bitmap> snapshot_;
};

/// Shows the first tweet of the hashtags' list.
class TwitterTeamComponentContainer : public Sprite {
public:
    TwitterTeamComponentContainer();

    const QList<TweetVO>& tweetData() const { return tweetData_; }
    void setTweetData(QList<TweetVO> tweetData) { tweetData_ = std::move(tweetData); }

    /// Shows the tweet at index 1, or at 0 when that is the only one, and puts the card on. Call it once,
    /// with at least one tweet in `tweetData`.
    void createLandingPageTwitterComponent();

    TwitterTeamComponentLandingPage& twitterView() const { return *twitterView_; }

private:
    QList<TweetVO> tweetData_;
    std::shared_ptr<TwitterTeamComponentLandingPage> twitterView_ =
        std::make_shared<TwitterTeamComponentLandingPage>();
};

} // namespace korvessa
