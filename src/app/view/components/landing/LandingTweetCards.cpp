/*
 * Builds the landing page's two tweet cards and the holders that feed them. A holder hands a tweet
 * to its card's `setTweet`, which copies it into `tweet_`, fills the shared text fields through
 * `setTexts` and only then places them, because one field's position depends on the height of
 * another. The athlete card swaps its texts between two tweens; the hashtag card does it at once
 * and draws its still parts into a bitmap. The athlete holder also turns the arrow events into an
 * index in its list.
 */
#include "app/view/components/landing/LandingTweetCards.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/util/ShortenTextUtil.h"
#include "app/view/components/landing/LandingTiles.h"
#include "app/view/components/twitter/Avatars.h"
#include "app/view/components/twitter/TweetTextField.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"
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
constexpr QPointF kTimeStart(0, 62); ///< in the row of texts, until the first tweet is laid out
constexpr QPointF kTextStart(0, 118);

// The texts rest at 84. For "next" they leave towards 72 and come in from 92; for any other
// direction they leave towards 92 and come in from 72.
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
constexpr double kTextY = 108;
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

/// The card's round background. Its corners would take the touches of the tiles next to it.
std::shared_ptr<Artwork> makeBackground()
{
    auto background = std::make_shared<Artwork>("Background", ScreenUtils::dpiScale());
    background->setTouchEnabled(false);
    return background;
}

} // namespace

LandingTweetCard::LandingTweetCard()
    : time_(VLTTextField::create()),
      user_(VLTTextField::create()),
      text_(std::make_shared<TweetTextField>(dp(kTextWidth)))
{
    raiseTweetActions(*this, tweet_);
}

// With `left` at 126 the buttons stand at 126, 177 and 229 dp.
void LandingTweetCard::addButtons(double left)
{
    addButton<TwitterRetweetButton>(*this, {left, kButtonsY});
    addButton<TwitterFavoriteButton>(*this, {left + kFavoriteOffset, kButtonsY});
    addButton<TwitterReplyButton>(*this, {left + kReplyOffset, kButtonsY});
}

void LandingTweetCard::addEmblem(Sprite& parent, const QString& symbol, QPointF centre)
{
    const auto emblem = parent.add<Artwork>(symbol, ScreenUtils::dpiScale());
    // An artwork's origin need not be its corner, so the middle of its bounds is subtracted before
    // scaling. Bounds from (0, 0) to (40, 20) and a centre of (193, 23) put the origin at (173,
    // 13) dp.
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
{
    using namespace athlete;
    constexpr double kHalfTurn = 180;
    const auto background = makeBackground();
    background->setX(dp(kDiscX));
    background->setShadow(landingTileShadow());
    addChild(background);
    addButton<PrevTweetButton>(*this, kPrevArrow);
    addButton<NextTweetButton>(*this, kNextArrow)->setRotation(kHalfTurn);
    addButtons(kButtonsX);
    avatar_ = add<TwitterAvatar>();
    avatar_->moveTo((ScreenUtils::isTablet() ? kTabletAvatar : kPhoneAvatar) * ScreenUtils::dpiScale());
    addEmblem(*this, "TwitterLogo", kLogoCentre);

    // The three texts slide together.
    texts_ = add<Sprite>();
    texts_->setX(dp(kTextX));
    texts_->addChild(time_);
    texts_->addChild(user_);
    texts_->addChild(text_);
    time_->moveTo(kTimeStart * ScreenUtils::dpiScale());
    user_->setY(dp(kUserY));
    text_->moveTo(kTextStart * ScreenUtils::dpiScale());
}

void TwitterComponentLandingPage::setTweet(const TweetVO& tweet)
{
    using namespace athlete;
    // The new tweet is stored at once, but the fields keep the old texts until the slide out ends.
    // `slideIn` reads `tweet_` only then, so it shows whichever tweet was stored last.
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

// Runs when the texts have slid out, so the swap of contents falls between the two movements. The
// name stays at its fixed height; the tweet hangs below it and the time stands above it, which is
// why `setTexts` must come first.
void TwitterComponentLandingPage::slideIn(double fromX)
{
    using namespace athlete;
    setTexts(kLines);
    avatar_->setAvatar(tweet_.avatar);
    text_->setY(user_->bottom() + dp(kGap));
    time_->setY(user_->y() - time_->height() - dp(kGap));

    // White at strength 0, so that the tint fades away without passing through another colour.
    const Tint none{Qt::white, 0};
    // The start values have to be set before the tweens are made, which name only where the
    // movement ends.
    texts_->setX(fromX);
    avatar_->setScale(kAvatarInScale);
    textsSliding_ = tween(*texts_, kSlideIn, {.x = dp(kTextX), .tint = none});
    avatarFading_ = tween(*avatar_, kSlideIn, {.scale = 1, .tint = none});
}

LandingPageTwitterComponent::LandingPageTwitterComponent()
{
    listen(*this, TwitterButtonEvent::NEXT_TWEET, [this] {
        // `totalTweets_` is the last index, not a count. With five tweets it is 4, so next goes
        // from 4 to 0 and previous from 0 to 4.
        tweetIndex_ = tweetIndex_ < totalTweets_ ? tweetIndex_ + 1 : 0;
        // The direction travels inside the tweet, so it must be written before `showTweet` passes
        // the tweet on.
        tweetData_[tweetIndex_].direction = "next";
        showTweet();
    });
    listen(*this, TwitterButtonEvent::PREV_TWEET, [this] {
        tweetIndex_ = tweetIndex_ > 0 ? tweetIndex_ - 1 : totalTweets_;
        tweetData_[tweetIndex_].direction = "prev";
        showTweet();
    });
}

void LandingPageTwitterComponent::createLandingPageTwitterComponent()
{
    // The last index is taken here and not in `setTweetData`, so the list has to be set before
    // this call.
    totalTweets_ = static_cast<int>(tweetData_.size()) - 1;
    showTweet();
    addChild(twitterView_);
}

void LandingPageTwitterComponent::showTweet()
{
    if (tweetIndex_ >= 0 && tweetIndex_ < tweetData_.size()) {
        twitterView_->setTweet(tweetData_[tweetIndex_]);
    }
}

TwitterTeamComponentLandingPage::TwitterTeamComponentLandingPage() : snapshot_(add<Bitmap>())
{
    using namespace hashtag;
    content_->addChild(makeBackground());
    addEmblem(*content_, "Sternwick", kHeaderCentre);
    content_->addChild(time_);
    content_->addChild(user_);
    time_->setX(dp(kTextX));
    user_->moveTo(QPointF(kTextX, kUserY) * ScreenUtils::dpiScale());

    snapshot_->setShadow(landingTileShadow());
    snapshot_->setTouchEnabled(false);
    addButtons(kButtonsX);
    // Added to the card itself and not to `content_`, which keeps the text out of the picture.
    addChild(text_);
    text_->moveTo(QPointF(kTextX, kTextY) * ScreenUtils::dpiScale());
}

void TwitterTeamComponentLandingPage::setTweet(const TweetVO& tweet)
{
    using namespace hashtag;
    tweet_ = tweet;
    setTexts(kLines);
    // The text lies on the card and the name in `content_`, yet their positions can be mixed,
    // since the picture of `content_` sits at the card's origin.
    text_->setY(user_->bottom() + dp(kGap));
    // The time goes below the tweet, so it moves with the number of lines. The picture has to be
    // drawn after this, as it holds the time where it stands at that moment.
    time_->setY(text_->bottom() + dp(kGap));
    // Whatever lies left of or above the card's origin is left out of the picture.
    snapshot_->setImage(drawToBitmap(*content_, {content_->width(), content_->height()}));
}

TwitterTeamComponentContainer::TwitterTeamComponentContainer() = default;

void TwitterTeamComponentContainer::createLandingPageTwitterComponent()
{
    // Without a tweet the card is still put on, but its picture has not been drawn, so only the
    // buttons show.
    if (!tweetData_.isEmpty()) {
        twitterView_->setTweet(tweetData_.first());
    }
    addChild(twitterView_);
}

} // namespace korvessa
