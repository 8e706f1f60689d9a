/*
 * Shows one tweet as a column of time, name, text and buttons, with the logo on the time's line.
 * The calls have a fixed order: `setTweet` comes first because `createChildren` reads the avatar's
 * address from the tweet, and `updateUI` comes last because it moves the buttons and the logo that
 * `createChildren` makes.
 */
#include "app/view/components/twitter/LatestAthleteTweetComponent.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/twitter/Avatars.h"
#include "app/view/components/twitter/TweetTextField.h"
#include "app/view/components/twitter/TwitterButton.h"
#include "platform/display/Artwork.h"

namespace korvessa {
namespace {

// In dp.
constexpr double kTabletLeftInset = 120;
constexpr double kRightInset = 20;
constexpr double kTimeY = -8;
constexpr double kGap = 10;
constexpr double kRetweetX = -3;
constexpr double kFavoriteX = 49;
constexpr double kReplyX = 100;

} // namespace

LatestAthleteTweetComponent::LatestAthleteTweetComponent()
    : time_(VLTTextField::create()),
      name_(VLTTextField::create()),
      text_(std::make_shared<TweetTextField>(ScreenUtils::applicationWidth()))
{
    // No button exists yet, but the listeners sit on this block, which the buttons' events reach
    // by bubbling.
    raiseTweetActions(*this, tweet_);
}

void LatestAthleteTweetComponent::setTweet(TweetVO tweet)
{
    tweet_ = std::move(tweet);
    VLTTextField::setText(*name_, densityStyle("tweetUser").text(tweet_.userText));
    text_->setTweetText(tweet_.tweetText);
    VLTTextField::setText(*time_, densityStyle("tweetTime").text(tweet_.timeText));
}

void LatestAthleteTweetComponent::createChildren()
{
    if (ScreenUtils::isTablet()) {
        add<AthleteTwitterAvatar>()->setAvatar(tweet_.avatar);
    }
    buttons_ = add<Sprite>();
    // The scale applies to the whole row, so the positions below are given without `dp`: at
    // density 2, an x of 49 shows at 98.
    buttons_->setScale(ScreenUtils::dpiScale());
    buttons_->add<TwitterRetweetButton>()->setX(kRetweetX);
    buttons_->add<TwitterFavoriteButton>()->setX(kFavoriteX);
    buttons_->add<TwitterReplyButton>()->setX(kReplyX);
    logo_ = add<Artwork>("TwitterLogo", ScreenUtils::dpiScale());
    addChild(time_);
    addChild(name_);
    addChild(text_);
}

void LatestAthleteTweetComponent::updateUI(double width)
{
    // The inset of 120 dp clears the avatar's frame of 88 dp and leaves 32 dp between them.
    const double left = ScreenUtils::isTablet() ? dp(kTabletLeftInset) : 0;
    time_->moveTo(left, dp(kTimeY));
    name_->moveTo(left, time_->bottom() + dp(kGap));
    text_->moveTo(left, name_->bottom() + dp(kGap));
    // The width decides how the text wraps and so how tall it is. It must be set before the
    // buttons are placed under the text.
    text_->setWidth(width - left - dp(kRightInset));
    buttons_->moveTo(left, text_->bottom() + dp(kGap));

    logo_->moveTo(time_->x() + time_->width() + logo_->width() + dp(kGap), 0);
}

} // namespace korvessa
