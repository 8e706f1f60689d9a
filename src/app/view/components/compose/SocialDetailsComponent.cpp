/*
 * Builds the card for one network and then fills it with a tweet or a post. The constructor lays
 * down the fixed art, measures the card and adds empty name and time fields. setTweet and
 * setStatus each make a text field cut to the same width and number of lines, and hand it to
 * showItem, which places the texts around the name, the one field with a fixed place.
 */
#include "app/view/components/compose/SocialDetailsComponent.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/util/ShortenTextUtil.h"
#include "app/view/components/twitter/Avatars.h"
#include "app/view/components/twitter/TweetTextField.h"
#include "app/view/components/twitter/TwitterButton.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

constexpr int kLongestName = 15;
constexpr int kMostLines = 6;

// In dp.
constexpr QPointF kLogoPlace(131, 22);
constexpr QPointF kAvatarPlace(6, 46);
constexpr QPointF kNamePlace(84, 87);
constexpr double kTextX = 30;
constexpr double kTextWidth = 230;
constexpr double kGap = 10;
constexpr QPointF kButtonsPlace(101, 222);
constexpr double kButtonPitch = 48;

} // namespace

SocialDetailsComponent::SocialDetailsComponent(SocialKind kind)
{
    const double scale = ScreenUtils::dpiScale();
    add<Artwork>("Background", scale);
    if (kind == SocialKind::Twitter) {
        // The sprite carries the scale, so its buttons are placed in plain dp: the second stands
        // at 48, which a scale of 2 turns into 96 pixels.
        const auto buttons = add<Sprite>();
        buttons->setScale(scale);
        buttons->moveTo(kButtonsPlace * scale);
        buttons->add<TwitterRetweetButton>();
        buttons->add<TwitterFavoriteButton>()->setX(kButtonPitch);
        raiseTweetActions(*this, tweet_);
    }
    avatar_ = add<TwitterAvatar>();
    avatar_->moveTo(kAvatarPlace * scale);
    const DisplayObjectPtr logo = kind == SocialKind::Twitter ? std::make_shared<Artwork>("TwitterLogo")
                                                              : Artwork::child("FacebookLogo", "glyph");
    logo->setScale(scale);
    logo->moveTo(kLogoPlace * scale);
    addChild(logo);
    // Measured after the art and before the text fields are added, so that the texts have no part
    // in the size.
    nativeSize_ = {width(), height()};

    name_ = VLTTextField::addTo(*this);
    name_->moveTo(kNamePlace * scale);
    time_ = VLTTextField::addTo(*this);
}

void SocialDetailsComponent::setTweet(const TweetVO& tweet)
{
    tweet_ = tweet;
    const auto text = std::make_shared<TweetTextField>(dp(kTextWidth));
    text->setTweetText(tweet.tweetText, kMostLines);
    showItem(tweet.avatar, tweet.userText, tweet.timeText, text);
}

void SocialDetailsComponent::setStatus(const StatusVO& post)
{
    showItem(post.avatar, post.userText, post.timeText,
             ShortenTextUtil::createFitted(densityStyle("tweetText"), post.statusText, dp(kTextWidth),
                                           kMostLines));
}

void SocialDetailsComponent::showItem(const QString& avatar, const QString& name, const QString& time,
                                      const std::shared_ptr<TextField>& text)
{
    avatar_->setAvatar(avatar);
    // The name is cut, never shrunk: 15 characters and "..." fit the card at its own size.
    VLTTextField::setText(*name_,
                          densityStyle("tweetUser").text(ShortenTextUtil::cutText(name, kLongestName)));
    VLTTextField::setText(*time_, densityStyle("tweetTime").text(time));
    // The time stands above the name and is placed from its own height, so its text must be set
    // first. At a scale of 1 a time 14 high goes to 87 - 10 - 14 = 63.
    time_->moveTo(name_->x(), name_->y() - dp(kGap) - time_->height());

    // A second item replaces the first: without this the old text would stay on the card under the
    // new one.
    if (text_) {
        text_->removeFromParent();
    }
    text_ = text;
    // The name's bottom is read here, so the name must have its text by now.
    text_->moveTo(dp(kTextX), name_->bottom() + dp(kGap));
    addChild(text_);
}

} // namespace korvessa
