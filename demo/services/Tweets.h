#pragma once

#include <QString>

#include <vector>

namespace korvessa::demo {

class World;

struct Tweet {
    QString id;
    QString handle;
    QString text;
    QString avatarAddress;
};

/// Newest first; none for a handle that nobody has.
std::vector<Tweet> tweetsBy(const World& world, const QString& handle);
/// `query` is "from:HANDLE", or words of the fans' tweets joined by " OR ".
std::vector<Tweet> searchTweets(const World& world, const QString& query);

} // namespace korvessa::demo
