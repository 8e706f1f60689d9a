#pragma once

#include <QString>

namespace korvessa {

/// The one athlete filter: the search page writes it, and the athlete listing shows who passes it.
struct AthleteFilterModel {
    QString athleteName;
    QString ngbID; ///< empty for all sports
    bool qualified = true;
    bool parasolara = false;

    void reset() { *this = {}; }
};

} // namespace korvessa
