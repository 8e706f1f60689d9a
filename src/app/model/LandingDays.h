#pragma once

#include "app/model/values/LandingPageVO.h"

#include <QDate>
#include <QList>

#include <map>
#include <optional>

namespace korvessa {

/// The configured days of the countdown, reachable by position and by date.
class LandingDays {
public:
    /// Appends a day. One whose `date` cannot be read has a position, but no date finds it.
    void add(const LandingPageVO& day);

    /// In the order of the configuration document.
    const QList<LandingPageVO>& all() const { return days_; }

    /// The day configured for exactly `date`.
    std::optional<LandingPageVO> find(QDate date) const;

    /// `date` if it is configured, else the closest date that is (the earlier of two equally close).
    /// Invalid when no day has a date.
    QDate nearest(QDate date) const;

private:
    QList<LandingPageVO> days_;
    std::map<QDate, qsizetype> positions_;
};

} // namespace korvessa
