/*
 * Turns a tweet's text into styled markup with links, and passes a tap on a link on as a
 * `WebViewEvent` that carries the link's text.
 */
#include "app/view/components/twitter/TweetTextField.h"

#include "app/controller/events/WebViewEvent.h"
#include "app/fonts/VLTTextField.h"
#include "app/util/ShortenTextUtil.h"
#include "app/util/TwitterString.h"

namespace korvessa {
namespace {

QString linked(const QString& tweetText)
{
    return densityStyle("tweetText").markup(TwitterString::instance().parseTweet(tweetText));
}

} // namespace

TweetTextField::TweetTextField(double width)
{
    VLTTextField::initTextField(*this, TextFieldOptions::wrapped(width));
    setTouchEnabled(true);
    setCacheAsBitmap(true);
    listen(*this, TextEvent::LINK, [this](const TextEvent& link) { dispatch(WebViewEvent(link.text)); });
}

void TweetTextField::setTweetText(const QString& tweetText, std::optional<int> maxLines)
{
    // The whole text goes in first, because the cutting below works on what the field shows. The
    // shortened text passes through `linked` again, which gives it back its style and its links.
    VLTTextField::setText(*this, linked(tweetText));
    if (maxLines) {
        // The entities of the shown text have been decoded once, and must not be decoded again.
        ShortenTextUtil::cutLines(*this, *maxLines, "...",
                                  [](QString shown) { return linked(shown.replace('&', "&amp;")); });
    }
}

} // namespace korvessa
