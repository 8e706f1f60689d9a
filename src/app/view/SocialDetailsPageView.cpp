/*
 * Shows a tweet or a wall post as a card with a comment box below it, and dispatches what the user
 * types as a reply, a comment or a cheer. `build` picks the item from the page data and makes the
 * lasting parts; `willEnter` adds the card, the box and a native field that is new for each
 * showing. `layOut` centres card and box and places the rest from the box's corner. `willLeave`
 * keeps the draft, `onTransitionOutComplete` removes the field, and the next `willEnter` puts the
 * draft into a new one.
 */
#include "app/view/SocialDetailsPageView.h"

#include "app/controller/events/AlertEvent.h"
#include "app/controller/events/UserFacebookEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/model/PageKeys.h"
#include "app/util/NativeText.h"
#include "app/util/ScreenUtils.h"
#include "app/view/components/BackButton.h"
#include "app/view/components/compose/SocialCommentComponent.h"
#include "app/view/components/compose/SocialDetailsComponent.h"
#include "platform/controls/Tap.h"
#include "platform/display/Artwork.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Drawing.h"

namespace korvessa {
namespace {

/// In 16-bit units of text.
constexpr int kLongestTweet = 140;
constexpr int kFieldLines = 3;
constexpr double kPressedAlpha = 0.6;
constexpr double kCounterAlpha = 0.5;

// In dp.
/// A card any higher would run into the back button on a short phone.
constexpr double kHighestCardY = 27;
constexpr double kFieldFontSize = 15;
constexpr double kPhoneFieldWidth = 197;

// In dp, from the comment box's corner.
constexpr QPointF kFieldPlace(73, 72);
// Works out at (68, 143): 5 to the left of the field and 71 below its top.
constexpr QPointF kCounterPlace = kFieldPlace + QPointF(-5, 71);
constexpr QPointF kPhoneSendPlace(216.5, 151.5);

} // namespace

void SocialDetailsPageView::build()
{
    const auto* tweet = data().at<TweetVO>(0);
    item_ = tweet ? SocialItem(*tweet) : SocialItem(data().item<StatusVO>(0));

    background_ = add<Bitmap>();
    backButton_ = add<BackButton>();
    listen(*backButton_, PointerEvent::PRESS, [this] { leave(); });

    sendButton_ = add<Sprite>();
    sendButton_->add<Artwork>("SendButton", ScreenUtils::dpiScale());
    own(onTap(*sendButton_, [this] { send(); }, {.pressedAlpha = kPressedAlpha}));

    counter_ = VLTTextField::addTo(*this);
    counter_->setAlpha(kCounterAlpha);
    // Only tweets have a limit to count down from; the hidden counter is still updated on a wall
    // post.
    counter_->setVisible(isTwitter());
}

void SocialDetailsPageView::willEnter()
{
    // The card and the box lie above the background and below the back button.
    constexpr int kCardLayer = 1;
    const std::optional<QImage> usersImage = data().find(PageKeys::USERS_IMAGE)
                                                 ? std::optional(data().value(PageKeys::USERS_IMAGE))
                                                 : std::nullopt;
    if (const auto* tweet = std::get_if<TweetVO>(&item_)) {
        // A tweet's card and box come back as they were, with the picture of the first showing.
        if (!card_) {
            card_ = std::make_shared<SocialDetailsComponent>(SocialKind::Twitter);
            commentBox_ = std::make_shared<SocialCommentComponent>(SocialKind::Twitter, usersImage);
            addChildAt(card_, kCardLayer);
            // The box goes one layer above the card, as the two overlap by `kOverlap`.
            addChildAt(commentBox_, kCardLayer + 1);
        }
        // Set on each entry, so a name assigned from outside lasts only until the page next comes
        // in.
        setReplyUsername(tweet->userText);
        card_->setTweet(*tweet);
    } else {
        const auto& post = std::get<StatusVO>(item_);
        // On a wall post the old pair is taken off first, or each return would stack another pair
        // on the page.
        for (const DisplayObjectPtr& old : {DisplayObjectPtr(card_), DisplayObjectPtr(commentBox_)}) {
            if (old) {
                old->removeFromParent();
            }
        }
        card_ = std::make_shared<SocialDetailsComponent>(SocialKind::Facebook);
        commentBox_ =
            std::make_shared<SocialCommentComponent>(SocialKind::Facebook, usersImage, post.isCheer);
        addChildAt(card_, kCardLayer);
        addChildAt(commentBox_, kCardLayer + 1);
        card_->setStatus(post);
    }

    const QString prefix = replyUsername();
    // The caret goes right behind the prefix, even when a longer draft is restored: at 4 for
    // "@ann", and at 0 when the prefix is empty.
    const int caret = static_cast<int>(prefix.size());
    field_ = add<NativeText>(kFieldLines);
    field_->setAutoCorrect(true);
    field_->setReturnKeyLabel(ReturnKeyLabel::Done);
    field_->setFontFamily("Arial");
    field_->setFontSize(qRound(dp(kFieldFontSize)));
    field_->setWidth(dp(kPhoneFieldWidth + SocialCommentComponent::extraWidth()));
    // An empty draft counts as no draft, so a field that the user has cleared comes back with the
    // prefix.
    field_->setText(keptText_.isEmpty() ? prefix : keptText_);
    field_->selectRange(caret, caret);
    // The change handler is attached only below, so the first count is set by hand.
    updateCounter();

    whileShown(field_->on(TextInputEvent::CHANGE, [this] { updateCounter(); }));
    // Only its picture can slide in with the page.
    whileShown(field_->on(DisplayEvent::ADDED_TO_STAGE, [this] { field_->freeze(); }));
}

void SocialDetailsPageView::layOut()
{
    const double scale = ScreenUtils::dpiScale();
    const QSize screen = ScreenUtils::applicationSize();
    drawBackground();
    backButton_->moveToCorner();

    const double overlap = dp(SocialCommentComponent::kOverlap);
    // Card and box are centred as one group. At a scale of 1, a card of 200 and a box of 180 that
    // overlap by 10 make 370: on a screen 600 high the group starts at 115, while on one 400 high
    // the 15 gives way to the lower bound of 27.
    const double groupHeight = card_->height() + commentBox_->height() - overlap;
    const double top = std::max((screen.height() - groupHeight) / 2, dp(kHighestCardY));
    card_->moveTo(qRound((screen.width() - card_->nativeWidth()) / 2), qRound(top));
    commentBox_->moveTo(qRound((screen.width() - commentBox_->width()) / 2), card_->bottom() - overlap);

    const QPointF box = commentBox_->position();
    field_->moveTo(box + kFieldPlace * scale);
    counter_->moveTo(box + kCounterPlace * scale);
    sendButton_->moveTo(box + (kPhoneSendPlace + QPointF(SocialCommentComponent::extraWidth(), 0)) * scale);
}

void SocialDetailsPageView::didEnter()
{
    // The field waits for the user's tap: focusing it here would raise the keyboard over a page that the
    // user has not yet looked at.
    whileShown(field_->freezeWhileCovered(*this));
}

void SocialDetailsPageView::willLeave()
{
    // Read while the field still exists: `onTransitionOutComplete` drops it once the page is out.
    keptText_ = field_->text();
    field_->freeze();
}

void SocialDetailsPageView::onTransitionOutComplete()
{
    // `field_` is null from here until the next `willEnter`, so nothing that reads its text may
    // run in between.
    std::exchange(field_, nullptr)->removeFromParent();
    background_->setImage({});
}

void SocialDetailsPageView::drawBackground()
{
    const QSizeF screen = ScreenUtils::applicationSize();
    clearGraphics();
    fillRect({{}, screen}, Qt::white);
    // The rings are drawn as they are, at the top left: their art is made to sit there on every screen.
    const Artwork rings("SolaraRings");
    background_->setImage(
        drawToBitmap(rings, {screen.width(), std::min(rings.height(), screen.height())}, Qt::white));
}

void SocialDetailsPageView::updateCounter()
{
    VLTTextField::setText(*counter_, densityStyle("tweetText").text(QString::number(charactersLeft())));
}

void SocialDetailsPageView::send()
{
    const QString text = field_->text();
    if (text.isEmpty() || text == replyUsername()) {
        refuse("Please enter your reply.");
    } else if (const auto* post = std::get_if<StatusVO>(&item_)) {
        // Wall posts are taken at any length, as the limit is checked only after this branch.
        UserFacebookEvent request(post->isCheer ? UserFacebookEvent::SEND_CHEER
                                                : UserFacebookEvent::SEND_COMMENT);
        request.post = *post;
        request.statusUpdateMessage = text;
        dispatch(request);
    } else if (charactersLeft() < 0) {
        // Reached from 141 units on; exactly 140 leave 0 and are sent.
        refuse("Your reply exceeds 140 characters.");
    } else {
        UserTwitterEvent request(UserTwitterEvent::SEND_REPLY);
        request.tweet = std::get<TweetVO>(item_);
        request.statusUpdateMessage = text;
        dispatch(request);
    }
}

void SocialDetailsPageView::refuse(const QString& reason)
{
    dispatch(
        AlertEvent(AlertEvent::SHOW_ALERT,
                   {.title = isTwitter() ? "Twitter" : "Facebook", .message = reason, .btn1Label = "Close"}));
}

void SocialDetailsPageView::leave()
{
    // The back button and a completed cheer both end here, and neither goes back unless the page
    // is live.
    if (isLive()) {
        goBack();
    }
}

void SocialDetailsPageView::setReplyUsername(const QString& name)
{
    replyUsername_ = '@' + name;
}

qsizetype SocialDetailsPageView::charactersLeft() const
{
    // The prefix is part of the text and uses up characters: with just "@ann" in the field, 136
    // are left.
    return kLongestTweet - field_->text().size();
}

} // namespace korvessa
