#pragma once

#include "app/controller/events/UserTwitterEvent.h"
#include "app/service/twitter/ITwitterLoginService.h"
#include "app/service/twitter/TwitterOauthLoader.h"
#include "platform/mvc/Actor.h"
#include "platform/online/OAuth.h"

namespace korvessa {

/// OAuth 1.0 in its PIN form: a request token, the user's consent, the PIN, and the access token.
/// What this object owns belongs to the run under way.
class TwitterLoginService final : public Actor, public ITwitterLoginService {
public:
    using Actor::Actor;

    void login(std::shared_ptr<NativeWebView> webView) override;

private:
    /// Sends a signed request, and goes on with `next` only if the reply holds a token.
    void requestToken(const QString& endpoint, const Parameters& parameters,
                      void (TwitterLoginService::*next)(const QString& reply));
    void onRequestToken(const QString& reply);
    void onPin();
    void onAccessToken(const QString& reply);
    void fail(UserTwitterEvent::Type report);
    void endRun();

    std::shared_ptr<TwitterOauthLoader> reader_; ///< Null between runs.
    std::optional<OAuthCredentials> requestToken_;
    Subscription pictureFetch_; ///< Outlasts a run that is cancelled.
};

} // namespace korvessa
