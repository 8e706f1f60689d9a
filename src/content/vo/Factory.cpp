/*
 * Translates dates and tags between JSON values and Qt types, for the constructors and serialize()
 * methods of the records. What writeDate() produces, convertStringToDate() must be able to parse,
 * because stored records are read back through it.
 */
#include "content/vo/Factory.h"

#include "platform/motion/Clock.h"

#include <QRegularExpression>
#include <QVariant>

#include <chrono>

namespace korvessa::Factory {

// Group 1 is the milliseconds, group 2 the sign and groups 3 and 4 the hours and minutes of the
// offset. The (?| group gives both alternatives these same numbers, so the wrapped form and the
// bare number share the code below.
QDateTime convertStringToDate(const QString& text)
{
    // Fifteen digits reach past the year 30000 and leave no room for an overflow.
    static const QRegularExpression kForm(
        R"((?|/Date\((-?\d{1,15})(?:([+-])(\d\d)(\d\d))?\)/|^(-?\d{1,15})(?:([+-])(\d\d)(\d\d))?$))");
    const auto match = kForm.match(text);
    if (!match.hasMatch()) {
        return {};
    }

    // Without an offset the groups are empty, toInt() gives 0 and the time is not moved.
    const std::chrono::milliseconds offset = std::chrono::hours(match.capturedView(3).toInt()) +
                                             std::chrono::minutes(match.capturedView(4).toInt());
    const int sign = match.capturedView(2) == u"-" ? -1 : 1;
    // The offset is added, so the UTC fields of the result show the sender's local time. For
    // 1341460800000-0400, 14400000 is taken off, which leaves 1341446400000, midnight on 5 July
    // 2012.
    return QDateTime::fromMSecsSinceEpoch(match.capturedView(1).toLongLong() + sign * offset.count(),
                                          Qt::UTC);
}

QString convertDateToURL(QDate date)
{
    return (date.isValid() ? date : Clock::now().date()).toString("MM.d.yyyy");
}

// A JSON number gives an invalid date, even though the same digits as a text would be parsed.
QDateTime readDate(const QJsonValue& value)
{
    return value.isString() ? convertStringToDate(value.toString()) : QDateTime();
}

QJsonValue writeDate(const QDateTime& date)
{
    if (!date.isValid()) {
        return QJsonValue::Null;
    }
    // No offset is written: it is already part of the milliseconds, and a second one would move
    // the date again on reading.
    return "/Date(" + QString::number(date.toMSecsSinceEpoch()) + ")/";
}

QStringList readTags(const QJsonValue& value)
{
    if (value.isArray()) {
        return value.toVariant().toStringList();
    }
    const QString text = value.toString();
    // Splitting an empty text would give a list with one empty tag, hence the check. The separator
    // includes the space, so "Swimming,Trials" stays a single tag.
    return text.isEmpty() ? QStringList() : text.split(", ");
}

} // namespace korvessa::Factory
