#pragma once

#include <QString>

namespace korvessa {

/// One day in the archive drawer.
struct DayDateVO {
    unsigned id = 0;    ///< The countdown number.
    QString date;       ///< As configured: "Wed Apr 18 2012".
    QString image;      ///< The address of the thumbnail.
    bool today = false; ///< True for the last day of the list.
};

} // namespace korvessa
