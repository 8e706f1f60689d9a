#pragma once

#include "platform/text/TextField.h"

namespace korvessa {

/// The text of a tweet, wrapped, in the style `tweetText`. A tap on an address, a hashtag or a name in it
/// raises `WebViewEvent::LOAD_WEB_VIEW` on the field. Nothing that the author wrote is read as markup.
class TweetTextField : public TextField {
public:
    /// `width` is in pixels.
    explicit TweetTextField(double width);

    /// With `maxLines`, a longer text ends in "..." on that line, and keeps the links before the cut.
    void setTweetText(const QString& tweetText, std::optional<int> maxLines = std::nullopt);
};

} // namespace korvessa
