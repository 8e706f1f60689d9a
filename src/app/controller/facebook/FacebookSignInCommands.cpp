/*
 * Moves the start-up on from Facebook to Twitter, and passes login and logout requests to their
 * services with values from the event and the shared FacebookApplicationConfig, keeping no state
 * of its own.
 */
#include "app/controller/facebook/FacebookSignInCommands.h"

#include "app/controller/events/SplashScreenEvent.h"
#include "app/controller/twitter/TwitterSignInCommands.h"
#include "app/model/facebook/FacebookApplicationConfig.h"
#include "app/service/facebook/IFacebookLoginService.h"
#include "app/service/facebook/IFacebookLogoutService.h"
#include "app/service/twitter/IUserTwitterInitService.h"

namespace korvessa {

void UserFacebookInitCompleteCommand::execute()
{
    // Mapped before init() is called, so that a completion raised during that call still finds its
    // command.
    commandMap().mapOnce<UserTwitterInitCompleteCommand>(UserTwitterEvent::INIT_COMPLETE);
    dispatch(SplashScreenEvent("Setting Twitter..."));
    get<IUserTwitterInitService>().init();
}

void FacebookLoginCommand::execute(const UserFacebookEvent& event)
{
    get<IFacebookLoginService>().loginUser(event.stage, event.webView,
                                           get<FacebookApplicationConfig>().permissionsArray);
}

void FacebookLogoutCommand::execute()
{
    get<IFacebookLogoutService>().logoutUser(get<FacebookApplicationConfig>().appSiteUrl);
}

} // namespace korvessa
