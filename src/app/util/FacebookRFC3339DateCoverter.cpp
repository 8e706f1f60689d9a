/*
 * Turns a timestamp into a UTC instant by splitting its text at 'T', then at '-' and ':', instead
 * of matching one pattern. The zone is picked out of the seconds field, because splitting at ':'
 * leaves it attached there; a zone with its own colon adds a fourth time field. The helpers report
 * failure as an empty optional, which the public function turns into an invalid date.
 */
#include "app/util/FacebookRFC3339DateCoverter.h"

#include <QLoggingCategory>

#include <optional>

namespace korvessa::FacebookRFC3339DateCoverter {
namespace {

// The warning threshold keeps this category's debug messages off until a logging rule turns them
// on.
Q_LOGGING_CATEGORY(datesLog, "korvessa.dates", QtWarningMsg)

std::optional<int> integer(const QString& text)
{
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

/// The zone after its sign: "hh", or "hhmm" when the minutes are not written after a colon of their own.
std::optional<int> offsetMinutes(const QString& hours, const std::optional<QString>& minutes)
{
    if (minutes) {
        const auto h = integer(hours);
        const auto m = integer(*minutes);
        return h && m ? std::optional(*h * 60 + *m) : std::nullopt;
    }
    // "0530" gives 5 * 60 + 30 = 330 minutes.
    if (hours.size() == 4) {
        const auto h = integer(hours.left(2));
        const auto m = integer(hours.right(2));
        return h && m ? std::optional(*h * 60 + *m) : std::nullopt;
    }
    const auto h = integer(hours);
    return h ? std::optional(*h * 60) : std::nullopt;
}

std::optional<QDateTime> read(const QString& text)
{
    const QStringList halves = text.split('T');
    if (halves.size() != 2) {
        return std::nullopt;
    }
    const QStringList date = halves[0].split('-');
    const QStringList time = halves[1].split(':');
    if (date.size() != 3 || time.size() < 3 || time.size() > 4) {
        return std::nullopt;
    }

    QString seconds = time[2];
    int sign = 0;
    std::optional<int> offset = 0;
    if (seconds.endsWith('Z') && time.size() == 3) {
        seconds.chop(1);
    } else if (const qsizetype at = std::max(seconds.indexOf('+'), seconds.indexOf('-')); at > 0) {
        // "13:29:00+0200" gives sign 1 and offset 120, so 7200 seconds are taken off at the end
        // and the result is 11:29 UTC.
        sign = seconds[at] == '+' ? 1 : -1;
        offset = offsetMinutes(seconds.mid(at + 1), time.size() == 4 ? std::optional(time[3]) : std::nullopt);
        seconds.truncate(at);
    } else {
        return std::nullopt;
    }

    bool hasSeconds = false;
    const double wholeSeconds = seconds.toDouble(&hasSeconds);
    const auto year = integer(date[0]);
    const auto month = integer(date[1]);
    const auto day = integer(date[2]);
    const auto hours = integer(time[0]);
    const auto minutes = integer(time[1]);
    if (!hasSeconds || !offset || !year || !month || !day || !hours || !minutes) {
        return std::nullopt;
    }
    // Seconds are added afterwards, because they may carry a fraction. A leap second written as 60
    // is refused.
    const QDateTime local(QDate(*year, *month, *day), QTime(*hours, *minutes), Qt::UTC);
    if (!local.isValid() || wholeSeconds < 0 || wholeSeconds >= 60) {
        return std::nullopt;
    }
    // Local time is UTC plus the offset.
    return local.addMSecs(qRound64(wholeSeconds * 1000)).addSecs(-sign * *offset * 60LL);
}

} // namespace

QDateTime RFC3339toDate(const QString& text)
{
    if (const auto instant = read(text.trimmed())) {
        return *instant;
    }
    qCDebug(datesLog) << "Invalid Format: cannot parse RFC3339 String.";
    return {};
}

} // namespace korvessa::FacebookRFC3339DateCoverter
