/*
 * Checks the readers that fetch tweets and Facebook posts and the services that post to both
 * networks, with a demo server giving the answers. Each reader or service reports with a COMPLETE
 * event, also after a failure: a reader then gives an empty list, or the page's own record where
 * only the wall's entries fail, and a posting service gives an apology as its text. The fixtures
 * wait for that event and return its result, and the recorded requests show what was sent.
 */
#include "app/model/twitter/UserTwitterModel.h"
#include "app/service/facebook/FacebookPostServices.h"
#include "app/service/facebook/FacebookReaders.h"
#include "app/service/twitter/TweetReaders.h"
#include "app/service/twitter/TwitterPostServices.h"
#include "platform/io/SecretStore.h"
#include "platform/io/Settings.h"
#include "platform/online/FacebookClient.h"
#include "support/OnlineTest.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace korvessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each helper makes a new reader, so no state passes from one read to the next.
class FeedReadersTest : public OnlineTest {
protected:
    QList<TweetVO> timeline(const QString& handle = "ann")
    {
        GetTweetsByHandle reader;
        return outcomeOf(reader, TwitterEvent::COMPLETE, [&] { reader.getUserTimeline(handle, 3); }).result;
    }

    QList<TweetVO> search()
    {
        GetTweetsBySearch reader;
        return outcomeOf(reader, TwitterEvent::COMPLETE, [&] { reader.searchTweets("#Go OR #Team"); }).result;
    }

    QList<StatusVO> posts()
    {
        GetFacebookPostsService reader("page");
        return outcomeOf(reader, FacebookEvent::COMPLETE).result;
    }

    QList<StatusVO> wall()
    {
        GetFacebookCommentsService reader("page");
        return outcomeOf(reader, FacebookEvent::COMPLETE, [&] { reader.init(); }).result;
    }

    /// One entry for each letter, with ids from 1: a post by a "f"an, by the "p"age, or one that is "e"mpty.
    void serveEntries(const QString& prefix, const QString& kinds)
    {
        QJsonArray entries;
        for (const QChar kind : kinds) {
            // The id 77 is the page's own, and other entries get 5. An empty entry therefore
            // counts as a fan's entry without text. Ids follow the position, so the ids in a
            // result show which entries were examined.
            entries << QJsonObject{{"id", QString::number(entries.size() + 1)},
                                   {"from", QJsonObject{{"id", kind == 'p' ? "77" : "5"}}},
                                   {"message", kind == 'e' ? "" : "Go!"}};
        }
        server_.setFault(prefix,
                         DemoFault::answer(R"({"page": {"data": )" + QJsonDocument(entries).toJson() + "}}"));
    }

    static QString idsOf(const QList<StatusVO>& list)
    {
        QStringList ids;
        for (const StatusVO& status : list) {
            ids << status.id;
        }
        return ids.join(' ');
    }
};

TEST_F(FeedReadersTest, TweetsAreReadByAccountAndBySearch)
{
    const QDateTime created = testMoment().addSecs(-300);
    // The first entry is a number and no tweet. The account reader drops it and gives one tweet,
    // while the search keeps a record for it and gives two. Only the account reader turns
    // "_normal" into "_bigger", and only that part: the plain "normal" after the slash stays.
    answerAllWith(R"({"results": [7, {"text": "Hi", "from_user": "ann", "id_str": "9", "created_at": ")" +
                  created.toUTC().toString(Qt::RFC2822Date).toUtf8() +
                  R"(", "profile_image_url": "a_normal/normal"}]})");

    const auto byAccount = timeline();
    ASSERT_EQ(byAccount.size(), 1);
    const TweetVO& tweet = byAccount[0];
    EXPECT_THAT((QStringList{tweet.tweetText, tweet.userText, tweet.id, tweet.timeText, tweet.avatar}),
                ElementsAre("Hi", "ann", "9", "5 minutes ago", "a_bigger/normal"));
    EXPECT_EQ(tweet.createdTime, created);

    const auto found = search();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[1].avatar, "a_normal/normal");
    // The search leaves the time unset, although the answer has one.
    EXPECT_FALSE(found[1].createdTime.isValid());

    // An empty handle gives an empty list without a request, which is why only two targets follow.
    EXPECT_THAT(timeline(""), IsEmpty());
    EXPECT_THAT(takeTargets(), ElementsAre("/search.json?q=from%3Aann&rpp=3&result_type=recent",
                                           "/search.json?q=%23Go%20OR%20%23Team&rpp=1&result_type=recent"));

    // A bare list with a nested user is another form that the account reader accepts, even with a
    // null text and a number for the date. The search finds nothing in it.
    answerAllWith(R"([{"text": null, "created_at": 3, "user": {"screen_name": "bo"}}])");
    EXPECT_EQ(timeline().value(0).userText, "bo");
    EXPECT_THAT(search(), IsEmpty());
}

TEST_F(FeedReadersTest, AReadByAccountKeepsTheModelItIsGivenAndReadsAsWithout)
{
    answerAllWith(R"({"results": [{"text": "Hi", "from_user": "ann", "id_str": "9"}]})");
    UserTwitterModel model;
    GetTweetsByHandle reader;
    const auto read =
        outcomeOf(reader, TwitterEvent::COMPLETE, [&] { reader.getUserTimeline("ann", 3, &model); }).result;
    EXPECT_EQ(reader.model(), &model);
    EXPECT_EQ(read.value(0).id, "9");
    EXPECT_EQ(timeline().value(0).id, "9");
    const QStringList targets = takeTargets();
    ASSERT_EQ(targets.size(), 2);
    // The model must not influence the request: both reads ask for the same address.
    EXPECT_EQ(targets[0], targets[1]);
}

TEST_F(FeedReadersTest, APostIsKeptWhateverItsDate)
{
    // Only the null entry is dropped. The second has a number as its author and an unreadable
    // date, and is kept with a blank time. The slash in the third one's author id must be escaped,
    // or the picture's path would gain a segment.
    answerAllWith(R"({"page": {"posts": {"data": [null, {"message": "Go", "from": 4, "created_time": "soon"},
        {"id": "1_2", "message": "On", "from": {"id": "a/b", "name": "Bo"}, "created_time": "2012-06-01T00:00:00+0000"}]}}})");

    const auto read = posts();
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].timeText, "");
    EXPECT_THAT((QStringList{read[1].id, read[1].statusText, read[1].userText, read[1].avatar}),
                ElementsAre("1_2", "On", "Bo", server_.origin() + "/a%2Fb/picture"));
    EXPECT_TRUE(read[1].timeText.endsWith(" days ago"));
    EXPECT_THAT(takeTargets(),
                ElementsAre(QString("/posts/?ids=page&access_token=") + demo::kFacebookPostsToken));
}

TEST_F(FeedReadersTest, OnlySoManyEntriesAreExamined)
{
    const auto times = [](int count, char kind) { return QString(count, kind); };
    // Twelve usable posts give ten, the most that are returned.
    serveEntries("/posts/", times(12, 'p'));
    EXPECT_EQ(idsOf(posts()), "1 2 3 4 5 6 7 8 9 10");
    // Fourteen empty posts come first, and of the five usable ones only 15 and 16 are returned:
    // the reader stops after 16 entries.
    serveEntries("/posts/", times(14, 'e') + times(5, 'p'));
    EXPECT_EQ(idsOf(posts()), "15 16");

    // The page has to allow posting, or the feed is not requested at all. serveEntries() then sets
    // the answer for the feed alone.
    answerAllWith(R"({"page": {"id": "77", "can_post": true}})");
    // The page's own twelve entries are passed over, the next ten by fans are taken, and the
    // page's record with id 77 comes last.
    serveEntries("/feed/", times(12, 'p') + times(20, 'f'));
    EXPECT_EQ(idsOf(wall()), "13 14 15 16 17 18 19 20 21 22 77");
    // With 23 empty entries in front, only 24 and 25 are returned: the wall stops after 25
    // entries.
    serveEntries("/feed/", times(23, 'e') + times(5, 'f'));
    EXPECT_EQ(idsOf(wall()), "24 25 77");
    server_.setFault("/feed/", DemoFault::status(500));
    EXPECT_EQ(idsOf(wall()), "77");
}

TEST_F(FeedReadersTest, AClosedWallGivesThePageRecordAlone)
{
    // There is no can_post here, so the page itself is the only request. Its personal_info is
    // empty, so the affiliation serves as the text, and the number of likes takes the place of the
    // time.
    answerAllWith(
        R"({"page": {"id": "77", "name": "Ann", "likes": 1200000, "personal_info": "", "affiliation": "Judo", "picture": "p"}})");

    const auto read = wall();
    ASSERT_EQ(read.size(), 1);
    EXPECT_THAT((QStringList{read[0].statusText, read[0].name, read[0].timeText, read[0].avatar}),
                ElementsAre("Judo", "Ann", "Likes: 1200000", "p"));
    EXPECT_FALSE(read[0].canPost || read[0].isCheer);
    EXPECT_THAT(takeTargets(), ElementsAre(QString("/?ids=page&access_token=") + demo::kFacebookPageToken));
}

TEST_F(FeedReadersTest, AFailedReadGivesAnEmptyList)
{
    // Besides broken JSON, these are valid answers of the wrong shape: null, a list without
    // records, fields of the wrong type, and an error next to a page.
    forEachFailure({"<html>", "null", "[1]", R"({"results": 1, "page": []})", R"({"error": {}, "page": {}})"},
                   [this] {
                       EXPECT_THAT(timeline() + search(), IsEmpty());
                       EXPECT_THAT(posts() + wall(), IsEmpty());
                   });
}

// Holds what an encoding mistake would alter: a plus that could turn into a space, the separators
// of a query, letters outside ASCII and a character that takes two UTF-16 units.
const QString kAwkwardText = "1+1 = 100% & #é 🏅";

class PostingTest : public OnlineTest {
protected:
    void SetUp() override
    {
        twitter_.setConsumer({demo::kTwitterConsumerKey, demo::kTwitterConsumerSecret});
        twitter_.setAccessToken(OAuthCredentials{demo::kTwitterAccessToken, demo::kTwitterAccessSecret});
        SecretStore::api().write("facebook.korvessa", demo::kFacebookUserToken);
        // The Facebook session is restored from the token just stored. The subscription has to
        // live until settle() has let the answer in, and the requests made so far are then
        // forgotten, so that sent() lists only the posts.
        const Subscription restore = FacebookClient::api().init(demo::kFacebookAppId, [](const auto&) {});
        settle();
        server_.clearRequests();
    }

    // Takes a temporary, so a service can be made, run and dropped in one expression. The
    // overloads differ in the event that they wait for.
    QString textOf(TwitterPostService&& service)
    {
        return outcomeOf(service, TwitterEvent::COMPLETE).resultText;
    }
    QString textOf(FacebookPostService&& service)
    {
        return outcomeOf(service, FacebookEvent::COMPLETE).resultText;
    }

    QStringList postToTwitter(const QString& id)
    {
        twitter_.setAPI_URL(Settings::current().twitter.apiOrigin);
        TwitterSendShareService share(twitter_, "http://a.example/?b=c");
        share.statusUpdate();
        TweetVO repliedTo;
        repliedTo.id = id;
        // A braced list is evaluated from left to right, so the posts go out one after another in
        // this order, which the expected requests rely on.
        return {textOf(std::move(share)), textOf(TwitterSendReplyService(twitter_, kAwkwardText, repliedTo)),
                textOf(TwitterRetweetService(twitter_, id)), textOf(TwitterFavoriteService(twitter_, id))};
    }

    QStringList postToFacebook(const QString& id)
    {
        FacebookSendShareService share("http://a.example/?b=c");
        share.send();
        return {textOf(std::move(share)), textOf(FacebookSendCommentService(id, kAwkwardText)),
                textOf(FacebookSendCheerService(id, kAwkwardText))};
    }

    /// The method, path and own parameters of each request so far.
    QStringList sent() const
    {
        QStringList lines;
        for (const DemoRequest& request : server_.requests()) {
            QString line = request.method + ' ' + request.path();
            for (const QString& name : request.params.keys()) {
                // The signature's values and the token are left out, so that the lines hold only
                // what the service itself puts in.
                if (!name.startsWith("oauth_") && name != "access_token") {
                    line += " | " + name + '=' + request.param(name);
                }
            }
            lines << line;
        }
        return lines;
    }

    static auto allApologies()
    {
        return testing::Each(testing::Truly(
            [](const QString& text) { return text.startsWith("We're Sorry.  We had a problem "); }));
    }

    UserTwitterModel twitter_;
};

TEST_F(PostingTest, TweetsAreSignedAndArriveUnchanged)
{
    // Put into a path as it stands, this id would climb a level and start a query. It has to
    // arrive as one segment, "..%2F9%3F", while in a parameter it reads unchanged.
    EXPECT_THAT(postToTwitter("../9?"),
                ElementsAre("Thank you for sharing this article.", "Thank you for Replying to this Tweet.",
                            "Thank you for Retweeting.", "Thank you for Favoriting this Tweet."));
    EXPECT_THAT(sent(), ElementsAre("POST /1/statuses/update.json | status=Check out this article I read on "
                                    "the TeamArvania app.  #TeamArvania http://a.example/?b=c",
                                    "POST /1/statuses/update.json | in_reply_to_status_id=../9? | status=" +
                                        kAwkwardText,
                                    "POST /1/statuses/retweet/..%2F9%3F.json | id=../9?",
                                    "POST /1/favorites/create/..%2F9%3F.json"));

    // With another secret the signature no longer matches, so the server refuses all four posts.
    twitter_.setAccessToken(OAuthCredentials{demo::kTwitterAccessToken, "expired"});
    EXPECT_THAT(postToTwitter("9"), allApologies());
}

TEST_F(PostingTest, FacebookPostsGoUnderTheSessionAndArriveUnchanged)
{
    EXPECT_THAT(postToFacebook("../9?"),
                ElementsAre("Thank you for sharing this article.", "Thank you for Commenting on this post.",
                            "Thank you for cheering."));
    // The comment and the cheer differ only in the last part of the path; the share goes to the
    // user's own feed.
    EXPECT_THAT(sent(), ElementsAre("POST /me/feed | link=http://a.example/?b=c | message=Check out this "
                                    "article I read on the TeamArvania app.",
                                    "POST /..%2F9%3F/comments | message=" + kAwkwardText,
                                    "POST /..%2F9%3F/feed | message=" + kAwkwardText));
}

TEST_F(PostingTest, AnIdThatWouldChangeThePathIsNeverSent)
{
    // Escaping leaves dots as they are, so "." and ".." would still be resolved as path steps, and
    // an empty id would leave out the segment. These ids are refused before a request is made,
    // with the same apology as a failed post.
    EXPECT_THAT((QStringList{textOf(TwitterRetweetService(twitter_, "..")),
                             textOf(FacebookSendCommentService("..", "Go")),
                             textOf(FacebookSendCheerService(".", "Go")),
                             textOf(FacebookSendCheerService("", "Go"))}),
                allApologies());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PostingTest, AFailedPostApologises)
{
    forEachFailure({}, [this] { EXPECT_THAT(postToTwitter("9"), allApologies()); });
    // Facebook's answer has to be an object without an error. A page, a list or an error message
    // counts as a failure even if the request itself went through.
    forEachFailure({"<html>", "[]", R"({"error": {"message": "No"}})"},
                   [this] { EXPECT_THAT(postToFacebook("9"), allApologies()); });
}

} // namespace
} // namespace korvessa
