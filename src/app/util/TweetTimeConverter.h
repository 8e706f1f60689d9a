#pragma once

#include <QDateTime>
#include <QString>

namespace korvessa::TweetTimeConverter {

/// The age of `date` now, in whole minutes, hours or days: "1 hour ago". An instant in the future is
/// "0 minutes ago"; an invalid one, or one a year old, gives the empty text.
QString getTime(const QDateTime& date);

/// Reads a tweet's `created_at`, in the search form "Thu, 21 Jun 2012 13:29:00 +0000" or the timeline
/// form "Thu Jun 21 13:29:00 +0000 2012". Any other text gives an invalid date.
QDateTime parseCreatedAt(const QString& text);

} // namespace korvessa::TweetTimeConverter
