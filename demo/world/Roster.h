#pragma once

#include "demo/world/Configuration.h"

namespace korvessa::demo {

struct Athlete {
    [[nodiscard]] QString id() const;
    [[nodiscard]] QString name() const { return firstName + ' ' + lastName; }
    /// Empty for an athlete without accounts, as is `facebookName`.
    [[nodiscard]] QString twitterHandle() const;
    [[nodiscard]] QString facebookName() const;
    [[nodiscard]] QString biography() const;
    /// Replaces {name}, {first}, {last}, {town}, {sport} and {event}, and {he}, {his} and {him} (also
    /// capitalised) by the athlete's own.
    [[nodiscard]] QString fillIn(QString text) const;

    /// The position in the roster. Even numbers are women.
    int number = 0;
    const Sport* sport = nullptr;
    QString firstName;
    QString lastName;
    const char* town = "";
    const char* region = "";
    /// Either date may be invalid.
    QDate birthday;
    QDate qualifiedOn;
    bool isQualified = false;
    bool hasPicture = true;
    bool hasAccounts = true;
};

/// Invents the athlete with this number, the same one every time. The sports take turns, and the first few
/// hundred athletes, whom the news is about, are qualified and complete but for a handful of awkward records.
Athlete inventAthlete(int number, const std::vector<Sport>& sports);

} // namespace korvessa::demo
