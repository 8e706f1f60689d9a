#pragma once

#include "platform/motion/Clock.h"

#include <QColor>
#include <QDebug>
#include <QRectF>

#include <gmock/gmock.h>

#include <ostream>

/// Lets GoogleTest print Qt's value types.
#define KORVESSA_PRINT_WITH_QDEBUG(Type)                                                                     \
    inline void PrintTo(const Type& value, std::ostream* out)                                                \
    {                                                                                                        \
        *out << QDebug::toString(value).toStdString();                                                       \
    }

KORVESSA_PRINT_WITH_QDEBUG(QString)
KORVESSA_PRINT_WITH_QDEBUG(QByteArray)
KORVESSA_PRINT_WITH_QDEBUG(QColor)
KORVESSA_PRINT_WITH_QDEBUG(QDate)
KORVESSA_PRINT_WITH_QDEBUG(QDateTime)
KORVESSA_PRINT_WITH_QDEBUG(QPointF)
KORVESSA_PRINT_WITH_QDEBUG(QRect)
KORVESSA_PRINT_WITH_QDEBUG(QRectF)
KORVESSA_PRINT_WITH_QDEBUG(QSize)

namespace korvessa {

/// The moment at which tests start: noon on a day in the middle of the countdown.
inline QDateTime testMoment()
{
    return {QDate(2012, 6, 21), QTime(12, 0)};
}

/// Runs the event loop until `condition` holds; false if it does not within `limit` of real time.
/// With a manual clock, what is due now runs as well, but its time does not move.
bool waitUntil(const std::function<bool()>& condition, ManualClock* clock = nullptr, Duration limit = 60s);

} // namespace korvessa
