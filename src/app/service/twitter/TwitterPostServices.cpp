#include "app/service/twitter/TwitterPostServices.h"

#include "platform/io/Http.h"
#include "platform/motion/Clock.h"

namespace korvessa {
namespace {

constexpr auto kUpdatePath = "/1/statuses/update.json";

} // namespace

TwitterPostService::TwitterPostService(const IUserTwitterModel& model, QString thanks, QString apology)
    : model_(model), thanks_(std::move(thanks)), apology_(std::move(apology))
{
}

void TwitterPostService::post(const QString& path, const Parameters& parameters)
{
    const OAuthRequest request{.method = "POST",
                               .endpoint = model_.API_URL() + path,
                               .parameters = parameters,
                               .consumer = model_.consumer(),
                               .token = model_.accessToken()};
    request_ = Http::post(request.signedAddress(), {},
                          [this](const Http::Body& body) { complete(body.has_value()); });
}

void TwitterPostService::complete(bool succeeded)
{
    TwitterEvent end(TwitterEvent::COMPLETE);
    end.resultText = succeeded ? thanks_ : apology_;
    dispatch(end);
}

void TwitterPostService::postAbout(const QString& folder, const QString& tweetId,
                                   const Parameters& parameters)
{
    if (const auto segment = WebAddress::segment(tweetId)) {
        post(folder + '/' + *segment + ".json", parameters);
    } else {
        request_ = Clock::soon([this] { complete(false); });
    }
}

TwitterRetweetService::TwitterRetweetService(const IUserTwitterModel& model, const QString& tweetId)
    : TwitterPostService(model, "Thank you for Retweeting.",
                         "We're Sorry.  We had a problem Retweeting this for you.")
{
    postAbout("/1/statuses/retweet", tweetId, {{"id", tweetId}});
}

TwitterFavoriteService::TwitterFavoriteService(const IUserTwitterModel& model, const QString& tweetId)
    : TwitterPostService(model, "Thank you for Favoriting this Tweet.",
                         "We're Sorry.  We had a problem Favoriting this Tweet for you.")
{
    postAbout("/1/favorites/create", tweetId, {});
}

TwitterSendReplyService::TwitterSendReplyService(const IUserTwitterModel& model, const QString& text,
                                                 const TweetVO& tweet)
    : TwitterPostService(model, "Thank you for Replying to this Tweet.",
                         "We're Sorry.  We had a problem sending your reply.")
{
    post(kUpdatePath, {{"status", text}, {"in_reply_to_status_id", tweet.id}});
}

TwitterSendShareService::TwitterSendShareService(const IUserTwitterModel& model, QString articleAddress)
    : TwitterPostService(model, "Thank you for sharing this article.",
                         "We're Sorry.  We had a problem sharing this article."),
      articleAddress_(std::move(articleAddress))
{
}

void TwitterSendShareService::statusUpdate()
{
    post(kUpdatePath, {{"status", "Check out this article I read on the TeamArvania app.  #TeamArvania " +
                                      articleAddress_}});
}

} // namespace korvessa
