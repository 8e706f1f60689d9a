#include "app/service/twitter/UserTwitterInitService.h"

#include "app/controller/events/SplashScreenEvent.h"
#include "app/controller/events/UserTwitterEvent.h"
#include "app/service/twitter/TwitterAccount.h"
#include "platform/io/Files.h"
#include "platform/io/SecretStore.h"

namespace korvessa {
namespace {

using TwitterAccount::kRecordName;
using TwitterAccount::PictureStep;

QString splashTextOf(PictureStep step)
{
    switch (step) {
    case PictureStep::TimelineFailed:
        return "Twitter image error...";
    case PictureStep::TimelineArrived:
        return "Twitter image load...";
    case PictureStep::ImageFailed:
        return "Twitter image load error...";
    case PictureStep::ImageArrived:
        return "Twitter image load success...";
    }
    return {};
}

} // namespace

void UserTwitterInitService::init()
{
    get<IUserTwitterModel>().setAPI_URL(get<TwitterApplicationConfig>().API_URL);

    const QString plainPath = Files::storagePath(kRecordName);
    const auto plainRecord = Files::read(plainPath);
    if (!plainRecord) {
        own(SecretStore::api().read(kRecordName, [this](const auto& record) { restore(record); }));
        return;
    }
    if (TwitterAccount::replyIn(*plainRecord)) {
        SecretStore::api().write(kRecordName, *plainRecord, [plainPath] { Files::remove(plainPath); });
    }
    restore(plainRecord);
}

void UserTwitterInitService::restore(const std::optional<QByteArray>& record)
{
    auto& model = get<IUserTwitterModel>();
    const auto reply = record ? TwitterAccount::replyIn(*record) : std::nullopt;
    if (!reply) {
        showOnSplash(record ? "Twitter no data..." : "Twitter no file...");
        TwitterAccount::signOut(model);
        finish();
        return;
    }
    TwitterAccount::signIn(model, get<TwitterApplicationConfig>(), *reply);
    showOnSplash("Twitter get image...");
    own(TwitterAccount::fetchPicture(
        model, [this] { finish(); }, [this](PictureStep step) { showOnSplash(splashTextOf(step)); }));
}

void UserTwitterInitService::showOnSplash(const QString& message)
{
    dispatch(SplashScreenEvent(message));
}

void UserTwitterInitService::finish()
{
    dispatch(UserTwitterEvent(UserTwitterEvent::INIT_COMPLETE));
}

} // namespace korvessa
