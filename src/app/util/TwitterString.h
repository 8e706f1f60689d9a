#pragma once

#include <QString>

namespace korvessa {

class TwitterString {
public:
    static const TwitterString& instance();

    /// A tweet's text as styled-text markup, in which http and ftp addresses, hashtags and @names are
    /// "event:" links. Angle brackets show as text; entities that the service sent are left to decode.
    QString parseTweet(const QString& text) const;

private:
    TwitterString() = default;
};

} // namespace korvessa
