/*
 * Runs a sign-in in a web view, trying again after a failure, and reports the result on the bus. A
 * session leads through onSession() and the picture load to finish(); the last failure goes there
 * directly. endRun() clears the run's state, and a null webView_ marks that no run is under way.
 */
#include "app/service/facebook/FacebookLoginService.h"

#include "app/controller/events/UserFacebookEvent.h"
#include "app/service/facebook/FacebookAccount.h"
#include "platform/native/NativeWebView.h"

namespace korvessa {
namespace {

constexpr int kMostAttempts = 4;

} // namespace

void FacebookLoginService::loginUser(Stage* stage, std::shared_ptr<NativeWebView> webView,
                                     const QStringList& permissions)
{
    endRun();
    // endRun() leaves this load alone, so a new sign-in has to stop it separately.
    pictureLoad_.cancel();
    stage_ = stage;
    webView_ = std::move(webView);
    permissions_ = permissions;
    attempts_ = 0;
    listen(*webView_, UserFacebookEvent::CANCEL, [this] { endRun(); });
    attempt();
}

void FacebookLoginService::attempt()
{
    ++attempts_;
    own(FacebookClient::api().login(*webView_, permissions_, [this](const FacebookClient::Session& session) {
        if (session) {
            // attempts_ was raised before the login began, so failures 1 to 3 try again and the
            // fourth gives up.
            onSession(*session);
        } else if (attempts_ < kMostAttempts) {
            attempt();
        } else {
            get<IUserFacebookModel>().setIsLoggedIn(false);
            finish(false);
        }
    }));
}

void FacebookLoginService::onSession(const FacebookSession& session)
{
    webView_->dispose();
    pictureLoad_ = FacebookAccount::signIn(get<IUserFacebookModel>(), session, [this] {
        // Null when the run was cancelled during the picture load: the user stays signed in, but
        // no event is sent.
        if (webView_) {
            finish(true);
        }
    });
}

void FacebookLoginService::finish(bool loggedIn)
{
    // Clears the run before the event, so that a listener can start another sign-in without having
    // it torn down here.
    endRun();
    dispatch(UserFacebookEvent(UserFacebookEvent::LOGGED_IN, loggedIn));
}

void FacebookLoginService::endRun()
{
    cancelOwned();
    stage_ = nullptr;
    permissions_.clear();
    if (const auto webView = std::exchange(webView_, nullptr)) {
        webView->dispose();
    }
}

} // namespace korvessa
