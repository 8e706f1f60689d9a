#pragma once

#include <QDateTime>
#include <QString>

/// Dates as the app writes and reads them: in English, and in local time.
namespace korvessa::DateText {

/// The year of the Games, in which the countdown runs whatever the device's year is.
constexpr int kGamesYear = 2012;

/// The first ten characters of a date's standard text form: "Thu Jun 21", or "Wed Jun 6 " for a
/// one-digit day.
QString weekdayAndDay(QDate date);

/// The date shown on rows, tiles and bylines: "Thu Jun 21, 2012", or "Wed Jun 6 , 2012".
/// An invalid date gives the empty text.
QString of(QDate date);
QString of(const QDateTime& instant);

/// Reads "Wed Apr 18 2012", with or without a time such as "13:29:00" after it.
/// The weekday is not checked. Any other text gives an invalid date.
QDateTime parse(const QString& text);

/// Today's month and day in the year of the Games.
QDate todayInGamesYear();

} // namespace korvessa::DateText
