/*
 * Plays Twitter's web service for the app, choosing a handler by path. Search and timeline turn
 * the invented tweets into JSON and need no signature. A sign-in runs through three addresses: a
 * signed request for a token, a page that shows a PIN once its form is posted, and a signed
 * exchange of token and PIN for the demo user's access token. Posts must be signed with that
 * access token, and their text is echoed back but not kept.
 */
#include "demo/services/TwitterService.h"

#include "demo/DemoAccounts.h"
#include "demo/Dice.h"
#include "demo/services/Html.h"
#include "demo/services/OAuthCheck.h"
#include "demo/services/Tweets.h"
#include "demo/world/Chatter.h"

#include <QLocale>

namespace korvessa::demo {
namespace {

constexpr int kDefaultSearchCount = 15;
constexpr auto kRequestTokenPrefix = "DemoRequest";

Response refusal(const QString& message, int status)
{
    return Response::json(QJsonObject{{"error", message}}, status);
}

Response badSignature()
{
    return refusal("Could not authenticate with OAuth.", kUnauthorized);
}

Response search(const World& world, const DemoRequest& request, const QDateTime& now)
{
    // An `rpp` that is not a number reads as 0 and gives an empty result list, not the default
    // count.
    const int count = request.params.contains("rpp") ? request.param("rpp").toInt() : kDefaultSearchCount;
    QJsonArray results;
    for (const Tweet& tweet : searchTweets(world, request.param("q"))) {
        const int position = static_cast<int>(results.size());
        if (position >= count) {
            break;
        }
        // The ampersand is replaced first, or those of the later replacements would be escaped
        // again. "I <3" becomes "I &lt;3". The timeline below sends its text unescaped.
        results << QJsonObject{
            {"id_str", tweet.id},
            {"text", QString(tweet.text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;")},
            {"from_user", tweet.handle},
            {"profile_image_url", tweet.avatarAddress},
            {"created_at",
             QLocale::c().toString(updateTime(now, position), "ddd, dd MMM yyyy HH:mm:ss +0000")},
        };
    }
    return Response::json(QJsonObject{{"results", results}});
}

Response timeline(const World& world, const DemoRequest& request, const QDateTime& now)
{
    QJsonArray statuses;
    for (const Tweet& tweet : tweetsBy(world, request.param("screen_name"))) {
        const QDateTime time = updateTime(now, static_cast<int>(statuses.size()));
        // The year comes last here, as in "Thu Jul 26 15:00:00 +0000 2012", while a search writes
        // "Thu, 26 Jul 2012 15:00:00 +0000". The offset is fixed text in both formats, so `now`
        // must be in UTC. The C locale keeps the names of days and months English.
        statuses << QJsonObject{
            {"id_str", tweet.id},
            {"text", tweet.text},
            {"user", QJsonObject{{"screen_name", tweet.handle}, {"profile_image_url", tweet.avatarAddress}}},
            {"created_at", QLocale::c().toString(time, "ddd MMM dd HH:mm:ss +0000 yyyy")},
        };
    }
    return Response::json(QJsonDocument(statuses));
}

// A request token's secret and PIN follow from the token, so a sign-in needs no state here.
QString secretOf(const QString& requestToken)
{
    // The added word gives the secret a different seed from the PIN's, which is drawn from the
    // bare token.
    return "Secret" + QString::number(Dice(requestToken + "secret").below(1'000'000'000));
}

QString pinOf(const QString& requestToken)
{
    // The added million rules out a short PIN: a draw of 0 gives 1000000, and one of 8,999,999
    // gives 9999999.
    return QString::number(1'000'000 + Dice(requestToken).below(9'000'000));
}

Response requestToken(const DemoRequest& request)
{
    // There is no token yet at this step, so the signature is checked with an empty token secret.
    if (!isSigned(request, {})) {
        return badSignature();
    }
    // The token is drawn from the request's nonce, so repeating a request with the same nonce
    // yields the same token.
    const QString token =
        kRequestTokenPrefix + QString::number(Dice(request.param("oauth_nonce")).below(1'000'000'000));
    return Response::text("oauth_token=" + token + "&oauth_token_secret=" + secretOf(token));
}

Response authorize(const DemoRequest& request)
{
    const QString token = request.param("oauth_token");
    if (!token.startsWith(kRequestTokenPrefix)) {
        return htmlPage("Twitter sign-in", "<p>This sign-in has no valid request token.</p>", kUnauthorized);
    }
    // A first visit gets the sign-in page, which is given this same path and the token. The POST
    // that comes back is what reveals the PIN.
    if (request.method == "POST") {
        return htmlPage("Twitter sign-in",
                        "<p>You are signed in. The app will pick up this PIN in a moment.</p><code>" +
                            pinOf(token) + "</code>");
    }
    return signInPage("Twitter", "/oauth/authorize", {{"oauth_token", token}}, "/oauth/denied");
}

Response accessToken(const DemoRequest& request)
{
    const QString token = request.param("oauth_token");
    // The secret and the PIN are worked out again from the token and compared with what the app
    // sent. A wrong PIN gets the same answer as a wrong signature.
    if (!isSigned(request, secretOf(token)) || request.param("oauth_verifier") != pinOf(token)) {
        return badSignature();
    }
    return Response::text(
        QString("oauth_token=%1&oauth_token_secret=%2&user_id=%3&screen_name=%4")
            .arg(kTwitterAccessToken, kTwitterAccessSecret, kTwitterUserId, kTwitterScreenName));
}

bool isPostAddress(const DemoRequest& request)
{
    // The last part of a retweet's or favourite's path is the tweet's id, so the folder is
    // compared without it: "/1/statuses/retweet/215.json" has the folder "/1/statuses/retweet".
    const QString path = request.path();
    const QString folder = path.section('/', 0, -2);
    return path == "/1/statuses/update.json" ||
           (path.endsWith(".json") && (folder == "/1/statuses/retweet" || folder == "/1/favorites/create"));
}

Response post(const DemoRequest& request)
{
    if (request.param("oauth_token") != kTwitterAccessToken || !isSigned(request, kTwitterAccessSecret)) {
        return badSignature();
    }
    // A retweet or a favourite carries its tweet in the path and may come without a status. Its
    // reply then has an empty text.
    if (request.path() == "/1/statuses/update.json" && request.param("status").isEmpty()) {
        return refusal("A status is needed.", kForbidden);
    }
    return Response::json(QJsonObject{{"text", request.param("status")},
                                      {"user", QJsonObject{{"screen_name", kTwitterScreenName}}}});
}

} // namespace

Answer answerTwitter(const World& world, const DemoRequest& request, const QDateTime& now)
{
    const QString path = request.path();
    if (path == "/search.json") {
        return search(world, request, now);
    }
    if (path == "/1/statuses/user_timeline.json") {
        return timeline(world, request, now);
    }
    if (path == "/oauth/request_token") {
        return requestToken(request);
    }
    if (path == "/oauth/authorize") {
        return authorize(request);
    }
    if (path == "/oauth/access_token") {
        return accessToken(request);
    }
    // Posting is the one case that tests the method here. A GET to a posting address falls through
    // to no answer.
    if (request.method == "POST" && isPostAddress(request)) {
        return post(request);
    }
    return std::nullopt;
}

} // namespace korvessa::demo
