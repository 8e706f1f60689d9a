#pragma once

#include <QDateTime>
#include <QString>

namespace korvessa::FacebookRFC3339DateCoverter {

/// Reads a Graph timestamp such as "2012-06-21T13:29:00+0000"; the zone is "Z", ±hh, ±hh:mm or ±hhmm, and
/// the date's fields need no leading zeros.
/// Any other text, one without a zone included, is logged and gives an invalid date.
QDateTime RFC3339toDate(const QString& text);

} // namespace korvessa::FacebookRFC3339DateCoverter
