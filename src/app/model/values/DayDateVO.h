#pragma once

#include "app/model/ValueObject.h"

#include <QString>

namespace korvessa {

/// One day in the archive drawer.
struct DayDateVO : ValueObject<DayDateVO> {
    unsigned id = 0;      ///< The countdown number.
    QString date;         ///< As configured: "Wed Apr 18 2012".
    QString image;        ///< The address of the thumbnail.
    bool showing = false; ///< Set for every day that the drawer lists.
    bool today = false;   ///< True for the last day of the list.
};

} // namespace korvessa
