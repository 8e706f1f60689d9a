/*
 * Tints a button while it is pressed and turns its release into a bubbling event, which
 * `raiseTweetActions` answers on a sprite further up with a request that carries the tweet. The
 * buttons therefore need not know the tweet, nor the holder its buttons.
 */
#include "app/view/components/twitter/TwitterButton.h"

#include "app/controller/events/UserTwitterEvent.h"
#include "platform/display/Artwork.h"
#include "platform/display/DisplayEvents.h"

namespace korvessa {

TwitterButton::TwitterButton()
{
    // A press can end in several ways, and each must clear the tint. A button taken off the stage
    // in mid-press, for one, would otherwise still be tinted when it came back.
    const auto clearTint = [this] { setTint(std::nullopt); };
    listen(*this, PointerEvent::PRESS, [this] { setTint(colorTransform_); });
    listen(*this, PointerEvent::OUT, clearTint);
    listen(*this, PointerEvent::CANCEL, clearTint);
    listen(*this, DisplayEvent::REMOVED_FROM_STAGE, clearTint);
    listen(*this, PointerEvent::RELEASE, clearTint);
}

TwitterButton::TwitterButton(const QString& symbol, TwitterButtonEvent::Type raised) : TwitterButton()
{
    symbol_ = add<Artwork>(symbol);
    listen(*this, PointerEvent::RELEASE,
           [this, raised] { dispatch(TwitterButtonEvent(raised, Bubbles::Yes)); });
}

void raiseTweetActions(Sprite& holder, const TweetVO& shown)
{
    const auto answer = [&](TwitterButtonEvent::Type button, UserTwitterEvent::Type action) {
        // This listener outlives the call, so it copies `action`, a parameter that ends with it,
        // and refers to the caller's `holder` and `shown`.
        holder.listen(holder, button, [&holder, &shown, action] {
            UserTwitterEvent request(action);
            request.tweet = shown;
            holder.dispatch(request);
        });
    };
    answer(TwitterButtonEvent::RETWEET, UserTwitterEvent::RETWEET);
    answer(TwitterButtonEvent::FAVORITE, UserTwitterEvent::FAVORITE);
    answer(TwitterButtonEvent::REPLY, UserTwitterEvent::REPLY);
}

} // namespace korvessa
