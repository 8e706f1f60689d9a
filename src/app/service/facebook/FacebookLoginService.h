#pragma once

#include "app/service/facebook/IFacebookLoginService.h"
#include "platform/mvc/Actor.h"
#include "platform/online/FacebookClient.h"

namespace korvessa {

/// What this object owns belongs to the sign-in under way.
class FacebookLoginService final : public Actor, public IFacebookLoginService {
public:
    using Actor::Actor;

    void loginUser(Stage* stage, std::shared_ptr<NativeWebView> webView,
                   const QStringList& permissions) override;

private:
    void attempt();
    void onSession(const FacebookSession& session);
    void finish(bool loggedIn);
    void endRun();

    std::shared_ptr<NativeWebView> webView_; ///< Null between sign-ins.
    Stage* stage_ = nullptr;                 ///< The stage of the sign-in under way; none between them.
    QStringList permissions_;
    int attempts_ = 0;
    Subscription pictureLoad_; ///< Outlasts a sign-in that is cancelled.
};

} // namespace korvessa
