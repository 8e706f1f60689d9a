#include "app/util/FacebookRFC3339DateCoverter.h"

#include <QLoggingCategory>

namespace korvessa::FacebookRFC3339DateCoverter {
namespace {

Q_LOGGING_CATEGORY(datesLog, "korvessa.dates", QtWarningMsg)

} // namespace

QDateTime RFC3339toDate(const QString& text)
{
    // Qt takes a time without a zone to be local, which would be a guess.
    const QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    if (date.isValid() && date.timeSpec() != Qt::LocalTime) {
        return date.toUTC();
    }
    qCDebug(datesLog) << "Invalid Format: cannot parse RFC3339 String.";
    return {};
}

} // namespace korvessa::FacebookRFC3339DateCoverter
