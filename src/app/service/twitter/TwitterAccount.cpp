#include "app/service/twitter/TwitterAccount.h"

#include "app/offlinemode/OfflineImages.h"
#include "app/service/twitter/TweetReaders.h"
#include "platform/events/Operation.h"
#include "platform/io/Amf3.h"
#include "platform/io/Http.h"
#include "platform/io/ImageLoader.h"
#include "platform/io/Json.h"

namespace korvessa::TwitterAccount {
namespace {

constexpr auto kReplyMember = "accessRequest";

QString fieldOf(const QString& reply, const QString& name)
{
    QString value;
    for (const QString& piece : reply.split('&')) {
        if (const QStringList pair = piece.split('='); pair.size() == 2 && pair[0] == name) {
            value = pair[1];
        }
    }
    return value;
}

class PictureFetch : public Operation<> {
public:
    PictureFetch(IUserTwitterModel& model, Action done, std::function<void(PictureStep)> onStep)
        : Operation(std::move(done)), model_(model), onStep_(std::move(onStep))
    {
        const QString timeline = WebAddress::withQuery(model.API_URL() + "/1/statuses/user_timeline.json",
                                                       {{"screen_name", model.userTwitterVO().screenName}});
        await(Http::get(timeline, [this](const Http::Body& body) { onTimeline(body); }));
    }

private:
    void onTimeline(const Http::Body& body)
    {
        onStep_(body ? PictureStep::TimelineArrived : PictureStep::TimelineFailed);
        const QJsonValue latest = Json::parse(body.value_or(QByteArray()))[0];
        if (latest.isUndefined()) {
            complete();
            return;
        }
        const QString address = biggerAvatar(latest[u"user"][u"profile_image_url"].toString());
        await(ImageLoader::load(address, [this](const QImage& image) { onImage(image); }));
    }

    void onImage(const QImage& image)
    {
        onStep_(image.isNull() ? PictureStep::ImageFailed : PictureStep::ImageArrived);
        if (!image.isNull() && model_.isLoggedIn()) {
            model_.userTwitterVO().image = image;
        }
        complete();
    }

    IUserTwitterModel& model_;
    std::function<void(PictureStep)> onStep_;
};

} // namespace

OAuthCredentials tokenOf(const QString& reply)
{
    return {.key = fieldOf(reply, "oauth_token"), .secret = fieldOf(reply, "oauth_token_secret")};
}

void signIn(IUserTwitterModel& model, const TwitterApplicationConfig& config, const QString& accessReply)
{
    model.setAccessToken(tokenOf(accessReply));
    model.setConsumer({config.key, config.secret});
    model.userTwitterVO() = {.uid = fieldOf(accessReply, "user_id"),
                             .screenName = fieldOf(accessReply, "screen_name"),
                             .image = OfflineImages::api().headshot()};
    model.setIsLoggedIn(true);
}

void signOut(IUserTwitterModel& model)
{
    model.setAccessToken(std::nullopt);
    model.setIsLoggedIn(false);
    model.userTwitterVO() = {.image = OfflineImages::api().headshot()};
}

QByteArray recordOf(const QString& accessReply)
{
    return Amf3::encode({{kReplyMember, accessReply}});
}

std::optional<QString> replyIn(const QByteArray& record)
{
    const auto object = Amf3::decode(record);
    if (!object || !object->contains(kReplyMember)) {
        return std::nullopt;
    }
    return object->at(kReplyMember);
}

Subscription fetchPicture(IUserTwitterModel& model, std::function<void()> done,
                          std::function<void(PictureStep)> onStep)
{
    return Subscription(std::make_shared<PictureFetch>(model, std::move(done), std::move(onStep)));
}

} // namespace korvessa::TwitterAccount
