#include "app/service/twitter/TwitterLoginService.h"

#include "app/service/twitter/TwitterAccount.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/SecretStore.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {

void TwitterLoginService::login(std::shared_ptr<NativeWebView> webView)
{
    endRun();
    pictureFetch_.cancel();
    listen(*webView, UserTwitterEvent::CANCEL, [this] { endRun(); });

    reader_ = std::make_shared<TwitterOauthLoader>(std::move(webView));
    listen(*reader_, TwitterOauthEvent::SHOW_PIN, [this] { onPin(); });
    listen(*reader_, TwitterOauthEvent::CANCEL_AUTH, [this] { fail(UserTwitterEvent::LOGGED_IN); });
    listen(*reader_, TwitterOauthEvent::LOAD_FAILED,
           [this] { fail(UserTwitterEvent::TWITTER_ACCESS_ERROR); });

    requestToken(get<TwitterApplicationConfig>().REQUEST_TOKEN_URL, {}, &TwitterLoginService::onRequestToken);
}

void TwitterLoginService::requestToken(const QString& endpoint, const Parameters& parameters,
                                       void (TwitterLoginService::*next)(const QString& reply))
{
    const auto& config = get<TwitterApplicationConfig>();
    const OAuthRequest request{.method = "GET",
                               .endpoint = endpoint,
                               .parameters = parameters,
                               .consumer = {config.key, config.secret},
                               .token = requestToken_};
    own(Http::get(request.signedAddress(), [this, next](const Http::Body& body) {
        const QString reply = QString::fromUtf8(body.value_or(QByteArray()));
        if (TwitterAccount::tokenOf(reply).key.isEmpty()) {
            fail(UserTwitterEvent::TWITTER_ACCESS_ERROR);
        } else {
            (this->*next)(reply);
        }
    }));
}

void TwitterLoginService::onRequestToken(const QString& reply)
{
    requestToken_ = TwitterAccount::tokenOf(reply);
    reader_->load(get<TwitterApplicationConfig>().AUTHORIZE_URL + "?oauth_token=" + requestToken_->key);
}

void TwitterLoginService::onPin()
{
    if (reader_->pin().isEmpty()) {
        fail(UserTwitterEvent::TWITTER_ACCESS_ERROR);
        return;
    }
    requestToken(get<TwitterApplicationConfig>().ACCESS_TOKEN_URL, {{"oauth_verifier", reader_->pin()}},
                 &TwitterLoginService::onAccessToken);
}

void TwitterLoginService::onAccessToken(const QString& reply)
{
    SecretStore::api().write(TwitterAccount::kRecordName, TwitterAccount::recordOf(reply));
    Files::remove(Files::storagePath(TwitterAccount::kRecordName));

    auto& model = get<IUserTwitterModel>();
    TwitterAccount::signIn(model, get<TwitterApplicationConfig>(), reply);
    pictureFetch_ = TwitterAccount::fetchPicture(model, [this] {
        if (reader_) {
            endRun();
            dispatch(UserTwitterEvent(UserTwitterEvent::LOGGED_IN, true));
        }
    });
}

void TwitterLoginService::fail(UserTwitterEvent::Type report)
{
    get<IUserTwitterModel>().setIsLoggedIn(false);
    endRun();
    dispatch(UserTwitterEvent(report, false));
}

void TwitterLoginService::endRun()
{
    cancelOwned();
    requestToken_.reset();
    if (reader_) {
        reader_->destroy();
        Turn::keepAlive(std::exchange(reader_, nullptr));
    }
}

} // namespace korvessa
