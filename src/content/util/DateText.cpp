/*
 * Formats and parses English dates through the C locale, so the device's language has no effect.
 */
#include "content/util/DateText.h"

#include "platform/motion/Clock.h"

#include <QLocale>
#include <QStringList>

namespace korvessa::DateText {

QString weekdayAndDay(QDate date)
{
    constexpr int kLength = 10;
    return QLocale::c().toString(date, u"ddd MMM d").leftJustified(kLength);
}

QString of(QDate date)
{
    return date.isValid() ? weekdayAndDay(date) + ", " + QString::number(date.year()) : QString();
}

QString of(const QDateTime& instant)
{
    return of(instant.toLocalTime().date());
}

QDateTime parse(const QString& text)
{
    // Collapses the double space after a padded one-digit day, so that sections 1 to 3 are month,
    // day and year.
    const QString words = text.simplified();
    const QDate date = QLocale::c().toDate(words.section(' ', 1, 3), "MMM d yyyy");
    const QString timeText = words.section(' ', 4);
    if (timeText.isEmpty()) {
        return date.startOfDay();
    }
    const QTime time = QTime::fromString(timeText, u"H:mm:ss");
    // A bad time voids the whole result, even with a good date.
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

QDate todayInGamesYear()
{
    const QDate today = Clock::now().date();
    // 2012 is a leap year, so 29 February stays valid.
    return {kGamesYear, today.month(), today.day()};
}

} // namespace korvessa::DateText
