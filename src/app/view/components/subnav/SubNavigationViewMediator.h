#pragma once

#include "app/controller/events/NavigationEvent.h"
#include "app/controller/events/VLTEvent.h"
#include "app/view/components/subnav/SubNavigationView.h"
#include "platform/mvc/Mediator.h"

namespace korvessa {

/// Relays the page requests of the bar's buttons. Those that the bar raises on itself are left to the page.
class SubNavigationViewMediator : public Mediator<SubNavigationView> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override
    {
        onBus(VLTEvent::STAGE_RESIZE, [this] { view().onStageResize(); });
        relay(NavigationEvent::REQUEST_PAGE, Phase::Capture);
    }
};

} // namespace korvessa
