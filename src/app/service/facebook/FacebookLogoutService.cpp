/*
 * Logs the user out through the Facebook client and, once that calls back, clears the user model.
 */
#include "app/service/facebook/FacebookLogoutService.h"

#include "app/controller/events/UserFacebookEvent.h"
#include "app/service/facebook/FacebookAccount.h"

namespace korvessa {

void FacebookLogoutService::logoutUser(const QString& appSiteUrl)
{
    own(FacebookClient::api().logout(appSiteUrl, [this] {
        // Comes before the event, so that listeners see the model already signed out.
        FacebookAccount::signOut(get<IUserFacebookModel>());
        dispatch(UserFacebookEvent(UserFacebookEvent::LOGGED_OUT));
    }));
}

} // namespace korvessa
