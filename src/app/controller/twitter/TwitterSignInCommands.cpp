/*
 * Finishes the start-up by dispatching APPLICATION_READY, and passes login, with the event's web
 * view, and logout on to the Twitter services without handling their outcome here.
 */
#include "app/controller/twitter/TwitterSignInCommands.h"

#include "app/controller/events/VLTEvent.h"
#include "app/service/twitter/ITwitterLoginService.h"
#include "app/service/twitter/ITwitterLogoutService.h"

namespace korvessa {

void UserTwitterInitCompleteCommand::execute()
{
    dispatch(VLTEvent(VLTEvent::APPLICATION_READY));
}

void TwitterLoginCommand::execute(const UserTwitterEvent& event)
{
    get<ITwitterLoginService>().login(event.webView);
}

void TwitterLogoutCommand::execute()
{
    get<ITwitterLogoutService>().logout();
}

} // namespace korvessa
