/*
 * Connects the container to the bus: a ready page starts a transition, and the splash page is
 * shown on registering.
 */
#include "app/view/ContentContainerViewMediator.h"

#include "app/scroll/QNXScroller.h"
#include "content/net/facades/GATrackingEvent.h"

namespace korvessa {

void ContentContainerViewMediator::onRegister()
{
    onBus(NavigationEvent::REQUESTED_PAGE_READY, [this](const NavigationEvent& ready) {
        // The state is dereferenced unchecked, so each ready event must carry one.
        view().startTransition(*ready.state, ready.transition, ready.data, ready.hasPreloader, ready.depth);
    });
    relay(GATrackingEvent::TRACK, Phase::Capture);
    view().setMainScroller(injector().share<QNXScroller>());
    view().showSplashScreen();
}

} // namespace korvessa
