/*
 * Turns a tweet's time text into a date and a date into a short age in one unit, rounded down.
 */
#include "app/util/TweetTimeConverter.h"

#include "platform/motion/Clock.h"

#include <QStringList>

#include <algorithm>
#include <chrono>

namespace korvessa::TweetTimeConverter {
namespace {

QString ago(qint64 count, const QString& unit)
{
    return QString::number(count) + ' ' + unit + (count == 1 ? " ago" : "s ago");
}

} // namespace

QString getTime(const QDateTime& date)
{
    using namespace std::chrono;
    constexpr days kYear(365);
    if (!date.isValid()) {
        return {};
    }

    // The clock may lag behind the tweet, so a negative age is raised to 0.
    const milliseconds age(std::max<qint64>(0, date.msecsTo(Clock::now())));
    if (age < hours(1)) {
        return ago(age / minutes(1), "minute");
    }
    if (age < days(1)) {
        // Dividing durations drops the remainder: 119 minutes gives 1, so "1 hour ago".
        return ago(age / hours(1), "hour");
    }
    return age < kYear ? ago(age / days(1), "day") : QString();
}

QDateTime parseCreatedAt(const QString& text)
{
    enum TimelineWord { Weekday, Month, Day, Time, Zone, Year, Count };
    const QStringList words = text.split(' ');
    // Both forms split into six words, so the comma after the weekday tells them apart.
    const bool isTimelineForm = words.size() == Count && !words[Weekday].endsWith(',');
    // The weekday is dropped: "Thu Jun 21 13:29:00 +0000 2012" becomes "21 Jun 2012 13:29:00
    // +0000".
    const QString mailForm =
        isTimelineForm
            ? QStringList{words[Day], words[Month], words[Year], words[Time], words[Zone]}.join(' ')
            : text;
    return QDateTime::fromString(mailForm, Qt::RFC2822Date);
}

} // namespace korvessa::TweetTimeConverter
