/*
 * Passes the page's login request on to the bus and closes the page when the answer says the user
 * is logged in.
 */
#include "app/view/FacebookAuthPageViewMediator.h"

#include "app/controller/events/UserFacebookEvent.h"

namespace korvessa {

void FacebookAuthPageViewMediator::onRegister()
{
    PageMediator::onRegister();
    relay(UserFacebookEvent::LOG_IN);
    onBus(UserFacebookEvent::LOGGED_IN, [this](const UserFacebookEvent& event) {
        if (event.isLoggedIn) {
            view().exit();
        }
    });
}

} // namespace korvessa
