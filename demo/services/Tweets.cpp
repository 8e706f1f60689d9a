/*
 * Makes up the tweets of the demo's accounts and the results of a search. A handle is looked up
 * among the demo user, the sports, the fans and the athletes, in that order, and the first match
 * supplies the texts and the avatar for one shared builder. A search goes through the fans'
 * tweets, unless it names an account with "from:".
 */
#include "demo/services/Tweets.h"

#include "demo/DemoAccounts.h"
#include "demo/Dice.h"
#include "demo/world/Chatter.h"
#include "demo/world/PicturePaths.h"
#include "demo/world/World.h"

namespace korvessa::demo {
namespace {

constexpr auto kAvatarSize = "normal";

std::vector<Tweet> tweets(const World& world, const QString& handle, const QString& avatarPath,
                          const QStringList& texts)
{
    // Like real ids, these are too large for a JSON number.
    constexpr qint64 kFirstId = 215'000'000'000'000'001;
    constexpr int kIdRange = 1'000'000'000;
    // The handle is the seed, so an account keeps its ids from one request to the next with
    // nothing stored.
    Dice dice(handle);
    std::vector<Tweet> list;
    for (const QString& text : texts) {
        list.push_back(
            {QString::number(kFirstId + dice.below(kIdRange)), handle, text, world.origin() + avatarPath});
    }
    return list;
}

std::vector<Tweet> tweetsBy(const World& world, const Fan& fan)
{
    return tweets(world, fan.handle, portraitPath(fan.person, kAvatarSize), {fan.tweet});
}

} // namespace

std::vector<Tweet> tweetsBy(const World& world, const QString& handle)
{
    if (handle == kTwitterScreenName) {
        return tweets(world, handle, portraitPath(kDemoUserPerson, kAvatarSize),
                      {"Counting the days. #GoTeamArvania"});
    }
    for (const Sport& sport : world.sports()) {
        if (sport.twitterHandles.contains(handle)) {
            QStringList updates = sportUpdates(sport, handle);
            // The link becomes the fourth tweet. Inserting at 3 needs at least three updates in
            // the list.
            updates.insert(3, "Meet the squad: " + world.origin() + "/sports/" + sport.slug);
            return tweets(world, handle, badgePath(sport, kAvatarSize), updates);
        }
    }
    if (const Fan* fan = findBy(fans(), &Fan::handle, handle)) {
        return tweetsBy(world, *fan);
    }
    // An empty handle would match an athlete whose own handle is empty, so it is ruled out first.
    if (const Athlete* athlete =
            handle.isEmpty() ? nullptr : findBy(world.athletes(), &Athlete::twitterHandle, handle)) {
        return tweets(world, handle, portraitPath(athlete->number, kAvatarSize), athleteUpdates(*athlete));
    }
    return {};
}

std::vector<Tweet> searchTweets(const World& world, const QString& query)
{
    if (query.startsWith("from:")) {
        return tweetsBy(world, query.section(':', 1));
    }
    // An empty query has to give no words. An empty word is contained in any text and would match
    // every fan.
    const QStringList words = query.split(" OR ", Qt::SkipEmptyParts);
    std::vector<Tweet> found;
    for (const Fan& fan : fans()) {
        // The overload for a fan returns exactly one tweet, so the list has a front.
        const Tweet tweet = tweetsBy(world, fan).front();
        if (std::ranges::any_of(
                words, [&](const QString& word) { return tweet.text.contains(word, Qt::CaseInsensitive); })) {
            found.push_back(tweet);
        }
    }
    return found;
}

} // namespace korvessa::demo
