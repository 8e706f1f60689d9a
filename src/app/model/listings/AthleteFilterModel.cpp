/*
 * Picks the athletes who pass the filter's tests and sorts pointers to them by name. An empty
 * sport id, an empty name or `qualified` set to false switches that test off, while the test of
 * the athlete's type always applies.
 */
#include "app/model/listings/AthleteFilterModel.h"

#include "content/vo/LightweightAthlete.h"

#include <algorithm>

namespace korvessa {
namespace {

bool isWord(const QString& text, QStringView word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

bool passes(const LightweightAthlete& athlete, const AthleteFilterModel& filter)
{
    // An athlete whose type is neither word never passes. The name is matched across the blank, so
    // "ann sm" finds Ann Smith.
    return (filter.ngbID.isEmpty() || athlete.ngb.id == filter.ngbID) &&
           (!filter.qualified || isWord(athlete.athleteStatus, u"qualified")) &&
           isWord(athlete.athleteType, filter.parasolara ? u"parasolaran" : u"solaran") &&
           (filter.athleteName.isEmpty() || QString(athlete.firstName + ' ' + athlete.lastName)
                                                .contains(filter.athleteName, Qt::CaseInsensitive));
}

} // namespace

std::vector<const LightweightAthlete*>
AthleteFilterModel::select(const QList<LightweightAthlete>& athletes) const
{
    std::vector<const LightweightAthlete*> selected;
    for (const LightweightAthlete& athlete : athletes) {
        if (passes(athlete, *this)) {
            // Points into the caller's list, so the result is valid only while that list lives
            // unchanged.
            selected.push_back(&athlete);
        }
    }
    std::ranges::stable_sort(selected, [](const LightweightAthlete* a, const LightweightAthlete* b) {
        const int order = a->lastName.compare(b->lastName);
        return order != 0 ? order < 0 : a->firstName < b->firstName;
    });
    return selected;
}

} // namespace korvessa
