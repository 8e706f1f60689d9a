#pragma once

#include "app/model/LandingDays.h"

#include <QDate>

namespace korvessa {

/// The days of the countdown, and which of them the landing page is concerned with.
class ILandingPageModel {
public:
    virtual ~ILandingPageModel() = default;

    virtual void setCollection(LandingDays days) = 0;
    virtual const LandingDays& collection() const = 0;

    /// The day that the latest landing request asks for.
    virtual void setRequestedDate(QDate date) = 0;
    virtual QDate requestedDate() const = 0;

    /// The day on screen: it follows `requestedDate` once that day's data has arrived.
    virtual void setCurrentDate(QDate date) = 0;
    virtual QDate currentDate() const = 0;

    /// Today's month and day in the year of the Games, fixed at start-up.
    virtual void setTodaysDate(QDate date) = 0;
    virtual QDate todaysDate() const = 0;
};

} // namespace korvessa
