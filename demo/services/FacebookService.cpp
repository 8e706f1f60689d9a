/*
 * Plays Facebook for the app, from the sign-in dialog to pages, walls, posts and pictures.
 * answer() matches path and method in a fixed order and checks the token before it reads or posts.
 * Pages and their entries are worked out from the world and `now` on each request. What post()
 * stores in `posted_`, under the mutex, is the only state that changes, and wall() puts it ahead
 * of the entries it makes up. Ids are numbers with an offset for their kind, which picture() takes
 * off again.
 */
#include "demo/services/FacebookService.h"

#include "demo/DemoAccounts.h"
#include "demo/Dice.h"
#include "demo/services/Html.h"
#include "demo/world/Chatter.h"
#include "demo/world/PicturePaths.h"
#include "demo/world/World.h"

#include <QUrl>

namespace korvessa::demo {
namespace {

constexpr auto kRedirectPath = "/connect/login_success.html";
constexpr auto kPictureSize = "bigger";
/// A sport's page has this id plus its position, a person's that one plus the portrait's number.
constexpr int kFirstSportId = 5000;
constexpr int kFirstPersonId = 10'000'000;
/// One athlete in so many has a wall that is closed to fans.
constexpr int kClosedWallInterval = 26;

struct Author {
    QString id;
    QString name;
};

Author person(int number, const QString& name)
{
    return {QString::number(kFirstPersonId + number), name};
}

Author user()
{
    return {kFacebookUserId, QString(kFacebookFirstName) + ' ' + kFacebookLastName};
}

Response graphError(const QString& message)
{
    const QJsonObject error{{"type", "OAuthException"}, {"message", message}};
    return Response::json(QJsonObject{{"error", error}}, kBadRequest);
}

Response badToken()
{
    return graphError("Invalid OAuth access token.");
}

bool isFromUser(const DemoRequest& request)
{
    return request.param("access_token") == kFacebookUserToken;
}

bool mayRead(const DemoRequest& request)
{
    const QString token = request.param("access_token");
    return isFromUser(request) || token == kFacebookPostsToken || token == kFacebookPageToken;
}

// The offset in the time is fixed text and nothing is converted here, so `time` has to be in UTC
// already.
QJsonObject entry(const QString& id, const Author& author, const QString& message, const QDateTime& time)
{
    return {{"id", id},
            {"from", QJsonObject{{"id", author.id}, {"name", author.name}}},
            {"message", message},
            {"created_time", time.toString("yyyy-MM-ddTHH:mm:ss+0000")}};
}

/// Adds an entry that is older than those already in `entries`.
void append(QJsonArray& entries, const Author& page, const Author& author, const QString& message,
            const QDateTime& now)
{
    // Both the id and the time follow from the number of entries so far, so the array must start
    // empty and grow in display order. The third entry of page 5003 gets the id 5003_3.
    const int position = static_cast<int>(entries.size());
    entries << entry(page.id + '_' + QString::number(position + 1), author, message,
                     updateTime(now, position));
}

/// As on real pages, one entry has no message.
QJsonArray ownPosts(const Author& page, const QStringList& messages, const QDateTime& now)
{
    QJsonArray entries;
    for (const QString& message : messages) {
        append(entries, page, page, message, now);
    }
    // toObject() gives a copy, so the entry is taken out, changed and put back in its place. This
    // needs at least three messages.
    QJsonObject photo = entries.takeAt(2).toObject();
    photo.remove("message");
    entries.insert(2, photo);
    return entries;
}

Response dialog(const DemoRequest& request, const QString& origin)
{
    const QString redirect = origin + kRedirectPath;
    // `state` goes back inside an address and is encoded for that. The form below gets it raw, as
    // signInPage() escapes it for HTML.
    const QString state = "&state=" + QUrl::toPercentEncoding(request.param("state"));
    // Checked for GET and POST alike: the form repeats these values as hidden fields, so they
    // arrive again when the button is pressed.
    if (request.param("client_id") != kFacebookAppId || request.param("redirect_uri") != redirect) {
        return htmlPage("Facebook sign-in", "<p>The app id or the redirect address is wrong.</p>",
                        kBadRequest);
    }
    if (request.method == "POST") {
        return Response::redirect(redirect + "#access_token=" + kFacebookUserToken + "&expires_in=0" + state);
    }
    const QMap<QString, QString> fields{
        {"client_id", kFacebookAppId}, {"redirect_uri", redirect}, {"state", request.param("state")}};
    return signInPage("Facebook", "/dialog/oauth", fields, redirect + "?error=access_denied" + state);
}

Response me(const QString& origin)
{
    return Response::json(QJsonObject{{"id", kFacebookUserId},
                                      {"name", user().name},
                                      {"first_name", kFacebookFirstName},
                                      {"last_name", kFacebookLastName},
                                      {"link", origin + '/' + kTwitterScreenName}});
}

QJsonObject pageRecord(const Athlete& athlete, const QString& origin)
{
    constexpr int kMostLikes = 40'000;
    // With an interval of 26, the walls of athletes 25, 51, 77 and so on are closed.
    return {{"id", person(athlete.number, {}).id},
            {"name", athlete.name()},
            {"personal_info",
             athlete.isQualified ? athlete.fillIn("From {town}, bound for Havenport.") : QString()},
            {"affiliation", "Team Arvania " + athlete.sport->title},
            {"likes", Dice(athlete.name()).below(kMostLikes)},
            {"picture", origin + portraitPath(athlete.number, kPictureSize)},
            {"can_post", athlete.number % kClosedWallInterval != kClosedWallInterval - 1}};
}

} // namespace

Answer FacebookService::answer(const DemoRequest& request, const QDateTime& now)
{
    const QStringList path = request.segments();
    const QString edge = path.value(path.size() - 1);
    if (request.path() == "/dialog/oauth") {
        return dialog(request, world_->origin());
    }
    if (path.size() == 2 && edge == "picture") {
        return picture(path[0]);
    }
    if (path.size() == 2 && request.method == "POST" && (edge == "feed" || edge == "comments")) {
        return isFromUser(request) ? post(request, now) : badToken();
    }
    // Has to precede the reads, which would take `me` for an edge when the request has `ids`.
    if (path == QStringList{"me"}) {
        return isFromUser(request) ? me(world_->origin()) : badToken();
    }
    // A read is /?ids=NAME for the page itself or /posts?ids=NAME for its entries. The whole value
    // of `ids` is taken as one name.
    if (path.size() > 1 || !request.params.contains("ids")) {
        return std::nullopt;
    }
    if (!mayRead(request)) {
        return badToken();
    }
    const QString name = request.param("ids");
    const QJsonObject found = name.isEmpty() ? QJsonObject() : read(name, edge, now);
    return found.isEmpty() ? graphError("No such page.") : Response::json(QJsonObject{{name, found}});
}

QJsonObject FacebookService::read(const QString& name, const QString& edge, const QDateTime& now)
{
    if (const Sport* sport = findBy(world_->sports(), &Sport::facebookName, name)) {
        // The sport's index in the world's list makes the id, so the sport at index 3 is page
        // 5003. Reordering the sports changes their ids.
        const Author page{QString::number(kFirstSportId + (sport - world_->sports().data())),
                          "Arvania " + sport->title};
        return edge.isEmpty() ? QJsonObject{{"id", page.id}, {"name", page.name}}
                              : QJsonObject{{"data", ownPosts(page, sportUpdates(*sport, page.id), now)}};
    }
    // The number after the last dot finds the athlete. The full name is compared afterwards, since
    // `anything.17` would otherwise open the page of athlete 17.
    const Athlete* athlete = findBy(world_->athletes(), &Athlete::number, name.section('.', -1).toInt());
    if (athlete == nullptr || athlete->facebookName() != name) {
        return {};
    }
    return edge.isEmpty() ? pageRecord(*athlete, world_->origin())
                          : QJsonObject{{"data", wall(*athlete, now)}};
}

QJsonArray FacebookService::wall(const Athlete& athlete, const QDateTime& now)
{
    const Author page = person(athlete.number, athlete.name());
    QJsonArray entries;
    append(entries, page, page, athleteUpdates(athlete).front(), now);
    for (int offset = 0; offset < std::ssize(fans()); ++offset) {
        const Fan& fan = inTurn(fans(), athlete.number + offset);
        append(entries, page, person(fan.person, fan.name), athlete.fillIn(fan.cheer), now);
    }
    // The made-up entries are finished by now, so the lock covers little more than the look-up and
    // the joining of the two lists.
    const std::scoped_lock lock(mutex_);
    QJsonArray all = posted_.value(page.id);
    std::ranges::copy(std::as_const(entries), std::back_inserter(all));
    return all;
}

Response FacebookService::post(const DemoRequest& request, const QDateTime& now)
{
    if (request.param("message").isEmpty() && request.param("link").isEmpty()) {
        return graphError("A message or a link is needed.");
    }
    const QString target = request.segments().front();
    const std::scoped_lock lock(mutex_);
    // The key is the first path segment. A comment is therefore kept under the id of the entry it
    // answers, while wall() looks up page ids.
    QJsonArray& posts = posted_[target];
    // These ids run _90, _91 and, after ten posts, _910. They stay apart from those of append() as
    // long as a page has fewer than 90 made-up entries.
    const QString id = target + "_9" + QString::number(posts.size());
    posts.prepend(entry(id, user(), request.param("message"), now));
    return Response::json(QJsonObject{{"id", id}});
}

Response FacebookService::picture(const QString& id) const
{
    const int number = id.toInt();
    QString path;
    // The larger offset is tried before the smaller, because a person's id also exceeds
    // `kFirstSportId`: 10000042 is portrait 42, and 5003 is the sport at index 3. An id that is
    // not a number reads as 0 and gets the error.
    if (id == kFacebookUserId) {
        path = portraitPath(kDemoUserPerson, kPictureSize);
    } else if (number >= kFirstPersonId) {
        path = portraitPath(number - kFirstPersonId, kPictureSize);
    } else if (number >= kFirstSportId) {
        path = badgePath(inTurn(world_->sports(), number - kFirstSportId), kPictureSize);
    }
    return path.isEmpty() ? graphError("No such id.") : Response::redirect(world_->origin() + path);
}

} // namespace korvessa::demo
