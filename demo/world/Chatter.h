#pragma once

#include "demo/world/Roster.h"

#include <QDateTime>

/// What people say on the social networks. Each list is newest first.
namespace korvessa::demo {

struct Fan {
    const char* name;
    const char* handle;
    /// The fan's portrait.
    int person;
    const char* tweet;
    /// About an athlete; see `Athlete::fillIn` for the blanks.
    const char* cheer;
};

/// The portrait of the user whom both networks sign in.
inline constexpr int kDemoUserPerson = 2'000'100;

const std::vector<Fan>& fans();
/// `account` makes the accounts of one sport differ.
QStringList sportUpdates(const Sport& sport, const QString& account);
QStringList athleteUpdates(const Athlete& athlete);

/// When the update at `position` of a list was written: minutes ago for the first, days ago for the last.
QDateTime updateTime(const QDateTime& now, int position);

} // namespace korvessa::demo
