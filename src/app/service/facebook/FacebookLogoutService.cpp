#include "app/service/facebook/FacebookLogoutService.h"

#include "app/controller/events/UserFacebookEvent.h"
#include "app/service/facebook/FacebookAccount.h"

namespace korvessa {

void FacebookLogoutService::logoutUser()
{
    FacebookClient::api().logout();
    FacebookAccount::signOut(get<IUserFacebookModel>());
    dispatch(UserFacebookEvent(UserFacebookEvent::LOGGED_OUT));
}

} // namespace korvessa
