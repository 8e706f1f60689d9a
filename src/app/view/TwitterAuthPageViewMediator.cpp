/*
 * Relays the page's log-in request, and answers the bus by leaving the page or showing the access
 * error on it.
 */
#include "app/view/TwitterAuthPageViewMediator.h"

#include "app/controller/events/UserTwitterEvent.h"

namespace korvessa {

void TwitterAuthPageViewMediator::onRegister()
{
    PageMediator::onRegister();
    relay(UserTwitterEvent::LOG_IN);
    onBus(UserTwitterEvent::LOGGED_IN, [this] { view().exit(); });
    onBus(UserTwitterEvent::TWITTER_ACCESS_ERROR, [this] { view().showAccessError(); });
}

} // namespace korvessa
