/*
 * Shows one tweet or post as an avatar, a name, a time and a text. Both kinds are first brought
 * into the same Entry, so building and placing do not depend on the kind. The constructor sets the
 * texts, and resizeTo places them, so a row needs a width before it is laid out.
 */
#include "app/view/components/chatter/SocialChatterListItem.h"

#include "app/fonts/VLTTextField.h"
#include "app/util/Layout.h"
#include "app/util/ScreenUtils.h"
#include "app/util/StringUtils.h"
#include "app/view/components/twitter/Avatars.h"
#include "platform/text/Markup.h"

namespace korvessa {
namespace {

constexpr int kLongestName = 25;
constexpr int kLongestText = 140;

// In dp.
constexpr double kLeastHeight = 130;
constexpr double kAvatarY = 3;
constexpr double kAvatarSide = 24;
constexpr double kTextX = 35;
constexpr double kTextY = 25;
constexpr double kTextMargins = 50;
constexpr double kTimeY = 7;
constexpr double kRightMargin = 6;
constexpr double kNameGap = 6;

struct Entry {
    QString avatar;
    QString name;
    QString time;
    QString text;
};

Entry entryFor(const TweetVO& tweet)
{
    // Entities are decoded before the constructor cuts the text to length, so none is counted by
    // its letters or cut in two.
    return {tweet.avatar, tweet.userText, tweet.timeText, decodeEntities(tweet.tweetText)};
}

Entry entryFor(const StatusVO& post)
{
    return {post.avatar, StringUtils::truncate(post.userText, kLongestName), post.timeText, post.statusText};
}

} // namespace

SocialChatterListItem::SocialChatterListItem(SocialItem item) : data_(std::move(item))
{
    if (const auto* post = std::get_if<StatusVO>(&data_)) {
        postVO_ = *post;
    } else {
        tweetVO_ = std::get<TweetVO>(data_);
    }
    const Entry entry = std::visit([](const auto& shown) { return entryFor(shown); }, data_);
    name_ = VLTTextField::create(densityStyle("socialPostUsername").text(entry.name));
    time_ = VLTTextField::create(densityStyle("socialPostTime").text(entry.time));
    text_ = VLTTextField::create(
        densityStyle("socialPostText").text(StringUtils::truncate(entry.text, kLongestText)),
        {.multiline = true, .wordWrap = true});

    avatar_ = add<SquareAvatar>(entry.avatar);
    avatar_->setY(dp(kAvatarY));
    addChild(name_);
    addChild(time_);
    addChild(text_);
    setTouchChildren(false);
    setCacheAsBitmap(true);
}

void SocialChatterListItem::resizeTo(int width, double)
{
    const double right = width - dp(kRightMargin);
    avatar_->resizeTo(static_cast<unsigned>(wholeDp(kAvatarSide)));
    time_->moveTo(right - time_->width(), dp(kTimeY));
    // A name that would reach the time is set smaller, to end before it.
    name_->moveTo(dp(kTextX), 0);
    // Back to full size first, so that the scale of an earlier, narrower layout does not stay.
    // With a width of 300 and a time 40 wide, the time starts at 254 and the name may run from 35
    // to 248, when a dp is a pixel.
    name_->setScale(1);
    shrinkToWidth(*name_, time_->x() - dp(kNameGap) - name_->x());
    text_->moveTo(dp(kTextX), dp(kTextY));
    text_->setWidth(width - dp(kTextMargins));

    clearGraphics();
    // The unseen area keeps a row with a short text at least 130 dp high, and the list stacks its
    // rows by their heights.
    fillRect({0, 0, right, dp(kLeastHeight)}, Qt::transparent);
}

} // namespace korvessa
