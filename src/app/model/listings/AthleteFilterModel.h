#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace korvessa {

struct LightweightAthlete;

/// The one athlete filter: the search page writes it, and the athlete listing shows who passes it.
struct AthleteFilterModel {
    QString athleteName; ///< any part of "first last", in any letter case
    QString ngbID;       ///< empty for all sports
    bool qualified = true;
    bool parasolara = false;

    /// Back to every sport's qualified Solara athletes, whatever their names.
    void reset() { *this = AthleteFilterModel(); }

    /// Those of `athletes` who pass, by last and then first name, capitals before small letters.
    std::vector<const LightweightAthlete*> select(const QList<LightweightAthlete>& athletes) const;
};

} // namespace korvessa
