#include "app/service/twitter/TweetReaders.h"

#include "app/util/TweetTimeConverter.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "platform/io/Settings.h"

namespace korvessa {
namespace {

Subscription search(const QString& query, int count, std::function<void(const QJsonValue&)> answer)
{
    const QString address =
        WebAddress::withQuery(Settings::current().twitter.searchOrigin + "/search.json",
                              {{"q", query}, {"rpp", QString::number(count)}, {"result_type", "recent"}});
    return Http::get(address, [answer = std::move(answer)](const Http::Body& body) {
        answer(Json::parse(body.value_or(QByteArray())));
    });
}

/// Reads search results, which name their author themselves, and statuses, which hold a `user`.
QList<TweetVO> tweetsOf(const QJsonArray& entries)
{
    QList<TweetVO> tweets;
    for (const QJsonValue entry : entries) {
        if (!entry.isObject()) {
            continue;
        }
        const bool isStatus = !entry[u"from_user"].isString();
        const QJsonValue author = isStatus ? entry[u"user"] : entry;
        const QDateTime created = TweetTimeConverter::parseCreatedAt(entry[u"created_at"].toString());
        TweetVO tweet(entry[u"text"].toString(), author[isStatus ? u"screen_name" : u"from_user"].toString(),
                      TweetTimeConverter::getTime(created), author[u"profile_image_url"].toString());
        tweet.id = entry[u"id_str"].toString();
        tweet.createdTime = created;
        tweets << tweet;
    }
    return tweets;
}

} // namespace

void GetTweetsByHandle::getUserTimeline(const QString& handle, int count, IUserTwitterModel* model)
{
    model_ = model;
    if (handle.isEmpty()) {
        request_.cancel();
        dispatch(TwitterEvent(TwitterEvent::COMPLETE));
        return;
    }
    request_ = search("from:" + handle, count, [this](const QJsonValue& reply) {
        auto tweets = tweetsOf((reply.isArray() ? reply : reply[u"results"]).toArray());
        for (TweetVO& tweet : tweets) {
            tweet.avatar = biggerAvatar(tweet.avatar);
        }
        dispatch(TwitterEvent(TwitterEvent::COMPLETE, tweets));
    });
}

void GetTweetsBySearch::searchTweets(const QString& query, int count)
{
    request_ = search(query, count, [this](const QJsonValue& reply) {
        QList<TweetVO> doubled;
        for (TweetVO& tweet : tweetsOf(reply[u"results"].toArray())) {
            tweet.createdTime = {};
            doubled << tweet << tweet;
        }
        dispatch(TwitterEvent(TwitterEvent::COMPLETE, doubled));
    });
}

QString biggerAvatar(QString address)
{
    constexpr QStringView kNormal = u"normal";
    const qsizetype position = address.indexOf(kNormal);
    return position < 0 ? address : address.replace(position, kNormal.size(), "bigger");
}

} // namespace korvessa
