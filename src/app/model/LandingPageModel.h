/*
 * Stores the configured days and three dates that are set independently: replacing the collection
 * leaves the dates alone, and no date is checked against the days. Each date is invalid until its
 * setter is called with a valid one.
 */
#pragma once

#include "app/model/api/ILandingPageModel.h"

#include <utility>

namespace korvessa {

class LandingPageModel final : public ILandingPageModel {
public:
    void setCollection(LandingDays days) override { collection_ = std::move(days); }
    const LandingDays& collection() const override { return collection_; }

    void setRequestedDate(QDate date) override { requestedDate_ = date; }
    QDate requestedDate() const override { return requestedDate_; }

    void setCurrentDate(QDate date) override { currentDate_ = date; }
    QDate currentDate() const override { return currentDate_; }

    void setTodaysDate(QDate date) override { todaysDate_ = date; }
    QDate todaysDate() const override { return todaysDate_; }

private:
    LandingDays collection_;
    QDate requestedDate_;
    QDate currentDate_;
    QDate todaysDate_;
};

} // namespace korvessa
