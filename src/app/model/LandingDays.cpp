/*
 * Keeps the days in a list and maps each readable date to a position in it.
 */
#include "app/model/LandingDays.h"

#include "content/util/DateText.h"

#include <algorithm>
#include <cstdlib>

namespace korvessa {

void LandingDays::add(const LandingPageVO& day)
{
    if (const QDate date = DateText::parse(day.date).date(); date.isValid()) {
        // Taken before the append, so the size is the new day's index; a repeated date then finds
        // the later day.
        positions_[date] = days_.size();
    }
    days_ << day;
}

std::optional<LandingPageVO> LandingDays::find(QDate date) const
{
    const auto position = positions_.find(date);
    return position == positions_.end() ? std::nullopt : std::optional(days_[position->second]);
}

QDate LandingDays::nearest(QDate date) const
{
    const auto distance = [date](const auto& position) { return std::abs(date.daysTo(position.first)); };
    // The map runs in date order and the first minimum wins, so for the 3rd, between the 1st and
    // the 5th, it gives the 1st.
    const auto closest = std::ranges::min_element(positions_, {}, distance);
    return closest == positions_.end() ? QDate() : closest->first;
}

} // namespace korvessa
