/*
 * Reads posts and page details from Facebook and turns the JSON into StatusVO lists. Both readers
 * go through readPage(), which picks the page's member out of the reply, and postsOf(), which
 * filters its entries. The posts reader needs one request; the comments reader first reads the
 * page record and goes on to the wall only if the page can be posted to. Failures travel as
 * undefined JSON values, which turn into empty lists without a separate error path.
 */
#include "app/service/facebook/FacebookReaders.h"

#include "app/util/FacebookRFC3339DateCoverter.h"
#include "app/util/TweetTimeConverter.h"
#include "platform/io/Json.h"
#include "platform/io/Settings.h"
#include "platform/online/FacebookClient.h"

namespace korvessa {
namespace {

// Limits the posts returned, while the next two limit how many entries are looked at to find them.
constexpr qsizetype kMostPosts = 10;
constexpr qsizetype kMostPageEntries = 16;
constexpr qsizetype kMostWallEntries = 25;

/// Answers with the reply's member for the page, which is undefined after a failure.
Subscription readPage(const QStringList& path, const QString& pageName, const QString& readToken,
                      std::function<void(const QJsonValue&)> answer)
{
    const FacebookClient& facebook = FacebookClient::api();
    Parameters parameters{{"ids", pageName}};
    // The app's read token is added only when there is no user session.
    if (!facebook.session()) {
        parameters.emplace_back("access_token", readToken);
    }
    return facebook.get(path, parameters, [pageName, answer = std::move(answer)](const auto& result) {
        answer(result.value_or(QJsonObject()).value(pageName));
    });
}

/// The entries stand either in the page's member `connection` or directly in the page's member.
QJsonArray entriesOf(const QJsonValue& page, QStringView connection)
{
    // Takes both {"posts": {"data": [...]}} and {"data": [...]}; an undefined page gives an empty
    // array.
    return (page[connection].isObject() ? page[connection] : page)[u"data"].toArray();
}

StatusVO postOf(const QJsonValue& entry)
{
    const QDateTime created = FacebookRFC3339DateCoverter::RFC3339toDate(entry[u"created_time"].toString());
    StatusVO post(entry[u"message"].toString(), entry[u"from"][u"name"].toString(),
                  TweetTimeConverter::getTime(created),
                  FacebookClient::imageUrl(Json::text(entry[u"from"][u"id"])));
    post.id = Json::text(entry[u"id"]);
    return post;
}

/// The first posts with a message among the first `mostEntries` entries.
QList<StatusVO> postsOf(const QJsonArray& entries, qsizetype mostEntries,
                        const std::optional<QString>& excludedAuthor = {})
{
    QList<StatusVO> posts;
    // Skipped entries count towards mostEntries: of 30 wall entries only the first 25 are looked
    // at, and if 6 of those qualify the result is 6 posts. With 12 qualifying, the loop stops at
    // the tenth.
    for (qsizetype i = 0; i < std::min(entries.size(), mostEntries) && posts.size() < kMostPosts; ++i) {
        const QJsonValue entry = entries[i];
        // Without an excluded author the comparison is with an empty optional, which differs from
        // every string, so nobody is left out.
        if (!entry[u"message"].toString().isEmpty() && Json::text(entry[u"from"][u"id"]) != excludedAuthor) {
            posts << postOf(entry);
        }
    }
    return posts;
}

// Fits the page into the same type as a post, so that it can travel in the same list. The
// affiliation stands in when personal_info is missing or empty.
StatusVO pageRecordOf(const QJsonValue& page)
{
    const QString personalInfo = page[u"personal_info"].toString();
    StatusVO record(personalInfo.isEmpty() ? page[u"affiliation"].toString() : personalInfo,
                    page[u"name"].toString(), "Likes: " + Json::text(page[u"likes"]),
                    page[u"picture"].toString());
    record.id = Json::text(page[u"id"]);
    record.canPost = Json::isSet(page[u"can_post"]);
    record.isCheer = record.canPost;
    record.name = page[u"name"].toString();
    return record;
}

} // namespace

GetFacebookPostsService::GetFacebookPostsService(const QString& pageName)
{
    request_ = readPage({"posts", ""}, pageName, Settings::current().facebook.postsToken,
                        [this, pageName](const QJsonValue& page) {
                            // After a failure the page is undefined, and the event carries the
                            // page name with an empty list.
                            dispatch(FacebookEvent(FacebookEvent::COMPLETE, pageName,
                                                   postsOf(entriesOf(page, u"posts"), kMostPageEntries)));
                        });
}

GetFacebookCommentsService::GetFacebookCommentsService(QString pageName) : pageName_(std::move(pageName)) {}

void GetFacebookCommentsService::init()
{
    request_ =
        readPage({}, pageName_, Settings::current().facebook.pageToken, [this](const QJsonValue& page) {
            // A failed read, or a reply without this page, ends here with no record.
            if (!page.isObject()) {
                dispatch(FacebookEvent(FacebookEvent::COMPLETE, pageName_));
            } else if (const StatusVO record = pageRecordOf(page); record.canPost) {
                readWall(record);
            } else {
                // A page that does not take posts has no wall read; its record is the whole list.
                dispatch(FacebookEvent(FacebookEvent::COMPLETE, pageName_, {record}));
            }
        });
}

void GetFacebookCommentsService::readWall(const StatusVO& page)
{
    request_ = readPage(
        {"feed", ""}, pageName_, Settings::current().facebook.pageToken,
        [this, page](const QJsonValue& wall) {
            // Passing page.id drops the page's own posts and leaves those of others. The record is
            // appended last, so readers of the list find it at the end, after at most ten posts;
            // if the wall cannot be read, it stands there alone.
            dispatch(FacebookEvent(FacebookEvent::COMPLETE, pageName_,
                                   postsOf(entriesOf(wall, u"feed"), kMostWallEntries, page.id) << page));
        });
}

} // namespace korvessa
