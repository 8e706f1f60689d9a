#pragma once

#include <QDate>
#include <QLocale>

namespace korvessa::AthleteListingDateConverter {

/// "July 4, 2012", in English whatever the device's language.
inline QString convert(QDate date)
{
    return QLocale::c().toString(date, u"MMMM d, yyyy");
}

} // namespace korvessa::AthleteListingDateConverter
