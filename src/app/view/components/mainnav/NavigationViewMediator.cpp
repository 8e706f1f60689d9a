#include "app/view/components/mainnav/NavigationViewMediator.h"

#include "app/controller/events/VLTEvent.h"
#include "app/controller/events/WebViewEvent.h"
#include "app/model/api/ILandingPageModel.h"
#include "content/net/facades/GATrackingEvent.h"

namespace korvessa {

void NavigationViewMediator::onRegister()
{
    view().setPosition();
    view().setLandingPageModel(injector().share<ILandingPageModel>());

    relay(NavigationEvent::REQUEST_PAGE);
    relay(NavigationEvent::EXIT);
    relay(WebViewEvent::LOAD_WEB_VIEW);
    relay(GATrackingEvent::TRACK);

    onBus(VLTEvent::STAGE_RESIZE, [this] { view().setPosition(); });
    onBus(NavigationEvent::REQUESTED_PAGE_READY, [this](const NavigationEvent& event) {
        view().setRequestedState(event.state.value());
        view().setRequestedTransition(event.transition);
        view().setTabPosition();
    });
}

} // namespace korvessa
