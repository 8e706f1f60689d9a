#include "app/view/components/compose/SocialDetailsComponent.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Layout.h"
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
constexpr double kNameRoom = 188;
constexpr double kTextX = 30;
constexpr double kTextWidth = 230;
constexpr double kGap = 10;
constexpr QPointF kButtonsPlace(101, 222);
constexpr double kButtonPitch = 48;

} // namespace

SocialDetailsComponent::SocialDetailsComponent(SocialItem item) : item_(std::move(item))
{
    add<Artwork>("Background", ScreenUtils::dpiScale());
    nativeSize_ = {width(), height()};
    std::visit([this](const auto& shown) { show(shown); }, item_);
}

void SocialDetailsComponent::show(const TweetVO& tweet)
{
    const auto text = std::make_shared<TweetTextField>(dp(kTextWidth));
    text->setTweetText(tweet.tweetText, kMostLines);
    place(std::make_shared<Artwork>("TwitterLogo"), tweet.avatar, tweet.userText, tweet.timeText, text);

    const auto buttons = add<Sprite>();
    buttons->setScale(ScreenUtils::dpiScale());
    buttons->moveTo(kButtonsPlace * ScreenUtils::dpiScale());
    buttons->add<TwitterRetweetButton>();
    buttons->add<TwitterFavoriteButton>()->setX(kButtonPitch);
    raiseTweetActions(*this, tweet);
}

void SocialDetailsComponent::show(const StatusVO& post)
{
    const auto text =
        ShortenTextUtil::createFitted(densityStyle("tweetText"), post.statusText, dp(kTextWidth), kMostLines);
    place(Artwork::child("FacebookLogo", "glyph"), post.avatar, post.userText, post.timeText, text);
}

void SocialDetailsComponent::place(const DisplayObjectPtr& logo, const QString& avatar, const QString& name,
                                   const QString& time, const std::shared_ptr<TextField>& text)
{
    const double scale = ScreenUtils::dpiScale();
    logo->setScale(scale);
    logo->moveTo(kLogoPlace * scale);
    addChild(logo);

    const auto picture = add<TwitterAvatar>();
    picture->setAvatar(avatar);
    picture->moveTo(kAvatarPlace * scale);

    const auto nameField = VLTTextField::addTo(
        *this, densityStyle("tweetUser").text(ShortenTextUtil::cutText(name, kLongestName)));
    nameField->moveTo(kNamePlace * scale);
    shrinkToWidth(*nameField, dp(kNameRoom));

    const auto timeField = VLTTextField::addTo(*this, densityStyle("tweetTime").text(time));
    timeField->moveTo(nameField->x(), nameField->y() - dp(kGap) - timeField->height());

    text->moveTo(dp(kTextX), nameField->bottom() + dp(kGap));
    addChild(text);
}

} // namespace korvessa
