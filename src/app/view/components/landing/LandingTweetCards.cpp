#include "app/view/components/landing/LandingTweetCards.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/util/ShortenTextUtil.h"
#include "app/view/components/landing/LandingTiles.h"
#include "app/view/components/twitter/Avatars.h"
#include "app/view/components/twitter/TweetTextField.h"
#include "platform/display/Artwork.h"
#include "platform/motion/Tween.h"

namespace korvessa {
namespace {

// Lengths are dp.
constexpr double kTextWidth = 230;
constexpr double kButtonsY = 230;
constexpr double kFavoriteOffset = 51;
constexpr double kReplyOffset = 103;
constexpr int kLongestName = 15;

namespace athlete {
constexpr double kDiscX = 52;
constexpr double kTextX = 84;
constexpr double kButtonsX = 126;
constexpr double kUserY = 87;
constexpr double kGap = 10;
constexpr int kLines = 6;
constexpr QPointF kLogoCentre(193, 23);
constexpr QPointF kPrevArrow(200, 41);
constexpr QPointF kNextArrow(276, 77.5);
constexpr QPointF kTabletAvatar(10, 90);
constexpr QPointF kPhoneAvatar(10, -10);

constexpr double kSlideLeftX = 72;
constexpr double kSlideRightX = 92;
constexpr double kAvatarOutScale = 0.95;
constexpr double kAvatarInScale = 0.9;
constexpr Duration kSlideOut = 200ms;
constexpr Duration kSlideIn = 300ms;
} // namespace athlete

namespace hashtag {
constexpr double kTextX = 32;
constexpr double kButtonsX = 75;
constexpr double kUserY = 79;
constexpr double kGap = 5;
constexpr int kLines = 5;
constexpr QPointF kHeaderCentre(140, 34);
} // namespace hashtag

template <class Button>
std::shared_ptr<Button> addButton(Sprite& card, QPointF position)
{
    auto button = card.add<Button>();
    button->setScale(ScreenUtils::dpiScale());
    button->moveTo(position * ScreenUtils::dpiScale());
    return button;
}

} // namespace

LandingTweetCard::LandingTweetCard(double discX, double textX, double buttonsX)
    : time_(VLTTextField::create()),
      user_(VLTTextField::create()),
      text_(std::make_shared<TweetTextField>(dp(kTextWidth)))
{
    const auto disc = std::make_shared<Artwork>("Background", ScreenUtils::dpiScale());
    disc->setX(dp(discX));
    disc->setShadow(landingTileShadow());
    // Its corners would take the touches of the tiles next to it.
    disc->setTouchEnabled(false);
    addChildAt(disc, 0);

    texts_->setX(dp(textX));
    texts_->addChild(time_);
    texts_->addChild(user_);
    texts_->addChild(text_);

    addButton<TwitterRetweetButton>(*this, {buttonsX, kButtonsY});
    addButton<TwitterFavoriteButton>(*this, {buttonsX + kFavoriteOffset, kButtonsY});
    addButton<TwitterReplyButton>(*this, {buttonsX + kReplyOffset, kButtonsY});
    raiseTweetActions(*this, tweet_);
}

void LandingTweetCard::addEmblem(const QString& symbol, QPointF centre)
{
    const auto emblem = add<Artwork>(symbol, ScreenUtils::dpiScale());
    emblem->moveTo((centre - emblem->bounds().center()) * ScreenUtils::dpiScale());
}

void LandingTweetCard::setTexts(int maxLines)
{
    const QString name = ShortenTextUtil::cutText(tweet_.userText, kLongestName);
    VLTTextField::setText(*user_, densityStyle("tweetUser").text(name));
    VLTTextField::setText(*time_, densityStyle("tweetTime").text(tweet_.timeText));
    text_->setTweetText(tweet_.tweetText, maxLines);
}

TwitterComponentLandingPage::TwitterComponentLandingPage()
    : LandingTweetCard(athlete::kDiscX, athlete::kTextX, athlete::kButtonsX), avatar_(add<TwitterAvatar>())
{
    using namespace athlete;
    constexpr double kHalfTurn = 180;
    addButton<PrevTweetButton>(*this, kPrevArrow);
    addButton<NextTweetButton>(*this, kNextArrow)->setRotation(kHalfTurn);
    addEmblem("TwitterLogo", kLogoCentre);
    avatar_->moveTo((ScreenUtils::isTablet() ? kTabletAvatar : kPhoneAvatar) * ScreenUtils::dpiScale());
    user_->setY(dp(kUserY));
}

void TwitterComponentLandingPage::setTweet(const TweetVO& tweet)
{
    using namespace athlete;
    tweet_ = tweet;
    const bool isNext = tweet.direction == "next";
    const Tint white{Qt::white};
    avatarFading_ = tween(*avatar_, kSlideOut, {.scale = kAvatarOutScale, .tint = white});
    textsSliding_ =
        tween(*texts_, kSlideOut,
              {.x = dp(isNext ? kSlideLeftX : kSlideRightX), .tint = white, .onComplete = [this, isNext] {
                   slideIn(dp(isNext ? kSlideRightX : kSlideLeftX));
               }});
}

void TwitterComponentLandingPage::slideIn(double fromX)
{
    using namespace athlete;
    setTexts(kLines);
    avatar_->setAvatar(tweet_.avatar);
    text_->setY(user_->bottom() + dp(kGap));
    time_->setY(user_->y() - time_->height() - dp(kGap));

    const Tint none{Qt::white, 0};
    texts_->setX(fromX);
    avatar_->setScale(kAvatarInScale);
    textsSliding_ = tween(*texts_, kSlideIn, {.x = dp(kTextX), .tint = none});
    avatarFading_ = tween(*avatar_, kSlideIn, {.scale = 1, .tint = none});
}

LandingPageTwitterComponent::LandingPageTwitterComponent(QList<TweetVO> tweetData)
    : tweetData_(std::move(tweetData))
{
    listen(*this, TwitterButtonEvent::NEXT_TWEET, [this] { step(+1, "next"); });
    listen(*this, TwitterButtonEvent::PREV_TWEET, [this] { step(-1, "prev"); });
    twitterView_->setTweet(tweetData_.first());
}

void LandingPageTwitterComponent::step(int by, const QString& direction)
{
    tweetIndex_ = (tweetIndex_ + by + tweetData_.size()) % tweetData_.size();
    tweetData_[tweetIndex_].direction = direction;
    twitterView_->setTweet(tweetData_[tweetIndex_]);
}

TwitterTeamComponentLandingPage::TwitterTeamComponentLandingPage(const TweetVO& tweet)
    : LandingTweetCard(0, hashtag::kTextX, hashtag::kButtonsX)
{
    using namespace hashtag;
    addEmblem("Sternwick", kHeaderCentre);
    tweet_ = tweet;
    setTexts(kLines);
    user_->setY(dp(kUserY));
    text_->setY(user_->bottom() + dp(kGap));
    time_->setY(text_->bottom() + dp(kGap));
}

} // namespace korvessa
